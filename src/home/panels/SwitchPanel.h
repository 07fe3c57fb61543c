#pragma once

#include <array>

#include "ui/tween/BasilTween.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/view/UIPanel.h"

namespace sprout {

class EventArg;

// The hub's bottom bar: four tabs that switch between the four main screens, a marker that slides to the chosen one,
// a mark for quest rewards waiting to be claimed, and its own visibility under the hub's mask.
class SwitchPanel : public SW_AbstractModule {
 public:
  void OnClick(std::string_view panelName, Ref<Button> button, bool closeSelf);
  void SwitchTo(std::string_view panelName, Ref<Button> button, bool immediate, bool closeSelf);
  static bool CanOpenPanel(std::string_view panelName);
  static bool CanOpenFeature(std::string_view featureKey);
  void RefreshButtonUnlockStates();
  void RefreshQuestRewardReminder();
  static bool HasClaimableQuestReward();
  void ApplyDownVisible(bool visible);
  void OpenTargetAndCloseOthers(std::string_view panelName);

  Ref<Button> CurrentButton() const { return _currentButton; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnDestroyView() override;

 private:
  void OnSetHubAttr(const EventArg& arg);
  void OnOverlyHubAttr(const EventArg& arg);
  void OnUpdateView(const EventArg&) { RefreshButtonUnlockStates(); }
  void OnQuestRewardStateChanged(const EventArg&) { RefreshQuestRewardReminder(); }
  void LogVisible(bool visible, int mask) const;
  void WireTab(Ref<Button> button, std::string_view panelName);

  Ref<Node> SelectRoot;
  Ref<Button> HomeBtn;
  Ref<Button> UpgradeBtn;
  Ref<Button> BagBtn;
  Ref<Button> QuestBtn;
  Ref<Button> WenShiBtn;
  Ref<Node> questRewardGetRoot;
  Ref<Node> SelectTransform;

  // The screens that the tabs switch between.
  static constexpr std::array<std::string_view, 4> _mainPanels{UIPanel::HomePanel, UIPanel::UpGradPanel,
                                                               UIPanel::BagPanel, UIPanel::QuestPanel};
  std::vector<Ref<Button>> _buttons;
  Ref<Button> _currentButton;
  Ref<Node> _currentButtonRect;
  std::shared_ptr<BasilTween> _moveTween;
  std::shared_ptr<BasilTween> _scaleTween;
  std::shared_ptr<BasilTween> _btnTween;

  FIELDS_DERIVED(SwitchPanel, SW_AbstractModule, (SelectRoot, Required), (HomeBtn, Required), (UpgradeBtn, Required),
                 (BagBtn, Required), (QuestBtn, Required), WenShiBtn, (questRewardGetRoot, Required),
                 (SelectTransform, Required))
};

}  // namespace sprout
