// The run screen's plant: its redraws as flashes, the moment effects of the final reveal, the sound that tells whether
// it grew or shrank, and the tag that the roulette's multiplier earns.
#include <cmath>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "cultivation/screens/settlement/PlantV3EvolutionPresenter.h"
#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {
namespace {

// A charge to this scale or more is no charge.
constexpr float NoChargeScale = 0.999f;
constexpr float Phase2FeedbackHoldSeconds = 0.66f;
constexpr float ShortestRatingFxSeconds = 0.05f;
constexpr float LeastRatingFxFactor = 0.01f;

}  // namespace

// ---- Where the plant stands ----

// The render system draws the run's plant into the home's live plant, whose controller flashes and lights it, and the
// home stays open beneath this screen, where the desk would hide its pot. So the live plant, its controller and its
// shade with it, stands here while the screen is open: the shade then darkens all that lies behind it, and the desk
// and the stats strip stay in front.
void PlantV3HostPanel::BorrowHomePlant() {
  // A second borrow must stop here, or it would record this screen as the plant's home and lose
  // the real one.
  if (_borrowedPlant || !plantDisplayRoot || !RenderSystem::HasInstance()) return;
  const Ref<Node> root = RenderSystem::Instance()->plantRoot;
  if (!root || root->IsWithin(GetNode())) return;
  const Ref<PlantAnimController> controller = root->GetComponentInParent<PlantAnimController>();
  // Moving the controller's node takes the plant root along with it. Without a controller above
  // it, the root moves alone.
  const Ref<Node> plant = controller ? Ref<Node>(controller->GetNode()) : root;
  const Ref<Node> home = plant->Parent();
  if (!home) return;
  // The home, placement and sibling index are noted before SetParent, which changes them, because
  // ReturnHomePlant needs the old values.
  _borrowedPlant = plant;
  _borrowedPlantHome = home;
  _borrowedPlantPlacement = plant->GetPlacement();
  _borrowedPlantSiblingIndex = plant->SiblingIndex();
  plant->SetParent(plantDisplayRoot);
  // Its root on the middle of the display's lower edge, which is the pot's rim.
  plant->SetPlacement({.AnchorMin = Vec2(0.5f, 0),
                       .AnchorMax = Vec2(0.5f, 0),
                       .Pivot = _borrowedPlantPlacement.Pivot,
                       .SizeDelta = _borrowedPlantPlacement.SizeDelta});
}

void PlantV3HostPanel::ReturnHomePlant() {
  // Both references are emptied as they are read, so a second return finds no plant and does
  // nothing, and a later borrow can start afresh.
  const Ref<Node> plant = std::exchange(_borrowedPlant, {});
  const Ref<Node> home = std::exchange(_borrowedPlantHome, {});
  if (!plant) return;
  // A home that has gone has made a plant of its own.
  if (!home) return plant->Destroy();
  // The parent comes first, because the sibling index counts among the home's children and the
  // anchors in the placement refer to the home's area.
  plant->SetParent(home);
  plant->SetSiblingIndex(_borrowedPlantSiblingIndex);
  plant->SetPlacement(_borrowedPlantPlacement);
}

// ---- The preview ----

Task<> PlantV3HostPanel::PlayPreviewPlantTransitionAsync(PlantV3Data previewData) {
  // Raising the version makes an earlier preview, still waiting for its flash to peak, skip its
  // redraw.
  const int version = ++_plantVisualTransitionVersion;
  const PlantV3Data target = previewData;
  // Both paths below share this step: at once when nothing changed, or at the flash's peak. The
  // redraw needs the record, the run and the config, while the summary and texts are refreshed
  // even without them.
  const auto apply = [this, target] {
    ApplyPreviewSummary(target);
    PlayPlantGrowthSizeAudioIfNeeded();
    const std::shared_ptr<PlantV3RunData> run = _host->RunData();
    const PlantV3ConfigData* config = _host->Config();
    if (_host->CultivateData() && run && config) {
      _animBridge->RefreshPreview(*_host->CultivateData(), *run, *config, target);
    }
    RefreshRuntimeTexts(true);
    _lastRenderedPlantData = target;
  };
  // The same data needs no flash, but the step still runs, because the stage or the run may have
  // changed around it.
  if (!HasPlantDataChanged(_lastRenderedPlantData, target)) {
    apply();
    co_return;
  }
  // Noted before the flash starts, not at its peak. A second request for the same data during the
  // flash then counts as unchanged and is applied at once, and the version check drops the first
  // one's redraw.
  _lastRenderedPlantData = target;
  const Callback<> atPeak = {this, [this, version, apply] {
                               if (version == _plantVisualTransitionVersion) apply();
                             }};
  co_await _animBridge->PlayFlashTransitionAsync(atPeak);
}

// ---- The final transitions ----

Task<> PlantV3HostPanel::PlayFinalNormalPlantTransitionAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                                             float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                                             float plantChargeTargetScale, float plantChargeDuration,
                                                             float plantBoomScale, float plantBoomDuration,
                                                             bool allowEvolutionRender) {
  const PlantV3Data target = afterData;
  // Drops a preview redraw that is still waiting for its peak, which would otherwise draw over the
  // final plant.
  ++_plantVisualTransitionVersion;
  _animBridge->ResetPlantHitFeedbackScale();
  PlayFinalPlantChargeScale(plantChargeTargetScale, plantChargeDuration);
  // The feedback task is made inside the reveal callback but awaited at the end of this method.
  // The shared holder lets the callback fill it and the coroutine read it later.
  auto moment = std::make_shared<Task<>>();
  const Callback<> atPeak = {this, [this, target, allowEvolutionRender] {
                               ApplyPreviewSummary(target);
                               const std::shared_ptr<PlantV3RunData> run = _host->RunData();
                               const PlantV3ConfigData* config = _host->Config();
                               if (run && config && _host->CultivateData()) {
                                 // Picks between the redraw that may show an evolved plant and the
                                 // one for the normal plant.
                                 if (allowEvolutionRender) {
                                   _animBridge->RefreshFinal(*_host->CultivateData(), *run, *config);
                                 } else {
                                   _animBridge->RefreshFinalNormal(_host->CultivateData().get(), *run, *config);
                                 }
                               }
                               // Follows the redraw, since it works from the rendered plant, and
                               // comes before the reveal, which asks HasFinalEvolutionResult which
                               // feedback to play.
                               _host->SyncFinalEvolutionStateFromRenderedPlant();
                               PlayPlantGrowthSizeAudioIfNeeded();
                               RefreshRuntimeTexts(false);
                               _lastRenderedPlantData = target;
                             }};
  // The caller's callback runs before the feedback starts. The evolution result is read here, at
  // the reveal, and not when the method was called, so what the peak step settled counts.
  const Callback<> atReveal = {this, [this, onRevealMoment, moment, plantBoomScale, plantBoomDuration] {
                                 if (onRevealMoment) onRevealMoment();
                                 *moment = PlayFinalPlantBoomMomentFeedbackAsync(HasFinalEvolutionResult(),
                                                                                 plantBoomScale, plantBoomDuration);
                               }};
  // The gate is moved into the bridge, so it must not be used after this line.
  co_await _animBridge->PlayFlashHoldTransitionAsync(atPeak, std::move(appearanceUpdateGate), minimumWhiteHoldSeconds,
                                                     atReveal);
  co_await *moment;
}

// Takes the same course as PlayFinalNormalPlantTransitionAsync, with three differences: the redraw
// is the one that may evolve the plant, the feedback is the evolution's whatever the run says, and
// the presenter's flow plays after the flash.
Task<> PlantV3HostPanel::PlayFinalEvolutionRevealFlowAsync(PlantV3Data afterData, Task<> appearanceUpdateGate,
                                                           float minimumWhiteHoldSeconds, Callback<> onRevealMoment,
                                                           float plantChargeTargetScale, float plantChargeDuration,
                                                           float plantBoomScale, float plantBoomDuration) {
  const PlantV3Data target = afterData;
  ++_plantVisualTransitionVersion;
  _animBridge->ResetPlantHitFeedbackScale();
  PlayFinalPlantChargeScale(plantChargeTargetScale, plantChargeDuration);
  auto moment = std::make_shared<Task<>>();
  const Callback<> atPeak = {this, [this, target] {
                               ApplyPreviewSummary(target);
                               const std::shared_ptr<PlantV3RunData> run = _host->RunData();
                               const PlantV3ConfigData* config = _host->Config();
                               if (run && config && _host->CultivateData()) {
                                 _animBridge->RefreshFinal(*_host->CultivateData(), *run, *config);
                               }
                               _host->SyncFinalEvolutionStateFromRenderedPlant();
                               PlayPlantGrowthSizeAudioIfNeeded();
                               RefreshRuntimeTexts(false);
                               _lastRenderedPlantData = target;
                             }};
  const Callback<> atReveal = {this, [this, onRevealMoment, moment, plantBoomScale, plantBoomDuration] {
                                 if (onRevealMoment) onRevealMoment();
                                 *moment =
                                     PlayFinalPlantBoomMomentFeedbackAsync(true, plantBoomScale, plantBoomDuration);
                               }};
  co_await _animBridge->PlayFlashHoldTransitionAsync(atPeak, std::move(appearanceUpdateGate), minimumWhiteHoldSeconds,
                                                     atReveal);
  // The local copy keeps the presenter alive through the wait, even if the member is replaced or
  // cleared meanwhile.
  const std::shared_ptr<PlantV3EvolutionPresenter> presenter = _evolutionPresenter;
  if (presenter) co_await presenter->PlayFinalFlowAsync(_host->CultivateData());
  // The feedback has been running since the reveal, alongside the presenter, so this waits just
  // for what is left of it.
  co_await *moment;
}

void PlantV3HostPanel::PlayFinalPlantChargeScale(float targetScale, float duration) {
  // A charge shrinks the plant: 0.9 over half a second plays, while a scale of 1 or a duration of
  // 0 plays nothing.
  if (targetScale >= NoChargeScale || duration <= 0) return;
  _animBridge->PlayFinalChargeScale(targetScale, duration);
}

// The bounce plays in both cases. An evolution adds the full-screen shake, the win sound and the S
// burst; otherwise the rank decides whether the A burst plays. The returned task covers the burst
// alone, so the caller does not wait for the bounce or the shake.
Task<> PlantV3HostPanel::PlayFinalPlantBoomMomentFeedbackAsync(bool isEvolutionReveal, float plantBoomScale,
                                                               float plantBoomDuration) {
  _animBridge->PlayFinalPlantBounce(plantBoomScale, plantBoomDuration);
  if (!isEvolutionReveal) return PlayFinalQualityRatingBurstAAsync();
  PlayEvolutionFullScreenShake();
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_S, 1);
  return PlayRatingBurstAsync(ratingBurstFxS);
}

void PlantV3HostPanel::PlayEvolutionFullScreenShake() {
  PlayUiShake(_panelRootShake, EvolutionFullScreenShakeDurationSeconds, EvolutionFullScreenShakeScale);
}

Task<> PlantV3HostPanel::PlayFinalQualityRatingBurstAAsync() {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  // A rank of C or below earns no burst, and neither does an evolved run, which has the S burst
  // instead. The empty task gives the caller nothing to wait for.
  if (!run || HasFinalEvolutionResult() || run->FinalPlantRank <= PlantV3Rank::C) return {};
  return PlayRatingBurstAsync(ratingBurstFxA);
}

Task<> PlantV3HostPanel::PlayRatingBurstAsync(Ref<ParticleEmitter> fx) {
  if (!fx) co_return;
  PlaySingleRatingBurst(fx);
  // The factor shortens or stretches the wait and not the effect. With a factor of 0.5, a 2 second
  // effect holds the flow for 1 second; with a factor of 0, it becomes 0.01 and the 0.02 seconds
  // that gives are raised to 0.05. The wait ignores the time scale.
  const float factor = std::max(ratingFxContinueFactor, LeastRatingFxFactor);
  co_await DelayUnscaled(std::max(GetRatingFxDuration(fx) * factor, ShortestRatingFxSeconds));
}

bool PlantV3HostPanel::HasFinalEvolutionResult() const {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  return run && (run->FinalGlobalEvolution || run->FinalPartialEvolution);
}

// Narrower than HasFinalEvolutionResult: a partial evolution does not count here.
bool PlantV3HostPanel::HasFinalGlobalEvolutionResult() const {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  return run && run->FinalGlobalEvolution;
}

// ---- The growth sound ----

PlantV3VisualTier PlantV3HostPanel::ResolveCurrentPlantGrowthSizeTier() const {
  const std::shared_ptr<PlantV3RunData> run = _host->RunData();
  // Until the run has its final visual scale, the plant counts as the lowest case used here, D, so
  // a higher tier that arrives with the scale is heard as growth.
  if (!run || !run->HasFinalVisualScale) return PlantV3VisualTier::D;
  return run->FinalPlantVisualTier;
}

// Notes the present stage and tier without a sound, so that the next check has something to
// compare with.
void PlantV3HostPanel::TryUpdatePlantGrowthSizeAudioBaseline() {
  if (!_host->CultivateData()) return;
  _lastPlantGrowthSizeStageIndex = _host->CultivateData()->CurrentStageIndex;
  _lastPlantGrowthSizeTier = int(ResolveCurrentPlantGrowthSizeTier());
  _hasPlantGrowthSizeAudioBaseline = true;
}

void PlantV3HostPanel::PlayPlantGrowthSizeAudioIfNeeded() {
  if (!_host->CultivateData()) return;
  // The first check sets the baseline and stays silent, because there is no earlier size to have
  // grown from.
  if (!_hasPlantGrowthSizeAudioBaseline) return TryUpdatePlantGrowthSizeAudioBaseline();
  const int stageIndex = _host->CultivateData()->CurrentStageIndex;
  const int tier = int(ResolveCurrentPlantGrowthSizeTier());
  // A change of stage outranks the tier. Going from stage 1 to 2 while the tier falls by two gives
  // 1, so the growing sound plays. Within one stage the tier decides, and 0 plays nothing.
  const int order = stageIndex != _lastPlantGrowthSizeStageIndex ? stageIndex - _lastPlantGrowthSizeStageIndex
                                                                 : tier - _lastPlantGrowthSizeTier;
  if (order > 0) AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_PlantGrowth_GrowBigger_01, 1);
  if (order < 0) AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_PlantGrowth_GrowSmaller_01, 1);
  // The baseline moves on after each comparison, so the same change does not sound twice when
  // several redraws follow it.
  _lastPlantGrowthSizeStageIndex = stageIndex;
  _lastPlantGrowthSizeTier = tier;
}

bool PlantV3HostPanel::HasPlantDataChanged(const std::optional<PlantV3Data>& beforeData,
                                           const std::optional<PlantV3Data>& afterData) {
  // Data on one side alone is a change; none on either side is not.
  if (!beforeData || !afterData) return beforeData.has_value() != afterData.has_value();
  return beforeData->Root != afterData->Root || beforeData->Leaf != afterData->Leaf ||
         beforeData->Fruit != afterData->Fruit || beforeData->Trait != afterData->Trait ||
         beforeData->Evolved != afterData->Evolved;
}

// ---- The roulette's multiplier ----

Task<> PlantV3HostPanel::PlayPhase2MultiplierFeedbackIfNeeded(float beforeMultiplier, float afterMultiplier) {
  const float delta = afterMultiplier - beforeMultiplier;
  // A difference this small counts as no change, so the texts are refreshed and there is no tag,
  // shake or hold.
  if (std::abs(delta) <= PlantV3ProtocolMultiplierFeedbackResolver::ChangeEpsilon) {
    RefreshRuntimeTexts(false);
    co_return;
  }
  // This bare pointer does not keep the run alive, so it is used up in the record below and must
  // not be read after the wait.
  const PlantV3RunData* run = _host->RunData().get();
  const bool isLoss = delta < 0;
  // A move from 1.5 to 1.2 gives about -0.3: a Penalty in the Bad tone with a Small shake. A move
  // from 1.5 to 2 gives 0.5: Committed, Good and Medium. The shake takes the magnitude, so losses
  // and gains of one size shake alike.
  const PlantV3ProtocolMultiplierHudData record{
      .Kind = isLoss ? PlantV3MultiplierChangeKind::Penalty : PlantV3MultiplierChangeKind::Committed,
      .BeforeValue = beforeMultiplier,
      .AfterValue = afterMultiplier,
      .DeltaValue = delta,
      .BeforeScorePreview = GetDisplayedTotalScorePreview(run, beforeMultiplier),
      .AfterScorePreview = GetDisplayedTotalScorePreview(run, afterMultiplier),
      .MainText = "生长倍率锁定",
      .SubText = PlantV3LabelHelper::FormatSignedMultiplierText(delta),
      .Tone = isLoss ? PlantV3ProtocolFeedbackTone::Bad : PlantV3ProtocolFeedbackTone::Good,
      .ShakeLevel = ResolveRuntimeMultiplierShakeLevel(std::abs(delta))};
  ShowProtocolMultiplierHud(record, GetTextScreenPosition(multiplierText));
  PlayRuntimeStatFeedback(record, false);
  PlayProtocolRootShakeByLevel(record.ShakeLevel);
  // Keeps the caller waiting while the tag can be read.
  co_await Delay(Phase2FeedbackHoldSeconds);
}

}  // namespace sprout
