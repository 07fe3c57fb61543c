#pragma once

#include <any>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Numbers.h"

namespace sprout {

namespace detail {

template <class T, template <class...> class Template>
inline constexpr bool IsMadeFrom = false;
template <template <class...> class Template, class... Args>
inline constexpr bool IsMadeFrom<Template<Args...>, Template> = true;

}  // namespace detail

// One value of any type, or none, on its way to a panel or an event handler. It keeps its sender's type, except that
// every text becomes a std::string, and a node or component a Ref that may be read as any of its classes.
// A null pointer, an empty Ref or Callback and an empty optional all count as none.
class PayloadValue {
 public:
  PayloadValue() = default;
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, PayloadValue>)
  PayloadValue(T&& value) {
    Store(std::forward<T>(value));
  }

  bool IsNotNull() const { return _value.has_value(); }
  std::string TypeLabel() const;

  template <class T>
  bool Is() const {
    if constexpr (detail::IsMadeFrom<T, Ref>) {
      return bool(AsRef(static_cast<T*>(nullptr)));
    } else {
      return _value.type() == typeid(T);
    }
  }

  // The default of T for none. Nothing is converted: a value of another type throws std::invalid_argument.
  template <class T>
  T Get() const {
    if (!IsNotNull()) return T{};
    if constexpr (detail::IsMadeFrom<T, Ref>) {
      const auto* target = std::any_cast<UntypedRef>(&_value);
      if (!target || (*target && !Is<T>())) ThrowMismatch(typeid(T));
      return AsRef(static_cast<T*>(nullptr));
    } else {
      if (!Is<T>()) ThrowMismatch(typeid(T));
      return std::any_cast<const T&>(_value);
    }
  }

  // Converts a number, an enumerator or a numeric text, rounding halves to even. Whatever cannot be converted or does
  // not fit gives the default, and so does a bool that is read as anything else.
  template <class T>
  T GetNumber() const {
    if (Is<T>()) return Get<T>();
    if constexpr (detail::IsMadeFrom<T, std::optional>) {
      return ConvertToNumber<typename T::value_type>();
    } else {
      return ConvertToNumber<T>().value_or(T{});
    }
  }

 private:
  using Number = std::variant<std::monostate, int64_t, uint64_t, double>;

  template <class Given>
  void Store(Given&& value) {
    using T = std::remove_cvref_t<Given>;
    if constexpr (std::is_null_pointer_v<T>) {
      _value.reset();
    } else if constexpr (std::convertible_to<T, std::string_view>) {
      _value = std::string(std::forward<Given>(value));
    } else if constexpr (detail::IsMadeFrom<T, std::optional>) {
      if (value) Store(*value);
    } else if constexpr (std::derived_from<T, Object>) {
      _value = UntypedRef(&value);
    } else if constexpr (std::convertible_to<T, const Object*> || std::derived_from<T, UntypedRef>) {
      if (value) _value = UntypedRef(value);
    } else if constexpr (detail::IsMadeFrom<T, Callback> || detail::IsMadeFrom<T, std::shared_ptr>) {
      if (value) _value = std::forward<Given>(value);
    } else {
      static_assert(!std::invocable<T&>, "wrap the function in a Callback, which knows its owner");
      _number = NumberOf(value);
      _value = std::forward<Given>(value);
    }
  }

  template <class T>
  static Number NumberOf(const T& value) {
    if constexpr (std::is_enum_v<T>) {
      return int64_t(value);
    } else if constexpr (std::floating_point<T>) {
      return double(value);
    } else if constexpr (std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) {
      return std::conditional_t<std::is_signed_v<T>, int64_t, uint64_t>(value);
    } else {
      return {};
    }
  }

  template <class T>
  Ref<T> AsRef(Ref<T>*) const {
    const auto* target = std::any_cast<UntypedRef>(&_value);
    return target ? dynamic_cast<T*>(target->GetObject()) : nullptr;
  }

  template <class T>
  std::optional<T> ConvertToNumber() const {
    if (Is<T>()) return Get<T>();
    if constexpr (std::is_enum_v<T>) {
      const auto number = ConvertToNumber<std::underlying_type_t<T>>();
      return number ? std::optional(T(*number)) : std::nullopt;
    } else if constexpr (std::same_as<T, bool>) {
      return ToBool();
    } else if constexpr (std::floating_point<T>) {
      return ToDouble();
    } else {
      const Number whole = ToWhole();
      if (const auto* number = std::get_if<int64_t>(&whole); number && std::in_range<T>(*number)) return T(*number);
      if (const auto* number = std::get_if<uint64_t>(&whole); number && std::in_range<T>(*number)) return T(*number);
      return std::nullopt;
    }
  }

  std::optional<bool> ToBool() const;
  std::optional<double> ToDouble() const;
  // Never a double.
  Number ToWhole() const;
  [[noreturn]] void ThrowMismatch(const std::type_info& wanted) const;

  std::any _value;
  Number _number;
};

// Values by position: what SW_ViewData and EventArg have in common.
class Payload {
 public:
  std::vector<PayloadValue> values;

  // Throws std::out_of_range.
  const PayloadValue& operator[](int index) const { return values.at(index); }

  // These three take any index.
  bool IsNotNull(int index) const { return Has(index) && values[index].IsNotNull(); }
  template <class T>
  bool Is(int index) const {
    return Has(index) && values[index].Is<T>();
  }
  template <class T>
  T GetNumber(int index) const {
    return Has(index) ? values[index].GetNumber<T>() : T{};
  }

  // For an optional value: `fallback` unless a T stands there.
  template <class T>
  T GetValueOr(int index, T fallback = {}) const {
    return Is<T>(index) ? values[index].Get<T>() : fallback;
  }

 protected:
  template <class... Values>
  void Append(Values&&... more) {
    values.reserve(values.size() + sizeof...(more));
    (values.emplace_back(std::forward<Values>(more)), ...);
  }

 private:
  bool Has(int index) const { return index >= 0 && index < std::ssize(values); }
};

}  // namespace sprout
