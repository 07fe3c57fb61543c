/*
 * Runs the shop's two draws, a normal one and an ad one, each with its own cooldown timer in the
 * system save data. Both buttons lead to TryOpenDrawResult, which draws the cards, hands them to
 * the shop panel and restarts the cooldown it was told to. While the panel is open and this
 * component is enabled, a routine refreshes the texts and buttons every second. The gold total
 * shown covers one opening of the panel and starts again from zero with the next.
 */
#include "home/shop/ClaimMoney.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "framework/saves/SaveData.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/shop/ShopPanel.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace {

constexpr float RefreshIntervalSeconds = 1;

AccountSystemData& SystemData() {
  return *Account::Instance()->AccountSystemData;
}

// A timer that does not exist counts as ready; otherwise either a completed count or no time left
// is enough.
bool IsReady(const std::shared_ptr<OfflineTimeHandler>& timer) {
  return !timer || timer->HasCountComplete() || timer->RemainingTime() <= 0;
}

std::string RemainingText(const std::shared_ptr<OfflineTimeHandler>& timer) {
  return timer ? timer->ToString() : std::string();
}

}  // namespace

void ClaimMoney::Init() {
  // The listeners must be added just once, or one tap would draw twice. A repeated Init therefore
  // only refreshes the display.
  if (!_isInitialized) {
    _isInitialized = true;
    _shopPanel = FindShopPanel();
    _qualityPool.emplace(std::vector<int>(DrawQualityIds.begin(), DrawQualityIds.end()),
                         std::vector<int>(DrawQualityWeights.begin(), DrawQualityWeights.end()));
    Claim->Clicked.Add(this, [this] { OnClaim(); });
    AdClaim->Clicked.Add(this, [this] { OnAdClaim(); });
    // Comes before the refresh at the end, which reads both timers.
    EnsureTimers();
    _sessionGoldTotal = 0;
    RefreshMoneyText();
  }
  RefreshAllState();
}

Ref<ShopPanel> ClaimMoney::FindShopPanel() const {
  return GetNode().GetComponentInParent<ShopPanel>();
}

// Gives a save without timers handlers of duration 0, so that the first draws need no wait. The
// document is saved only if one was created.
void ClaimMoney::EnsureTimers() {
  AccountSystemData& data = SystemData();
  bool created = false;
  if (!data.GoldClaimTimeHandler) {
    data.GoldClaimTimeHandler = OfflineTimeHandler::CreateHandler(0);
    created = true;
  }
  if (!data.GoldAdTimeHandler) {
    data.GoldAdTimeHandler = OfflineTimeHandler::CreateHandler(0);
    created = true;
  }
  if (created) Account::Instance()->Save(SaveData::System);
}

std::shared_ptr<OfflineTimeHandler> ClaimMoney::NormalTimeHandler() {
  return SystemData().GoldClaimTimeHandler;
}

std::shared_ptr<OfflineTimeHandler> ClaimMoney::AdFreeTimeHandler() {
  return SystemData().GoldAdTimeHandler;
}

bool ClaimMoney::IsNormalClaimable() const {
  return IsReady(NormalTimeHandler());
}

bool ClaimMoney::IsAdFreeClaimable() const {
  return IsReady(AdFreeTimeHandler());
}

void ClaimMoney::RefreshMoneyText() {
  // A total of 0 clears the label, so "已领取" appears only after gold has been gained in this
  // opening.
  Money->SetText(_sessionGoldTotal > 0 ? fmt::format("已领取{}", _sessionGoldTotal) : std::string());
}

void ClaimMoney::RefreshNormalState() {
  const bool ready = IsNormalClaimable();
  Time->SetText(ready ? std::string(NormalReadyText) : RemainingText(NormalTimeHandler()));
  Claim->SetInteractable(ready);
  if (Claim->HasText()) Claim->SetText(ready ? NormalClaimBtnText : CooldownBtnText);
}

void ClaimMoney::RefreshAdState() {
  const bool ready = IsAdFreeClaimable();
  ADTime->SetText(ready ? std::string(AdReadyText) : RemainingText(AdFreeTimeHandler()));
  // Stays clickable during the cooldown, because a tap then plays an ad instead of using the free
  // draw. The ad icon below is shown in just that case.
  AdClaim->SetInteractable(true);
  if (AdClaim->HasText()) AdClaim->SetText(ready ? FreeAdClaimBtnText : WatchAdClaimBtnText);
  AdImage->SetActive(!ready);
}

void ClaimMoney::RefreshTimerState() {
  RefreshNormalState();
  RefreshAdState();
}

void ClaimMoney::RefreshAllState() {
  RefreshMoneyText();
  RefreshTimerState();
}

void ClaimMoney::OnPanelOpen() {
  _isPanelOpen = true;
  EnsureTimers();
  _sessionGoldTotal = 0;
  RefreshAllState();
  // When the component is inactive at this point, OnEnable starts the routine later, as
  // _isPanelOpen is already set.
  if (IsActiveAndEnabled()) StartRefreshRoutine();
}

void ClaimMoney::OnPanelClose() {
  _isPanelOpen = false;
  ResetSessionGold();
  StopRefreshRoutine();
}

void ClaimMoney::OnEnable() {
  // Enabling alone is not enough: before Init the controls are not wired, and with the panel
  // closed there is nothing to refresh.
  if (!_isInitialized || !_isPanelOpen) return;
  RefreshAllState();
  StartRefreshRoutine();
}

void ClaimMoney::OnDisable() {
  StopRefreshRoutine();
}

void ClaimMoney::StartRefreshRoutine() {
  // Stops a running routine first, as both OnPanelOpen and OnEnable may start one and two would
  // refresh side by side.
  StopRefreshRoutine();
  _refreshRoutine = StartRoutine(RefreshTimerRoutine());
}

void ClaimMoney::StopRefreshRoutine() {
  _refreshRoutine.Stop();
  _refreshRoutine = {};
}

Routine ClaimMoney::RefreshTimerRoutine() {
  // Refreshes before it waits, so the display is right at once. Closing the panel ends the loop
  // through the flag as well as through StopRefreshRoutine.
  while (_isPanelOpen) {
    RefreshTimerState();
    co_await Delay(RefreshIntervalSeconds);
  }
}

void ClaimMoney::OnClaim() {
  // Checked again at the tap, since the button's state can be up to a second old. If the draw is
  // not ready, the display is just brought up to date.
  if (IsNormalClaimable()) {
    TryOpenDrawResult(NormalDrawCount, /*startNormalCooldown=*/true, /*startAdFreeCooldown=*/false);
    return;
  }
  RefreshTimerState();
}

void ClaimMoney::OnAdClaim() {
  // The free draw goes first and starts the ad timer. A draw earned by a watched ad starts neither
  // cooldown, and an ad that was not watched to its reward gives nothing.
  if (IsAdFreeClaimable()) {
    TryOpenDrawResult(AdDrawCount, /*startNormalCooldown=*/false, /*startAdFreeCooldown=*/true);
    return;
  }
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdShop, {this, [this](bool watched) {
                                                                                   if (watched)
                                                                                     TryOpenDrawResult(AdDrawCount,
                                                                                                       false, false);
                                                                                 }});
}

void ClaimMoney::AddSessionGold(int rewardGold) {
  // Zero and negative amounts leave the total and its label alone.
  if (rewardGold <= 0) return;
  _sessionGoldTotal += rewardGold;
  RefreshMoneyText();
}

void ClaimMoney::ResetSessionGold() {
  _sessionGoldTotal = 0;
  RefreshMoneyText();
}

CardQuality ClaimMoney::GetRandomQuality() {
  // Builds the weighted pool here if Init has not done so yet.
  if (!_qualityPool) {
    _qualityPool.emplace(std::vector<int>(DrawQualityIds.begin(), DrawQualityIds.end()),
                         std::vector<int>(DrawQualityWeights.begin(), DrawQualityWeights.end()));
  }
  // Falls back to quality 0 if the pool yields no value.
  return CardQuality(_qualityPool->RandomNode().value_or(0));
}

ShopRewardType ClaimMoney::GetRandomRewardType() {
  // The comparison is strict: with a rate of 0.6, a roll of 0.59 gives gold and a roll of 0.6
  // gives tech points.
  return Random::Value() < GoldDropRate ? ShopRewardType::Gold : ShopRewardType::TechPoint;
}

// Quality and reward type are rolled separately for each card, so neither affects the other. A
// count of 0 or less gives an empty list.
ShopCards ClaimMoney::BuildDrawCards(int drawCount) {
  ShopCards cards;
  for (int i = 0; i < drawCount; ++i) {
    const CardQuality quality = GetRandomQuality();
    cards.push_back(std::make_shared<ShopData>(quality, GetRandomRewardType()));
  }
  return cards;
}

void ClaimMoney::TryOpenDrawResult(int drawCount, bool startNormalCooldown, bool startAdFreeCooldown) {
  // Looks again if Init found no panel, for instance because the component was not yet under one.
  if (!_shopPanel) _shopPanel = FindShopPanel();
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  // Serves the log line only; -1 there means that the constants were not loaded, unlike 0 for an
  // empty list.
  const int awardRateCount = constants ? int(constants->HeatEngineAwardRateConfig().AwardRateList().size()) : -1;
  Log::Info("[ClaimMoney] 抽卡入口: drawCount={}, awardRateCount={}, DynamicUg={}, DynamicUr={}", drawCount,
            awardRateCount, HeatEngineConfig::DynamicUg(), HeatEngineConfig::DynamicUr());
  const ShopCards cards = BuildDrawCards(drawCount);
  if (_shopPanel) {
    // The flag tells the panel whether this is a multi-card draw, and OnRewardSettled is handed
    // over as its callback.
    _shopPanel->OpenShopAnimPanel(cards, drawCount > 1, {this, &ClaimMoney::OnRewardSettled});
  } else {
    Log::Error("[ClaimMoney] 找不到商店面板，无法展示抽卡结果");
  }
  AccountSystemData& data = SystemData();
  // A fresh handler replaces the old one, so the full cooldown counts from this draw.
  if (startNormalCooldown) data.GoldClaimTimeHandler = OfflineTimeHandler::CreateHandler(ClaimCooldownSeconds);
  if (startAdFreeCooldown) data.GoldAdTimeHandler = OfflineTimeHandler::CreateHandler(ClaimCooldownSeconds);
  // Without a new cooldown the timers are unchanged, so a draw from a watched ad neither saves nor
  // sends the event here.
  if (startNormalCooldown || startAdFreeCooldown) {
    Account::Instance()->Save(SaveData::System);
    EventManager::Instance()->SendEvent(GameEventCode::Update_View);
  }
  // Goes by the number of cards, so free draws and those earned by an ad both count.
  if (drawCount == AdDrawCount) AchievementMgr::Instance()->Push(AchievementCode::ShopFundFivePullCount, 1);
  // Shows the new cooldown at once instead of at the routine's next turn.
  RefreshTimerState();
}

}  // namespace sprout
