/*
 * Runs a panel where gold buys levels for the three strategies. A click on a strategy button
 * checks the config, level and gold, pays through an event, stores the new level in the account's
 * game data and saves. Update_Price then brings the currency numbers and button texts up to date.
 * Levels and currency live in the account, and the panel reads them again at each refresh.
 */
#include "cultivation/upgrade/MvpHubPanel.h"

#include "cultivation/upgrade/UpGradPanel.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/saves/SaveData.h"
#include "game/startup/account/Account.h"
#include "plants/skills/UpgradeManager.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

// The same amount is added to both gold and RP by one click.
constexpr int AddButtonAmount = 1000;
constexpr float NumberSeconds = 0.25f;
// Start values for the gold number's animation: 1.2 when gold went down, 0.8 when it went up.
constexpr float PunchWhenFalling = 1.2f;
constexpr float PunchWhenRising = 0.8f;

}  // namespace

void MvpHubPanel::OnInitView() {
  _currencyNumber->TextAfterHandler = [](const std::string& text) { return "当前金币：" + text; };
  BindUIButton(_addGoldBtn, &MvpHubPanel::OnClick_AddGoldBtn);
  BindUIButton(_greenBtn, [this] { OnClick_UpgradeStrategy("GREEN"); });
  BindUIButton(_blueBtn, [this] { OnClick_UpgradeStrategy("BLUE"); });
  BindUIButton(_redBtn, [this] { OnClick_UpgradeStrategy("RED"); });
  BindUIEvent(GameEventCode::Update_Price, &MvpHubPanel::OnEvent_Update);
  RefreshButtons();
}

void MvpHubPanel::OnOpenView(const SW_ViewData&) {
  RefreshButtons();
}

void MvpHubPanel::RefreshButtons() {
  RefreshButton(_greenBtn, "GREEN");
  RefreshButton(_blueBtn, "BLUE");
  RefreshButton(_redBtn, "RED");
}

void MvpHubPanel::RefreshButton(const Ref<QButton>& button, const std::string& name) {
  const std::shared_ptr<StrategyConfig> config = PlantStrategySystem::Instance()->GetStrategyConfig(name);
  // Without a config or a button there is nothing to fill in, and the other two buttons are still
  // refreshed.
  if (!config || !button) return;
  const int level = UpGradPanel::GetCurrentLevel(name);
  button->SetText(
      FormatText("{0}\n等级:{1}/{2}\n费用:{3}", name, level, config->maxLevel, config->GetUpgradeCost(level)));
}

void MvpHubPanel::OnClick_AddGoldBtn() {
  // The panel does not change the currencies itself; it sends the amounts as events.
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, AddButtonAmount);
  EventManager::Instance()->SendEvent(GameEventCode::AddRP, AddButtonAmount);
}

// All refusals come before the first change, so a refused upgrade costs nothing and leaves the
// level alone.
void MvpHubPanel::OnClick_UpgradeStrategy(const std::string& name) {
  const int level = UpGradPanel::GetCurrentLevel(name);
  const std::shared_ptr<StrategyConfig> config = PlantStrategySystem::Instance()->GetStrategyConfig(name);
  if (!config) {
    UIManagerExtend::OpenPropTip("找不到策略配置: " + name);
    return;
  }
  // A strategy at level 5 of 5 stops here, before a price is worked out for a level beyond the
  // last.
  if (level >= config->maxLevel) {
    UIManagerExtend::OpenPropTip(FormatText("已达到最高等级: {0}", config->maxLevel));
    return;
  }
  const int price = CalculateUpgradeCost(*config, level);
  AccountGameData& game = *Account::Instance()->AccountGameData;
  if (game.GoldCurrency() < price) {
    UIManagerExtend::OpenPropTip(FormatText("金币不足，需要{0}金币", price));
    return;
  }
  // Paying is adding a negative amount: a price of 300 is sent as -300.
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -price);
  game.MvpStrategyLevels[name] = level + 1;
  // Saved after the level is written, so that the new level is part of what is saved.
  Account::Instance()->Save(SaveData::Game);
  // The local level still holds the old value here, so a step from 2 to 3 is tracked as 2 and 3.
  AnalysisEventMgr::Instance()->TrackProtocolUpgrade(name, level, level + 1, price,
                                                     UpGradPanel::ReachesSpecialSkill(name, level + 1));
  // Sent after the level is stored, so that listeners read the new one.
  EventManager::Instance()->SendEvent(GameEventCode::Update_Price);
  RefreshButtons();
  UIManagerExtend::OpenPropTip(FormatText("升级成功！{0}策略等级提升至{1}级", name, level + 1));
}

void MvpHubPanel::OnEvent_Update(const EventArg&) {
  const AccountGameData& game = *Account::Instance()->AccountGameData;
  const int64_t gold = game.GoldCurrency();
  const int64_t points = game.PointCurrency();
  Log::Info("当前金币和科技点为：{}  {}", gold, points);
  _currencyPoint->ToNumber(float(points), NumberSeconds);
  const float shown = _currencyNumber->Number();
  // The gold number and its animation run only on a change. From 500 to 1500 it starts at 0.8;
  // from 500 to 300 it starts at 1.2.
  if (shown != float(gold)) {
    _currencyNumber->ToNumber(float(gold), NumberSeconds);
    const float start = float(gold) < shown ? PunchWhenFalling : PunchWhenRising;
    // The start value must be set before StartAnim, since it differs from one change to the next.
    _currencyAnim->BasilPlayer.StartValue = Vec3(start);
    _currencyAnim->StartAnim();
  }
  RefreshButtons();
}

}  // namespace sprout
