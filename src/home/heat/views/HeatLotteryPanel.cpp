/*
 * Shows the heat lottery's wheel and plays its results. After opening, the panel waits for a tap;
 * StartLottery then draws the whole chain from HeatEngineManager, and RunLotterySequence plays it
 * turn by turn with spin, tip, flying rewards and shake. One rewarded video for each opening may
 * follow, which repeats a jackpot or buys another lottery. As the currency is normally paid before
 * the show, the panel counts what it holds back and releases the rest on closing. _openVersion
 * rises with each opening and closing, so a sequence that wakes from a wait can tell that its
 * opening is over.
 */
#include "home/heat/views/HeatLotteryPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Screen.h"
#include "engine/flow/Waits.h"
#include "engine/system/Random.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineManager.h"
#include "home/hub/HeatGaugeHold.h"
#include "home/panels/SurveyPanel.h"
#include "institute/research/ResearchInstituteData.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/motion/MatrixAnimator.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

constexpr std::string_view AgainBanner = "BONUS!\n再来一次！";
constexpr std::string_view StarReturnTip = "热度引擎额外奖励";
constexpr float FilmSeconds = 0.75f;
constexpr int MaxWaves = 20;
constexpr float WaveSpread = 120;
constexpr int GoldPerWave = 2000;
constexpr int RpPerWave = 20;

EResearchRank CurrentRank() {
  return Account::Instance()->AccountGameData->ResearchInstituteData->CurrentRank;
}

LotteryTier CurrentTier() {
  return HeatEngineConfig::GetLotteryTier(CurrentRank());
}

// Where the waves fly from is only for show.
RandomStream& Scatter() {
  static RandomStream stream = Random::Fork();
  return stream;
}

void Send(int code, auto&&... values) {
  EventManager::Instance()->SendEvent(code, std::forward<decltype(values)>(values)...);
}

}  // namespace

// The sectors follow the order of the prize tables, so a change there has to be made here too. An
// id without a sector still shows and sends its prize, only without a spin.
const std::map<std::string, int, std::less<>>& HeatLotteryPanel::PrizeIdToSectorIndex() {
  static const std::map<std::string, int, std::less<>> sectors{{"t1", 0}, {"t2", 1}, {"t3", 2}, {"t4", 3},
                                                               {"t5", 4}, {"db", 5}, {"t6", 6}, {"t7", 7}};
  return sectors;
}

// Built once from the map above, so the two cannot disagree. This needs a sector of its own for
// each id: of two that share one, only the last would be kept.
const std::map<int, std::string>& HeatLotteryPanel::SectorIndexToPrizeId() {
  static const std::map<int, std::string> prizes = [] {
    std::map<int, std::string> inverse;
    for (const auto& [id, sector] : PrizeIdToSectorIndex())
      inverse[sector] = id;
    return inverse;
  }();
  return prizes;
}

const std::map<std::string, std::string, std::less<>>& HeatLotteryPanel::PrizeDisplayNames() {
  static const std::map<std::string, std::string, std::less<>> names{
      {"t1", "金币袋"},   {"t2", "科研笔记"}, {"t3", "双重收获"}, {"t4", "金币风暴"},
      {"t5", "科研突破"}, {"db", "命运再转"}, {"t6", "传说宝藏"}, {"t7", "科研传说"}};
  return names;
}

std::string HeatLotteryPanel::GetPrizeDisplayName(std::string_view prizeId) {
  const auto found = PrizeDisplayNames().find(prizeId);
  return found == PrizeDisplayNames().end() ? std::string(prizeId) : found->second;
}

RewardTierLevel HeatLotteryPanel::GetRewardTier(std::string_view prizeId) {
  if (prizeId == "t6" || prizeId == "t7") return RewardTierLevel::High;
  if (prizeId == "t4" || prizeId == "t5") return RewardTierLevel::Mid;
  return RewardTierLevel::Low;
}

// One wave for each full 2000 gold or 20 research points, whichever gives more, from 1 to 20. 9000
// gold and 60 points give max(3, 4) = 4 waves; 1900 gold alone gives 0 and so 1.
int HeatLotteryPanel::RewardWaveCount(int gold, int rp) {
  const int waves = std::min(std::max(rp / RpPerWave, gold / GoldPerWave), MaxWaves);
  return waves < 2 ? 1 : waves;
}

LotteryResult HeatLotteryPanel::BuildDebugResult(const LotteryPrizeConfig& prize) {
  return HeatEngineLottery::BuildResult(prize);
}

bool HeatLotteryPanel::ShouldOpenSurveyOnClose() {
  const AccountGameData& game = *Account::Instance()->AccountGameData;
  return int(game.ResearchInstituteData->CurrentRank) > int(EResearchRank::Silver) &&
         !game.IsActivityCompleted(ActivityType::HeatLotterySurvey);
}

// The percentages come from the table's own weights; a jackpot already won today or a weight
// raised by misses does not enter them.
std::string HeatLotteryPanel::InfoDetail(LotteryTier tier) {
  const std::span<const LotteryPrizeConfig> prizes = HeatEngineConfig::GetPrizes(tier);
  int sum = 0;
  for (const LotteryPrizeConfig& prize : prizes)
    sum += prize.Weight;
  std::string text;
  for (size_t i = 0; i < prizes.size(); ++i) {
    const float percent = sum < 1 ? 0 : float(prizes[i].Weight) * 100 / float(sum);
    text += fmt::format("{0}: {1:.0f}%", GetPrizeDisplayName(prizes[i].Id), percent);
    // Two prizes to a line: the second of each pair ends it, and so does the last prize.
    text += (i % 2 == 1 || i + 1 == prizes.size()) ? "\n" : "\t\t\t\t";
  }
  return text;
}

// The factors come on top of the panel's configured values: a High shake duration of 0.4 plays as
// 0.5. Low is used as configured.
RewardTierFeedback HeatLotteryPanel::GetTierFeedback(RewardTierLevel tier) const {
  switch (tier) {
    case RewardTierLevel::Mid:
      return {MidTierFeedback.ShakeDuration * 1.15f, MidTierFeedback.ShakeScale * 1.25f,
              MidTierFeedback.TextScale * 1.1f};
    case RewardTierLevel::High:
      return {HighTierFeedback.ShakeDuration * 1.25f, HighTierFeedback.ShakeScale * 1.45f,
              HighTierFeedback.TextScale * 1.15f};
    case RewardTierLevel::Low:
      break;
  }
  return LowTierFeedback;
}

// After closing and reopening, the panel is open again, but a coroutine from before still carries
// the older number and so stops.
bool HeatLotteryPanel::IsStillOpen(int version) const {
  return version == _openVersion && ViewConnector && ViewConnector->IsOpen();
}

void HeatLotteryPanel::OnInitView() {
  BindUIButton(FullScreenBtn, &HeatLotteryPanel::OnClickFullScreen, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(AdBtn, &HeatLotteryPanel::OnClickAd, SeAudio::Gameplay_MechBtn_02);
}

void HeatLotteryPanel::OnOpenView(const SW_ViewData&) {
  ++_openVersion;
  AudioManagerExpend::PlayBGM(BgmAudio::LotteryBgm, 1, 0.5f, true);
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdLottery);
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(1, FilmSeconds);
  if (RewardShake) RewardShake->RefreshStartPos();
  ResultText->SetText("");
  Wheel->ResetWheel();
  _heldGoldReward = 0;
  _heldRpReward = 0;
  _isWaitingToStart = true;
  _hasUsedAdThisOpen = false;
  _isHandlingAd = false;
  _hasLotterySettled = false;
  _isPlayingResultTip = false;
  _lastSettledResult.reset();
  // Decided at opening, so a rank gained while the panel is up counts from the next opening.
  _shouldOpenSurveyOnClose = ShouldOpenSurveyOnClose();
  ShowFullScreenButton(StartCaption);
  AdBtn->GetNode().SetActive(false);
  TipAnim->StopAnimation();
  TipAnim->GetNode().SetActive(false);
  RefreshAdButtonState();
  ShowInfoBox();
  if (StartPos && EndPos) {
    MatrixAnimator::FlyWithMatrix(Bg, MatrixAnimator::UiPoint::Of(*StartPos), MatrixAnimator::UiPoint::Of(*EndPos),
                                  EnterDuration, *this);
  }
}

void HeatLotteryPanel::ShowInfoBox() {
  if (InfoBox) InfoBox->SetActive(true);
  const LotteryTier tier = CurrentTier();
  if (TitleText) {
    TitleText->SetText(tier == LotteryTier::Rare ? "超级转盘" : tier == LotteryTier::Epic ? "终极转盘" : "幸运转盘");
  }
  if (InfoDetailText) InfoDetailText->SetText(InfoDetail(tier));
}

void HeatLotteryPanel::ShowFullScreenButton(std::string_view caption) {
  FullScreenBtn->GetNode().SetActive(true);
  FullScreenBtn->SetText(caption);
}

Vec2 HeatLotteryPanel::FlyOrigin() const {
  return UIKit::GetUIScreenPos(RewardFlyOrigin ? RewardFlyOrigin : Wheel->GetNode());
}

// Between two spins the wheel stands still, so this check alone would let a tap close the panel in
// the middle of a chain. StartLottery therefore hides the button until the sequence is over.
void HeatLotteryPanel::OnClickFullScreen() {
  if (_isWaitingToStart) {
    StartLottery();
  } else if (!Wheel->IsSpinning()) {
    CloseView();
  }
}

// The outcome is drawn, and normally paid, before the wheel moves; each spin only leads to a
// sector that is already known.
Task<> HeatLotteryPanel::StartLottery() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Slot_Lever);
  _lastSettledResult.reset();
  // Cleared before the draw, so that a further tap cannot start a second lottery.
  _isWaitingToStart = false;
  _hasLotterySettled = false;
  FullScreenBtn->SetText(StartCaption);
  FullScreenBtn->GetNode().SetActive(false);
  ResultText->SetText("");
  Wheel->ResetWheel();
  RefreshAdButtonState();
  bool granted = false;
  const std::optional<std::vector<LotteryResult>> results = GetLotteryResults(granted);
  // There is no result with too few stars or with a forced prize index outside the table.
  if (!results || results->empty()) {
    CloseView();
    co_return;
  }
  // Done before the first wait, so that the full sum is held from the start and each turn then
  // lets its own share go.
  HoldGrantedRewardsIfNeeded(*results, granted);
  co_await RunLotterySequence(*results, granted);
}

// Sets rewardsAlreadyGranted when the stars' lottery ran, as the engine pays that one itself. The
// repeat mode takes free turns, which are still unpaid, so DispatchReward later sends them as
// rewards to grant.
std::optional<std::vector<LotteryResult>> HeatLotteryPanel::GetLotteryResults(bool& rewardsAlreadyGranted) {
  rewardsAlreadyGranted = false;
  const std::span<const LotteryPrizeConfig> prizes = HeatEngineConfig::GetPrizes(CurrentTier());
  const Ref<HeatEngineManager> engine = HeatEngineManager::Instance();
  if (DebugForcePrizeIndex < 0) {
    if (DebugRepeatMode) return engine->ExecuteLotteryFree();
    std::optional<std::vector<LotteryResult>> results = engine->ExecuteLottery();
    rewardsAlreadyGranted = results.has_value();
    return results;
  }
  const auto index = size_t(DebugForcePrizeIndex);
  // Used up even when the index turns out to lie outside the table, so the next start draws
  // normally.
  DebugForcePrizeIndex = -1;
  if (index >= prizes.size()) return std::nullopt;
  if (DebugForceAbsolute) {
    DebugForceAbsolute = false;
    // Spends no stars and leaves the record alone; the result stays marked as not granted.
    return std::vector<LotteryResult>{BuildDebugResult(prizes[index])};
  }
  std::optional<std::vector<LotteryResult>> results = engine->ExecuteLottery();
  if (results) {
    rewardsAlreadyGranted = true;
    if (!results->empty()) results->front() = BuildDebugResult(prizes[index]);
  }
  return results;
}

// Takes the results by value, because the coroutine reads them again after waits that a caller's
// vector need not survive. Each turn keeps one order: spin, tip, waves, release of the hold, then
// labels, shake and the analytics event. After the waits it checks that its opening still stands,
// since closing resets what it works on.
Task<> HeatLotteryPanel::RunLotterySequence(std::vector<LotteryResult> results, bool rewardsAlreadyGranted) {
  const int version = _openVersion;
  // Read once, so that the whole chain is reported under the rank it started with.
  const std::string rankName = EnumName(CurrentRank());
  const std::string tierName = EnumName(CurrentTier());
  const int count = int(results.size());
  for (int i = 0; i < count; ++i) {
    const LotteryResult& result = results[size_t(i)];
    ResultText->SetText("");
    const auto sector = PrizeIdToSectorIndex().find(result.PrizeId);
    if (sector != PrizeIdToSectorIndex().end()) co_await SpinWheelWithLiveResult(sector->second);
    if (!IsStillOpen(version)) co_return;
    AudioManagerExpend::PlaySoundEffect(result.IsJackpot ? SeAudio::Gameplay_Win_S : SeAudio::Gameplay_Win_A);
    const std::string displayName = GetPrizeDisplayName(result.PrizeId);
    ResultText->SetText(displayName);
    co_await PlayResultTipAsync(result);
    if (!IsStillOpen(version)) co_return;
    co_await DispatchReward(result, !rewardsAlreadyGranted);
    // Closing released every hold, and a new opening keeps holds of its own.
    if (!IsStillOpen(version)) co_return;
    // Comes after the waves, so that a close during them still releases this share with the rest.
    ReleaseHeldReward(result);
    ShowLotteryRewardHud(result);
    PlayTierShake(result.PrizeId);
    AnalysisEventMgr::Instance()->TrackHeatLotteryResult(rankName, tierName, i + 1, count, result.PrizeId, displayName,
                                                         result.GoldReward, result.RpReward, result.IsJackpot,
                                                         result.IsLotteryAgain);
    if (result.IsJackpot) co_await Delay(0.8f);
    if (result.IsLotteryAgain && i + 1 < count) {
      ResultText->SetText(AgainBanner);
      co_await Delay(1.2f);
    }
    if (!IsStillOpen(version)) co_return;
  }
  _hasLotterySettled = count > 0;
  if (count > 0) _lastSettledResult = results.back();
  OnLotteryFinished(results);
  // Set before RefreshAdButtonState, which offers no video while a start is awaited.
  _isWaitingToStart = DebugRepeatMode;
  ShowFullScreenButton(_isWaitingToStart ? StartCaption : ContinueCaption);
  RefreshAdButtonState();
}

// The spin is started first and awaited last, so that the loop can follow the pointer frame by
// frame and show the name of the sector it passes. lastIndex keeps the text from being set again
// while the pointer stays in one sector.
Task<> HeatLotteryPanel::SpinWheelWithLiveResult(int targetSectorIndex) {
  int lastIndex = -1;
  _wheelSpinTrack = AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Wheel_Ratchet_02, 1, 0, true);
  Task<> spin = Wheel->SpinToSector(targetSectorIndex, {}, {this, &HeatLotteryPanel::StopWheelSpinAudio});
  while (Wheel && Wheel->IsSpinning()) {
    const int index = Wheel->CurrentPointerLogicIndex();
    const auto prize = SectorIndexToPrizeId().find(index);
    if (index != lastIndex && prize != SectorIndexToPrizeId().end()) {
      ResultText->SetText(GetPrizeDisplayName(prize->second));
      lastIndex = index;
    }
    co_await NextFrame();
  }
  co_await spin;
  StopWheelSpinAudio();
}

// Called by the spin's callback, after the spin and on closing. The handle is emptied, so that
// later calls no longer reach the old track.
void HeatLotteryPanel::StopWheelSpinAudio() {
  _wheelSpinTrack.Kill();
  _wheelSpinTrack = {};
}

// Waits for as long as the animation needs for its text. A jackpot shakes the panel with each
// character that pops, any other prize once at the end.
Task<> HeatLotteryPanel::PlayResultTipAsync(LotteryResult result) {
  const std::string text = result.IsJackpot ? "超级大奖" : "普通大奖";
  const float duration = TipAnim->GetDurationForText(text);
  _isPlayingResultTip = true;
  TipAnim->StopAnimation();
  TipAnim->GetNode().SetActive(false);
  TipAnim->SetText(text);
  if (result.IsJackpot && PanelShake) {
    TipAnim->OnCharacterPop = {this, [this] { PanelShake->ShakeFor(0.08f, 0.5f); }};
  } else {
    TipAnim->OnCharacterPop = {};
  }
  TipAnim->GetNode().SetActive(true);
  if (duration > 0) co_await Delay(duration);
  if (!result.IsJackpot && PanelShake) PanelShake->ShakeFor(0.15f, 0.3f);
  if (TipAnim) {
    // Dropped so that the next text does not shake with this one's callback.
    TipAnim->OnCharacterPop = {};
    TipAnim->GetNode().SetActive(false);
  }
  _isPlayingResultTip = false;
}

// Splits the prize into waves whose parts add up exactly, as the last wave takes what is left.
// 7000 gold and 50 points make 3 waves: 2333 gold twice and then 2334, 16 points twice and then
// 18.
Task<> HeatLotteryPanel::DispatchReward(LotteryResult result, bool grantReward) {
  const int version = _openVersion;
  const int waves = RewardWaveCount(result.GoldReward, result.RpReward);
  // At least 1 for each wave while there is anything: 2 points over 5 waves go as 1, 1, 0, 0, 0,
  // where 2 / 5 alone would leave both to the last.
  const int goldPerWave = result.GoldReward < 1 ? 0 : std::max(result.GoldReward / waves, 1);
  const int rpPerWave = result.RpReward < 1 ? 0 : std::max(result.RpReward / waves, 1);
  int goldLeft = result.GoldReward;
  int rpLeft = result.RpReward;
  const Vec2 centre = FlyOrigin();
  for (int wave = 0; wave < waves; ++wave) {
    const bool last = wave == waves - 1;
    const int gold = last ? goldLeft : std::min(goldPerWave, goldLeft);
    const int rp = last ? rpLeft : std::min(rpPerWave, rpLeft);
    goldLeft -= gold;
    rpLeft -= rp;
    Vec2 position = centre;
    if (waves > 1) {
      position += Vec2(Scatter().Range(-WaveSpread, WaveSpread), Scatter().Range(-WaveSpread, WaveSpread));
    }
    if (gold > 0) {
      // The further true in the other branch goes with currency that the account already has.
      if (grantReward) {
        Send(GameEventCode::AddGoldByAnim, gold, position, false);
      } else {
        Send(GameEventCode::AddGoldByAnim, gold, position, false, true);
      }
    }
    if (rp > 0) {
      if (grantReward) {
        Send(GameEventCode::AddRpByAnim, rp, position);
      } else {
        Send(GameEventCode::AddRpByAnim, rp, position, true, true);
      }
    }
    if (rp > 0 || gold >= 1) {
      if (PanelShake) PanelShake->ShakeFor(BurstShakeDuration, BurstShakeScale);
      AudioManagerExpend::PlaySoundEffect(SeAudio::Gaming_GetCoin);
    }
    if (!last) {
      // The pauses move from BurstIntervalStart to BurstIntervalMin: with 3 waves, m is 0.5 after
      // the first and 1 after the second.
      const float m = waves < 2 ? 1 : std::clamp(float(wave + 1) / float(waves - 1), 0.0f, 1.0f);
      co_await Delay(BurstIntervalStart + m * (BurstIntervalMin - BurstIntervalStart));
      // Currency granted beforehand is already in the account, so for it only the rest of the show
      // is dropped.
      if (!IsStillOpen(version)) co_return;
    }
  }
  co_await Delay(RewardTailDelay);
}

void HeatLotteryPanel::ShowLotteryRewardHud(const LotteryResult& result) {
  const float scale = GetTierFeedback(GetRewardTier(result.PrizeId)).TextScale;
  const Vec2 origin = FlyOrigin();
  const auto show = [&](std::string text, Vec2 at) {
    Send(GameEventCode::ShowTextHud,
         TextHudData(TextHudType::LotteryReward, std::move(text), at, scale, true, RewardTextTiltMaxAngle));
  };
  const std::string gold = fmt::format("金币 +{0}", result.GoldReward);
  const std::string rp = fmt::format("科研点 +{0}", result.RpReward);
  // With both currencies the labels move apart to opposite sides of the origin; with neither,
  // nothing is shown.
  if (result.GoldReward > 0 && result.RpReward > 0) {
    show(gold, origin + Vec2(-50, 26));
    show(rp, origin + Vec2(50, -26));
  } else if (result.GoldReward > 0) {
    show(gold, origin);
  } else if (result.RpReward > 0) {
    show(rp, origin);
  }
}

// The tier goes by the prize's id, not by its amount. Low only shakes the panel; Mid and High add
// a sound and a flicker.
void HeatLotteryPanel::PlayTierShake(std::string_view prizeId) {
  const RewardTierLevel tier = GetRewardTier(prizeId);
  const RewardTierFeedback feedback = GetTierFeedback(tier);
  if (tier == RewardTierLevel::Mid) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_A);
    Send(GameEventCode::OnScreenFlicker, 1);
  } else if (tier == RewardTierLevel::High) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_S);
    Send(GameEventCode::OnScreenFlicker, 3);
  }
  if (PanelShake) PanelShake->ShakeFor(feedback.ShakeDuration, feedback.ShakeScale);
}

// Sends the chain's sums once as held amounts and adds them to the panel's own counts, from which
// closing knows what is left to release. Results that are not granted yet have nothing to hold.
void HeatLotteryPanel::HoldGrantedRewardsIfNeeded(const std::vector<LotteryResult>& results, bool granted) {
  if (!granted) return;
  int gold = 0;
  int rp = 0;
  for (const LotteryResult& result : results) {
    gold += result.GoldReward;
    rp += result.RpReward;
  }
  const Vec2 origin = FlyOrigin();
  if (gold > 0) {
    _heldGoldReward += gold;
    Send(GameEventCode::AddGoldByAnim, gold, origin, false, true, true);
  }
  if (rp > 0) {
    _heldRpReward += rp;
    Send(GameEventCode::AddRpByAnim, rp, origin, true, true, true);
  }
}

// Lowers only the panel's count and sends nothing. With 900 gold held, a shown prize of 300 leaves
// 600 for closing to release; the count stops at 0.
void HeatLotteryPanel::ReleaseHeldReward(const LotteryResult& result) {
  if (_heldGoldReward > 0) _heldGoldReward = std::max(0, _heldGoldReward - result.GoldReward);
  if (_heldRpReward > 0) _heldRpReward = std::max(0, _heldRpReward - result.RpReward);
}

// Sends what is still held as negative amounts, the reverse of the hold, and clears the counts so
// that a second call sends nothing.
void HeatLotteryPanel::ReleaseHeldRewardsIfNeeded() {
  const Vec2 origin = FlyOrigin();
  if (_heldGoldReward > 0) Send(GameEventCode::AddGoldByAnim, -_heldGoldReward, origin, false, true, true);
  if (_heldRpReward > 0) Send(GameEventCode::AddRpByAnim, -_heldRpReward, origin, true, true, true);
  _heldGoldReward = 0;
  _heldRpReward = 0;
}

// The first case that fits wins: a used video hides the button, a running one shows it disabled,
// and only a settled lottery offers it. The caption tells which of the two rewards the video
// brings.
void HeatLotteryPanel::RefreshAdButtonState() {
  if (_hasUsedAdThisOpen) {
    AdBtn->GetNode().SetActive(false);
    return;
  }
  if (_isHandlingAd) {
    AdBtn->GetNode().SetActive(true);
    AdBtn->SetInteractable(false);
    return;
  }
  if (CanClickAdButton()) {
    AdBtn->GetNode().SetActive(true);
    AdBtn->SetInteractable(true);
    AdBtn->SetText(_lastSettledResult->IsJackpot ? "额外再领一次" : "再抽一次");
    return;
  }
  AdBtn->GetNode().SetActive(false);
  AdBtn->SetText("");
  AdBtn->SetInteractable(false);
}

bool HeatLotteryPanel::CanClickAdButton() const {
  return !_hasUsedAdThisOpen && !_isHandlingAd && _hasLotterySettled && _lastSettledResult && !_isWaitingToStart &&
         !Wheel->IsSpinning();
}

void HeatLotteryPanel::OnClickAd() {
  if (!CanClickAdButton()) return;
  _isHandlingAd = true;
  // Disables the button before the video is asked for, so that a second tap cannot ask for
  // another.
  RefreshAdButtonState();
  const int version = _openVersion;
  // Another turn counts for the day on which it was asked for, even when the video ends after midnight.
  const HeatEngineManager::DaysJackpots asked = HeatEngineManager::Instance()->TodaysJackpots();
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdLottery,
                                     {this, [this, version, asked](bool ok) {
                                        _isHandlingAd = false;
                                        if (version != _openVersion) return;
                                        // A video that fails does not use up the offer, and the
                                        // refresh below brings the button back.
                                        if (ok) _hasUsedAdThisOpen = true;
                                        RefreshAdButtonState();
                                        if (ok) HandleAdRewardAsync(asked);
                                      }});
}

// The engine does not pay free turns or a repeated jackpot, and PayResults does not save, so both
// are done here before the show starts.
void HeatLotteryPanel::CreditNow(const std::vector<LotteryResult>& results) {
  HeatEngineManager::PayResults(results);
  Account::Instance()->Save(SaveData::Game);
}

// A jackpot is paid a second time as it was; any other result buys a new lottery.
Task<> HeatLotteryPanel::HandleAdRewardAsync(HeatEngineManager::DaysJackpots asked) {
  if (!_lastSettledResult) co_return;
  FullScreenBtn->GetNode().SetActive(false);
  AdBtn->GetNode().SetActive(false);
  if (_lastSettledResult->IsJackpot) {
    co_await PlayJackpotAdReward(*_lastSettledResult);
  } else {
    co_await PlayExtraLotteryByAd(std::move(asked));
  }
}

// Pays the settled amounts again without a draw, so the day's jackpot flags and the run of misses
// stay as they are.
Task<> HeatLotteryPanel::PlayJackpotAdReward(LotteryResult result) {
  const int version = _openVersion;
  // Paid before it is shown, so that leaving early loses nothing the video bought.
  CreditNow({result});
  HoldGrantedRewardsIfNeeded({result}, true);
  ResultText->SetText("BONUS!\n" + GetPrizeDisplayName(result.PrizeId));
  co_await Delay(0.5f);
  if (!IsStillOpen(version)) co_return;
  co_await DispatchReward(result, false);
  if (!IsStillOpen(version)) co_return;
  ReleaseHeldReward(result);
  ShowLotteryRewardHud(result);
  PlayTierShake(result.PrizeId);
  co_await Delay(0.8f);
  if (!IsStillOpen(version)) co_return;
  ShowFullScreenButton(ContinueCaption);
}

Task<> HeatLotteryPanel::PlayExtraLotteryByAd(HeatEngineManager::DaysJackpots asked) {
  ResultText->SetText("");
  Wheel->ResetWheel();
  FullScreenBtn->SetText(StartCaption);
  const std::vector<LotteryResult> results = HeatEngineManager::Instance()->ExecuteLotteryFree(std::move(asked));
  if (results.empty()) {
    ShowFullScreenButton(ContinueCaption);
    co_return;
  }
  // The free turns pay nothing by themselves: credit them now, as the stars' lottery does.
  CreditNow(results);
  HoldGrantedRewardsIfNeeded(results, true);
  // Passed as already granted, since CreditNow has paid; otherwise the waves would be sent as
  // rewards to grant.
  co_await RunLotterySequence(results, true);
}

void HeatLotteryPanel::OnCloseView() {
  // Comes first, so that sequences still waiting stop at their next check.
  ++_openVersion;
  CameraEffectUtils::Instance()->SetOldFilmIntensityAnim(0, FilmSeconds);
  Wheel->StopImmediate();
  StopWheelSpinAudio();
  _isWaitingToStart = false;
  _isPlayingResultTip = false;
  TipAnim->StopAnimation();
  TipAnim->GetNode().SetActive(false);
  ReturnStarIfNeeded();
  ReleaseHeldRewardsIfNeeded();
  TryOpenSurveyOnFirstClose();
}

Task<> HeatLotteryPanel::ReturnStarIfNeeded() {
  // Closing gives a star back from a heat of 80 on; at 79 it does not.
  if (!HeatEngineManager::Instance()->CheckStarReturnCondition()) co_return;
  UIManagerExtend::OpenPropTip(StarReturnTip);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_RewardExtra);
  const Vec2 size = Screen::Get().Size();
  const Vec2 from(0.5f * size.x, 0.3f * size.y);
  // Into the record at once, and saved with it; the gauge keeps it back until its fly-in lands.
  const int added = HeatEngineManager::Instance()->AddStars(1);
  // With a full row, added is 0 and there is nothing to hold back.
  if (added > 0) HeatGaugeHold::Stars(added, from);
  Send(GameEventCode::Heat_AddStarByAnim, 1, from);
  co_await Delay(0.5f);
}

void HeatLotteryPanel::TryOpenSurveyOnFirstClose() {
  if (!_shouldOpenSurveyOnClose) return;
  // Cleared before the work, so that one opening leads to the survey at most once.
  _shouldOpenSurveyOnClose = false;
  // Marked and paid in one frame, so that the next write of the game holds both.
  Account::Instance()->AccountGameData->CompleteActivity(ActivityType::HeatLotterySurvey);
  const SW_ViewData reward = SurveyPanel::CreditReward();
  Account::Instance()->Save(SaveData::Game);
  UIManager::Instance()->OpenView(UIPanel::SurveyPanel, reward);
}

}  // namespace sprout
