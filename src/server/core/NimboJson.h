#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/fields/Fields.h"

namespace sprout {

class NimboValue;
// A JSON object: keys keep the order in which they came, and compare exactly.
using NimboObject = OrderedMap<std::string, NimboValue>;
using NimboList = std::vector<NimboValue>;
// Objects and lists are shared, as the answers hand them on.
using NimboMap = std::shared_ptr<NimboObject>;
using NimboListPtr = std::shared_ptr<NimboList>;

// One parsed JSON value of the game server's client: null, a boolean, a 64-bit integer, a floating value, a text, a
// list or an object.
class NimboValue {
 public:
  using Data = std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, NimboListPtr, NimboMap>;

  NimboValue() = default;
  NimboValue(std::nullptr_t) {}
  NimboValue(bool value) : _data(value) {}
  template <std::integral Integer>
    requires(!std::same_as<Integer, bool>)
  NimboValue(Integer value) {
    if constexpr (std::is_signed_v<Integer> || sizeof(Integer) < sizeof(int64_t)) {
      _data = int64_t(value);
    } else {
      _data = uint64_t(value);
    }
  }
  NimboValue(double value) : _data(value) {}
  NimboValue(float value) : _data(double(value)) {}
  NimboValue(std::string value) : _data(std::move(value)) {}
  NimboValue(std::string_view value) : _data(std::string(value)) {}
  NimboValue(const char* value) : _data(std::string(value)) {}
  // A null pointer is the null value.
  NimboValue(NimboMap value);
  NimboValue(NimboListPtr value);
  NimboValue(NimboObject value) : _data(std::make_shared<NimboObject>(std::move(value))) {}
  NimboValue(NimboList value) : _data(std::make_shared<NimboList>(std::move(value))) {}

  bool IsNull() const { return std::holds_alternative<std::monostate>(_data); }
  bool IsBool() const { return std::holds_alternative<bool>(_data); }
  // Signed or unsigned.
  bool IsInteger() const { return std::holds_alternative<int64_t>(_data) || std::holds_alternative<uint64_t>(_data); }
  bool IsFloat() const { return std::holds_alternative<double>(_data); }
  bool IsString() const { return std::holds_alternative<std::string>(_data); }
  bool IsList() const { return std::holds_alternative<NimboListPtr>(_data); }
  bool IsObject() const { return std::holds_alternative<NimboMap>(_data); }

  // Null for a value of another kind.
  const bool* AsBool() const { return std::get_if<bool>(&_data); }
  const int64_t* AsInteger() const { return std::get_if<int64_t>(&_data); }
  const double* AsFloat() const { return std::get_if<double>(&_data); }
  const std::string* AsString() const { return std::get_if<std::string>(&_data); }
  NimboListPtr AsList() const;
  NimboMap AsObject() const;

  const Data& Get() const { return _data; }

  bool operator==(const NimboValue& other) const;

 private:
  Data _data;
};

// The client's own JSON reader and writer. The reader is lenient, as the server's answers are read: it skips any
// Unicode white space, takes a literal by its first letter, and reads what it cannot read as a number as 0.
class NimboJson {
 public:
  // Deeper than this is no answer of the server's, and the reader refuses it.
  static constexpr int MostNesting = 256;

  class Parser {
   public:
    // The first value in the text; null for white space alone. What follows that value is not looked at. Throws
    // NimboJsonException where the text ends inside an object or a list, at a broken \u escape, at a character that
    // starts no value, and past MostNesting levels.
    static NimboValue Parse(std::string_view text);
  };

  class Serializer {
   public:
    // Without white space. Objects keep their order; text is escaped only where JSON needs it.
    static std::string Serialize(const NimboValue& value);
    static std::string SerializeString(std::string_view text);
  };

  static std::string Serialize(const NimboValue& value) { return Serializer::Serialize(value); }
  // Null for blank text.
  static NimboValue Deserialize(std::string_view text);

  // A value with a field table, as an object of its fields in their order; nested records, lists and maps alike.
  static NimboValue FromFields(const TypeInfo& type, const void* value);
  template <class Record>
  static NimboValue FromRecord(const Record& record) {
    return FromFields(TypeOf<Record>(), &record);
  }
};

// Text that the client's JSON reader cannot read.
class NimboJsonException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Typed fields of parsed objects, read forgivingly: a missing, null or unconvertible field gives its empty value.
class NimboValueReader {
 public:
  static bool TryGetValue(const NimboMap& map, std::string_view key, NimboValue& value);
  // Absent for a missing key or null; otherwise the value as text: integers in plain digits, floating values in
  // their shortest form with ".", booleans as True or False.
  static std::optional<std::string> GetString(const NimboMap& map, std::string_view key);
  // Only a boolean, or the text "true" or "false" in any case, is true or false.
  static bool GetBool(const NimboMap& map, std::string_view key);
  // A floating value rounds half to even; what does not fit or read gives 0; true is 1.
  static int32_t GetInt(const NimboMap& map, std::string_view key);
  static int64_t GetLong(const NimboMap& map, std::string_view key);
  static NimboMap GetDictionary(const NimboMap& map, std::string_view key);
  static NimboListPtr GetList(const NimboMap& map, std::string_view key);

  // The text form of any value, as GetString gives it.
  static std::optional<std::string> ToText(const NimboValue& value);
};

}  // namespace sprout

namespace sprout {

// So that records holding parsed values can be shown and copied: the value as JSON text.
template <>
struct TextForm<NimboValue> {
  static std::optional<NimboValue> Parse(std::string_view text);
  static std::string Format(const NimboValue& value);
};

}  // namespace sprout
