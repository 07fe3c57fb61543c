#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/text/Label.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/heat/HeatEngineLottery.h"
#include "home/heat/HeatEngineManager.h"
#include "home/heat/views/LotteryWheelComponent.h"
#include "home/heat/views/MeteorTextImpact.h"
#include "ui/motion/ObjectShake.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

enum class RewardTierLevel { Low, Mid, High };

struct RewardTierFeedback {
  float ShakeDuration = 0.1f;
  float ShakeScale = 0.45f;
  float TextScale = 1;

  FIELDS(RewardTierFeedback, ShakeDuration, ShakeScale, TextScale)
};

// The wheel of the heat lottery, opened when five stars are collected. A tap spends them and plays the turns one
// after another, each with its banner, fly-ins, texts and a shake by the prize's tier; then one rewarded video per
// opening pays a jackpot again or grants a free extra lottery. Everything is credited before it is shown: the top
// bar holds the counters back until the fly-ins land.
class HeatLotteryPanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view StartCaption = "点击空白处抽奖";
  static constexpr std::string_view ContinueCaption = "点击空白处继续";

  // Set by the developer console.
  static inline int DebugForcePrizeIndex = -1;
  static inline bool DebugForceAbsolute = false;
  static inline bool DebugRepeatMode = false;

  static const std::map<std::string, int, std::less<>>& PrizeIdToSectorIndex();
  static const std::map<int, std::string>& SectorIndexToPrizeId();
  static const std::map<std::string, std::string, std::less<>>& PrizeDisplayNames();
  // The id itself for a prize without a name.
  static std::string GetPrizeDisplayName(std::string_view prizeId);
  static RewardTierLevel GetRewardTier(std::string_view prizeId);
  // How many fly-in waves a reward takes, from 1 to 20.
  static int RewardWaveCount(int gold, int rp);
  static LotteryResult BuildDebugResult(const LotteryPrizeConfig& prize);
  static bool ShouldOpenSurveyOnClose();
  // The odds of the current rank's table, two to a line.
  static std::string InfoDetail(LotteryTier tier);

  void OnClickFullScreen();
  void OnClickAd();
  bool CanClickAdButton() const;
  RewardTierFeedback GetTierFeedback(RewardTierLevel tier) const;
  bool IsWaitingToStart() const { return _isWaitingToStart; }
  bool HasLotterySettled() const { return _hasLotterySettled; }
  bool HasUsedAdThisOpen() const { return _hasUsedAdThisOpen; }
  int HeldGoldReward() const { return _heldGoldReward; }
  int HeldRpReward() const { return _heldRpReward; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;

  // After every sequence of turns.
  virtual void OnLotteryFinished(const std::vector<LotteryResult>&) {}

 private:
  Task<> StartLottery();
  std::optional<std::vector<LotteryResult>> GetLotteryResults(bool& rewardsAlreadyGranted);
  Task<> RunLotterySequence(std::vector<LotteryResult> results, bool rewardsAlreadyGranted);
  Task<> DispatchReward(LotteryResult result, bool grantReward);
  Task<> SpinWheelWithLiveResult(int targetSectorIndex);
  Task<> PlayResultTipAsync(LotteryResult result);
  Task<> HandleAdRewardAsync(HeatEngineManager::DaysJackpots asked);
  Task<> PlayJackpotAdReward(LotteryResult result);
  Task<> PlayExtraLotteryByAd(HeatEngineManager::DaysJackpots asked);
  Task<> ReturnStarIfNeeded();
  // Credits the amounts now, for the turns that the ad bought.
  static void CreditNow(const std::vector<LotteryResult>& results);
  void ShowInfoBox();
  void RefreshAdButtonState();
  void ShowLotteryRewardHud(const LotteryResult& result);
  void PlayTierShake(std::string_view prizeId);
  void HoldGrantedRewardsIfNeeded(const std::vector<LotteryResult>& results, bool granted);
  void ReleaseHeldReward(const LotteryResult& result);
  void ReleaseHeldRewardsIfNeeded();
  void TryOpenSurveyOnFirstClose();
  void StopWheelSpinAudio();
  void ShowFullScreenButton(std::string_view caption);
  Vec2 FlyOrigin() const;
  bool IsStillOpen(int version) const;

  Ref<LotteryWheelComponent> Wheel;
  Ref<Label> ResultText;
  Ref<Label> InfoDetailText;
  Ref<Label> TitleText;
  Ref<Node> InfoBox;
  Ref<Node> Bg;
  Ref<Node> StartPos;
  Ref<Node> EndPos;
  Ref<Node> RewardFlyOrigin;
  Ref<QButton> FullScreenBtn;
  Ref<QButton> AdBtn;
  Ref<ObjectShake> PanelShake;
  Ref<ObjectShake> RewardShake;
  Ref<MeteorTextImpact> TipAnim;

  float BurstIntervalStart = 0.26f;
  float BurstIntervalMin = 0.1f;
  float RewardTailDelay = 0.35f;
  float BurstShakeDuration = 0.06f;
  float BurstShakeScale = 0.22f;
  float RewardTextTiltMaxAngle = 15;
  float EnterDuration = 0.5f;
  RewardTierFeedback LowTierFeedback{0.1f, 0.45f, 1};
  RewardTierFeedback MidTierFeedback{0.14f, 0.8f, 1.15f};
  RewardTierFeedback HighTierFeedback{0.2f, 1.1f, 1.3f};

  bool _isWaitingToStart = false;
  bool _hasUsedAdThisOpen = false;
  bool _isHandlingAd = false;
  bool _hasLotterySettled = false;
  bool _isPlayingResultTip = false;
  bool _shouldOpenSurveyOnClose = false;
  int _heldGoldReward = 0;
  int _heldRpReward = 0;
  std::optional<LotteryResult> _lastSettledResult;
  AudioTrackHandle _wheelSpinTrack;
  int _openVersion = 0;

  FIELDS_DERIVED(HeatLotteryPanel, SW_AbstractModule, (Wheel, Required), (ResultText, Required), InfoDetailText,
                 TitleText, InfoBox, (Bg, Required), StartPos, EndPos, RewardFlyOrigin, (FullScreenBtn, Required),
                 (AdBtn, Required), PanelShake, RewardShake, (TipAnim, Required), BurstIntervalStart, BurstIntervalMin,
                 RewardTailDelay, BurstShakeDuration, BurstShakeScale, RewardTextTiltMaxAngle, EnterDuration,
                 LowTierFeedback, MidTierFeedback, HighTierFeedback)
};

}  // namespace sprout
