#pragma once

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/Decimal.h"
#include "engine/fields/TypeOf.h"

namespace sprout {

class IJsonDemoder;
class JsonArray;
class JsonObject;

// Text that is not JSON, or JSON that does not fit the type it is read into.
class DataException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Objects and arrays nest at most so deep, whether they are read or written.
inline constexpr int MaxJsonDepth = 256;

// Any value: a member of a JsonObject, an element of a JsonArray, or a saved field that has no fixed type. Copies
// share a nested node.
class JsonValue {
 public:
  // uint64_t is only for what int64_t cannot hold, and a node pointer is never null.
  using Variant = std::variant<std::monostate, bool, int64_t, uint64_t, float, double, Decimal, std::string,
                               std::shared_ptr<JsonObject>, std::shared_ptr<JsonArray>>;

  JsonValue() = default;
  JsonValue(std::nullptr_t) {}
  template <std::same_as<bool> T>
  JsonValue(T value) : _value(value) {}
  template <std::integral T>
    requires(!std::same_as<T, bool>)
  JsonValue(T value) : _value(std::in_range<int64_t>(value) ? Variant(int64_t(value)) : Variant(uint64_t(value))) {}
  JsonValue(float value) : _value(value) {}
  JsonValue(double value) : _value(value) {}
  JsonValue(Decimal value) : _value(value) {}
  JsonValue(char16_t character);
  JsonValue(std::string text) : _value(std::move(text)) {}
  JsonValue(std::string_view text) : _value(std::in_place_type<std::string>, text) {}
  JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
  JsonValue(std::shared_ptr<JsonObject> node) : _value(node ? Variant(std::move(node)) : Variant()) {}
  JsonValue(std::shared_ptr<JsonArray> node) : _value(node ? Variant(std::move(node)) : Variant()) {}

  bool IsNull() const { return _value.index() == 0; }
  bool IsNumber() const;
  // The value if it is stored as exactly this alternative, or else null.
  template <class T>
  const T* GetIf() const {
    return std::get_if<T>(&_value);
  }
  // Each is null unless the value is such a node.
  std::shared_ptr<JsonObject> AsObject() const;
  std::shared_ptr<JsonArray> AsArray() const;
  std::shared_ptr<IJsonDemoder> AsNode() const;
  const Variant& Stored() const { return _value; }

  // Converts to any type that may be a field: numbers, texts and booleans into one another, and nodes into records
  // and containers. Throws DataException when the value does not fit.
  template <class T>
  T As() const {
    T result{};
    ConvertTo(TypeOf<T>(), &result);
    return result;
  }
  void ConvertTo(const TypeInfo& type, void* target) const;

  // The same for single values, giving nothing in place of throwing. A fraction rounds half to even.
  std::optional<int64_t> ToLong() const;
  std::optional<uint64_t> ToUnsignedLong() const;
  std::optional<float> ToFloat() const;
  std::optional<double> ToDouble() const;
  std::optional<Decimal> ToDecimal() const;
  std::optional<bool> ToBool() const;
  std::optional<char16_t> ToChar16() const;
  // A text as it is, a number as it is written, "True" or "False", a node as JSON, and null as nothing.
  std::string ToText() const;

  // Numbers by kind and value, texts by content, nodes by identity.
  bool operator==(const JsonValue&) const = default;

 private:
  Variant _value;
};

// Outside saves, such as in configuration, each of these is written as one piece of text.
SPROUT_DECLARE_TEXT_FORM(Decimal);
SPROUT_DECLARE_TEXT_FORM(JsonValue);
SPROUT_DECLARE_TEXT_FORM(JsonObject);
SPROUT_DECLARE_TEXT_FORM(JsonArray);

}  // namespace sprout
