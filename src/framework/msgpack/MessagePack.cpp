/*
 * Turns a typed value into MessagePack bytes and back, led at run time by its TypeInfo. Writer and
 * Reader mirror each other: each has a Value method that switches on the kind of type and calls
 * itself for whatever the value contains. The layout decides whether a record is an array of
 * values by place or a map by field name, and both directions must be given the same one. Reading
 * fills the caller's object in place, so a MessagePackError thrown midway can leave it partly
 * filled.
 */
#include "framework/msgpack/MessagePack.h"

#include <bit>
#include <cmath>
#include <cstring>
#include <set>

#include <fmt/format.h>

namespace sprout::MessagePack {
namespace {

// Deeper than any record of the game, and shallow enough that damaged bytes cannot exhaust the stack.
constexpr int MaxDepth = 64;

// A record that is a map in all but its layout, such as LiteDictionary, is written as that map.
const MapType* MapViewOf(const TypeInfo& type) {
  if (type.Kind != TypeKind::Record) return nullptr;
  const auto view = type.As<RecordType>().MapView;
  return view ? &view() : nullptr;
}

// ---- Writing

class Writer {
 public:
  explicit Writer(Layout layout) : _layout(layout) {}

  std::string Bytes;

  void Value(const TypeInfo& type, const void* value) {
    // Comes before the switch, because the kind of such a type is Record and its case would write
    // the fields instead.
    if (const MapType* map = MapViewOf(type)) return Value(*map, value);
    switch (type.Kind) {
      case TypeKind::Bool:
        return Byte(*static_cast<const bool*>(value) ? 0xc3 : 0xc2);
      case TypeKind::Float: {
        Byte(0xca);
        return BigEndian(std::bit_cast<uint32_t>(*static_cast<const float*>(value)), 4);
      }
      case TypeKind::Double: {
        Byte(0xcb);
        return BigEndian(std::bit_cast<uint64_t>(*static_cast<const double*>(value)), 8);
      }
      case TypeKind::Text:
        return Text(*static_cast<const std::string*>(value));
      case TypeKind::Integer:
      case TypeKind::Enum: {
        const auto& integer = type.As<IntegerType>();
        const uint64_t bits = integer.Load(value);
        // A signed type's value that is not negative takes the unsigned forms, so 5 is the single
        // byte 05 whatever its type. The sign test needs Load to give narrow negative values
        // sign-extended to 64 bits.
        return integer.IsSigned && int64_t(bits) < 0 ? Negative(int64_t(bits)) : Unsigned(bits);
      }
      case TypeKind::Nullable: {
        const void* inner = type.As<NullableType>().Get(value);
        // Null is the one byte c0. A present value is written bare, so being nullable adds no
        // bytes to it.
        if (!inner) return Byte(0xc0);
        return Value(type.As<NullableType>().Inner(), inner);
      }
      case TypeKind::Sequence: {
        const auto& sequence = type.As<SequenceType>();
        Header(sequence.Count(value), 0x90, 0xdc);
        const TypeInfo& element = sequence.Element();
        sequence.ForEach(value, [&](const void* item) { Value(element, item); });
        return;
      }
      case TypeKind::Map: {
        const auto& map = type.As<MapType>();
        std::string pairs;
        size_t count = 0;
        // The count stands before the pairs but is known only after the walk. The swap parks the
        // bytes written so far in `pairs` and lets the walk fill an empty buffer; the second swap
        // puts them back, and the header and the new pairs follow. A map inside a map does the
        // same at its own level.
        std::swap(Bytes, pairs);
        map.ForEach(value, [&](const void* key, const void* item) {
          Value(map.Key(), key);
          Value(map.Value(), item);
          ++count;
        });
        std::swap(Bytes, pairs);
        Header(count, 0x80, 0xde);
        Bytes += pairs;
        return;
      }
      case TypeKind::Record: {
        std::vector<BoundField> fields;
        type.As<RecordType>().ForEachField(value, [&](BoundField field) {
          if (!field.Info->Has(FieldMark::NotWritten)) fields.push_back(field);
        });
        if (_layout == Layout::Positional) {
          // Two fields holding 5 and null become 92 05 c0. Nothing names the fields, so their
          // order is part of the format.
          Header(fields.size(), 0x90, 0xdc);
          for (const BoundField& field : fields)
            Value(field.Info->Type(), field.Value);
          return;
        }
        // A record with the one field `Level` at 1 becomes 81 a5 4c 65 76 65 6c 01: a map of one,
        // a text of five bytes, the value.
        Header(fields.size(), 0x80, 0xde);
        for (const BoundField& field : fields) {
          Text(field.Info->Name);
          Value(field.Info->Type(), field.Value);
        }
        return;
      }
      default:
        throw MessagePackError(fmt::format("A {} cannot be written as MessagePack", type.Name));
    }
  }

 private:
  void Byte(unsigned byte) { Bytes += char(byte); }
  void BigEndian(uint64_t bits, int size) {
    // The highest byte goes first: 0x1234 in two bytes is written as 12 34. Bits above `size`
    // bytes are dropped, which Negative relies on to shorten its sign-extended values.
    for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
      Byte(unsigned(bits >> shift) & 0xff);
  }
  void Unsigned(uint64_t value) {
    // The shortest form that fits is taken: 127 is 7f, 128 is cc 80 and 256 is cd 01 00.
    if (value < 0x80) return Byte(unsigned(value));
    if (value <= UINT8_MAX) return Byte(0xcc), BigEndian(value, 1);
    if (value <= UINT16_MAX) return Byte(0xcd), BigEndian(value, 2);
    if (value <= UINT32_MAX) return Byte(0xce), BigEndian(value, 4);
    Byte(0xcf), BigEndian(value, 8);
  }
  void Negative(int64_t value) {
    const auto bits = uint64_t(value);
    // The values from -32 to -1 are their own low byte, e0 to ff. One lower, -33 needs a code as
    // well: d0 df.
    if (value >= -32) return Byte(unsigned(bits) & 0xff);
    if (value >= INT8_MIN) return Byte(0xd0), BigEndian(bits, 1);
    if (value >= INT16_MIN) return Byte(0xd1), BigEndian(bits, 2);
    if (value >= INT32_MIN) return Byte(0xd2), BigEndian(bits, 4);
    Byte(0xd3), BigEndian(bits, 8);
  }
  void Text(std::string_view text) {
    // Lengths are in bytes and not in characters, so text outside ASCII reaches the longer forms
    // sooner.
    const size_t size = text.size();
    if (size < 32) {
      Byte(0xa0 | unsigned(size));
    } else if (size <= UINT8_MAX) {
      Byte(0xd9), BigEndian(size, 1);
    } else if (size <= UINT16_MAX) {
      Byte(0xda), BigEndian(size, 2);
    } else {
      Byte(0xdb), BigEndian(size, 4);
    }
    Bytes += text;
  }
  // An array's or a map's: 16 of each fit in the first byte.
  void Header(size_t count, unsigned fix, unsigned wide) {
    if (count < 16) return Byte(fix | unsigned(count));
    if (count <= UINT16_MAX) return Byte(wide), BigEndian(count, 2);
    // The code of the four-byte count directly follows that of the two-byte one: dc and dd for
    // arrays, de and df for maps.
    Byte(wide + 1), BigEndian(count, 4);
  }

  Layout _layout;
};

// ---- Reading

// An integer as it was written: its sign and its value.
struct Integer {
  bool IsNegative = false;
  uint64_t Bits = 0;
};

class Reader {
 public:
  // The bytes are viewed, not copied, so the buffer must outlive the reader and the text views
  // that it hands out.
  Reader(std::string_view bytes, Layout layout) : _bytes(bytes), _layout(layout) {}

  bool AtEnd() const { return _position == _bytes.size(); }
  size_t Position() const { return _position; }

  void Value(const TypeInfo& type, void* value, int depth) {
    if (depth > MaxDepth) Fail("values nested too deeply");
    if (const MapType* map = MapViewOf(type); map && map->Insert) return Value(*map, value, depth);
    // Has to come before the switch, where the Nullable case takes it that a value is present.
    // Numbers, bools and enumerations are not among these kinds, so a nil for one of them fails in
    // its own case.
    if (Peek() == 0xc0 && ReadsNilAsDefault(type.Kind)) {
      ++_position;
      if (!type.Reset) Fail("a nil that cannot be stored");
      type.Reset(value);
      return;
    }
    switch (type.Kind) {
      case TypeKind::Bool: {
        const unsigned byte = Next();
        if (byte != 0xc2 && byte != 0xc3) Fail("a bool expected");
        *static_cast<bool*>(value) = byte == 0xc3;
        return;
      }
      case TypeKind::Float:
        *static_cast<float*>(value) = float(Number());
        return;
      case TypeKind::Double:
        *static_cast<double*>(value) = Number();
        return;
      case TypeKind::Text:
        *static_cast<std::string*>(value) = std::string(Text());
        return;
      case TypeKind::Integer:
      case TypeKind::Enum:
        return StoreInteger(type.As<IntegerType>(), value, ReadInteger());
      case TypeKind::Nullable: {
        const auto& nullable = type.As<NullableType>();
        void* inner = nullable.Emplace(value);
        if (!inner) Fail("a value that cannot be made");
        return Value(nullable.Inner(), inner, depth + 1);
      }
      case TypeKind::Sequence: {
        const auto& sequence = type.As<SequenceType>();
        const size_t count = Header(0x90, 0xdc, 1);
        const TypeInfo& element = sequence.Element();
        sequence.Build(value, count, [&](size_t, void* item) { Value(element, item, depth + 1); });
        return;
      }
      case TypeKind::Map: {
        const auto& map = type.As<MapType>();
        const size_t count = Header(0x80, 0xde, 2);
        const TypeInfo& keyType = map.Key();
        // Keys are compared by their encoded bytes, which asks no ordering of the key type. The
        // views stay valid because the input does not change.
        std::set<std::string_view> seen;
        for (size_t i = 0; i < count; ++i) {
          const size_t start = _position;
          const std::shared_ptr<void> key = keyType.Create();
          Value(keyType, key.get(), depth + 1);
          if (!seen.insert(_bytes.substr(start, _position - start)).second) Fail("a key repeated in a map");
          // The key must be complete before Insert can use it. Insert then gives the place in the
          // map where the value is read directly.
          Value(map.Value(), map.Insert(value, key.get()), depth + 1);
        }
        return;
      }
      case TypeKind::Record: {
        std::vector<BoundField> fields;
        type.As<RecordType>().ForEachField(value, [&](BoundField field) { fields.push_back(field); });
        if (_layout == Layout::Positional) {
          // The places are those that the writer gave.
          std::erase_if(fields, [](const BoundField& field) { return field.Info->Has(FieldMark::NotWritten); });
          const size_t count = Header(0x90, 0xdc, 1);
          for (size_t i = 0; i < count; ++i) {
            // Extra items are passed over, and when there are too few the remaining fields keep
            // what they held. So a field added at the end still reads older bytes, while one put
            // in the middle shifts all those after it.
            if (i < fields.size()) {
              Value(fields[i].Info->Type(), fields[i].Value, depth + 1);
            } else {
              Skip(depth + 1);
            }
          }
          return;
        }
        const size_t count = Header(0x80, 0xde, 2);
        for (size_t i = 0; i < count; ++i) {
          const std::optional<std::string_view> name = TryText();
          const BoundField* field = nullptr;
          if (name) {
            for (const BoundField& candidate : fields) {
              // The search does not stop at a match, so the last of several fields with the same
              // name is taken.
              if (candidate.Info->Name == *name) field = &candidate;
            }
          } else {
            // A key that is not text matches no field. It has to be passed over here, since
            // TryText has consumed nothing, and its value is passed over below.
            Skip(depth + 1);
          }
          if (field) {
            Value(field->Info->Type(), field->Value, depth + 1);
          } else {
            Skip(depth + 1);
          }
        }
        return;
      }
      default:
        Fail(fmt::format("a {}, which MessagePack does not hold", type.Name));
    }
  }

  // Passes over one value of any kind.
  void Skip(int depth) {
    if (depth > MaxDepth) Fail("values nested too deeply");
    const unsigned byte = Next();
    // These values are complete in their first byte: small integers, nil and the two bools. The
    // tests that follow rely on the ranges above them being used up.
    if (byte < 0x80 || byte >= 0xe0 || byte == 0xc0 || byte == 0xc2 || byte == 0xc3) return;
    // A map holds a key and a value for each pair, so 82 means four items to pass over.
    if (byte < 0x90) return SkipItems((byte & 0x0f) * 2, depth);
    if (byte < 0xa0) return SkipItems(byte & 0x0f, depth);
    if (byte < 0xc0) return Take(byte & 0x1f), void();
    switch (byte) {
      case 0xc4:
        return Take(Big(1)), void();
      case 0xc5:
        return Take(Big(2)), void();
      case 0xc6:
        return Take(Big(4)), void();
      case 0xc7:
        // The length of an extension leaves out its type byte, hence the 1 added here and in the
        // next two cases.
        return Take(Big(1) + 1), void();
      case 0xc8:
        return Take(Big(2) + 1), void();
      case 0xc9:
        return Take(Big(4) + 1), void();
      case 0xca:
      case 0xce:
      case 0xd2:
        return Take(4), void();
      case 0xcb:
      case 0xcf:
      case 0xd3:
        return Take(8), void();
      case 0xcc:
      case 0xd0:
        return Take(1), void();
      case 0xcd:
      case 0xd1:
        return Take(2), void();
      case 0xd4:
        // Extensions of fixed size: one type byte and then 1, 2, 4, 8 or 16 bytes of data, which
        // gives 2, 3, 5, 9 and 17.
        return Take(2), void();
      case 0xd5:
        return Take(3), void();
      case 0xd6:
        return Take(5), void();
      case 0xd7:
        return Take(9), void();
      case 0xd8:
        return Take(17), void();
      case 0xd9:
        return Take(Big(1)), void();
      case 0xda:
        return Take(Big(2)), void();
      case 0xdb:
        return Take(Big(4)), void();
      case 0xdc:
        return SkipItems(Big(2), depth);
      case 0xdd:
        return SkipItems(Big(4), depth);
      case 0xde:
        return SkipItems(Big(2) * 2, depth);
      case 0xdf:
        return SkipItems(Big(4) * 2, depth);
      default:
        Fail("an unknown format byte");
    }
  }

  [[noreturn]] void Fail(std::string_view what) const {
    // The position is the reader's own, so after a format byte was taken with Next it points one
    // past that byte.
    throw MessagePackError(fmt::format("Unreadable MessagePack at byte {}: {}", _position, what));
  }

 private:
  static bool ReadsNilAsDefault(TypeKind kind) {
    return kind == TypeKind::Nullable || kind == TypeKind::Text || kind == TypeKind::Sequence ||
           kind == TypeKind::Map || kind == TypeKind::Record;
  }

  unsigned Peek() const {
    if (_position >= _bytes.size()) Fail("the bytes end early");
    return uint8_t(_bytes[_position]);
  }
  unsigned Next() {
    const unsigned byte = Peek();
    ++_position;
    return byte;
  }
  std::string_view Take(uint64_t size) {
    // Compared with what is left instead of adding to the position, so a huge size cannot
    // overflow. The position therefore never passes the end.
    if (size > _bytes.size() - _position) Fail("the bytes end early");
    const std::string_view taken = _bytes.substr(_position, size_t(size));
    _position += size_t(size);
    return taken;
  }
  uint64_t Big(int size) {
    uint64_t bits = 0;
    for (const char byte : Take(uint64_t(size)))
      bits = bits << 8 | uint8_t(byte);
    return bits;
  }
  void SkipItems(uint64_t count, int depth) {
    // The count is not checked beforehand, but each item takes at least one byte, so a false count
    // ends in a failure when the bytes run out.
    for (uint64_t i = 0; i < count; ++i)
      Skip(depth + 1);
  }

  // The count of an array or a map, which cannot be more than the bytes left could hold.
  size_t Header(unsigned fix, unsigned wide, int bytesPerItem) {
    const unsigned byte = Next();
    uint64_t count = 0;
    if ((byte & 0xf0) == fix) {
      count = byte & 0x0f;
    } else if (byte == wide) {
      count = Big(2);
    } else if (byte == wide + 1) {
      count = Big(4);
    } else {
      Fail(fix == 0x90 ? "an array expected" : "a map expected");
    }
    // Checked before a container is built from the count: dd ff ff ff ff with nothing behind it
    // fails here rather than asking for four billion items. A pair needs two bytes at least, and
    // twice a 32-bit count fits easily in 64 bits.
    if (count * uint64_t(bytesPerItem) > _bytes.size() - _position) Fail("a count beyond the end of the bytes");
    return size_t(count);
  }

  std::optional<std::string_view> TryText() {
    const unsigned byte = Peek();
    if ((byte & 0xe0) == 0xa0 || (byte >= 0xd9 && byte <= 0xdb)) return Text();
    return std::nullopt;
  }
  std::string_view Text() {
    const unsigned byte = Next();
    if ((byte & 0xe0) == 0xa0) return Take(byte & 0x1f);
    if (byte == 0xd9) return Take(Big(1));
    if (byte == 0xda) return Take(Big(2));
    if (byte == 0xdb) return Take(Big(4));
    Fail("a str expected");
  }

  std::optional<Integer> TryInteger() {
    const unsigned byte = Peek();
    if (byte < 0x80) return Integer{false, Next()};
    // Widened by way of int8_t to keep the sign: ff becomes -1 and e0 becomes -32.
    if (byte >= 0xe0) return Integer{true, uint64_t(int64_t(int8_t(Next())))};
    const auto signedOf = [&](int size) {
      ++_position;
      const uint64_t bits = Big(size);
      const int shift = 64 - size * 8;
      // Moves the sign bit to the top and back again, which fills the upper bits with it: the byte
      // 9c, shifted by 56, comes out as -100. A signed form can also hold 5, which is then not
      // marked negative and may go into an unsigned type.
      const auto value = int64_t(bits << shift) >> shift;
      return Integer{value < 0, uint64_t(value)};
    };
    switch (byte) {
      case 0xcc:
        ++_position;
        return Integer{false, Big(1)};
      case 0xcd:
        ++_position;
        return Integer{false, Big(2)};
      case 0xce:
        ++_position;
        return Integer{false, Big(4)};
      case 0xcf:
        ++_position;
        return Integer{false, Big(8)};
      case 0xd0:
        return signedOf(1);
      case 0xd1:
        return signedOf(2);
      case 0xd2:
        return signedOf(4);
      case 0xd3:
        return signedOf(8);
      default:
        return std::nullopt;
    }
  }
  Integer ReadInteger() {
    const std::optional<Integer> integer = TryInteger();
    if (!integer) Fail("an integer expected");
    return *integer;
  }
  void StoreInteger(const IntegerType& type, void* value, Integer integer) {
    // The sign is judged apart from the bits, so the largest unsigned 64-bit number is not
    // mistaken for -1. A negative number never fits an unsigned type, and 200 does not fit a
    // signed byte.
    const bool fits =
        integer.IsNegative ? type.IsSigned && int64_t(integer.Bits) >= type.Lowest() : integer.Bits <= type.Highest();
    if (!fits) Fail(fmt::format("an integer out of the range of {}", type.Name));
    type.Store(value, integer.Bits);
  }

  double Number() {
    const unsigned byte = Peek();
    if (byte == 0xca) {
      ++_position;
      return std::bit_cast<float>(uint32_t(Big(4)));
    }
    if (byte == 0xcb) {
      ++_position;
      return std::bit_cast<double>(Big(8));
    }
    // A whole number may be stored as an integer, so 05 is read as 5.0.
    const std::optional<Integer> integer = TryInteger();
    if (!integer) Fail("a number expected");
    // A negative value has to pass through int64_t, or the bits of -1 would read as about 1.8e19.
    return integer->IsNegative ? double(int64_t(integer->Bits)) : double(integer->Bits);
  }

  std::string_view _bytes;
  Layout _layout;
  size_t _position = 0;
};

}  // namespace

std::string Write(const TypeInfo& type, const void* value, Layout layout) {
  Writer writer(layout);
  writer.Value(type, value);
  // A member is not moved out by a plain return, so without the move the whole buffer would be
  // copied.
  return std::move(writer.Bytes);
}

void Read(std::string_view bytes, const TypeInfo& type, void* value, Layout layout) {
  Reader reader(bytes, layout);
  reader.Value(type, value, 0);
  // The input has to be exactly one value. Bytes left over are an error, though the object has
  // been filled by then.
  if (!reader.AtEnd()) reader.Fail("bytes after the value");
}

}  // namespace sprout::MessagePack
