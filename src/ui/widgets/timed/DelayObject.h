#pragma once

#include "engine/scene/Component.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// What becomes of a DelayObject's node.
enum class DelayActionType { Disable, Destroy, None };
ENUM_NAMES(DelayActionType, Disable, Destroy, None)

// Hides or destroys its node a while after each time that it is enabled.
class DelayObject : public Component {
 public:
  float DelayTime = 1.5f;
  DelayActionType ActionType = DelayActionType::Disable;
  Callback<Ref<DelayObject>> OnDelayComplete;

 protected:
  void OnEnable() override { _timeHandler.Start(DelayTime, {this, &DelayObject::Expire}); }
  void OnDisable() override { _timeHandler.Kill(); }

 private:
  void Expire();

  TimerSlot _timeHandler;

  FIELDS_DERIVED(DelayObject, Component, DelayTime, ActionType)
};

}  // namespace sprout
