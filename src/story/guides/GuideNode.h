#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/animation/ClipPlayer.h"
#include "engine/flow/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"
#include "framework/loop/TimeHandler.h"
#include "story/guides/GuideTriggers.h"
#include "ui/cameras/CameraGroup.h"

namespace sprout {

// One step of a guide, placed on the screen that it explains. The steps of a guide are chained by nextNode; GuideMgr
// shows one at a time, and the step ends through its trigger, its button or a call of NextNode.
class GuideNode : public Component {
 public:
  // Shown in the overlay's bubble; no bubble when empty.
  std::string Tip;
  // Dims the screen and lifts the target above the dimming; otherwise a frame follows the target.
  bool IsMask = false;
  Ref<GuideNode> nextNode;
  // The camera through which the target is seen.
  CameraType fromCameraType = CameraType::Base;
  // Room that the bubble keeps around the highlighted frame.
  Vec2 guideWindowExpend{65, 65};
  Ref<BaseGuideTrigger> _guideTrigger;
  // The element to highlight; the step's own node when empty.
  Ref<Node> _overrideTarget;
  // A tag per step, for the screens' own use.
  int code = 0;

  virtual void StartNode();
  // Ends the step: the next one starts, or the guide completes.
  virtual void NextNode();
  // The overlay with this step.
  virtual void OnGuidingLogic();
  virtual void OnGuidedLogic();
  // Once per instance, after its first OnGuidingLogic.
  virtual void OnInit() {}

  Ref<Node> HighlightTarget() const;

 protected:
  bool _isInit = false;

  FIELDS_DERIVED(GuideNode, Component, Tip, IsMask, nextNode, fromCameraType, guideWindowExpend, _guideTrigger,
                 _overrideTarget, code)
};

// Ends when its button is pressed.
class GuideNode_Button : public GuideNode {
 public:
  Ref<Button> CompleteButton;

  void StartNode() override;
  void OnGuidedLogic() override;

 private:
  void OnCompleteClicked() { NextNode(); }

  FIELDS_DERIVED(GuideNode_Button, GuideNode, CompleteButton)
};

// Shows its tip in the common confirm dialog, and ends when that is confirmed.
class GuideNode_TipWindow : public GuideNode {
 public:
  // Not shown.
  std::string Title;

  void OnGuidingLogic() override;
  void OnGuidedLogic() override {}

 private:
  void NextNodeFromTip() { NextNode(); }

  FIELDS_DERIVED(GuideNode_TipWindow, GuideNode, Title)
};

// A page with no overlay that ends after `duration` seconds, or when it is told to. It ends once in its lifetime.
class GuideNode_CGPage : public GuideNode {
 public:
  float duration = 0;
  bool autoNext = true;

  void NextNode() override;
  void NextNodeInternal() { NextNode(); }
  void CompleteNode() { NextNode(); }
  void OnGuidingLogic() override {}
  void OnGuidedLogic() override { CancelScheduled(); }
  void OnInit() override;

  bool IsCompleted() const { return _isCompleted; }

 protected:
  void OnDestroy() override { CancelScheduled(); }

 private:
  void CancelScheduled();

  bool _isCompleted = false;
  std::shared_ptr<TimeHandler> _scheduled;

  FIELDS_DERIVED(GuideNode_CGPage, GuideNode, duration, autoNext)
};

// A page that plays a clip and ends when the clip has had its time.
class GuideNode_Animation : public GuideNode_CGPage {
 public:
  Ref<ClipPlayer> animationComponent;
  // The default clip when empty.
  std::string animationName;
  bool playOnStart = true;

  // Without waiting for it to end.
  void PlayAnimation();

 protected:
  void OnInit() override;

 private:
  // Seconds of the clip that would play, or none.
  std::optional<float> ClipLength() const;
  Routine WaitForAnimation();

  FIELDS_DERIVED(GuideNode_Animation, GuideNode_CGPage, animationComponent, animationName, playOnStart)
};

}  // namespace sprout
