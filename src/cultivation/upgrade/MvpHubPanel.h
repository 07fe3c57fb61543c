#pragma once

#include <string>

#include "plants/strategy/StrategyConfig.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

// A plain hub with one upgrade button per strategy, the currencies, and a button that grants both. No screen of the
// game opens it.
class MvpHubPanel : public SW_AbstractModule {
 public:
  void OnEvent_Update(const EventArg& arg);
  void OnClick_UpgradeStrategy(const std::string& name);
  void OnClick_AddGoldBtn();
  static int CalculateUpgradeCost(const StrategyConfig& config, int level) { return config.GetUpgradeCost(level); }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override {}

 private:
  void RefreshButtons();
  void RefreshButton(const Ref<QButton>& button, const std::string& name);

  Ref<TextNumber> _currencyNumber;
  Ref<TextNumber> _currencyPoint;
  Ref<BasilAnimScale> _currencyAnim;
  Ref<QButton> _greenBtn;
  Ref<QButton> _blueBtn;
  Ref<QButton> _redBtn;
  Ref<Button> _addGoldBtn;

  FIELDS_DERIVED(MvpHubPanel, SW_AbstractModule, (_currencyNumber, Required), (_currencyPoint, Required),
                 (_currencyAnim, Required), (_greenBtn, Required), (_blueBtn, Required), (_redBtn, Required),
                 (_addGoldBtn, Required))
};

}  // namespace sprout
