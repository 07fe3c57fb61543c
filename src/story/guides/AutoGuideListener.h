#pragma once

#include <memory>
#include <string>

#include "framework/loop/TimeHandler.h"
#include "story/guides/GuideNode.h"

namespace sprout {

// Starts a guide by itself when its node becomes active, and can hand on to a further listener once that guide is done.
// NextGuide and CompleteGuide are for buttons and clip events of the screen.
class AutoGuideListener : public Component {
 public:
  Ref<AutoGuideListener> NextGuideListener;
  std::string GuideTable;
  Ref<sprout::GuideNode> GuideNode;
  // Checks the guide when the node becomes active, and stops it when the node becomes inactive.
  bool IsAutoStart = false;
  // Seconds before the check.
  float DelayTime = 0;
  // After the guide has been completed through this listener.
  Signal<> CompleteGuideEvent;

  void CheckGuide();
  void NextGuide();
  void CompleteGuide();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { KillCheck(); }

 private:
  void OnCheckDue();
  void KillCheck();

  std::shared_ptr<TimeHandler> _timeHandler;

  FIELDS_DERIVED(AutoGuideListener, Component, NextGuideListener, GuideTable, GuideNode, IsAutoStart, DelayTime)
};

}  // namespace sprout
