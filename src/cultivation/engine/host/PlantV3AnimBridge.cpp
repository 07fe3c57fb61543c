/*
 * Feeds a run's stats into a cultivation record, has RenderSystem draw the record, and passes
 * highlight, flash and scale requests to the active plant animation controller. Stats go into the
 * record's PhaseContext before the draw, and the highlight is refreshed after it. The normal
 * variants wrap the same draw in a capture, clear and restore of the evolution fields. Highlight
 * steps and the phase flash travel as PlantAnim_Update events, while the held flash and the scale
 * effects call the controller directly. The flash methods return tasks that the caller can await.
 */
#include "cultivation/engine/host/PlantV3AnimBridge.h"

#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/settlement/PlantV3DimGenerator.h"
#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/render/Camera.h"
#include "framework/loop/GameUpdateMgr.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The stat at which the final pictures are at their best.
constexpr float FinalNormalizeBase = 165;

template <class... Values>
void SendPlantAnimUpdate(AnimState state, Values... values) {
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, state, values...);
}

// Called last in both refresh methods, since the highlight has to follow the plant that was just
// drawn.
void RefreshActiveHighlight() {
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    controller->RefreshHighlightAfterRender();
  }
}

// A free coroutine, so that a flash outlives the bridge that started it.
Task<> PlayPhaseFlash(Callback<> onPeakReached) {
  const std::shared_ptr<TaskHandler> flashDone = GameUpdateMgr::Instance()->CreateTask();
  const std::shared_ptr<TaskHandler> flashPeak = GameUpdateMgr::Instance()->CreateTask();
  const Callback<> peakReached = flashPeak->ListenerAction();
  // The caller's action runs before the peak task is ended, so whatever waits for the peak finds
  // the picture already swapped. The lambda holds copies of both callbacks and does not depend on
  // this scope.
  const Callback<> atPeak = [onPeakReached, peakReached] {
    if (onPeakReached) onPeakReached();
    peakReached();
  };
  // Both tasks are taken before the event goes out, so a listener that calls back during the send
  // ends tasks that are already held here. The coroutine finishes only after both callbacks were
  // made.
  const Task<> peak = flashPeak->Task();
  const Task<> done = flashDone->Task();
  SendPlantAnimUpdate(AnimState::OnComplete, flashDone->ListenerAction(), atPeak);
  co_await peak;
  co_await done;
}

// There is no white peak to wait for here, so the whole wait comes first and the two actions then
// run back to back, peak before reveal.
Task<> PlayFlashHoldWithoutController(Callback<> onPeakReached, Task<> releaseGate, float minimumWhiteHoldSeconds,
                                      Callback<> onRevealMoment) {
  co_await PlantV3AnimBridge::WaitFinalFlashGateAsync(std::move(releaseGate), minimumWhiteHoldSeconds);
  if (onPeakReached) onPeakReached();
  if (onRevealMoment) onRevealMoment();
}

}  // namespace

EvolutionRenderState EvolutionRenderState::Capture(const UserCultivateData* cultivateData) {
  if (!cultivateData || !cultivateData->PhaseContext) return {};
  const PhaseExecutionContext& context = *cultivateData->PhaseContext;
  // Capture, Restore and SuppressEvolution have to cover the same fields. A field that is cleared
  // there but not kept here would be lost after a normal redraw. The initialisers must also follow
  // the order in which the struct declares its fields.
  return {.hasContext = true,
          .globalEvolutionProbability = context.GlobalEvolutionProbability,
          .partialEvolutionProbability = context.PartialEvolutionProbability,
          .guaranteedPartialEvolutionFruitCount = context.GuaranteedPartialEvolutionFruitCount,
          .isGlobalEvolution = context.IsGlobalEvolution,
          .isPartialEvolution = context.IsPartialEvolution,
          .hasLockedEvolutionAtlasIndex = context.HasLockedEvolutionAtlasIndex,
          .evolutionAtlasIndex = context.EvolutionAtlasIndex,
          .lockedEvolutionSeed = context.LockedEvolutionSeed};
}

// Puts back only the evolution fields. The PlantData written by a redraw in between stays in the
// context.
void EvolutionRenderState::Restore(UserCultivateData* cultivateData) const {
  if (!hasContext || !cultivateData || !cultivateData->PhaseContext) return;
  PhaseExecutionContext& context = *cultivateData->PhaseContext;
  context.GlobalEvolutionProbability = globalEvolutionProbability;
  context.PartialEvolutionProbability = partialEvolutionProbability;
  context.GuaranteedPartialEvolutionFruitCount = guaranteedPartialEvolutionFruitCount;
  context.IsGlobalEvolution = isGlobalEvolution;
  context.IsPartialEvolution = isPartialEvolution;
  context.HasLockedEvolutionAtlasIndex = hasLockedEvolutionAtlasIndex;
  context.EvolutionAtlasIndex = evolutionAtlasIndex;
  context.LockedEvolutionSeed = lockedEvolutionSeed;
}

// Reads TotalMultiplier() at the time of the call, so the stats have to be built again after a
// multiplier changes.
PlantBaseData PlantV3AnimBridge::BuildPreviewData(const PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                  const PlantV3Data& previewData) const {
  return PlantV3DimGenerator::Generate(previewData, runData.StableSeed, config, runData.TotalMultiplier());
}

void PlantV3AnimBridge::ApplyPreviewState(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                                          const PlantV3ConfigData& config) const {
  if (!cultivateData.PhaseContext) return;
  cultivateData.PhaseContext->PlantData = BuildPreviewData(runData, config, runData.CurrentPlantData);
}

void PlantV3AnimBridge::RefreshPreview(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                                       const PlantV3ConfigData& config,
                                       const std::optional<PlantV3Data>& previewData) const {
  // Without a context the new stats have nowhere to go and are skipped, but the record is still
  // drawn with what it holds.
  if (cultivateData.PhaseContext) {
    cultivateData.PhaseContext->PlantData =
        BuildPreviewData(runData, config, previewData.value_or(runData.CurrentPlantData));
  }
  RenderSystem::Instance()->RenderCultivate(cultivateData);
  RefreshActiveHighlight();
}

void PlantV3AnimBridge::RefreshPreviewNormal(UserCultivateData* cultivateData, const PlantV3RunData& runData,
                                             const PlantV3ConfigData& config, const PlantV3Data& previewData) const {
  if (!cultivateData) return;
  // The copy has to be taken before the fields are cleared, or Restore would write zeros back and
  // the evolution would be gone. It returns as soon as RefreshPreview does, so only reads made
  // during that call see it cleared.
  const EvolutionRenderState kept = EvolutionRenderState::Capture(cultivateData);
  SuppressEvolution(*cultivateData);
  RefreshPreview(*cultivateData, runData, config, previewData);
  kept.Restore(cultivateData);
}

// Keeps no copy of what it clears; a caller that needs the evolution later has to call Capture
// first.
void PlantV3AnimBridge::SuppressEvolution(UserCultivateData& cultivateData) {
  if (!cultivateData.PhaseContext) return;
  PhaseExecutionContext& context = *cultivateData.PhaseContext;
  context.PartialEvolutionProbability = 0;
  context.GlobalEvolutionProbability = 0;
  context.GuaranteedPartialEvolutionFruitCount = 0;
  context.IsGlobalEvolution = false;
  context.IsPartialEvolution = false;
  context.EvolutionAtlasIndex = 0;
  context.HasLockedEvolutionAtlasIndex = false;
  context.LockedEvolutionSeed = 0;
}

void PlantV3AnimBridge::RefreshFinal(UserCultivateData& cultivateData, const PlantV3RunData& runData,
                                     const PlantV3ConfigData& /*config*/) const {
  if (cultivateData.PhaseContext) cultivateData.PhaseContext->PlantData = runData.FinalFiveDimSnapshot;
  const float normalized = runData.FinalFiveDimSnapshot.NormalizedAvg01_0to200Percent(FinalNormalizeBase);
  PlantDataFactory::Apply(cultivateData, normalized, BuildFinalCountOverride(runData));
  // Runs after the factory and before the draw, so that the run's final sizes are the ones in the
  // record when RenderCultivate is given them. A run without final sizes draws with those the
  // record has at that point.
  ApplyFinalVisualScale(cultivateData, runData);
  RenderSystem::Instance()->RenderCultivate(cultivateData, normalized, cultivateData.Scale, cultivateData.TrunkScale,
                                            cultivateData.LeafScale, cultivateData.FlowerFruitScale, false);
  RefreshActiveHighlight();
}

void PlantV3AnimBridge::RefreshFinalNormal(UserCultivateData* cultivateData, const PlantV3RunData& runData,
                                           const PlantV3ConfigData& config) const {
  if (!cultivateData) return;
  const EvolutionRenderState kept = EvolutionRenderState::Capture(cultivateData);
  SuppressEvolution(*cultivateData);
  RefreshFinal(*cultivateData, runData, config);
  // Only the evolution is put back. The final stats and sizes that RefreshFinal wrote remain in
  // the record.
  kept.Restore(cultivateData);
}

CountOverride PlantV3AnimBridge::BuildFinalCountOverride(const PlantV3RunData& runData) {
  // Counts are used only together with the final sizes. A run that has counts but no sizes gets no
  // override, while one with sizes but no counts still has its sizes applied by
  // ApplyFinalVisualScale.
  if (!runData.HasFinalVisualScale || !runData.HasFinalVisualCount) return CountOverride::None();
  return {.BranchCount = runData.FinalBranchCount,
          .LeafCount = runData.FinalLeafCount,
          .FlowerCount = runData.FinalFlowerCount,
          .FruitCount = runData.FinalFruitCount};
}

void PlantV3AnimBridge::ApplyFinalVisualScale(UserCultivateData& cultivateData, const PlantV3RunData& runData) {
  if (!runData.HasFinalVisualScale) return;
  cultivateData.Scale = runData.FinalOverallScale;
  cultivateData.TrunkScale = runData.FinalTrunkScale;
  cultivateData.LeafScale = runData.FinalLeafScale;
  cultivateData.FlowerFruitScale = runData.FinalFlowerFruitScale;
}

bool PlantV3AnimBridge::TryGetPlantScreenPosition(Ref<Camera> uiCamera, Vec2& screenPosition) const {
  // HasInstance is asked first, so that looking for the plant does not call Instance() when there
  // is no render system.
  const Ref<Node> root = RenderSystem::HasInstance() ? RenderSystem::Instance()->plantRoot : Ref<Node>();
  if (!root) {
    screenPosition = Vec2(0);
    Log::Error("[PlantV3AnimBridge] 无法定位植物根节点，跳过粒子飞行表现。");
    return false;
  }
  Vec3 point = root->WorldPosition();
  // Under a canvas the node's origin need not be its middle, so the centre of its rectangle is
  // converted to world space instead.
  if (Canvas::RootOf(*root)) point = root->LocalToWorld(Vec3(root->LocalRect().Center(), 0));
  screenPosition = UIKit::World3DToScreenPos(point, uiCamera);
  return true;
}

// Only the active controller listens to these, so without one they change nothing.
void PlantV3AnimBridge::BeginPhaseHighlight() const {
  SendPlantAnimUpdate(AnimState::OnStart);
}

void PlantV3AnimBridge::NotifyStatProgress(int delta) const {
  SendPlantAnimUpdate(AnimState::OnProgress, delta);
}

void PlantV3AnimBridge::EndPhaseHighlight() const {
  SendPlantAnimUpdate(AnimState::OnEnd);
}

Task<> PlantV3AnimBridge::PlayFlashTransitionAsync(Callback<> onPeakReached) const {
  // Checked first because the phase flash waits for two callbacks that a listening controller has
  // to make. Without one, the action runs before this method returns, and the returned task is
  // empty.
  if (!PlantAnimController::ActiveInstance()) {
    if (onPeakReached) onPeakReached();
    return {};
  }
  return PlayPhaseFlashAsync(std::move(onPeakReached));
}

Task<> PlantV3AnimBridge::PlayPhaseFlashAsync(Callback<> onPeakReached) const {
  return PlayPhaseFlash(std::move(onPeakReached));
}

Task<> PlantV3AnimBridge::PlayFlashHoldTransitionAsync(Callback<> onPeakReached, Task<> releaseGate,
                                                       float minimumWhiteHoldSeconds, Callback<> onRevealMoment) const {
  // The controller is looked up once, when the flash starts, and that choice holds for the whole
  // flash.
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    return controller->PlayFlashHoldAsync(std::move(onPeakReached), std::move(releaseGate), minimumWhiteHoldSeconds,
                                          std::move(onRevealMoment));
  }
  return PlayFlashHoldWithoutController(std::move(onPeakReached), std::move(releaseGate), minimumWhiteHoldSeconds,
                                        std::move(onRevealMoment));
}

Task<> PlantV3AnimBridge::WaitFinalFlashGateAsync(Task<> releaseGate, float minimumWhiteHoldSeconds) {
  // The hold is created before the gate is awaited, so that both run side by side. A gate of 2
  // seconds with a hold of 0.5 ends after 2 seconds, and a gate of 0.2 with the same hold ends
  // after 0.5. With a hold of zero or less, only the gate counts.
  const Task<> hold = minimumWhiteHoldSeconds > 0 ? Delay(minimumWhiteHoldSeconds) : Task<>();
  co_await releaseGate;
  co_await hold;
}

// The active controller is asked for at each call and not stored, so a controller that was
// replaced since the last call is not used by mistake. The scale methods below follow the same
// pattern.
void PlantV3AnimBridge::ResetPlantHitFeedbackScale() const {
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    controller->ResetHighlightScale();
  }
}

void PlantV3AnimBridge::PlayFinalPlantBounce() const {
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    controller->PlayFinalPlantBounce();
  }
}

void PlantV3AnimBridge::PlayFinalPlantBounce(float targetScale, float duration) const {
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    controller->PlayFinalPlantBounce(targetScale, duration);
  }
}

void PlantV3AnimBridge::PlayFinalChargeScale(float targetScale, float duration) const {
  if (const Ref<PlantAnimController> controller = PlantAnimController::ActiveInstance()) {
    controller->PlayFinalChargeScale(targetScale, duration);
  }
}

}  // namespace sprout
