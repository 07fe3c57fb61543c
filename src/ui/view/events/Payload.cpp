/*
 * Reads a PayloadValue as a truth value, a double or a whole number for GetNumber, and names its
 * type for error messages. Texts are parsed when they are read, while numbers and enumerators come
 * from the _number that Store fills beside _value.
 */
#include "ui/view/events/Payload.h"

#include <stdexcept>

#include "engine/core/NumberText.h"
#include "engine/core/TypeName.h"

namespace sprout {

std::string PayloadValue::TypeLabel() const {
  const auto* target = std::any_cast<UntypedRef>(&_value);
  // A target that still exists is named by its actual class, not by UntypedRef.
  if (const Object* object = target ? target->GetObject() : nullptr) return TypeName(typeid(*object));
  return IsNotNull() ? TypeName(_value.type()) : "null";
}

std::optional<bool> PayloadValue::ToBool() const {
  if (const auto* text = std::any_cast<std::string>(&_value)) return ParseBool(*text);
  const std::optional<double> number = ToDouble();
  return number ? std::optional(*number != 0) : std::nullopt;
}

std::optional<double> PayloadValue::ToDouble() const {
  if (const auto* text = std::any_cast<std::string>(&_value)) return ParseDouble(*text);
  if (const auto* number = std::get_if<double>(&_number)) return *number;
  if (const auto* number = std::get_if<int64_t>(&_number)) return double(*number);
  if (const auto* number = std::get_if<uint64_t>(&_number)) return double(*number);
  return std::nullopt;
}

PayloadValue::Number PayloadValue::ToWhole() const {
  std::optional<int64_t> whole;
  if (const auto* text = std::any_cast<std::string>(&_value)) {
    whole = ParseLong(*text);
  } else if (const auto* number = std::get_if<double>(&_number)) {
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    whole = CheckedCast<int64_t>(RoundHalfToEven(*number));
  } else {
    // Integers keep their signedness, so a uint64_t above the int64_t range reaches the range
    // check in ConvertToNumber unchanged.
    return _number;
  }
  return whole ? Number(*whole) : Number();
}

void PayloadValue::ThrowMismatch(const std::type_info& wanted) const {
  throw std::invalid_argument(fmt::format("a value of type {} was read as {}", TypeLabel(), TypeName(wanted)));
}

}  // namespace sprout
