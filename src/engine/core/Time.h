#pragma once

#include <cstdint>

// The frame's time, in seconds. For the wall clock and real time see Clock.
namespace sprout::Time {

// The length of this frame, times the scale; during a fixed step, the step.
float Delta();
float UnscaledDelta();
// The sum of all frames so far, with and without the scale.
float Scaled();
float Unscaled();
// The number of the current frame; 0 before the first.
int64_t Frame();
float Scale();
void SetScale(float scale);

}  // namespace sprout::Time
