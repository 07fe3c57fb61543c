#pragma once

#include "ui/scroll/model/QScrollTypes.h"

namespace sprout {

// The frame's unscaled time, cut short so that a hitch does not throw a list far.
float ScrollFrameTime();

// How a list resists being pulled past an end, glides after a fling, and springs back.
class QScrollPhysicsController {
 public:
  // The share of the velocity that is lost in a sixtieth of a second.
  float DecelerationRate = 0.135f;
  float MinVelocityThreshold = 1;
  // How far past an end the content can be pulled, in viewports.
  float ElasticityFactor = 0.5f;
  float BounceBackDuration = 0.3f;
  // Lengthens a glide without making it last longer.
  float InertiaScale = 1;

  static bool IsOverscrolled(float offset, float min, float max) { return offset > max || offset < min; }

  // Every float that these give is the new offset.
  float ApplyElasticDrag(float offset, float delta, float min, float max, float viewportSize) const;
  float ClampWithElastic(float offset, float min, float max, float viewportSize) const;
  float UpdateInertia(float offset, float& velocity, float min, float max, float deltaTime) const;
  float UpdateBounceBack(float deltaTime);
  // Glides, and then bounces if that ended past a limit. `state` becomes Idle, Inertia or BounceBack.
  float Update(float offset, float& velocity, float min, float max, float deltaTime, QScrollState& state);

  void StartBounceBack(float currentOffset, float min, float max);
  void StopBounceBack() { _isBouncing = false; }
  bool IsBouncing() const { return _isBouncing; }

 private:
  float _bounceBackStartOffset = 0;
  float _bounceBackTargetOffset = 0;
  float _bounceBackProgress = 0;
  bool _isBouncing = false;
};

}  // namespace sprout
