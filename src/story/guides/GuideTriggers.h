#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/Button.h"

namespace sprout {

class GuideNode;

// What ends a guide step. The step tells it when it starts and when it ends.
class BaseGuideTrigger : public Component {
 public:
  virtual void OnNodeActive(GuideNode& node) = 0;
  virtual void OnNodeDeActive(GuideNode& node) = 0;

  FIELDS_DERIVED(BaseGuideTrigger, Component)
};

// A button over the whole screen, shown while its step is current: a tap anywhere ends the step.
class ScreenTouchTrigger : public BaseGuideTrigger {
 public:
  void OnNodeActive(GuideNode& node) override;
  void OnNodeDeActive(GuideNode& node) override;

  Ref<GuideNode> CurrentNode() const { return _curGuideNode; }

 protected:
  void Awake() override;

 private:
  void OnClick();

  Ref<Button> _Button;
  Ref<GuideNode> _curGuideNode;

  FIELDS_DERIVED(ScreenTouchTrigger, BaseGuideTrigger, (_Button, Required))
};

// Watches the pointer instead of a button, so that the touch still reaches what lies beneath. The tap that started the
// step cannot also end it.
class PlantV3GuideScreenTouchTrigger : public BaseGuideTrigger {
 public:
  void OnNodeActive(GuideNode& node) override;
  void OnNodeDeActive(GuideNode& node) override;
  void StopUpdate();

  bool IsUpdating() const { return _isUpdating; }

 protected:
  void OnDestroy() override { StopUpdate(); }

 private:
  void DoUpdate();
  static bool HasPointerDown();

  Ref<GuideNode> _curGuideNode;
  bool _isUpdating = false;
  bool _skipFirstFrame = false;

  FIELDS_DERIVED(PlantV3GuideScreenTouchTrigger, BaseGuideTrigger)
};

}  // namespace sprout
