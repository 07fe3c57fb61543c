#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/flow/Routine.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "framework/random/WeightRandomPool.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "home/shop/ShopData.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class ShopPanel;

// The gold claim of the shop's money page: one free card every 8 hours, and five cards free every 8 hours or for an
// ad at any time. The draw screen shows and pays the cards; the page then shows what was claimed while it is open.
// Its two timers are saved in the system document.
class ClaimMoney : public Component {
 public:
  static constexpr float ClaimCooldownSeconds = 28800.0f;
  static constexpr int NormalDrawCount = 1;
  static constexpr int AdDrawCount = 5;
  static constexpr float GoldDropRate = 0.7f;
  static constexpr std::array<int, 4> DrawQualityIds{0, 1, 2, 3};
  static constexpr std::array<int, 4> DrawQualityWeights{685, 240, 40, 35};
  static constexpr std::string_view NormalReadyText = "可领取";
  static constexpr std::string_view AdReadyText = "免费可领";
  static constexpr std::string_view NormalClaimBtnText = "领取1次";
  static constexpr std::string_view CooldownBtnText = "冷却中";
  static constexpr std::string_view FreeAdClaimBtnText = "免费领5次";
  static constexpr std::string_view WatchAdClaimBtnText = "看广告领5次";

  void Init();
  void OnPanelOpen();
  void OnPanelClose();
  void OnClaim();
  void OnAdClaim();
  void OnRewardSettled(int rewardGold) { AddSessionGold(rewardGold); }
  void AddSessionGold(int rewardGold);
  void ResetSessionGold();
  void RefreshAllState();
  void RefreshTimerState();
  bool IsNormalClaimable() const;
  bool IsAdFreeClaimable() const;
  static std::shared_ptr<OfflineTimeHandler> NormalTimeHandler();
  static std::shared_ptr<OfflineTimeHandler> AdFreeTimeHandler();
  CardQuality GetRandomQuality();
  static ShopRewardType GetRandomRewardType();
  ShopCards BuildDrawCards(int drawCount);
  void TryOpenDrawResult(int drawCount, bool startNormalCooldown, bool startAdFreeCooldown);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void EnsureTimers();
  void RefreshMoneyText();
  void RefreshNormalState();
  void RefreshAdState();
  void StartRefreshRoutine();
  void StopRefreshRoutine();
  Routine RefreshTimerRoutine();
  Ref<ShopPanel> FindShopPanel() const;

  Ref<Label> Money;
  Ref<Label> Time;
  Ref<Label> ADTime;
  Ref<QButton> Claim;
  Ref<QButton> AdClaim;
  Ref<Node> AdImage;

  Ref<ShopPanel> _shopPanel;
  std::optional<WeightRandomPool> _qualityPool;
  bool _isInitialized = false;
  bool _isPanelOpen = false;
  int32_t _sessionGoldTotal = 0;
  RoutineHandle _refreshRoutine;

  FIELDS_DERIVED(ClaimMoney, Component, (Money, Required), (Time, Required), (ADTime, Required), (Claim, Required),
                 (AdClaim, Required), (AdImage, Required))
};

}  // namespace sprout
