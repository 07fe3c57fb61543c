#pragma once

#include <string>

#include "engine/fields/Fields.h"

namespace sprout {

// Flags that choose among the members of a GrowthValue.
enum class EGrowthValueType { None = 0, Maturity = 1, Growth = 2, Health = 4, All = 7 };
ENUM_NAMES(EGrowthValueType, None, Maturity, Growth, Health, All)

constexpr EGrowthValueType operator|(EGrowthValueType left, EGrowthValueType right) {
  return EGrowthValueType(int(left) | int(right));
}

// How far a plant has come, and how well it does.
struct GrowthValue {
  // The mean of the chosen members; 0 for none.
  float GetValueWithType(EGrowthValueType flags) const;
  // The same times a random factor, kept within 0 and 1. The factor is a whole number, so an offset below 1 is none.
  float GetRandomValueWithType(EGrowthValueType flags, float offset) const;
  std::string ToString() const;

  float Maturity = 0;
  float Growth = 0;
  float Health = 0;
};

}  // namespace sprout
