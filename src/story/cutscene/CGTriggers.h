/*
 * Declares what can end a cutscene step from outside: a trigger is handed the step in OnNodeEnter,
 * remembers it while armed, and completes it through TriggerNextNode, until OnNodeExit disarms it.
 */
#pragma once

#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace sprout {

// Declared only, because CGNode.h in turn refers to BaseCGTrigger; CGTriggers.cpp includes the
// full type for its call to CompleteNode.
class CGNode;

// What moves a cutscene step on.
class BaseCGTrigger : public Component {
 public:
  virtual void OnNodeEnter(Ref<CGNode> node) = 0;
  virtual void OnNodeExit(Ref<CGNode> node) = 0;
  void TriggerNextNode(Ref<CGNode> node);

  FIELDS_DERIVED(BaseCGTrigger, Component)
};

// A tap on its button.
class ScreenClickTrigger : public BaseCGTrigger {
 public:
  Ref<Button> triggerButton;
  bool showOnEnter = true;

  void OnNodeEnter(Ref<CGNode> node) override;
  void OnNodeExit(Ref<CGNode> node) override;

 private:
  void OnClick();

  Ref<CGNode> _currentNode;

  FIELDS_DERIVED(ScreenClickTrigger, BaseCGTrigger, triggerButton, showOnEnter)
};

// A wait, in game time.
class WaitForSecondsTrigger : public BaseCGTrigger {
 public:
  // In seconds, counted from OnNodeEnter.
  float waitTime = 2;

  void OnNodeEnter(Ref<CGNode> node) override;
  void OnNodeExit(Ref<CGNode> node) override;

 private:
  Routine Wait();

  Ref<CGNode> _currentNode;
  RoutineHandle _waitingCoroutine;

  FIELDS_DERIVED(WaitForSecondsTrigger, BaseCGTrigger, waitTime)
};

}  // namespace sprout
