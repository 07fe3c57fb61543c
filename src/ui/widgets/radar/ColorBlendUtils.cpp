/*
 * Works out red, green and blue one by one with the chosen mode, then mixes the result with the
 * base by the factor. The formulas expect channels between 0 and 1.
 */
#include "ui/widgets/radar/ColorBlendUtils.h"

namespace sprout {

namespace ColorBlendUtils {
namespace {

float BlendChannel(ColorBlendMode mode, float base, float blend) {
  switch (mode) {
    case ColorBlendMode::Lerp:
      return blend;
    case ColorBlendMode::Multiply:
      return base * blend;
    case ColorBlendMode::Screen:
      return 1 - (1 - base) * (1 - blend);
    case ColorBlendMode::Overlay:
      return OverlayChannel(base, blend);
    case ColorBlendMode::SoftLight:
      return SoftLightChannel(base, blend);
    case ColorBlendMode::Additive:
      return std::min(base + blend, 1.0f);
    case ColorBlendMode::Difference:
      return std::abs(base - blend);
  }
  // No named mode gets here; another value acts like Lerp.
  return blend;
}

}  // namespace

Color Blend(ColorBlendMode mode, Color baseColor, Color blendColor, float factor) {
  const Color blended{BlendChannel(mode, baseColor.r, blendColor.r), BlendChannel(mode, baseColor.g, blendColor.g),
                      BlendChannel(mode, baseColor.b, blendColor.b), blendColor.a};
  return Lerp(baseColor, blended, factor);
}

float OverlayChannel(float base, float blend) {
  // The two halves meet at a base of 0.5, where both give `blend`.
  return base < 0.5f ? 2 * base * blend : 1 - 2 * (1 - base) * (1 - blend);
}

float SoftLightChannel(float base, float blend) {
  // A blend of 0.5 returns the base as it is; less darkens it and more brightens it.
  return blend < 0.5f ? base - (1 - 2 * blend) * base * (1 - base) : base + (2 * blend - 1) * (D(base) - base);
}

float D(float x) {
  // Both pieces give 0.5 at 0.25, so the curve has no step there.
  return x <= 0.25f ? ((16 * x - 12) * x + 4) * x : std::sqrt(x);
}

}  // namespace ColorBlendUtils

}  // namespace sprout
