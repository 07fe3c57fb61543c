#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace sprout {

class ActionParser;

// One decoded argument of an action: an int, a float, a boolean, a text or a nested action.
class ActionArgument {
 public:
  ActionArgument(int value) : _value(value) {}
  ActionArgument(float value) : _value(value) {}
  template <std::same_as<bool> T>
  ActionArgument(T value) : _value(value) {}
  ActionArgument(std::string text) : _value(std::move(text)) {}
  ActionArgument(const char* text) : _value(std::string(text)) {}
  explicit ActionArgument(ActionParser action);

  // The value if it is of exactly this type, or else null: int, float, bool, std::string or ActionParser.
  template <class T>
  const T* GetIf() const {
    if constexpr (std::same_as<T, ActionParser>) {
      const auto* action = std::get_if<std::shared_ptr<const ActionParser>>(&_value);
      return action ? action->get() : nullptr;
    } else {
      return std::get_if<T>(&_value);
    }
  }

  // The value converted, or nothing. A float rounds half to even, and a text is parsed.
  std::optional<int> ToInt() const;
  std::optional<float> ToFloat() const;
  std::optional<bool> ToBool() const;
  // A boolean gives "True" or "False".
  std::string ToString() const;

  template <class T>
  std::optional<T> To() const {
    if constexpr (std::same_as<T, int>) {
      return ToInt();
    } else if constexpr (std::same_as<T, float>) {
      return ToFloat();
    } else if constexpr (std::same_as<T, bool>) {
      return ToBool();
    } else if constexpr (std::same_as<T, std::string>) {
      return ToString();
    } else {
      return GetIf<T>() ? std::optional(*GetIf<T>()) : std::nullopt;
    }
  }

  // Nested actions compare by identity.
  bool operator==(const ActionArgument&) const = default;

 private:
  std::variant<int, float, bool, std::string, std::shared_ptr<const ActionParser>> _value;
};

}  // namespace sprout
