#pragma once

#include "engine/scene/Component.h"
#include "engine/text/Label.h"

namespace sprout {

// Shows the frame rate, averaged over showTime seconds.
class ShowFpsInfo : public Component {
 public:
  float showTime = 1;
  Ref<Label> tvFpsInfo;

 private:
  void Update() override;

  int _count = 0;
  double _deltaTime = 0;

  FIELDS_DERIVED(ShowFpsInfo, Component, showTime, (tvFpsInfo, Required))
};

}  // namespace sprout
