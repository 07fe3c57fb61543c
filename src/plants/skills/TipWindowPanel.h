#pragma once

#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "framework/loop/TimeHandler.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/placing/AdjustBox.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

class SkillNode;

// As the last value of SHOW_TipWindow, puts the window's pivot at the target plus the offset.
struct TipWindowDirectPlacementData {};

// A title and a description beside a target, perhaps with a button; for a skill, with its level and cost. The panel
// stays open: SHOW_TipWindow shows its window, and a press elsewhere or the passing of time hides it.
class TipWindowPanel : public SW_AbstractModule {
 public:
  enum class CostType { Gold, TechPoint };

  static constexpr float TextSwitchDuration = 0.42f;
  static constexpr float TextSwitchOffsetY = 36;
  static constexpr float AutoCloseSeconds = 15;

  void RefreshSkillTip(Ref<SkillNode> skillNode, bool animated);
  void CloseAnim(bool playSound);

 protected:
  void OnInitView() override;
  void OnDestroyView() override;

 private:
  void OnShowTip(const EventArg& event);
  void SetAction(Callback<> action);
  void RunAction(const Callback<>& action);
  void PlaceDirectly(const Node& target, Vec2 offset);
  void ShowWindow();
  void PlayAnim(bool backwards, Callback<> onComplete);
  void StartTimer();
  void DoUpdate();
  bool IsInsideWindow(Vec2 screenPoint) const;

  void ProcessGenericData(const PayloadValue& data);
  void ApplySkillState(const SkillNode& node);
  void ShowFooter(bool levelNumber, bool button);
  void SetCostIcon(CostType type);
  void StopTextSwitch();
  Routine SwitchText(Ref<SkillNode> node);
  Routine SlideTexts(float seconds, float fromOffset, float toOffset);
  void PoseTexts(float offsetY, float opacity);

  Ref<BasilAnimBase> Anim;
  Ref<Node> Window;
  Ref<Label> Desc;
  Ref<Label> Title;
  // Its parent is the group that tells the required level.
  Ref<Label> LevelNumber;
  // On the node of its label.
  Ref<TextNumber> Cost;
  Ref<QButton> SubBtn;
  Ref<Image> Icon;

  std::shared_ptr<TimeHandler> timeHandler;
  std::optional<AdjustBox> adjustBox;
  Ref<Camera> uiCamera;
  RoutineHandle textRefreshCoroutine;
  Ref<SkillNode> currentSkillNode;
  Vec2 titleOrigin{0};
  Vec2 descOrigin{0};
  Vec2 levelNumberOrigin{0};
  Vec2 costOrigin{0};

  FIELDS_DERIVED(TipWindowPanel, SW_AbstractModule, (Anim, Required), (Window, Required), (Desc, Required),
                 (Title, Required), (LevelNumber, Required), (Cost, Required), (SubBtn, Required), (Icon, Required))
};

}  // namespace sprout
