// The final score of a run as a short cinematic: the number counts up, the score flies into the plant while the
// rewards fly out, the screen shakes harder as the score grows, and the plant charges and booms as it is revealed.
// Small and lost runs take a short ending instead.
#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"

namespace sprout {
namespace {

// These are seconds and scale factors. The ones named Shortest and Smallest are floors laid under
// tuning values, so that a setting of 0 or less cannot stall the pulse loop, shrink the plant to
// nothing or leave the boom without length.
constexpr float DefaultRatingFxSeconds = 0.5f;
constexpr float ShakePulseOverlapSeconds = 0.03f;
constexpr float ShortestShakePulseSeconds = 0.01f;
constexpr float DeskShakeShare = 0.55f;
constexpr float ShakeTailSeconds = 0.7f;
constexpr float ShakeTailPerIntensity = 0.55f;
constexpr float SmallestChargeScale = 0.01f;
constexpr float ShortestBoomSeconds = 0.35f;
constexpr float AbbreviatedBoomScale = 1.15f;
constexpr float AbbreviatedBoomSeconds = 0.15f;

}  // namespace

// ---- The profile ----

FinalScoreCinematicProfile PlantV3HostPanel::BuildFinalScoreCinematicProfile(const PlantV3RunData& runData) const {
  // A negative score is presented as 0. The same clamped score feeds the intensity and the length
  // of the count-up, so the two agree.
  const float score = std::max(SettlementView::GetFinalScoreDisplayValue(runData), 0.0f);
  const float intensity = _settlementView->GetFinalScorePresentation01(score);
  // The blends below use the clamped t, while the profile keeps the raw intensity. Those who read
  // Intensity01 later therefore have to limit it themselves, as the boom and shake helpers do.
  const float t = Clamp01(intensity);
  const float numberDuration = _settlementView->GetFinalScoreNumberAnimDuration(score);
  FinalScoreCinematicProfile profile;
  profile.Intensity01 = intensity;
  profile.ScoreNumberDuration = numberDuration;
  profile.BeanStartDelay = finalScoreBeanStartDelay;
  // A score of 0 leaves the particle count at its default. Otherwise it is blended between the two
  // limits: with 10 and 40 and t at 0.5, it is 10 + 15 = 25. A maximum set below the minimum is
  // raised to it, so the count cannot fall as the score grows.
  if (score > 0) {
    const int lo = std::max(finalScoreParticleCountMin, 0);
    const int hi = std::max(finalScoreParticleCountMax, lo);
    profile.ParticleCount = lo + RoundToInt(double(t * float(hi - lo)));
  }
  profile.WhiteHoldSeconds = finalScoreWhiteHoldMin + t * (finalScoreWhiteHoldMax - finalScoreWhiteHoldMin);
  // This is only a starting value. Both full orders replace it in their own copy of the profile,
  // because the shake has to last through the plant's reveal and not just through the number.
  profile.UiShakeDuration = numberDuration;
  profile.UiShakeScaleMin = finalScoreUiShakeScaleMin;
  profile.UiShakeScaleMax = finalScoreUiShakeScaleMin + t * (finalScoreUiShakeScaleMax - finalScoreUiShakeScaleMin);
  profile.PlantChargeTargetScale = ResolveFinalPlantChargeTargetScale(&runData);
  profile.PlantChargeDuration = ResolveFinalPlantChargeDuration(&runData);
  profile.PlantBoomScale = ResolveFinalPlantBoomScale(&runData, intensity);
  profile.PlantBoomDuration = ResolveFinalPlantBoomDuration(intensity);
  return profile;
}

// Tells how strongly the plant charges, from 0 to 1, by its final rank. The short ending gets 0,
// whatever the rank, and a missing run or a rank not listed here gets the faint 0.12.
float PlantV3HostPanel::ResolveFinalPlantChargeRankFactor(const PlantV3RunData* runData) const {
  if (SettlementView::ShouldUseAbbreviatedSummary(runData)) return 0;
  if (!runData) return 0.12f;
  switch (runData->FinalPlantRank) {
    case PlantV3Rank::C:
      return 0.25f;
    case PlantV3Rank::B:
      return 0.55f;
    case PlantV3Rank::A:
      return 0.85f;
    case PlantV3Rank::S:
      return 1.0f;
    default:
      return 0.12f;
  }
}

// The plant shrinks before it booms, and a better rank shrinks it further. With a maximum shrink
// of 0.4, rank A gives 1 - 0.4 * 0.85 = 0.66 of its size. The floor keeps a large setting from
// bringing the scale to 0 or turning it negative.
float PlantV3HostPanel::ResolveFinalPlantChargeTargetScale(const PlantV3RunData* runData) const {
  return std::max(1 - finalPlantChargeShrinkMax * ResolveFinalPlantChargeRankFactor(runData), SmallestChargeScale);
}

float PlantV3HostPanel::ResolveFinalPlantChargeDuration(const PlantV3RunData* runData) const {
  if (!runData || SettlementView::ShouldUseAbbreviatedSummary(runData)) return 0;
  // This relies on the declared order of the ranks: C and whatever stands before it take the fixed
  // low-rank time. Higher ranks blend by their factor, so limits of 0.2 and 1.0 seconds give rank
  // B 0.2 + 0.55 * 0.8 = 0.64.
  if (runData->FinalPlantRank <= PlantV3Rank::C) return std::max(finalPlantLowRankChargeDuration, 0.0f);
  const float factor = ResolveFinalPlantChargeRankFactor(runData);
  if (factor <= 0) return 0;
  const float lo = std::max(finalPlantChargeDurationMin, 0.0f);
  return lo + Clamp01(factor) * (std::max(finalPlantChargeDurationMax, lo) - lo);
}

float PlantV3HostPanel::ResolveFinalPlantBoomScale(const PlantV3RunData* runData, float intensity01) const {
  // The boom cannot go below the plant's normal size. The evolution bonus is added after the blend
  // and is not capped by the maximum: with limits 1.2 and 1.6, full intensity and a bonus of 0.2,
  // the scale is 1.8.
  const float lo = std::max(finalPlantBoomScaleMin, 1.0f);
  const float hi = std::max(finalPlantBoomScaleMax, lo);
  float scale = lo + Clamp01(intensity01) * (hi - lo);
  if (runData && runData->FinalGlobalEvolution) scale += std::max(finalEvolutionBoomScaleBonus, 0.0f);
  return scale;
}

float PlantV3HostPanel::ResolveFinalPlantBoomDuration(float intensity01) const {
  // Both limits are held at 0.35 seconds or more. Settings of 0.2 and 0.3 therefore give 0.35 at
  // every intensity.
  const float lo = std::max(finalPlantBoomDurationMin, ShortestBoomSeconds);
  const float hi = std::max(finalPlantBoomDurationMax, lo);
  return lo + Clamp01(intensity01) * (hi - lo);
}

// The tail covers the white hold and a rest that grows with the score. With a number of 2 s, a
// delay of 0.1, a hold of 0.5 and intensity 0.5, the tail is 0.5 + 0.7 + 0.275 = 1.475. Score
// first plays these one after another, 3.575 s in all. In the other order they overlap, so the
// longer one counts, here 2 s.
float PlantV3HostPanel::ResolveFinalScoreUiShakeDuration(const FinalScoreCinematicProfile& profile, bool scoreFirst) {
  const float intensity = profile.Intensity01;
  const float tail =
      profile.WhiteHoldSeconds +
      (intensity < 0 ? ShakeTailSeconds : ShakeTailSeconds + ShakeTailPerIntensity * std::min(intensity, 1.0f));
  if (scoreFirst) return profile.ScoreNumberDuration + profile.BeanStartDelay + tail;
  return std::max(profile.ScoreNumberDuration, profile.BeanStartDelay + tail);
}

// ---- The parts ----

// Pulses that each outlast the interval a little, so that they join into one shake growing over the whole duration.
Task<> PlantV3HostPanel::PlayFinalScoreUiShakeAsync(FinalScoreCinematicProfile profile) {
  const float duration = profile.UiShakeDuration;
  if (duration <= 0 || profile.UiShakeScaleMax <= 0) co_return;
  const float interval = std::max(finalScoreUiShakePulseInterval, ShortestShakePulseSeconds);
  // Both shakes take their rest position anew before the first pulse, so that they swing around
  // the place where the panel and desk stand now.
  if (_panelRootShake) _panelRootShake->RefreshStartPos();
  if (DeskBgShake) DeskBgShake->RefreshStartPos();
  const int opening = _openVersion;
  for (float elapsed = 0; elapsed < duration; elapsed += interval) {
    const float t = Clamp01(elapsed / duration);
    // The last pulse is cut so that it ends 0.03 s after the whole shake. For 0.25 s at an
    // interval of 0.1, pulses start at 0, 0.1 and 0.2 and last 0.13, 0.13 and 0.08 s. Their t is
    // 0, 0.4 and 0.8, so the strength comes near the maximum without reaching it.
    const float pulse = std::min(interval + ShakePulseOverlapSeconds,
                                 std::max(duration - elapsed + ShakePulseOverlapSeconds, ShortestShakePulseSeconds));
    const float strength = profile.UiShakeScaleMin + t * (profile.UiShakeScaleMax - profile.UiShakeScaleMin);
    if (_panelRootShake) _panelRootShake->ShakeFor(pulse, strength);
    if (DeskBgShake) DeskBgShake->ShakeFor(pulse, strength * DeskShakeShare);
    co_await Delay(interval);
    if (!IsCurrentOpening(opening)) co_return;
  }
}

Task<> PlantV3HostPanel::PlayFinalScoreResolveFlowAsync(FinalScoreCinematicProfile profile) {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData) co_return;
  // Both endings come through here to send the score into the plant and pay out the rewards. Of
  // the profile, only the particle count is used.
  const float value = SettlementView::GetFinalScoreDisplayValue(*runData);
  const int rounded = RoundToInt(double(value));
  // A score that is no more than the stats it was made from flies as a loss.
  const int delta = value > float(runData->SettlementBaseTotalStats) ? rounded : -rounded;
  // The flight is held as a task and awaited further down, so that the rewards leave while the
  // particles are still on their way.
  const Task<> beans =
      _cardHelper->PlayValueParticlesToPlantAsync(delta, _settlementView->GetFinalScoreSourceScreenPosition(),
                                                  profile.ParticleCount, "Settlement-FinalScore", false);
  MarkSettlementRewardsSent(*runData, false, 0);
  _settlementView->DispatchFinalScoreRewards(runData.get());
  _settlementView->DispatchFinalScoreSkillTexts(runData.get());
  co_await beans;
  // Without particles nothing arrives, so the arrival and growth sounds are left out. The rewards
  // above have been sent all the same.
  if (profile.ParticleCount <= 0) co_return;
  V3CardAnimHelper::PlayBeanBatchArriveAudio();
  V3CardAnimHelper::PlayPlantGrowthDeltaAudio(delta);
}

// The plant's reveal waits for this signal, so it is given also when the number fails.
Task<> PlantV3HostPanel::PlayFinalScoreSummaryAndSignalAsync(std::shared_ptr<PlantV3RunData> runData, float duration,
                                                             CompletionSource<> completion) {
  // The exception is kept until the signal is given, and then passed on to whoever awaits the
  // number. The completion comes in by value, so this copy and the caller's must stand for the
  // same signal.
  std::exception_ptr failure;
  try {
    co_await _settlementView->PlayFinalScoreSummaryAsync(runData, duration, false);
  } catch (...) {
    failure = std::current_exception();
  }
  completion.Complete();
  if (failure) std::rethrow_exception(failure);
}

void PlantV3HostPanel::PlayFinalScoreRevealMomentFeedback(const PlantV3RunData* runData) {
  if (runData) _settlementView->PlayFinalScoreRevealFeedback(SettlementView::GetFinalScoreDisplayValue(*runData));
}

Task<> PlantV3HostPanel::PlayFinalPlantAndEvolutionFlowAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                                             float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                                             float plantChargeTargetScale, float plantChargeDuration,
                                                             float plantBoomScale, float plantBoomDuration) {
  // The evolution reveal replaces the normal transition altogether, and this branch does not go on
  // to the title flow below.
  if (HasFinalGlobalEvolutionResult()) {
    co_await PlayFinalEvolutionRevealFlowAsync(afterData, std::move(appearanceUpdateGate), minimumWhiteHoldSeconds,
                                               onRevealMoment, plantChargeTargetScale, plantChargeDuration,
                                               plantBoomScale, plantBoomDuration);
    co_return;
  }
  const int opening = _openVersion;
  co_await PlayFinalNormalPlantTransitionAsync(afterData, std::move(appearanceUpdateGate), minimumWhiteHoldSeconds,
                                               onRevealMoment, plantChargeTargetScale, plantChargeDuration,
                                               plantBoomScale, plantBoomDuration, HasPendingPartialEvolutionChance());
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayFinalResultTitleFlowAsync();
}

// True when a partial evolution may still follow, by chance or by a guaranteed fruit. A global
// evolution rules it out.
bool PlantV3HostPanel::HasPendingPartialEvolutionChance() const {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData || runData->FinalGlobalEvolution) return false;
  return runData->FinalPartialEvolutionProbability > 0 || runData->GuaranteedPartialEvolutionFruitCount > 0;
}

Task<> PlantV3HostPanel::PlayFinalResultTitleFlowAsync() {
  // The local copy keeps the presenter alive until its flow has ended, even if the panel's own
  // pointer is replaced meanwhile.
  const std::shared_ptr<PlantV3EvolutionPresenter> presenter = _evolutionPresenter;
  if (presenter) co_await presenter->PlayFinalResultFlowAsync(_host->CultivateData());
}

// ---- The two orders ----

Task<> PlantV3HostPanel::PlayFinalScoreCinematicFlowAsync(std::optional<PlantV3Data> afterData) {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData) co_return;
  const FinalScoreCinematicProfile profile = BuildFinalScoreCinematicProfile(*runData);
  // Without data from the caller, the plant ends as the run holds it now.
  const PlantV3Data target = afterData.value_or(runData->CurrentPlantData);
  if (finalScoreCinematicMode == FinalScoreCinematicMode::ScoreThenBeansThenPlant) {
    co_await PlayScoreThenBeansThenPlantAsync(runData, target, profile);
  } else {
    co_await PlayBeansThenScoreAndPlantAsync(runData, target, profile);
  }
}

Task<> PlantV3HostPanel::PlayScoreThenBeansThenPlantAsync(std::shared_ptr<PlantV3RunData> runData,
                                                          PlantV3Data afterData, FinalScoreCinematicProfile profile) {
  // The profile is this coroutine's own copy, so the longer shake stays within this order. The
  // shake runs beside the steps below and is awaited last, which keeps the flow from ending before
  // it does.
  profile.UiShakeDuration = ResolveFinalScoreUiShakeDuration(profile, true);
  const Task<> shake = PlayFinalScoreUiShakeAsync(profile);
  const int opening = _openVersion;
  co_await _settlementView->PlayFinalScoreSummaryAsync(runData, profile.ScoreNumberDuration, false);
  if (profile.BeanStartDelay > 0) co_await Delay(profile.BeanStartDelay);
  // One check after both waits is enough, since nothing of the panel is touched between the number
  // and the delay.
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayFinalScoreResolveFlowAsync(profile);
  if (!IsCurrentOpening(opening)) co_return;
  const Callback<> atReveal = {this, [this, runData] { PlayFinalScoreRevealMomentFeedback(runData.get()); }};
  // The empty task means there is nothing to wait for: the number has already finished counting
  // when the plant starts.
  co_await PlayFinalPlantAndEvolutionFlowAsync(afterData, Task<>(), profile.WhiteHoldSeconds, atReveal,
                                               profile.PlantChargeTargetScale, profile.PlantChargeDuration,
                                               profile.PlantBoomScale, profile.PlantBoomDuration);
  co_await shake;
}

Task<> PlantV3HostPanel::PlayBeansThenScoreAndPlantAsync(std::shared_ptr<PlantV3RunData> runData, PlantV3Data afterData,
                                                         FinalScoreCinematicProfile profile) {
  profile.UiShakeDuration = ResolveFinalScoreUiShakeDuration(profile, false);
  const Task<> shake = PlayFinalScoreUiShakeAsync(profile);
  const int opening = _openVersion;
  if (profile.BeanStartDelay > 0) co_await Delay(profile.BeanStartDelay);
  if (!IsCurrentOpening(opening)) co_return;
  // The plant starts together with the number but holds its reveal for this signal, so the new
  // look does not appear before the final score stands.
  CompletionSource<> numberDone;
  const Task<> beans = PlayFinalScoreResolveFlowAsync(profile);
  // The number follows the beans after a short gap taken from the same setting as the first wait,
  // but kept between 0.01 and 0.12 s. A setting of 0.5 waits 0.5 before the beans and 0.12 here,
  // and a setting of 0 still leaves 0.01.
  co_await Delay(std::clamp(finalScoreBeanStartDelay, 0.01f, 0.12f));
  if (!IsCurrentOpening(opening)) co_return;
  const Task<> number = PlayFinalScoreSummaryAndSignalAsync(runData, profile.ScoreNumberDuration, numberDone);
  const Callback<> atReveal = {this, [this, runData] { PlayFinalScoreRevealMomentFeedback(runData.get()); }};
  const Task<> plant = PlayFinalPlantAndEvolutionFlowAsync(
      afterData, numberDone.GetTask(), profile.WhiteHoldSeconds, atReveal, profile.PlantChargeTargetScale,
      profile.PlantChargeDuration, profile.PlantBoomScale, profile.PlantBoomDuration);
  // All four parts are joined here, so the flow lasts as long as the longest of them.
  co_await WhenAll({beans, number, plant, shake});
}

// ---- The short ending ----

Task<> PlantV3HostPanel::PlayAbbreviatedSettlementSummaryFlowAsync(std::optional<PlantV3Data> afterData) {
  const std::shared_ptr<PlantV3RunData> runData = RunData();
  if (!runData) co_return;
  const FinalScoreCinematicProfile profile = BuildFinalScoreCinematicProfile(*runData);
  const int opening = _openVersion;
  // The short ending has no shake and no overlap: summary, beans and plant each wait for the one
  // before.
  co_await _settlementView->ShowFinalSummaryAsync(runData, false);
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayFinalScoreResolveFlowAsync(profile);
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayAbbreviatedFinalPlantTransitionAsync(afterData.value_or(runData->CurrentPlantData), Task<>());
}

Task<> PlantV3HostPanel::PlayAbbreviatedFinalPlantTransitionAsync(PlantV3Data afterData, Task<> appearanceUpdateGate) {
  co_await appearanceUpdateGate;
  const int opening = _openVersion;
  // The gate has been awaited above, so an empty one is passed on. A charge scale of 1 over 0
  // seconds means no shrinking, and there is no white hold and no reveal callback. The short boom
  // is given directly and so is not raised to the 0.35 s floor.
  co_await PlayFinalNormalPlantTransitionAsync(afterData, Task<>(), 0, Callback<>(), 1, 0, AbbreviatedBoomScale,
                                               AbbreviatedBoomSeconds, false);
  if (!IsCurrentOpening(opening)) co_return;
  co_await PlayFinalResultTitleFlowAsync();
}

// ---- The rating effects ----

float PlantV3HostPanel::GetRatingFxDuration(const Ref<ParticleEmitter>& fx) const {
  // Without an effect, callers still get a time to wait, so the pacing holds when none is
  // assigned.
  if (!fx) return DefaultRatingFxSeconds;
  return fx->Duration;
}

void PlantV3HostPanel::PlaySingleRatingBurst(const Ref<ParticleEmitter>& fx) {
  if (!fx) return;
  Node& node = fx->GetNode();
  // The burst appears at its own root if there is one, else at the plant. With neither it stays
  // where it is.
  const Ref<Node> anchor = ratingFxRoot ? ratingFxRoot : plantDisplayRoot;
  if (anchor) node.SetWorldPosition(anchor->WorldPosition());
  node.SetAsLastSibling();
  if (!node.IsActiveSelf()) node.SetActive(true);
  // Stopped first, so that a burst still running starts over. The node is made active before this,
  // since it may have been left inactive.
  fx->Stop();
  fx->Play();
}

void PlantV3HostPanel::ResetSingleRatingFxState(const Ref<ParticleEmitter>& fx) {
  if (!fx) return;
  // Stopping ends the emission and clearing removes the particles already out, for child emitters
  // too.
  fx->Stop(EmitterScope::WithChildren);
  fx->Clear(EmitterScope::WithChildren);
}

void PlantV3HostPanel::ResetRatingFxState() {
  ResetSingleRatingFxState(ratingBurstFxA);
  ResetSingleRatingFxState(ratingBurstFxS);
}

}  // namespace sprout
