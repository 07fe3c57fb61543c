#pragma once

#include "engine/core/Math.h"
#include "engine/fields/Fields.h"

namespace sprout {

enum class ColorBlendMode { Lerp, Multiply, Screen, Overlay, SoftLight, Additive, Difference };
ENUM_NAMES(ColorBlendMode, Lerp, Multiply, Screen, Overlay, SoftLight, Additive, Difference)

// The separable blend modes of the W3C's compositing standard, with plain mixing and adding.
namespace ColorBlendUtils {

// Goes from the base towards the blended colour by `factor`, which is clamped. Alpha is always plainly mixed.
Color Blend(ColorBlendMode mode, Color baseColor, Color blendColor, float factor);
float OverlayChannel(float base, float blend);
float SoftLightChannel(float base, float blend);
// The brightening curve of soft light.
float D(float x);

}  // namespace ColorBlendUtils

}  // namespace sprout
