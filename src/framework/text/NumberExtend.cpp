#include "framework/text/NumberExtend.h"

#include "engine/core/Numbers.h"

namespace sprout::NumberExtend {

int MultiplySinge(float v, float num, bool roundedUpwards) {
  return TruncateToInt(v * num + (roundedUpwards ? 0.5f : 0));
}

float Overly_Min(float v, float rangeMin, float value) {
  return std::fmax(v + value, rangeMin);
}

float Overly_Max(float v, float rangeMax, float value) {
  return std::fmin(v + value, rangeMax);
}

float Overly(float v, float rangeMin, float rangeMax, float value) {
  return std::fmax(Overly_Max(v, rangeMax, value), rangeMin);
}

Color NumberToColor(int number) {
  constexpr int Spread = 100;
  constexpr int Hues = 255;
  const int hue = WrappingMultiply(number, WrappingMultiply(number, Spread)) % Hues;
  return ColorFromHsv(float(hue) / Hues, 1, 1);
}

}  // namespace sprout::NumberExtend
