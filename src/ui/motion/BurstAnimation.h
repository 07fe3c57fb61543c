#pragma once

#include <vector>

#include "engine/motion/Curve.h"
#include "engine/scene/Component.h"

namespace sprout {

// When it starts, its images spring out of a centre to the places where they were laid out.
class BurstAnimation : public Component {
 public:
  std::vector<Ref<Node>> burstImages;
  float burstDuration = 1;
  // An anchored position.
  Vec2 centerPosition{0};
  Curve burstCurve = Curve::EaseInOut();

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  Routine Burst();
  void Show(float progress);

  // One for each image, missing or not.
  std::vector<Vec2> targetPositions;
  bool _isBursting = false;

  FIELDS_DERIVED(BurstAnimation, Component, burstImages, burstDuration, centerPosition, burstCurve)
};

}  // namespace sprout
