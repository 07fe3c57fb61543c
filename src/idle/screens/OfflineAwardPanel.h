#pragma once

#include <string>

#include "engine/text/Label.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/values/GameSlider.h"

namespace sprout {

// The hang-up award: the hang-up level, what a minute online and offline are worth and how many count, the online
// time collected with its award and a button to claim it, and a rewarded ad that raises the level by a random amount.
class OfflineAwardPanel : public SW_AbstractModule {
 public:
  static constexpr int OnlineBonusSeconds = 600;
  static constexpr float RollSeconds = 0.5f;

  // The level after a roll of `gain` from `level`, kept within 1..maxLevel.
  static int RaisedLevel(int level, int gain, int maxLevel);
  // The strength of the screen's flicker for a roll of `gain`.
  static int FlickerStrength(int gain);

  void RefreshText();
  void DoUpdate();
  void OnClick_UpLevel();
  void OnClick_GetAward();

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

 private:
  void OnAdAnswered(bool success);
  void ShowRolledLevel(int gain);

  Ref<Button> _closeBtn;
  Ref<Button> _getBtn;
  Ref<Button> _upLevelBtn;
  Ref<GameSlider> _upLevelSlider;
  Ref<Label> _levelText;
  Ref<Label> _award1Text;
  Ref<Label> _award2Text;
  Ref<Label> _onlineTimeText;
  Ref<Label> _onlineAwardText;
  Ref<Label> _upLevelText;
  Ref<Label> _adUseCountText;
  Ref<Node> _mask;

  // The two award lines as the layout writes them, with {0} and {1}: taken once, before anything fills them.
  std::string award1text;
  std::string award2text;

  FIELDS_DERIVED(OfflineAwardPanel, SW_AbstractModule, (_closeBtn, Required), (_getBtn, Required),
                 (_upLevelBtn, Required), (_upLevelSlider, Required), (_levelText, Required), (_award1Text, Required),
                 (_award2Text, Required), (_onlineTimeText, Required), (_onlineAwardText, Required),
                 (_upLevelText, Required), (_adUseCountText, Required), (_mask, Required))
};

}  // namespace sprout
