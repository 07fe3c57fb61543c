/*
 * Computes the offset of a list that is pulled past its ends, glides or springs back. Update picks
 * the phase: a running bounce goes first, then a glide while the velocity is above the threshold,
 * and a bounce begins once the list is too slow and past a limit. The caller keeps offset and
 * velocity, while the course of the bounce is kept here.
 */
#include "ui/scroll/motion/QScrollPhysicsController.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/motion/Ease.h"

namespace sprout {
namespace {

constexpr float LongestFrame = 0.1f;
constexpr float DecayStepsPerSecond = 60;
constexpr float OverscrollDamping = 0.5f;

}  // namespace

float ScrollFrameTime() {
  return std::min(Time::UnscaledDelta(), LongestFrame);
}

float QScrollPhysicsController::ApplyElasticDrag(float offset, float delta, float min, float max,
                                                 float viewportSize) const {
  const float unresisted = offset + delta;
  if (!IsOverscrolled(unresisted, min, max)) return unresisted;
  const float overshoot = unresisted < min ? min - unresisted : unresisted - max;
  // With a factor of 0.5 and a viewport of 400, a pull of 20 that would reach 100 past the end
  // moves the list by 10, and one that would reach 200 does not move it.
  return offset + delta * (1 - Clamp01(overshoot / (ElasticityFactor * viewportSize)));
}

float QScrollPhysicsController::ClampWithElastic(float offset, float min, float max, float viewportSize) const {
  const float slack = ElasticityFactor * viewportSize;
  return Clamp(offset, min - slack, max + slack);
}

float QScrollPhysicsController::UpdateInertia(float offset, float& velocity, float min, float max,
                                              float deltaTime) const {
  // The power ties the loss to time, not to frames: at a rate of 0.135, 0.865 of the velocity is
  // left after 1/60 s and 0.865 squared after 1/30 s.
  const float scaled = velocity * InertiaScale * std::pow(1 - DecelerationRate, deltaTime * DecayStepsPerSecond);
  if (std::abs(scaled) < MinVelocityThreshold) {
    velocity = 0;
    return offset;
  }
  offset += scaled * deltaTime;
  // Taken out again, or the scale would compound with each call.
  velocity = scaled / InertiaScale;
  if (IsOverscrolled(offset, min, max)) velocity *= OverscrollDamping;
  return offset;
}

void QScrollPhysicsController::StartBounceBack(float currentOffset, float min, float max) {
  _bounceBackProgress = 0;
  _bounceBackStartOffset = currentOffset;
  _bounceBackTargetOffset = Clamp(currentOffset, min, max);
  _isBouncing = true;
}

float QScrollPhysicsController::UpdateBounceBack(float deltaTime) {
  if (!_isBouncing) return _bounceBackTargetOffset;
  _bounceBackProgress += deltaTime / BounceBackDuration;
  _isBouncing = _bounceBackProgress < 1;
  // The last step gives the target itself, free of rounding.
  if (!_isBouncing) return _bounceBackTargetOffset;
  return Lerp(_bounceBackStartOffset, _bounceBackTargetOffset, Eased(Ease::OutCubic, _bounceBackProgress));
}

float QScrollPhysicsController::Update(float offset, float& velocity, float min, float max, float deltaTime,
                                       QScrollState& state) {
  if (_isBouncing) {
    state = QScrollState::BounceBack;
    return UpdateBounceBack(deltaTime);
  }
  if (std::abs(velocity) > MinVelocityThreshold) {
    offset = UpdateInertia(offset, velocity, min, max, deltaTime);
    state = QScrollState::Inertia;
    // A glide that has just died past a limit falls through, so its bounce starts in the same
    // call.
    if (std::abs(velocity) >= MinVelocityThreshold || !IsOverscrolled(offset, min, max)) return offset;
  } else if (!IsOverscrolled(offset, min, max)) {
    state = QScrollState::Idle;
    return offset;
  }
  StartBounceBack(offset, min, max);
  state = QScrollState::BounceBack;
  return offset;
}

}  // namespace sprout
