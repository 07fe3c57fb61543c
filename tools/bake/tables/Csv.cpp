/*
 * Turns CSV text into rows of cells by consuming a view from its front. What is left of the view,
 * with the current line and column, is all the state there is, so each helper must remove exactly
 * what it has read. Line endings are unified first, so the reader looks for line feeds alone.
 */
#include "bake/tables/Csv.h"

#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

// Takes rows off the front of a text whose lines end with a line feed.
class CsvReader {
 public:
  CsvReader(std::string_view text, const std::string& fileName) : _rest(text), _position{fileName, 1} {}

  std::vector<CsvRow> ReadRows() {
    std::vector<CsvRow> rows;
    for (Skip(ByteOrderMark); !_rest.empty(); ++_position.Line) {
      const std::string_view line = _rest.substr(0, _rest.find('\n'));
      // Tested only where a row begins, so a blank line or a '#' inside a quoted cell stays text.
      if (IsBlank(line) || line.starts_with('#')) {
        _rest.remove_prefix(line.size());
      } else {
        rows.push_back(ReadRow());
      }
      Skip("\n");
    }
    return rows;
  }

 private:
  CsvRow ReadRow() {
    CsvRow row;
    do {
      _position.Column = int(row.size()) + 1;
      CsvCell& cell = row.emplace_back(CsvCell{.Position = _position});
      cell.Text = Skip("\"") ? ReadQuoted() : std::string(TakeUntil(",\n"));
      if (!IsValidUtf8(cell.Text)) throw ContentError(cell.Position, "the text is not UTF-8");
    } while (Skip(","));
    return row;
  }

  std::string ReadQuoted() {
    std::string text;
    for (bool closed = false; !closed;) {
      text += TakeUntil("\"");
      if (!Skip("\"")) throw ContentError(_position, "the quotation mark is never closed");
      // A second quotation mark right after the first stands for one in the text: "a""b" goes
      // round twice and gives a"b.
      closed = !Skip("\"");
      if (!closed) text += '"';
    }
    if (!TakeUntil(",\n").empty()) throw ContentError(_position, "text follows the closing quotation mark");
    // The cell copied its position earlier and keeps its first line; later cells count from here.
    _position.Line += int(std::ranges::count(text, '\n'));
    return text;
  }

  std::string_view TakeUntil(std::string_view stops) {
    const std::string_view taken = _rest.substr(0, _rest.find_first_of(stops));
    _rest.remove_prefix(taken.size());
    return taken;
  }

  bool Skip(std::string_view expected) {
    if (!_rest.starts_with(expected)) return false;
    _rest.remove_prefix(expected.size());
    return true;
  }

  std::string_view _rest;
  SourcePosition _position;
};

}  // namespace

std::vector<CsvRow> ParseCsv(std::string_view text, const std::string& fileName) {
  // The reader only views the replaced text, so it must finish within this expression; the rows
  // own their strings.
  return CsvReader(ReplaceAll(text, "\r\n", "\n"), fileName).ReadRows();
}

}  // namespace sprout
