/*
 * Bakes each CSV table into a binary asset, guided by the record type that RofManagerConfig holds
 * for the file's name. BakeTable checks the first row against the field names, then reads every
 * further row into a record, cell by cell, and appends that record to the output. Problems in a
 * cell come up as plain exceptions and gain their position on the way out. A separate check on the
 * finished package looks for tables that were never baked.
 */
#include "bake/tables/TableStep.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/tables/Csv.h"
#include "engine/assets/Package.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/text/StringUtils.h"

namespace sprout {
namespace {

using detail::Cast;

constexpr std::string_view KeywordOpening = "[@";

// By the name of the file; null when no table has that.
const RecordType* RowTypeAt(std::string_view assetPath) {
  for (const RofSlot& slot : RofManagerConfig::Slots()) {
    // Only the stem counts, so folder and extension play no part, and the first slot that matches
    // wins.
    if (std::filesystem::path(assetPath).stem() == slot.Path.TxtName) return slot.RowType;
  }
  return nullptr;
}

void CheckHeader(const BakeJob& job, const std::vector<CsvRow>& rows, const RecordType& type) {
  std::vector<std::string> names;
  for (const FieldInfo& field : type.Fields) {
    names.emplace_back(field.Name);
  }
  const std::string complaint = "the first row must be " + Join(names, ",");
  // What follows relies on Fail not returning, since front() needs a row.
  if (rows.empty()) job.Fail(1, complaint);
  const CsvRow& header = rows.front();
  // Stops at the first difference or where the shorter list ends. If the names are ID,Name,Price,
  // a header of ID,Price fails at column 2 and a header of ID,Name at column 3.
  const auto [cell, name] = std::ranges::mismatch(header, names, {}, &CsvCell::Text);
  if (cell != header.end() || name != names.end()) {
    job.Fail(header.front().Position.Line, complaint, int(cell - header.begin()) + 1);
  }
}

// The game passes over an unpaired bracket in silence, and loses an action by it.
bool BracketsPairUp(std::string_view text) {
  int depth = 0;
  for (const char character : text) {
    if (character == ActionReader::ActionStart) ++depth;
    // Going below zero fails at once; otherwise a closing bracket before its opening one would
    // still add up to zero.
    if (character == ActionReader::ActionEnd && --depth < 0) return false;
  }
  return depth == 0;
}

void CheckText(const FieldInfo& field, const std::string& text) {
  if (field.Has(FieldMark::ActionText)) {
    if (!BracketsPairUp(text)) throw std::runtime_error("the brackets do not pair up");
    // Text with a keyword in it gets only the bracket check. For the rest the parsed result is
    // dropped, and the call matters only for what it throws.
    if (!Contains(text, KeywordOpening)) ActionReader::ReadActionParsers(text);
  }
  if (field.Has(FieldMark::IdList)) {
    // The ids are checked in their decoded form, but ReadCell stores the text as it was written.
    for (const std::string& id : Split(StringUtils::DecodeRangeNum(text), ',', EmptyPieces::Drop)) {
      if (!ParseInt(id)) throw std::runtime_error(fmt::format("\"{}\" is not an id", id));
    }
  }
}

// The value must point at storage of the field's own type. Any kind other than text or float is
// written as an int, so a new kind needs a branch of its own.
void ReadCell(const FieldInfo& field, void* value, const std::string& text) {
  if (field.Type().Kind == TypeKind::Text) {
    CheckText(field, text);
    Cast<std::string>(value) = text;
  } else if (field.Type().Kind == TypeKind::Float) {
    const std::optional<float> number = ParseFloat(text);
    // Infinities and NaN are refused even if they parse.
    if (!number || !std::isfinite(*number)) throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    Cast<float>(value) = *number;
  } else {
    const std::optional<int> number = ParseInt(text);
    if (!number) throw std::runtime_error(fmt::format("\"{}\" is not a 32-bit integer", text));
    Cast<int>(value) = *number;
  }
}

std::shared_ptr<void> ReadRow(const CsvRow& cells, const RecordType& type) {
  if (cells.size() != type.Fields.size()) {
    throw ContentError(cells.back().Position,
                       fmt::format("the row has {} cells in place of {}", cells.size(), type.Fields.size()));
  }
  std::shared_ptr<void> row = type.Create();
  for (size_t column = 0; column < cells.size(); ++column) {
    const FieldInfo& field = type.Fields[column];
    try {
      ReadCell(field, field.Address(row.get()), cells[column].Text);
    } catch (const std::exception& error) {
      // ReadCell knows neither row nor column, so its errors get the cell's position and the
      // field's name here.
      throw ContentError(cells[column].Position, fmt::format("{}: {}", field.Name, error.what()));
    }
  }
  return row;
}

int IdOf(const RecordType& type, const void* row) {
  // Takes the first field of every table to be an int that identifies the row.
  return Cast<int>(type.Fields.front().Address(row));
}

void BakeTable(BakeJob& job) {
  const std::string path = job.AssetPath(".bytes");
  if (!RowTypeAt(path)) job.Fail(0, "RofManagerConfig has no table of this name");
  const RecordType& type = *RowTypeAt(path);
  const std::vector<CsvRow> rows = ParseCsv(job.ReadSource(), job.SourceName());
  CheckHeader(job, rows, type);

  std::string bytes;
  // The count goes in ahead of the rows and leaves out the header row: 5 parsed rows announce 4
  // records.
  RofFormat::AppendHeader(bytes, type, int(rows.size()) - 1);
  std::map<int, int> lineById;
  for (const CsvRow& cells : std::span(rows).subspan(1)) {
    const std::shared_ptr<void> row = ReadRow(cells, type);
    const SourcePosition& position = cells.front().Position;
    // On a duplicate, emplace keeps the earlier entry, which supplies the line for the message.
    const auto [first, isNew] = lineById.emplace(IdOf(type, row.get()), position.Line);
    if (!isNew) throw ContentError(position, fmt::format("line {} has the ID {} too", first->second, first->first));
    RofFormat::AppendRow(bytes, type, row.get());
  }
  // Reached only when every row was good, so a bad table writes nothing.
  job.Write(path, bytes);
}

// A table without a source never reaches BakeTable, so its absence can only be noticed here. The
// set reports a path once even if several slots share it.
void CheckTables(Package& package, std::vector<ContentError>& errors) {
  std::set<std::string> paths;
  for (const RofSlot& slot : RofManagerConfig::Slots()) {
    paths.insert(RofUtils::PathOf(slot));
  }
  for (const std::string& path : paths) {
    if (!package.Contains(std::string(AssetRoot) + path)) {
      errors.emplace_back(SourcePosition{fmt::format("content/tables/{}.csv", WithoutExtension(path))},
                          "the game cannot start without this table");
    }
  }
}

}  // namespace

void AddTableStep(BakePlan& plan) {
  plan.Steps.push_back({.Folder = "tables", .Extension = ".csv", .Run = BakeTable, .DependsOnProgram = true});
  plan.PackageChecks.push_back(CheckTables);
}

}  // namespace sprout
