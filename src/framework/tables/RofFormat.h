#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/fields/TypeOf.h"

namespace sprout {

// What the bake checks in a column of text.
namespace FieldMark {
inline constexpr unsigned ActionText = 1 << 9;
inline constexpr unsigned IdList = 1 << 10;
}  // namespace FieldMark

// A table file that is missing, cut short, or has an id twice.
class TableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A baked table. Numbers are big-endian and 4 bytes long.
//   64 free bytes, the row count, the column count
//   each column: 1 byte of length, the name, 2 free bytes
//   each row: its fields in order; a text is its byte count and UTF-8
namespace RofFormat {

// A count of 2^31 or more reads as negative, which means none.
struct Header {
  int RowCount = 0;
  int ColumnCount = 0;
  size_t FirstRow = 0;
};

// Both throw TableError in place of reading past the end. ReadRow gives the offset after the row.
Header ReadHeader(std::string_view bytes);
size_t ReadRow(const RecordType& rowType, void* row, std::string_view bytes, size_t offset);

void AppendHeader(std::string& bytes, const RecordType& rowType, int rowCount);
void AppendRow(std::string& bytes, const RecordType& rowType, const void* row);

}  // namespace RofFormat

// What RofTable needs of a kind of row.
template <class T>
concept IRofBase = std::default_initializable<T> && requires(T row, std::string_view data, size_t offset) {
  { row.ReadBody(data, offset) } -> std::same_as<size_t>;
  { row.ID } -> std::convertible_to<int>;
};

// The base of a row whose FIELDS are ints, floats and texts, with `ID` first.
template <class Row>
struct RofRow {
  // Gives the offset after the row.
  size_t ReadBody(std::string_view rData, size_t nOffset) {
    return RofFormat::ReadRow(TypeOf<Row>(), static_cast<Row*>(this), rData, nOffset);
  }
};

}  // namespace sprout
