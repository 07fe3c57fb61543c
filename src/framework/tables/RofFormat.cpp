#include "framework/tables/RofFormat.h"

#include <bit>

#include <fmt/format.h>

#include "engine/core/Utf.h"

namespace sprout::RofFormat {
namespace {

using detail::Cast;

constexpr size_t FreeHeaderBytes = 64;
constexpr size_t FreeColumnBytes = 2;
constexpr size_t WordBytes = 4;

// Takes bytes from a file, never more than it has.
class Cursor {
 public:
  Cursor(std::string_view bytes, size_t offset) : _bytes(bytes) { Take(offset); }

  size_t Offset() const { return _offset; }

  std::string_view Take(size_t count) {
    if (count > _bytes.size() - _offset) {
      throw TableError(fmt::format("The table is cut short: {} bytes are needed at offset {}, and it has {} in all",
                                   count, _offset, _bytes.size()));
    }
    _offset += count;
    return _bytes.substr(_offset - count, count);
  }

  uint32_t TakeNumber(size_t width = WordBytes) {
    uint32_t number = 0;
    for (const char byte : Take(width)) {
      number = number << 8 | static_cast<unsigned char>(byte);
    }
    return number;
  }

 private:
  std::string_view _bytes;
  size_t _offset = 0;
};

void AppendWord(std::string& bytes, uint32_t word) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    bytes += char(word >> shift);
  }
}

TypeKind KindOf(const FieldInfo& field) {
  const TypeInfo& type = field.Type();
  if (&type == &TypeOf<int>() || type.Kind == TypeKind::Float || type.Kind == TypeKind::Text) return type.Kind;
  throw std::logic_error(fmt::format("The column {} is not an int, a float or a text", field.Name));
}

}  // namespace

Header ReadHeader(std::string_view bytes) {
  Cursor cursor(bytes, FreeHeaderBytes);
  Header header;
  header.RowCount = int(cursor.TakeNumber());
  header.ColumnCount = int(cursor.TakeNumber());
  for (int column = 0; column < header.ColumnCount; ++column) {
    cursor.Take(cursor.TakeNumber(1) + FreeColumnBytes);
  }
  header.FirstRow = cursor.Offset();
  return header;
}

size_t ReadRow(const RecordType& rowType, void* row, std::string_view bytes, size_t offset) {
  Cursor cursor(bytes, offset);
  for (const FieldInfo& field : rowType.Fields) {
    const TypeKind kind = KindOf(field);
    const uint32_t word = cursor.TakeNumber();
    void* value = field.Address(row);
    if (kind == TypeKind::Text) {
      Cast<std::string>(value) = ToValidUtf8(cursor.Take(word));
    } else if (kind == TypeKind::Float) {
      Cast<float>(value) = std::bit_cast<float>(word);
    } else {
      Cast<int>(value) = int(word);
    }
  }
  return cursor.Offset();
}

void AppendHeader(std::string& bytes, const RecordType& rowType, int rowCount) {
  bytes.append(FreeHeaderBytes, '\0');
  AppendWord(bytes, uint32_t(rowCount));
  AppendWord(bytes, uint32_t(rowType.Fields.size()));
  for (const FieldInfo& field : rowType.Fields) {
    bytes += char(field.Name.size());
    bytes += field.Name;
    bytes.append(FreeColumnBytes, '\0');
  }
}

void AppendRow(std::string& bytes, const RecordType& rowType, const void* row) {
  for (const FieldInfo& field : rowType.Fields) {
    const TypeKind kind = KindOf(field);
    const void* value = field.Address(row);
    if (kind == TypeKind::Text) {
      AppendWord(bytes, uint32_t(Cast<std::string>(value).size()));
      bytes += Cast<std::string>(value);
    } else if (kind == TypeKind::Float) {
      AppendWord(bytes, std::bit_cast<uint32_t>(Cast<float>(value)));
    } else {
      AppendWord(bytes, uint32_t(Cast<int>(value)));
    }
  }
}

}  // namespace sprout::RofFormat
