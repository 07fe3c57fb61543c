#include "server/core/NimboJson.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

// Declared ahead because ParserImpl::ParseNumber calls it, while its definition needs ReadInteger
// and ReadFloat, which stand after the parser.
NimboValue ReadNumber(std::string_view token);

// One pass over the text with one character of look-ahead. A character is a code point of UTF-8; a byte that starts
// none counts as one character of its own.
class Reader {
 public:
  explicit Reader(std::string_view text) : _text(text) {}

  bool AtEnd() const { return _position >= _text.size(); }
  size_t Position() const { return _position; }

  // Decodes from a copy of the position, so nothing is consumed. The 0 given at the end looks the
  // same as a NUL character in the text, so loops test AtEnd rather than this result.
  char32_t Peek() const {
    if (AtEnd()) return 0;
    size_t position = _position;
    return DecodeUtf8(_text, position);
  }

  // The character, and its bytes as they stand in the text.
  char32_t Take(std::string_view* bytes = nullptr) {
    if (AtEnd()) return 0;
    const size_t start = _position;
    const char32_t character = DecodeUtf8(_text, _position);
    // When decoding does not advance, one byte is stepped over, so that loops that call Take until
    // AtEnd are sure to finish.
    if (_position == start) ++_position;
    if (bytes) *bytes = _text.substr(start, _position - start);
    return character;
  }

  void SkipWhiteSpace() {
    while (!AtEnd() && IsWhiteSpace(Peek()))
      Take();
  }

 private:
  std::string_view _text;
  size_t _position = 0;
};

// One instance parses one value. An exception may leave _depth raised, which does no harm because
// Parser::Parse makes a new instance for each text.
class ParserImpl {
 public:
  explicit ParserImpl(std::string_view text) : _reader(text) {}

  // The first character alone chooses the kind. The words true, false and null are skipped by
  // length without comparing their letters, and whatever is not recognised goes to ParseNumber.
  // Text that has run out gives null here; inside a container, the caller's RequireMore then
  // throws.
  NimboValue ParseValue() {
    _reader.SkipWhiteSpace();
    if (_reader.AtEnd()) return {};
    switch (_reader.Peek()) {
      case '"':
        return ParseString();
      case '[':
        return Nested([this] { return ParseList(); });
      case '{':
        return Nested([this] { return ParseObject(); });
      case 't':
        Skip(4);
        return true;
      case 'f':
        Skip(5);
        return false;
      case 'n':
        Skip(4);
        return {};
      default:
        return ParseNumber();
    }
  }

 private:
  // Lists and objects both pass through here, so _depth counts the containers open at the moment.
  // The limit bounds the recursion, and with it the stack that a text of many "[" could use up.
  template <class Parse>
  NimboValue Nested(Parse parse) {
    if (++_depth > NimboJson::MostNesting) throw NimboJsonException("too deeply nested");
    NimboValue value = parse();
    --_depth;
    return value;
  }

  void Skip(int characters) {
    for (int index = 0; index < characters; ++index)
      _reader.Take();
  }

  void RequireMore() const {
    if (_reader.AtEnd()) throw NimboJsonException("the text ends inside an object or a list");
  }

  // Commas are optional between members and allowed after the last one. The loop still moves
  // forward on each turn, since ParseString takes at least one character. When a key comes twice,
  // the later value replaces the earlier.
  NimboValue ParseObject() {
    auto object = std::make_shared<NimboObject>();
    _reader.Take();
    while (true) {
      _reader.SkipWhiteSpace();
      RequireMore();
      if (_reader.Peek() == '}') {
        _reader.Take();
        return object;
      }
      std::string key = ParseString();
      _reader.SkipWhiteSpace();
      RequireMore();
      // Takes the colon, without checking that it is one.
      _reader.Take();
      NimboValue value = ParseValue();
      (*object)[key] = std::move(value);
      _reader.SkipWhiteSpace();
      RequireMore();
      const char32_t next = _reader.Peek();
      if (next == ',') {
        _reader.Take();
      } else if (next == '}') {
        _reader.Take();
        return object;
      }
    }
  }

  NimboValue ParseList() {
    auto list = std::make_shared<NimboList>();
    _reader.Take();
    while (true) {
      _reader.SkipWhiteSpace();
      RequireMore();
      if (_reader.Peek() == ']') {
        _reader.Take();
        return list;
      }
      // Remembered to notice a turn that consumes nothing. In "[}" ParseNumber stops at once on
      // "}", adds a 0 and leaves the position where it was, so the loop would add zeros without
      // end. In "[1,,2]" the empty place also reads as 0, but the comma after it is consumed, and
      // the list becomes 1, 0, 2.
      const size_t before = _reader.Position();
      list->push_back(ParseValue());
      _reader.SkipWhiteSpace();
      RequireMore();
      const char32_t next = _reader.Peek();
      if (next == ',') {
        _reader.Take();
      } else if (next == ']') {
        _reader.Take();
        return list;
      } else if (_reader.Position() == before) {
        // Such as a "}" in a list: nothing would ever consume it.
        throw NimboJsonException("a character that starts no value");
      }
    }
  }

  // Takes the opening character unchecked, then reads up to the closing quote. Text that ends
  // first gives what was read so far, without an exception; an object then fails in RequireMore.
  std::string ParseString() {
    std::string text;
    std::u16string units;
    const auto flushUnits = [&] {
      if (units.empty()) return;
      text += ToUtf8(units);
      units.clear();
    };
    _reader.Take();
    while (!_reader.AtEnd()) {
      std::string_view bytes;
      const char32_t character = _reader.Take(&bytes);
      if (character == '"') break;
      if (character != '\\') {
        flushUnits();
        text += bytes;
        continue;
      }
      if (_reader.AtEnd()) break;
      const char32_t escaped = _reader.Take();
      if (escaped == 'u') {
        units.push_back(ReadCodeUnit());
        continue;
      }
      flushUnits();
      switch (escaped) {
        case '"':
        case '/':
        case '\\':
          text += char(escaped);
          break;
        case 'b':
          text += '\b';
          break;
        case 'f':
          text += '\f';
          break;
        case 'n':
          text += '\n';
          break;
        case 'r':
          text += '\r';
          break;
        case 't':
          text += '\t';
          break;
        // An unknown escape adds nothing: both the backslash and the character after it are
        // dropped.
        default:
          break;
      }
    }
    flushUnits();
    return text;
  }

  // Builds the unit from the highest digit down, four bits at a time: "00e9" goes 0, 0, 0x0e,
  // 0xe9. At the end of the text Take gives 0, which is no digit, so a cut-off escape throws as
  // well.
  char16_t ReadCodeUnit() {
    char16_t unit = 0;
    for (int index = 0; index < 4; ++index) {
      const char32_t digit = _reader.Take();
      unit <<= 4;
      if (digit >= '0' && digit <= '9') {
        unit |= char16_t(digit - '0');
      } else if (digit >= 'a' && digit <= 'f') {
        unit |= char16_t(digit - 'a' + 10);
      } else if (digit >= 'A' && digit <= 'F') {
        unit |= char16_t(digit - 'A' + 10);
      } else {
        throw NimboJsonException("a \\u escape without four hexadecimal digits");
      }
    }
    return unit;
  }

  // Gathers everything up to white space, a comma or a closing bracket and leaves the judgement to
  // ReadNumber. The token may be empty, when one of those characters comes first.
  NimboValue ParseNumber() {
    std::string token;
    while (!_reader.AtEnd()) {
      const char32_t next = _reader.Peek();
      if (IsWhiteSpace(next) || next == ',' || next == ']' || next == '}') break;
      std::string_view bytes;
      _reader.Take(&bytes);
      token += bytes;
    }
    return ReadNumber(token);
  }

  Reader _reader;
  int _depth = 0;
};

// The spelling decides the kind, not the value: "1e3" and "2.0" become doubles, while "2" becomes
// an integer.
bool IsFloatToken(std::string_view token) {
  return token.find_first_of(".eE") != std::string_view::npos;
}

// One leading sign; from_chars takes only "-".
std::string_view WithoutPlus(std::string_view token, bool& negative) {
  negative = false;
  if (!token.empty() && (token.front() == '+' || token.front() == '-')) {
    negative = token.front() == '-';
    token.remove_prefix(1);
  }
  return token;
}

// The whole trimmed token must be one optional sign and decimal digits; "12a", "+-1" and an empty
// token give nothing.
std::optional<int64_t> ReadInteger(std::string_view token) {
  token = Trim(token);
  bool negative = false;
  const std::string_view digits = WithoutPlus(token, negative);
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  uint64_t magnitude = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  if (negative) {
    // The negative range reaches one further than the positive. For "-9223372036854775808" the
    // magnitude is 2^63, one above INT64_MAX, and 0 - magnitude wraps to the bits of INT64_MIN
    // without a signed overflow.
    if (magnitude > uint64_t(INT64_MAX) + 1) return std::nullopt;
    return int64_t(0 - magnitude);
  }
  if (magnitude > uint64_t(INT64_MAX)) return std::nullopt;
  return int64_t(magnitude);
}

// Follows the same sign rule as ReadInteger. A number too large for a double, such as "1e999",
// gives nothing, and ReadNumber then makes it 0.0.
std::optional<double> ReadFloat(std::string_view token) {
  token = Trim(token);
  bool negative = false;
  const std::string_view digits = WithoutPlus(token, negative);
  if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
  // from_chars would take these, which a number of this client never is.
  if (!IsAsciiDigit(digits.front()) && digits.front() != '.') return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
  return negative ? -value : value;
}

// The special values are tested first because fmt would spell them "nan" and "inf".
std::string FormatFloat(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return fmt::format("{}", value);
}

void Write(const NimboValue& value, std::string& out);

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  for (const char character : text) {
    switch (character) {
      case '\b':
        out += "\\b";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\r':
        out += "\\r";
        break;
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (uint8_t(character) < 0x20) {
          out += fmt::format("\\u{:04x}", uint8_t(character));
        } else {
          out += character;
        }
    }
  }
  out += '"';
}

// The compact form, with no spaces, and members in the order the map yields them. Lists and maps
// are dereferenced without a test, so a NimboValue must not hold a null pointer; the two pointer
// constructors below keep to that.
void Write(const NimboValue& value, std::string& out) {
  std::visit(
      [&out](const auto& held) {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          out += "null";
        } else if constexpr (std::is_same_v<Held, bool>) {
          out += held ? "true" : "false";
        } else if constexpr (std::is_same_v<Held, int64_t> || std::is_same_v<Held, uint64_t>) {
          out += std::to_string(held);
        } else if constexpr (std::is_same_v<Held, double>) {
          out += FormatFloat(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          WriteString(held, out);
        } else if constexpr (std::is_same_v<Held, NimboListPtr>) {
          out += '[';
          for (size_t index = 0; index < held->size(); ++index) {
            if (index > 0) out += ',';
            Write((*held)[index], out);
          }
          out += ']';
        } else {
          out += '{';
          bool first = true;
          for (const auto& [key, member] : *held) {
            if (!first) out += ',';
            first = false;
            WriteString(key, out);
            out += ':';
            Write(member, out);
          }
          out += '}';
        }
      },
      value.Get());
}

NimboValue KeyText(const TypeInfo& type, const void* key) {
  return NimboJson::FromFields(type, key);
}

// A token that cannot be read becomes zero of the kind its spelling suggests: "abc" gives the
// integer 0, "1.2.3" gives 0.0.
NimboValue ReadNumber(std::string_view token) {
  if (!IsFloatToken(token)) return ReadInteger(token).value_or(0);
  return ReadFloat(token).value_or(0.0);
}

}  // namespace

// A null pointer is not stored, so the value stays as a default one instead of a map without
// contents.
NimboValue::NimboValue(NimboMap value) {
  if (value) _data = std::move(value);
}

NimboValue::NimboValue(NimboListPtr value) {
  if (value) _data = std::move(value);
}

// Shares the list rather than copying it, and gives null for a value of another kind, so that one
// test tells the caller both.
NimboListPtr NimboValue::AsList() const {
  const NimboListPtr* list = std::get_if<NimboListPtr>(&_data);
  return list ? *list : nullptr;
}

NimboMap NimboValue::AsObject() const {
  const NimboMap* map = std::get_if<NimboMap>(&_data);
  return map ? *map : nullptr;
}

// Compares contents, since the variant's own comparison would only compare the pointers of lists
// and maps. The kinds must match first, so the integer 1 differs from the double 1.0. Maps are
// compared pair by pair in their own order, so the same members in another order are unequal.
bool NimboValue::operator==(const NimboValue& other) const {
  if (_data.index() != other._data.index()) return false;
  if (const NimboListPtr list = AsList()) {
    const NimboListPtr theirs = other.AsList();
    return std::ranges::equal(*list, *theirs);
  }
  if (const NimboMap map = AsObject()) {
    const NimboMap theirs = other.AsObject();
    return std::ranges::equal(*map, *theirs);
  }
  return _data == other._data;
}

// Stops after the first value and does not look at what follows: "1 2" gives 1.
NimboValue NimboJson::Parser::Parse(std::string_view text) {
  return ParserImpl(text).ParseValue();
}

std::string NimboJson::Serializer::Serialize(const NimboValue& value) {
  std::string out;
  Write(value, out);
  return out;
}

std::string NimboJson::Serializer::SerializeString(std::string_view text) {
  std::string out;
  WriteString(text, out);
  return out;
}

NimboValue NimboJson::Deserialize(std::string_view text) {
  if (IsBlank(text)) return {};
  return Parser::Parse(text);
}

// `value` must point to an object of exactly the type described, as the casts are unchecked.
// Containers, nullables and records recurse with the type of their inner part. A NimboValue is
// caught before the switch and passes through as it is.
NimboValue NimboJson::FromFields(const TypeInfo& type, const void* value) {
  if (&type == &TypeOf<NimboValue>()) return *static_cast<const NimboValue*>(value);
  switch (type.Kind) {
    case TypeKind::Bool:
      return *static_cast<const bool*>(value);
    case TypeKind::Float:
      return *static_cast<const float*>(value);
    case TypeKind::Double:
      return *static_cast<const double*>(value);
    case TypeKind::Char16:
      return ToUtf8(std::u16string(1, *static_cast<const char16_t*>(value)));
    case TypeKind::Text:
      return *static_cast<const std::string*>(value);
    // An enum goes out as its number, not its name. Unsigned values keep their own kind, so that
    // those above INT64_MAX are not written as negative.
    case TypeKind::Integer:
    case TypeKind::Enum: {
      const auto& integer = type.As<IntegerType>();
      const uint64_t bits = integer.Load(value);
      if (integer.IsSigned) return int64_t(bits);
      return bits;
    }
    case TypeKind::Textual:
      return type.As<TextualType>().Format(value);
    case TypeKind::Nullable: {
      const auto& nullable = type.As<NullableType>();
      const void* inner = nullable.Get(value);
      return inner ? FromFields(nullable.Inner(), inner) : NimboValue();
    }
    case TypeKind::Sequence: {
      const auto& sequence = type.As<SequenceType>();
      NimboList list;
      sequence.ForEach(value, [&](const void* element) { list.push_back(FromFields(sequence.Element(), element)); });
      return list;
    }
    case TypeKind::Map: {
      const auto& map = type.As<MapType>();
      NimboObject object;
      map.ForEach(value, [&](const void* key, const void* member) {
        // JSON keys are text, so a key is first made a value and then text: the integer 5 becomes
        // "5". A key without text becomes "", and of two keys with the same text the later one
        // wins.
        const std::optional<std::string> name = NimboValueReader::ToText(KeyText(map.Key(), key));
        object[name.value_or("")] = FromFields(map.Value(), member);
      });
      return object;
    }
    case TypeKind::Record: {
      const auto& record = type.As<RecordType>();
      NimboObject object;
      record.ForEachField(value, [&](BoundField field) {
        object[std::string(field.Info->Name)] = FromFields(field.Info->Type(), field.Value);
      });
      return object;
    }
    // These have no form in JSON. In a record the field's name still appears, with null.
    case TypeKind::Reference:
    case TypeKind::Asset:
      return {};
  }
  return {};
}

// The output is cleared first, so callers may ignore the result and find null. A key that is
// present with null still counts as found; a blank key does not.
bool NimboValueReader::TryGetValue(const NimboMap& map, std::string_view key, NimboValue& value) {
  value = {};
  if (!map || IsBlank(key)) return false;
  const auto found = map->find(key);
  if (found == map->end()) return false;
  value = found->second;
  return true;
}

// Unlike Serialize, this gives a string without quotes, booleans as "True" and "False", and
// nothing for null. Lists and maps come as their JSON text.
std::optional<std::string> NimboValueReader::ToText(const NimboValue& value) {
  return std::visit(
      [](const auto& held) -> std::optional<std::string> {
        using Held = std::decay_t<decltype(held)>;
        if constexpr (std::is_same_v<Held, std::monostate>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<Held, bool>) {
          return held ? "True" : "False";
        } else if constexpr (std::is_same_v<Held, int64_t> || std::is_same_v<Held, uint64_t>) {
          return std::to_string(held);
        } else if constexpr (std::is_same_v<Held, double>) {
          return FormatFloat(held);
        } else if constexpr (std::is_same_v<Held, std::string>) {
          return held;
        } else {
          return NimboJson::Serialize(NimboValue(held));
        }
      },
      value.Get());
}

std::optional<std::string> NimboValueReader::GetString(const NimboMap& map, std::string_view key) {
  NimboValue value;
  if (!TryGetValue(map, key, value)) return std::nullopt;
  return ToText(value);
}

// Apart from a real boolean, the text "true" counts, in any letter case and with spaces around it.
// The number 1 is false here, although GetInt reads true as 1.
bool NimboValueReader::GetBool(const NimboMap& map, std::string_view key) {
  NimboValue value;
  if (!TryGetValue(map, key, value) || value.IsNull()) return false;
  if (const bool* flag = value.AsBool()) return *flag;
  const std::string text(Trim(ToText(value).value_or("")));
  return EqualsIgnoreCase(text, "true");
}

namespace {

// Halves to even, as the server's numbers are rounded; nothing for what is out of range.
std::optional<int64_t> ToWhole(const NimboValue& value, int64_t lowest, int64_t highest) {
  std::optional<int64_t> whole;
  if (const int64_t* integer = value.AsInteger()) {
    whole = *integer;
  } else if (const auto* unsignedValue = std::get_if<uint64_t>(&value.Get())) {
    if (*unsignedValue <= uint64_t(INT64_MAX)) whole = int64_t(*unsignedValue);
  } else if (const double* number = value.AsFloat()) {
    const double rounded = std::nearbyint(*number);
    // The upper bound is written as -lowest because double(INT64_MAX) rounds up to 2^63, which no
    // longer fits. For 32 bits, 2147483647.4 rounds to 2147483647 and passes, while 2147483647.5
    // rounds to 2147483648 and is refused.
    if (std::isfinite(rounded) && rounded >= double(lowest) && rounded < -double(lowest)) whole = int64_t(rounded);
  } else if (const bool* flag = value.AsBool()) {
    whole = *flag ? 1 : 0;
  } else if (const std::string* text = value.AsString()) {
    // Text must spell a whole number: "2.5" gives nothing, though the number 2.5 gives 2.
    whole = ReadInteger(*text);
  }
  if (!whole || *whole < lowest || *whole > highest) return std::nullopt;
  return whole;
}

}  // namespace

// A number outside 32 bits gives 0 and is not clamped: 3000000000 reads as 0, where GetLong
// returns it whole.
int32_t NimboValueReader::GetInt(const NimboMap& map, std::string_view key) {
  NimboValue value;
  if (!TryGetValue(map, key, value)) return 0;
  return int32_t(ToWhole(value, INT32_MIN, INT32_MAX).value_or(0));
}

int64_t NimboValueReader::GetLong(const NimboMap& map, std::string_view key) {
  NimboValue value;
  if (!TryGetValue(map, key, value)) return 0;
  return ToWhole(value, INT64_MIN, INT64_MAX).value_or(0);
}

// The result of the lookup can be ignored, because a miss leaves null in `value` and AsObject
// turns that into a null map. Callers must be ready for null, which also stands for a member of
// another kind.
NimboMap NimboValueReader::GetDictionary(const NimboMap& map, std::string_view key) {
  NimboValue value;
  TryGetValue(map, key, value);
  return value.AsObject();
}

NimboListPtr NimboValueReader::GetList(const NimboMap& map, std::string_view key) {
  NimboValue value;
  TryGetValue(map, key, value);
  return value.AsList();
}

// Nothing means that the text was refused; blank text is accepted and gives a null value.
std::optional<NimboValue> TextForm<NimboValue>::Parse(std::string_view text) {
  try {
    return NimboJson::Deserialize(text);
  } catch (const NimboJsonException&) {
    return std::nullopt;
  }
}

std::string TextForm<NimboValue>::Format(const NimboValue& value) {
  return NimboJson::Serialize(value);
}

}  // namespace sprout
