#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace sprout {

// Shrinks the particle effects at and below its node on a screen that is narrower than they were made for.
class EffectScaleAdjust : public Component {
 public:
  void Adjust();

 protected:
  void Awake() override;

 private:
  struct ScaleData {
    Ref<Node> _transform;
    Vec3 _normalSize{1};
  };

  float _designWidth = 720;
  float _designHeight = 1440;
  bool _isAutoAdjust = true;
  std::vector<ScaleData> _scaleDataAry;

  FIELDS_DERIVED(EffectScaleAdjust, Component, _designWidth, _designHeight, _isAutoAdjust)
};

}  // namespace sprout
