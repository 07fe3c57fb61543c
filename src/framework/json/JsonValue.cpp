#include "framework/json/JsonValue.h"

#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Utf.h"
#include "framework/json/JsonNodes.h"

namespace sprout {
namespace {

template <class T>
std::optional<T> ToInteger(const JsonValue& value, std::optional<T> (*parse)(std::string_view),
                           std::optional<T> (Decimal::*round)() const) {
  return std::visit(
      [&]<class Stored>(const Stored& stored) -> std::optional<T> {
        if constexpr (std::same_as<Stored, bool>) {
          return T(stored);
        } else if constexpr (std::integral<Stored>) {
          if (std::in_range<T>(stored)) return T(stored);
        } else if constexpr (std::floating_point<Stored>) {
          return CheckedCast<T>(RoundHalfToEven(stored));
        } else if constexpr (std::same_as<Stored, Decimal>) {
          return (stored.*round)();
        } else if constexpr (std::same_as<Stored, std::string>) {
          return parse(stored);
        }
        return std::nullopt;
      },
      value.Stored());
}

template <class T>
std::optional<T> ToFloating(const JsonValue& value, std::optional<T> (*parse)(std::string_view),
                            T (Decimal::*nearest)() const) {
  return std::visit(
      [&]<class Stored>(const Stored& stored) -> std::optional<T> {
        if constexpr (std::is_arithmetic_v<Stored>) {
          return T(stored);
        } else if constexpr (std::same_as<Stored, Decimal>) {
          return (stored.*nearest)();
        } else if constexpr (std::same_as<Stored, std::string>) {
          return parse(stored);
        }
        return std::nullopt;
      },
      value.Stored());
}

}  // namespace

JsonValue::JsonValue(char16_t character) : _value(ToUtf8(char32_t(character))) {}

bool JsonValue::IsNumber() const {
  return GetIf<int64_t>() || GetIf<uint64_t>() || GetIf<float>() || GetIf<double>() || GetIf<Decimal>();
}

std::shared_ptr<JsonObject> JsonValue::AsObject() const {
  const auto* node = GetIf<std::shared_ptr<JsonObject>>();
  return node ? *node : nullptr;
}

std::shared_ptr<JsonArray> JsonValue::AsArray() const {
  const auto* node = GetIf<std::shared_ptr<JsonArray>>();
  return node ? *node : nullptr;
}

std::shared_ptr<IJsonDemoder> JsonValue::AsNode() const {
  if (auto object = AsObject()) return object;
  return AsArray();
}

std::optional<int64_t> JsonValue::ToLong() const {
  return ToInteger(*this, ParseLong, &Decimal::ToLong);
}

std::optional<uint64_t> JsonValue::ToUnsignedLong() const {
  return ToInteger(*this, ParseUnsignedLong, &Decimal::ToUnsignedLong);
}

std::optional<float> JsonValue::ToFloat() const {
  return ToFloating(*this, ParseFloat, &Decimal::ToFloat);
}

std::optional<double> JsonValue::ToDouble() const {
  return ToFloating(*this, ParseDouble, &Decimal::ToDouble);
}

std::optional<Decimal> JsonValue::ToDecimal() const {
  if (const auto* flag = GetIf<bool>()) return Decimal(*flag);
  if (IsNumber()) return Decimal::Parse(ToText());
  const auto* text = GetIf<std::string>();
  if (!text || text->find_first_of("eE") != std::string::npos) return std::nullopt;
  return Decimal::Parse(*text);
}

std::optional<bool> JsonValue::ToBool() const {
  if (const auto* text = GetIf<std::string>()) return ParseBool(*text);
  if (const std::optional<double> number = ToDouble()) return *number != 0;
  return std::nullopt;
}

std::optional<char16_t> JsonValue::ToChar16() const {
  if (const auto* code = GetIf<int64_t>(); code && std::in_range<uint16_t>(*code)) return char16_t(*code);
  if (const auto* text = GetIf<std::string>(); text && Utf16Length(*text) == 1) return ToUtf16(*text).front();
  return std::nullopt;
}

std::string JsonValue::ToText() const {
  return std::visit(
      []<class Stored>(const Stored& stored) -> std::string {
        if constexpr (std::same_as<Stored, std::monostate>) {
          return {};
        } else if constexpr (std::same_as<Stored, bool>) {
          return std::string(BoolToText(stored));
        } else if constexpr (std::is_arithmetic_v<Stored>) {
          return FormatNumber(stored, "");
        } else if constexpr (std::same_as<Stored, Decimal>) {
          return stored.ToString();
        } else if constexpr (std::same_as<Stored, std::string>) {
          return stored;
        } else {
          return stored->Serialization();
        }
      },
      _value);
}

std::optional<Decimal> TextForm<Decimal>::Parse(std::string_view text) {
  return Decimal::Parse(text);
}

std::string TextForm<Decimal>::Format(const Decimal& value) {
  return value.ToString();
}

std::optional<JsonValue> TextForm<JsonValue>::Parse(std::string_view text) {
  return JsonValue(text);
}

std::string TextForm<JsonValue>::Format(const JsonValue& value) {
  return value.ToText();
}

}  // namespace sprout
