#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

class BaseCGTrigger;
class CGPlayer;

// How a step of a page ends: after its own duration, through the page's trigger, or through its own.
enum class TriggerType { Auto = 0, Default = 1, Custom = 2 };
ENUM_NAMES(TriggerType, Auto, Default, Custom)

// One step of a cutscene page: a picture, a text or an animation that appears and then waits. Steps that have ended
// stay in sight.
class CGNode : public Component {
 public:
  // Auto only: seconds until the step ends by itself; 0 or less waits for CompleteNode.
  float duration = 0;
  sprout::TriggerType triggerType = sprout::TriggerType::Auto;
  Ref<BaseCGTrigger> customTrigger;

  virtual void OnNodeEnter(Ref<CGPlayer> player);
  virtual void OnNodeExit();
  virtual void OnInit();
  // Once; animation events and a page's buttons may call it too.
  virtual void CompleteNode();

  bool IsCompleted() const { return _isCompleted; }

 protected:
  // Arms the trigger, or for Auto the duration.
  void CheckTrigger();

  Ref<BaseCGTrigger> _activeTrigger;
  bool _isCompleted = false;
  Ref<CGPlayer> _player;
  TimerSlot _delayedComplete;

  FIELDS_DERIVED(CGNode, Component, duration, triggerType, customTrigger)
};

// A step that plays a clip, and is armed once the clip has run.
class CGNode_Animation : public CGNode {
 public:
  Ref<ClipPlayer> animationComponent;
  // Empty for the player's default clip.
  std::string animationName;
  bool playOnStart = true;

  void OnInit() override;
  void OnNodeExit() override;
  void PlayAnimation();

 private:
  Routine WaitAnimation();

  RoutineHandle _waiting;

  FIELDS_DERIVED(CGNode_Animation, CGNode, animationComponent, animationName, playOnStart)
};

}  // namespace sprout
