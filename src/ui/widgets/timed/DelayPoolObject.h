#pragma once

#include "framework/loop/TimerSlot.h"
#include "framework/pools/GamePoolAbstract.h"

namespace sprout {

// A pooled object that goes back by itself, a while after it was taken out.
class DelayPoolObject : public GamePoolAbstract {
 public:
  // With none it goes back at once.
  float DelayTime = 0;

  void OnPool_Init() override {}
  void Pool_Enable() override;
  void Pool_Disable() override;

 private:
  TimerSlot _timeHandler;

  FIELDS_DERIVED(DelayPoolObject, Component, DelayTime)
};

}  // namespace sprout
