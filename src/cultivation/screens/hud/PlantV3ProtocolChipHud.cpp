/*
 * Shows the run's active protocol chip as a badge and plays a shake, a text and a foil sweep for
 * each trigger the chip runtime reports. Triggers tied to cards wait in side queues until a Notify
 * call moves them to the pending queue, which a single routine plays one by one. Two further
 * routines turn the idle foil and keep the badge clear of the settlement text. Init subscribes,
 * Refresh sets the chip that the other steps read, and Hide and Dispose stop the routines and
 * empty the queues.
 */
#include "cultivation/screens/hud/PlantV3ProtocolChipHud.h"

#include <algorithm>
#include <cmath>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/screens/shared/PlantV3ProtocolChipMaterialUtility.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/motion/Smoothing.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

namespace Foil = PlantV3ProtocolChipMaterialUtility;
using Trigger = PlantV3ProtocolChipTriggerType;

namespace {

constexpr float ChangeEpsilon = 0.0001f;
// For factors, whose neutral value is 1; ChangeEpsilon serves added bonuses, whose neutral value
// is 0. A factor of 1.00005 thus counts as no change.
constexpr float MultiplierEpsilon = 1.0001f;
constexpr float SnapDistance = 0.05f;
constexpr float MinScreenExtent = 0.01f;

bool IsPrecisionHitTrigger(ProtocolType protocol, PlantV3ProtocolFeedbackAction action, Trigger trigger) {
  return protocol == ProtocolType::Precision && action == PlantV3ProtocolFeedbackAction::Hit &&
         (trigger == Trigger::BeforePrecisionHit || trigger == Trigger::AfterPrecisionHit);
}

// The upright box on the screen around four points of a node's space; nothing when it has no extent.
std::optional<Rect> ScreenBoxOf(const Node& node, const std::array<Vec3, 4>& localCorners) {
  // Starts as a point at the first corner. Starting from a default rectangle could pull an
  // unrelated point into the box.
  Rect box{LocalToScreen(node, localCorners[0]), LocalToScreen(node, localCorners[0])};
  for (const Vec3& corner : localCorners)
    box = box.Including(LocalToScreen(node, corner));
  if (box.Width() <= MinScreenExtent || box.Height() <= MinScreenExtent) return std::nullopt;
  return box;
}

// All four corners are needed because a rotated node's screen box is not bounded by two opposite
// ones.
std::array<Vec3, 4> CornersOf(const Rect& rect) {
  return {Vec3(rect.Min, 0), Vec3(rect.Min.x, rect.Max.y, 0), Vec3(rect.Max, 0), Vec3(rect.Max.x, rect.Min.y, 0)};
}

}  // namespace

// A trigger may wait in a queue for many frames, so it takes the values it needs and holds no
// pointer to the context. Of the card only the id is kept, for matching in
// NotifySettlementCardResolveReady. A null context gives an empty trigger, which is still played,
// with a general text.
PlantV3ProtocolChipHudTrigger PlantV3ProtocolChipHudTrigger::From(const PlantV3ProtocolChipContext* context) {
  if (!context) return {.IsEmpty = true};
  PlantV3ProtocolChipHudTrigger trigger{.ProtocolType = context->ProtocolType,
                                        .TriggerType = context->TriggerType,
                                        .Action = context->Action,
                                        .ExtraFertilizerCardCount = context->ExtraFertilizerCardCount,
                                        .AddProtocolMultiplier = context->AddProtocolMultiplier,
                                        .CardBaseScoreMultiplier = context->CardBaseScoreMultiplier,
                                        .TagMultiplierScale = context->TagMultiplierScale,
                                        .AddTagValue = context->AddTagValue,
                                        .HitMultiplierScale = context->HitMultiplierScale,
                                        .EvolutionChanceBonus = context->EvolutionChanceBonus,
                                        .TriggerText = context->TriggerText};
  if (context->Card) trigger.CardId = context->Card->CardId;
  return trigger;
}

bool PlantV3ProtocolChipHudTrigger::IsPrecisionHit() const {
  return !IsEmpty && IsPrecisionHitTrigger(ProtocolType, Action, TriggerType);
}

void PlantV3ProtocolChipHud::Init() {
  // A second call must not subscribe again, or each trigger would be queued twice. Both listeners
  // are owned by this object, which is how Dispose finds them.
  if (_initialized) return;
  _initialized = true;
  if (chipButton) chipButton->Clicked.Add(this, &PlantV3ProtocolChipHud::OnChipButtonClicked);
  PlantV3ProtocolChipRuntime::OnChipTriggered().Add(this, &PlantV3ProtocolChipHud::HandleChipTriggered);
}

void PlantV3ProtocolChipHud::Dispose() {
  if (!_initialized) return;
  _initialized = false;
  // The listeners go first, so that no new trigger can enter the queues that are emptied below.
  if (chipButton) chipButton->Clicked.RemoveOwnedBy(this);
  PlantV3ProtocolChipRuntime::OnChipTriggered().RemoveOwnedBy(this);
  StopTriggerFeedbackQueue();
  ResetTriggerSweep();
  StopIdleFoilMotion();
  StopSettlementLayout();
  // Must come after ResetTriggerSweep, which can put the runtime material back on the icon through
  // EnsureMaterial.
  if (chipIcon) chipIcon->SetMaterial(nullptr);
  _runtimeMaterial.reset();
}

void PlantV3ProtocolChipHud::Refresh(const PlantV3RunData* runData, Ref<Label> settlementAvoidText) {
  const PlantV3ProtocolChipDefinition* definition =
      runData ? PlantV3ProtocolChipRuntime::GetActiveDefinition(*runData) : nullptr;
  if (!definition) {
    Hide();
    return;
  }
  // Stored before the steps below, because LoadIcon and EnsureMaterial read the chip from here.
  // Refresh can be repeated for the same chip: the foil and layout routines are not started again
  // while they run.
  _currentDefinition = definition;
  if (root) root->SetActive(true);
  if (chipButton) chipButton->SetText(PlantV3LabelHelper::ColorProtocolChipName(definition));
  LoadIcon();
  ApplyPhaseLayout(runData->CurrentPhase, std::move(settlementAvoidText));
  StartIdleFoilMotion();
}

void PlantV3ProtocolChipHud::Hide() {
  // The sweep is taken off while the chip is still known, for the material is configured by its rarity.
  StopTriggerFeedbackQueue();
  ResetTriggerSweep();
  _currentDefinition = nullptr;
  StopIdleFoilMotion();
  StopSettlementLayout();
  if (chipButton) chipButton->SetText("");
  // Only after the settlement layout has stopped, or its routine would move the badge away from
  // its rest position again.
  ResetHudPosition();
  if (root) root->SetActive(false);
}

bool PlantV3ProtocolChipHud::CanPlay() const {
  // IsDestroyed is asked first, so that the checks after it don't reach for the node of a
  // destroyed badge.
  return !IsDestroyed() && IsActiveAndEnabled() && GetNode().IsActiveInHierarchy() && root &&
         root->IsActiveInHierarchy();
}

bool PlantV3ProtocolChipHud::IsBusy() const {
  // Triggers held in the three side queues don't count as busy. Otherwise
  // WaitForTriggerFeedbackIdleAsync could wait for a trigger whose Notify call comes only after
  // that wait.
  return _isTriggerSweepPlaying || !_pendingTriggerContexts.empty() || _triggerFeedbackRoutine.IsRunning();
}

// Triggers.

void PlantV3ProtocolChipHud::HandleChipTriggered(const PlantV3ProtocolChipDefinition& definition,
                                                 const PlantV3ProtocolChipContext& context) {
  // The event reports triggers by chip, so those of a chip other than the shown one are dropped
  // here, as are those that arrive while the badge can't play. They are not kept for later.
  if (!CanPlay() || !_currentDefinition || _currentDefinition->Id != definition.Id) return;
  EnqueueTriggerFeedback(PlantV3ProtocolChipHudTrigger::From(&context));
}

void PlantV3ProtocolChipHud::EnqueueTriggerFeedback(PlantV3ProtocolChipHudTrigger trigger) {
  if (!CanPlay()) {
    // A badge that can't play drops the new trigger and everything already waiting, so no stale
    // feedback appears when it is shown again.
    ClearAllQueues();
    return;
  }
  // Precision hits wait for NotifyPrecisionHitCardsReady, settlement card building for
  // NotifySettlementCardsBuiltReady, and base score triggers for the card that
  // NotifySettlementCardResolveReady names. All others, empty ones included, are played as soon as
  // their turn comes.
  if (trigger.IsPrecisionHit()) {
    _pendingPrecisionHitContexts.push_back(std::move(trigger));
  } else if (!trigger.IsEmpty && trigger.TriggerType == Trigger::BeforeSettlementCardsBuilt) {
    _pendingSettlementCardsBuiltContexts.push_back(std::move(trigger));
  } else if (!trigger.IsEmpty && trigger.TriggerType == Trigger::BeforeCardBaseScoreApply) {
    _pendingSettlementCardResolveContexts.push_back(std::move(trigger));
  } else {
    _pendingTriggerContexts.push_back(std::move(trigger));
    EnsureQueueRoutine();
  }
}

void PlantV3ProtocolChipHud::NotifyPrecisionHitCardsReady() {
  if (!CanPlay()) {
    _pendingPrecisionHitContexts.clear();
    return;
  }
  // Releases all held hits in the order they arrived, behind what is already pending.
  while (!_pendingPrecisionHitContexts.empty()) {
    _pendingTriggerContexts.push_back(std::move(_pendingPrecisionHitContexts.front()));
    _pendingPrecisionHitContexts.pop_front();
  }
  EnsureQueueRoutine();
}

bool PlantV3ProtocolChipHud::NotifySettlementCardsBuiltReady() {
  if (!CanPlay()) {
    _pendingSettlementCardsBuiltContexts.clear();
    return false;
  }
  // Counted before the loop empties the queue. The result tells the caller whether anything was
  // released by this call; it is false when the queue was empty or the badge can't play.
  const size_t released = _pendingSettlementCardsBuiltContexts.size();
  while (!_pendingSettlementCardsBuiltContexts.empty()) {
    _pendingTriggerContexts.push_back(std::move(_pendingSettlementCardsBuiltContexts.front()));
    _pendingSettlementCardsBuiltContexts.pop_front();
  }
  EnsureQueueRoutine();
  return released > 0;
}

bool PlantV3ProtocolChipHud::NotifySettlementCardResolveReady(const PlantV3Card* card) {
  if (!CanPlay()) {
    _pendingSettlementCardResolveContexts.clear();
    return false;
  }
  bool moved = false;
  // The count is fixed up front because triggers that don't match go back to the end; looping
  // until the queue is empty might never finish. One full turn keeps the rest in order: with cards
  // 7, 9, 7 held and card 7 ready, both 7s move on and 9 stays. A null card releases nothing, and
  // a trigger without a card id stays until the queues are cleared.
  const size_t count = _pendingSettlementCardResolveContexts.size();
  for (size_t index = 0; index < count; ++index) {
    PlantV3ProtocolChipHudTrigger trigger = std::move(_pendingSettlementCardResolveContexts.front());
    _pendingSettlementCardResolveContexts.pop_front();
    if (card && trigger.CardId && *trigger.CardId == card->CardId) {
      _pendingTriggerContexts.push_back(std::move(trigger));
      moved = true;
    } else {
      _pendingSettlementCardResolveContexts.push_back(std::move(trigger));
    }
  }
  EnsureQueueRoutine();
  return moved;
}

Task<> PlantV3ProtocolChipHud::WaitForTriggerFeedbackIdleAsync(std::function<bool()> canContinue) {
  // Looks once per frame and gives up as soon as the badge can't play, since its feedback may then
  // never finish. `canContinue` lets the caller end the wait early; when empty, only the badge
  // decides.
  while (!IsDestroyed() && IsBusy() && CanPlay()) {
    if (canContinue && !canContinue()) co_return;
    co_await NextFrame();
  }
}

void PlantV3ProtocolChipHud::EnsureQueueRoutine() {
  // At most one routine drains the queue, so feedbacks don't overlap. A trigger added while it
  // runs is picked up by its loop.
  if (_triggerFeedbackRoutine.IsRunning() || _pendingTriggerContexts.empty() || !CanPlay()) return;
  _triggerFeedbackRoutine = StartRoutine(RunTriggerFeedbackQueue());
}

void PlantV3ProtocolChipHud::StopTriggerFeedbackQueue() {
  // A routine stopped in mid-sweep doesn't reach its own ResetTriggerSweep, which is why Hide and
  // Dispose call that right after this.
  _triggerFeedbackRoutine.Stop();
  _triggerFeedbackRoutine = {};
  ClearAllQueues();
}

void PlantV3ProtocolChipHud::ClearAllQueues() {
  _pendingTriggerContexts.clear();
  _pendingPrecisionHitContexts.clear();
  _pendingSettlementCardsBuiltContexts.clear();
  _pendingSettlementCardResolveContexts.clear();
}

Routine PlantV3ProtocolChipHud::RunTriggerFeedbackQueue() {
  while (!_pendingTriggerContexts.empty()) {
    if (!CanPlay()) {
      ClearAllQueues();
      break;
    }
    PlantV3ProtocolChipHudTrigger trigger = std::move(_pendingTriggerContexts.front());
    _pendingTriggerContexts.pop_front();
    float delay = std::max(triggerFeedbackDelay, 0.0f);
    // A precision hit waits for the longer of the two delays: 0.1 and 0.4 seconds give 0.4. A
    // negative general delay counts as 0.
    if (trigger.IsPrecisionHit()) delay = std::max(delay, precisionHitFeedbackDelay);
    if (delay > 0) co_await DelayUnscaled(delay);
    // Asked again because the badge may have been hidden or switched off during the delay.
    if (!CanPlay()) {
      ClearAllQueues();
      break;
    }
    co_await PlayTriggerFeedback(std::move(trigger));
  }
  // Clears the handle on the normal way out, so that IsBusy turns false and the next trigger can
  // start a new routine.
  _triggerFeedbackRoutine = {};
}

Routine PlantV3ProtocolChipHud::PlayTriggerFeedback(PlantV3ProtocolChipHudTrigger trigger) {
  if (playTriggerShake && chipShake) {
    // The layout may have moved the badge since the last shake, so the start position is taken
    // anew each time.
    chipShake->RefreshStartPos();
    chipShake->ShakeFor(triggerShakeDuration, triggerShakeScale);
  }
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud,
                                      BuildTriggerHudData(trigger, ResolveIconTopScreenPosition()));

  // Set before the sweep material is made, and read by LoadIcon: a Refresh during the sweep then
  // keeps the sweep on the material.
  _isTriggerSweepPlaying = true;
  EnsureMaterial(/*includeSweep=*/true);
  // The floor keeps the division by the duration below away from zero.
  const float duration = std::max(triggerSweepDuration, 0.01f);
  const float popDuration = std::max(triggerPopDuration, 0.01f);
  float elapsed = 0;
  while (elapsed < duration) {
    _triggerSweepProgress = Clamp01(elapsed / duration);
    // The pop has its own length within the sweep. If shorter, it rests at 1 until the sweep ends;
    // if longer, it is cut off there.
    _triggerPopMultiplier = EvaluatePop(elapsed, popDuration, triggerPopScale);
    ApplyFoilPose();
    co_await NextFrame();
    elapsed += Time::UnscaledDelta();
  }
  _triggerSweepProgress = 1;
  _triggerPopMultiplier = 1;
  ApplyFoilPose();
  ResetTriggerSweep();
}

void PlantV3ProtocolChipHud::ResetTriggerSweep() {
  const bool wasPlaying = _isTriggerSweepPlaying;
  _isTriggerSweepPlaying = false;
  // The material is configured again only if a sweep was playing or is still on it; otherwise a
  // reset would do needless work. `wasPlaying` is read before the flag is cleared above.
  if (wasPlaying || _materialHasSweep) EnsureMaterial(/*includeSweep=*/false);
  _triggerSweepProgress = 0;
  _triggerPopMultiplier = 1;
  ApplyFoilPose();
}

float PlantV3ProtocolChipHud::EvaluatePop(float elapsed, float duration, float maxScale) {
  // A peak of 1 or less, or no duration, means no pop at all.
  if (duration <= 0 || maxScale <= 1) return 1;
  const float t = Clamp01(elapsed / duration);
  // Rises over the first 32 percent of the time and falls over the other 68, both eased. With a
  // peak of 1.2 and a duration of 1 second, the scale is 1.1 at 0.16, 1.2 at 0.32, 1.1 again at
  // 0.66 and 1 at the end.
  const float rise = Clamp01(t / 0.32f);
  const float fall = Clamp01((t - 0.32f) / 0.68f);
  const auto smooth = [](float x) { return 3 * x * x - 2 * x * x * x; };
  return 1 + (maxScale - 1) * smooth(rise) * (1 - smooth(fall));
}

TextHudData PlantV3ProtocolChipHud::BuildTriggerHudData(const PlantV3ProtocolChipHudTrigger& trigger,
                                                        Vec2 screenPosition) const {
  namespace Scale = TextHudScaleUtility;
  TextHudData data;
  const auto set = [&](TextHudType type, std::string text, std::string subText, float scale) {
    data = TextHudData(type, std::move(text), std::move(subText), screenPosition, scale, /*enableRandomTilt=*/false,
                       TextHudData::DefaultMaxTilt);
  };
  // Only one effect is shown, the first in this order that differs from its neutral value: a
  // trigger with a base score factor of 2 and an added tag value shows just "x2". An added
  // protocol multiplier is turned into a factor for the text scale, so +0.5 is looked up as 1.5.
  // An evolution bonus of 0.15 reads "+15%". If nothing changed, the trigger's own text is used,
  // or a general one when that is empty.
  if (trigger.IsEmpty) {
    set(TextHudType::CardGainMultiplier, "效果触发", "协议", triggerHudScale);
  } else if (trigger.CardBaseScoreMultiplier > MultiplierEpsilon) {
    set(TextHudType::CardGainBaseScore,
        "x" + PlantV3LabelHelper::FormatMultiplierValue(trigger.CardBaseScoreMultiplier), "底分", triggerHudScale);
  } else if (trigger.HitMultiplierScale > MultiplierEpsilon) {
    set(TextHudType::CardGainMultiplier, "x" + PlantV3LabelHelper::FormatMultiplierValue(trigger.HitMultiplierScale),
        "抽卡倍率", triggerHudScale * Scale::ResolveCardGainMultiplierScale(trigger.HitMultiplierScale));
  } else if (trigger.TagMultiplierScale > MultiplierEpsilon) {
    set(TextHudType::CardGainMultiplier, "x" + PlantV3LabelHelper::FormatMultiplierValue(trigger.TagMultiplierScale),
        "标签倍率", triggerHudScale * Scale::ResolveCardGainMultiplierScale(trigger.TagMultiplierScale));
  } else if (trigger.AddProtocolMultiplier > ChangeEpsilon) {
    set(TextHudType::CardGainMultiplier, PlantV3LabelHelper::FormatSignedMultiplierText(trigger.AddProtocolMultiplier),
        "倍率", triggerHudScale * Scale::ResolveCardGainMultiplierScale(trigger.AddProtocolMultiplier + 1));
  } else if (trigger.ExtraFertilizerCardCount >= 1) {
    set(TextHudType::CardGainBaseScore, FormatText("+{0}", trigger.ExtraFertilizerCardCount), "肥料牌",
        triggerHudScale);
  } else if (trigger.EvolutionChanceBonus > ChangeEpsilon) {
    set(TextHudType::CardGainMultiplier, FormatText("+{0}%", RoundToInt(trigger.EvolutionChanceBonus * 100.0)),
        "进化率", triggerHudScale);
  } else if (trigger.AddTagValue > ChangeEpsilon) {
    set(TextHudType::CardGainBaseScore, PlantV3LabelHelper::FormatSignedMultiplierText(trigger.AddTagValue), "标签",
        triggerHudScale);
  } else {
    set(TextHudType::CardGainMultiplier, trigger.TriggerText.empty() ? "效果触发" : trigger.TriggerText, "协议",
        triggerHudScale);
  }
  // Has to follow the choice above: `set` replaces the whole data, and the background colour
  // depends on the type it chose.
  ApplyProtocolTriggerHudStyle(data);
  return data;
}

void PlantV3ProtocolChipHud::ApplyProtocolTriggerHudStyle(TextHudData& data) const {
  data.UseCustomBackgroundColor = true;
  data.CustomBackgroundColor = data.Type == TextHudType::CardGainMultiplier ? triggerHudMultiplierBackgroundColor
                                                                            : triggerHudBaseBackgroundColor;
}

Vec2 PlantV3ProtocolChipHud::ResolveIconTopScreenPosition() const {
  if (!chipIcon) return triggerHudOffset;
  const Node& icon = chipIcon->GetNode();
  const Rect rect = icon.LocalRect();
  // The middle of the icon's upper edge. The offset is added after the conversion, so it is in
  // screen units and doesn't turn or grow with the icon. Without an icon, the offset alone is the
  // position.
  return LocalToScreen(icon, Vec3(rect.Center().x, rect.Max.y, 0)) + triggerHudOffset;
}

// The icon and its foil.

void PlantV3ProtocolChipHud::EnsureMaterial(bool includeSweep) {
  if (!chipMaterialTemplate || !_currentDefinition) return;
  // One runtime material is kept and configured anew when the rarity or the sweep changes. Without
  // a template or a chip nothing happens, so the call must come while _currentDefinition is set.
  if (!_runtimeMaterial) {
    _runtimeMaterial = Foil::CreateRuntimeMaterial(chipMaterialTemplate, _currentDefinition->Rarity, includeSweep,
                                                   /*sweepOnly=*/false);
  } else {
    Foil::Configure(_runtimeMaterial, _currentDefinition->Rarity, includeSweep, /*sweepOnly=*/false);
  }
  _materialHasSweep = includeSweep;
  if (chipIcon && _runtimeMaterial) chipIcon->SetMaterial(_runtimeMaterial);
}

void PlantV3ProtocolChipHud::LoadIcon() {
  if (!chipIcon || !_currentDefinition) return;
  const std::shared_ptr<Sprite> sprite = SpriteCacheManager::Instance()->Get(_currentDefinition->IconPath,
                                                                             /*isLocal=*/true);
  // When no sprite is found, the icon keeps the sprite and material it had.
  if (!sprite) return;
  chipIcon->SetSprite(sprite);
  chipIcon->SetPreserveAspect(true);
  EnsureMaterial(_isTriggerSweepPlaying);
}

void PlantV3ProtocolChipHud::CacheIconRest() {
  // The rest pose is taken once, before ApplyFoilPose first changes the icon. Taken again in the
  // middle of a pop, the enlarged scale would become the rest scale and the icon would keep
  // growing.
  if (_hasIconRest || !chipIcon) return;
  _iconRestEuler = chipIcon->GetNode().LocalEulerAngles();
  _iconRestScale = chipIcon->GetNode().LocalScale();
  _hasIconRest = true;
}

void PlantV3ProtocolChipHud::StartIdleFoilMotion() {
  if (!playIdleFoilMotion || !chipIcon || _idleFoilRoutine.IsRunning() || !IsActiveAndEnabled()) return;
  CacheIconRest();
  _idleFoilRoutine = StartRoutine(RunIdleFoilMotion());
}

void PlantV3ProtocolChipHud::StopIdleFoilMotion() {
  _idleFoilRoutine.Stop();
  _idleFoilRoutine = {};
  // Back to the start of the cycle, and the pose is applied once more because no routine is left
  // to do it.
  _idleFoilPhase = 0;
  ApplyFoilPose();
}

Routine PlantV3ProtocolChipHud::RunIdleFoilMotion() {
  while (chipIcon) {
    // A speed of 1 makes one full cycle per second and 0.5 one in two seconds, in unscaled time,
    // so the foil moves on while the game is paused.
    _idleFoilPhase += Time::UnscaledDelta() * std::max(idleFoilMotionSpeed, 0.01f) * Foil::PhaseLength;
    // Takes off whole cycles: a phase of 2.3 lengths becomes 0.3. The clamp after it catches what
    // rounding may leave outside the range.
    _idleFoilPhase -= std::floor(_idleFoilPhase / Foil::PhaseLength) * Foil::PhaseLength;
    _idleFoilPhase = std::clamp(_idleFoilPhase, 0.0f, Foil::PhaseLength);
    ApplyFoilPose();
    co_await NextFrame();
  }
  _idleFoilRoutine = {};
}

void PlantV3ProtocolChipHud::ApplyFoilPose() {
  if (!chipIcon) return;
  CacheIconRest();
  Node& icon = chipIcon->GetNode();
  // Rotation and scale are set from the rest pose, not from the current one. The idle and trigger
  // routines can therefore both call this in one frame without their changes adding up.
  icon.SetLocalEulerAngles(_iconRestEuler);
  icon.SetLocalScale(_iconRestScale * _triggerPopMultiplier);
  if (_runtimeMaterial && _runtimeMaterial->HasProperty(FoilViewId)) {
    Foil::ApplyFoilMotion(_runtimeMaterial, _idleFoilPhase, idleFoilTiltAngle, idleFoilPseudoHeight,
                          idleFoilMaterialViewAmp, _triggerSweepProgress);
  }
}

// Where the badge stands.

void PlantV3ProtocolChipHud::CacheHudRestPosition() {
  // The rest position is fixed by the first call, so later changes of the parent's size don't
  // alter it.
  if (_hasHudInitialAnchoredPosition) return;
  Node& hud = GetNode();
  _hudInitialAnchoredPosition = hud.AnchoredPosition();
  _hasHudInitialAnchoredPosition = true;
  if (!useAutoNormalLayout) return;
  const Ref<Node> parent = hud.Parent();
  if (!parent) return;
  const Vec2 size = hud.Size();
  const Vec2 pivot = hud.Pivot();
  const float parentHeight = parent->Size().y;
  // Places the badge's upper left corner at the padding from the parent's, allowing for the pivot.
  // With padding (20, 30), size 100 by 40, a centred pivot and a parent 1080 high, the position is
  // (70, 1030).
  _hudInitialAnchoredPosition = Vec2(normalHudTopLeftPadding.x + size.x * pivot.x,
                                     parentHeight - normalHudTopLeftPadding.y - size.y * (1 - pivot.y));
  hud.SetAnchoredPosition(_hudInitialAnchoredPosition);
}

void PlantV3ProtocolChipHud::ApplyPhaseLayout(PlantV3Phase phase, Ref<Label> settlementAvoidText) {
  // Has to run before any avoidance offset is applied, or the shifted place would be remembered as
  // the rest position.
  CacheHudRestPosition();
  if (phase == PlantV3Phase::Settlement || phase == PlantV3Phase::Submit) {
    _settlementAvoidText = std::move(settlementAvoidText);
    _isSettlementLayoutActive = true;
    // Applied at once, so the badge starts to react in this frame and not only when the routine
    // first wakes.
    ApplySettlementAvoidance();
    if (!_settlementLayoutRoutine.IsRunning() && IsActiveAndEnabled() && GetNode().IsActiveInHierarchy()) {
      _settlementLayoutRoutine = StartRoutine(RunSettlementLayout());
    }
    return;
  }
  StopSettlementLayout();
  ResetHudPosition();
}

void PlantV3ProtocolChipHud::StopSettlementLayout() {
  // Offset and speed go back to zero so that the next settlement starts from rest. The badge
  // itself is not moved here; Hide and ApplyPhaseLayout call ResetHudPosition afterwards.
  _isSettlementLayoutActive = false;
  _settlementLayoutRoutine.Stop();
  _settlementLayoutRoutine = {};
  _settlementHudOffsetY = 0;
  _settlementHudVelocity = 0;
  _settlementAvoidText = {};
}

void PlantV3ProtocolChipHud::ResetHudPosition() {
  if (!_hasHudInitialAnchoredPosition || IsDestroyed()) return;
  GetNode().SetAnchoredPosition(_hudInitialAnchoredPosition);
}

Routine PlantV3ProtocolChipHud::RunSettlementLayout() {
  while (_isSettlementLayoutActive) {
    co_await NextFrame();
    // The layout may have been ended during the wait, and the badge must then stay where it was
    // put.
    if (!_isSettlementLayoutActive) break;
    ApplySettlementAvoidance();
  }
  _settlementLayoutRoutine = {};
}

void PlantV3ProtocolChipHud::ApplySettlementAvoidance() {
  // The badge is measured at its rest position. Measured where it was last moved to, it would seem
  // to clear the text already, the target would fall to 0 and the badge would swing up and down.
  ResetHudPosition();
  float target = 0;
  const std::optional<Rect> badge = MeasureScreenRect(GetNode());
  const std::optional<Rect> text = MeasureAvoidTextScreenRect();
  // Only a sideways overlap is tested here; height is settled by the clamp. A text from 500 to 560
  // with a gap of 10 and a badge whose lower edge is at 540 gives 560 + 10 - 540 = 30. A text well
  // below the badge gives a negative value and so 0. The upper limit is kept at 0 or more, since
  // std::clamp needs its bounds in order.
  if (badge && text && text->Min.x < badge->Min.x + badge->Width() && badge->Min.x < text->Min.x + text->Width()) {
    target = std::clamp(text->Min.y + text->Height() + std::max(settlementHudGap, 0.0f) - badge->Min.y, 0.0f,
                        std::max(settlementHudMaxOffsetY, 0.0f));
  }
  // Moving up and dropping back have their own smoothing times, chosen by which side of the target
  // the offset is on.
  const float smoothTime =
      std::max(_settlementHudOffsetY < target ? settlementHudMoveSmoothTime : settlementHudDropSmoothTime, 0.01f);
  _settlementHudOffsetY =
      SmoothDamp(_settlementHudOffsetY, target, _settlementHudVelocity, smoothTime, Time::UnscaledDelta());
  // Smoothing only creeps towards its target, so the last 0.05 is skipped and the remaining speed
  // dropped.
  if (std::abs(_settlementHudOffsetY - target) <= SnapDistance) {
    _settlementHudOffsetY = target;
    _settlementHudVelocity = 0;
  }
  GetNode().SetAnchoredPosition(_hudInitialAnchoredPosition + Vec2(0, _settlementHudOffsetY));
}

std::optional<Rect> PlantV3ProtocolChipHud::MeasureScreenRect(const Node& node) const {
  return ScreenBoxOf(node, CornersOf(node.LocalRect()));
}

std::optional<Rect> PlantV3ProtocolChipHud::MeasureAvoidTextScreenRect() const {
  if (!_settlementAvoidText || !_settlementAvoidText->GetNode().IsActiveInHierarchy()) return std::nullopt;
  Label& text = *_settlementAvoidText;
  const Rect bounds = text.TextBounds();
  const Vec2 size = bounds.Size();
  // A label without measurable text falls back to the rectangle of its node. The test is on the
  // squared diagonal: 0.05 by 0.05 gives 0.005 and counts as empty.
  if (size.x * size.x + size.y * size.y <= 0.01f) return MeasureScreenRect(text.GetNode());
  return ScreenBoxOf(text.GetNode(), CornersOf(bounds));
}

// The tip.

void PlantV3ProtocolChipHud::OnChipButtonClicked() {
  if (!_currentDefinition) return;
  UIManager::Instance()->OpenView(UIPanel::TipWindowPanel,
                                  OpenViewOptions{.SortingLayer = tipWindowSortOrder, .IsSinge = true});
  // The window is opened first and gets its content a frame later, which gives it time to come up
  // before the event is sent.
  StartRoutine(OpenTipNextFrame());
}

Routine PlantV3ProtocolChipHud::OpenTipNextFrame() {
  co_await NextFrame();
  // The chip may have been hidden during that frame, and its name and description are read below.
  if (!_currentDefinition) co_return;
  // The tip points at its own target if one is set, else at the icon, else at nothing.
  const Ref<Node> target = tipTarget ? tipTarget : (chipIcon ? Ref<Node>(&chipIcon->GetNode()) : Ref<Node>());
  EventManager::Instance()->SendEvent(GameEventCode::SHOW_TipWindow, _currentDefinition->Name,
                                      _currentDefinition->Description, target, Callback<>(), tipOffset,
                                      TipWindowDirectPlacementData());
}

}  // namespace sprout
