// The run screen's answer to a press on a protocol entry and to every protocol action: the floating multiplier tag, the
// count-up of the total multiplier, the desk's shake and the flavour texts.
#include <cmath>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackResolver.h"
#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/motion/TweenShortcuts.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// The pressed entry grows by 6% and settles back, 0.14 seconds in total, and the protocol is
// entered after that.
constexpr float EntryPulseScale = 1.06f;
constexpr float EntryPulseOutSeconds = 0.06f;
constexpr float EntryPulseBackSeconds = 0.08f;
constexpr float TextPulseScale = 1.08f;
// The fallback scales apply when the resolved feedback carries no positive scale of its own.
constexpr float ExtremeGuessFallbackScale = 2.35f;
constexpr float ActionTextFallbackScale = 1.2f;
constexpr float FinalWonFallbackScale = 3;
constexpr float FinalLostFallbackScale = 2.8f;

void SendTextHud(TextHudData request) {
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, std::move(request));
}

// One floating text of the flavour kind, whose end, or the fallback after it, completes `signal`.
void SendFlavourText(const std::string& text, Vec2 screenPos, float scale, const CompletionSource<>& signal) {
  // The callback holds its own copy of `signal`, because the text can end long after the caller's
  // local is gone.
  TextHudData request(TextHudType::LotteryReward, text, screenPos, scale);
  request.OnComplete = [signal] { signal.Complete(); };
  SendTextHud(std::move(request));
}

// Treats a null result and a failed action alike as no match, so the predicates built on it may
// read the result's fields straight after.
bool IsProtocol(const ProtocolResult* result, ProtocolType type) {
  return result && result->Success && result->ProtocolType == type;
}

}  // namespace

// ---- Entry ----

Task<> PlantV3HostPanel::TryRunEnterProtocolWithFeedbackAsync(ProtocolType protocolType, Ref<Node> buttonRoot) {
  // Presses during the pulse are dropped, not queued.
  if (_isProtocolEntryButtonFeedbackRunning) co_return;
  if (!PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) {
    UIManagerExtend::OpenPropTip(PlantV3ProtocolUnlockState::GetLockedMessage(protocolType));
    co_return;
  }
  // Remembers which opening of the screen the press belongs to, since the screen may be closed and
  // opened again while the pulse is awaited.
  const int opening = _openVersion;
  _isProtocolEntryButtonFeedbackRunning = true;
  V3CardAnimHelper::PlayChoiceButtonAudio();
  try {
    co_await PlayProtocolEntryButtonFeedbackAsync(buttonRoot);
  } catch (...) {
    // A failed pulse must not leave the entries blocked, yet a stale press must not clear the flag
    // that a press on the newer opening may have set.
    if (opening == _openVersion) _isProtocolEntryButtonFeedbackRunning = false;
    throw;
  }
  // A press of an earlier opening enters nothing on the reopened screen, whose own flag the opening has cleared.
  if (opening != _openVersion) co_return;
  // Cleared before entering, so the flag covers the pulse alone and not the entry that follows.
  _isProtocolEntryButtonFeedbackRunning = false;
  TryRunEnterProtocol(protocolType);
}

// The desk shakes even when there is no button or helper to animate; in that case the pulse is
// skipped and the entry goes on at once.
Task<> PlantV3HostPanel::PlayProtocolEntryButtonFeedbackAsync(Ref<Node> buttonRoot) {
  PlayProtocolRootShake(ProtocolEntryRootShakeDurationSeconds, ProtocolEntryRootShakeScale);
  if (!buttonRoot || !_cardHelper) co_return;
  // A shared copy keeps the helper alive across both awaits, whatever happens to the panel's
  // member meanwhile.
  const std::shared_ptr<V3CardAnimHelper> helper = _cardHelper;
  // Taken before the first tween, so the second one returns to the true resting scale and not to
  // one already enlarged.
  const Vec3 baseScale = buttonRoot->LocalScale();
  co_await helper->AnimateScaleAsync(buttonRoot, baseScale, baseScale * EntryPulseScale, EntryPulseOutSeconds,
                                     &V3CardAnimHelper::EaseOutBack);
  // The button can disappear while the first tween is awaited, so the reference is tested again
  // before its scale is read.
  if (!buttonRoot) co_return;
  co_await helper->AnimateScaleAsync(buttonRoot, buttonRoot->LocalScale(), baseScale, EntryPulseBackSeconds,
                                     &V3CardAnimHelper::EaseOutCubic);
}

// The unlock test is repeated here, so this method does not depend on a caller having made it. Any
// value other than Extreme or Precision enters the Natural protocol.
void PlantV3HostPanel::TryRunEnterProtocol(ProtocolType protocolType) {
  if (!PlantV3ProtocolUnlockState::IsUnlocked(protocolType)) {
    UIManagerExtend::OpenPropTip(PlantV3ProtocolUnlockState::GetLockedMessage(protocolType));
    return;
  }
  if (protocolType == ProtocolType::Extreme) {
    RunEnterExtremeProtocolAsync();
  } else if (protocolType == ProtocolType::Precision) {
    RunEnterPrecisionProtocolAsync();
  } else {
    RunEnterNaturalProtocolAsync();
  }
}

// ---- Displayed values ----

float PlantV3HostPanel::GetDisplayedProtocolMultiplier(const PlantV3RunData* runData) const {
  // One is the neutral factor, so a missing run leaves a product unchanged.
  if (!runData) return 1;
  // This range test relies on the order of the enum: the playable protocols must lie between
  // Natural and Extreme, with no other value among them.
  const bool isPlaying = runData->CurrentPhase == PlantV3Phase::Protocol &&
                         runData->SelectedProtocol >= ProtocolType::Natural &&
                         runData->SelectedProtocol <= ProtocolType::Extreme;
  if (isPlaying) return runData->ProtocolMultiplier;
  // Outside play the last result wins if it is positive. With a result of 2.5 and a run value of 1
  // the screen shows 2.5; with a result of 0 it falls back to 1.
  if (runData->ProtocolResult && runData->ProtocolResult->Multiplier > 0) return runData->ProtocolResult->Multiplier;
  return runData->ProtocolMultiplier;
}

// Growth, protocol and trait are multiplied, and the settlement skill bonus is added afterwards.
// Growth 1.5, protocol 2 and trait 1.2 give 3.6; a bonus of 0.5 then makes 4.1.
float PlantV3HostPanel::GetDisplayedTotalMultiplier(const PlantV3RunData* runData) const {
  if (!runData) return 1;
  float total = runData->GrowthMultiplier * GetDisplayedProtocolMultiplier(runData) * runData->TraitMultiplier;
  const bool isSettling =
      runData->CurrentPhase == PlantV3Phase::Settlement || runData->CurrentPhase == PlantV3Phase::Submit;
  // The bonus stays out of the total until its own feedback has been played, so the number does
  // not run ahead of the animation that explains it.
  if (isSettling && _hasPlayedSettlementSkillMultiplierFeedback && runData->SettlementSkillMultiplierBonus > 0) {
    total += runData->SettlementSkillMultiplierBonus;
  }
  return total;
}

// Takes the multiplier as an argument so that the preview matches the total shown beside it. Stats
// of 120 at 3.6 give 432.
int PlantV3HostPanel::GetDisplayedTotalScorePreview(const PlantV3RunData* runData, float totalMultiplier) const {
  if (!runData) return 0;
  return RoundToInt(float(runData->CurrentPlantData.TotalStats()) * totalMultiplier);
}

// Copies plain numbers out of the run, so a snapshot taken before an action still holds the old
// values once the action has changed the run. Without an earlier result both preview multipliers
// are 1.
PlantV3ProtocolFeedbackSnapshot PlantV3HostPanel::CaptureProtocolFeedbackSnapshot(const PlantV3RunData* runData) const {
  if (!runData) return {};
  const float total = GetDisplayedTotalMultiplier(runData);
  const std::shared_ptr<ProtocolResult>& last = runData->ProtocolResult;
  return {.ProtocolMultiplier = GetDisplayedProtocolMultiplier(runData),
          .TraitMultiplier = runData->TraitMultiplier,
          .TotalMultiplier = total,
          .ScorePreview = GetDisplayedTotalScorePreview(runData, total),
          .SidePreviewMultiplier = last ? last->SidePreviewMultiplier : 1,
          .EqualPreviewMultiplier = last ? last->EqualPreviewMultiplier : 1};
}

// ---- Multiplier feedback after an action ----

void PlantV3HostPanel::PlayProtocolMultiplierFeedbackIfNeeded(PlantV3ProtocolFeedbackAction action,
                                                              const PlantV3ProtocolFeedbackSnapshot& before,
                                                              std::shared_ptr<ProtocolResult> result) {
  // The later state is read here, so the action must already have been applied to the run, while
  // `before` must have been captured ahead of it.
  const PlantV3ProtocolFeedbackSnapshot after = CaptureProtocolFeedbackSnapshot(_host->RunData().get());
  PlantV3ProtocolMultiplierHudData data;
  // When the resolver finds nothing to report, the tag, the count-up and the shake are all
  // skipped.
  if (!PlantV3ProtocolMultiplierFeedbackResolver::TryResolve(action, before, after, result, data)) return;
  ShowProtocolMultiplierHud(data, ResolveProtocolMultiplierHudScreenPosition(action, result.get()));
  PlayRuntimeStatFeedback(data, true);
  PlayProtocolRootShakeByLevel(data.ShakeLevel);
}

// Last resort of the position lookups below; without a protocol view it yields the zero point.
Vec2 PlantV3HostPanel::ResultHudScreenPosition() const {
  return _protocolRootView ? _protocolRootView->GetResultHudScreenPosition() : Vec2(0);
}

// Puts the tag at the card the action concerned: the current card in Extreme, the newest player
// card after a Precision hit, the last open card after a Natural inspection. Other actions, and
// cards the view cannot locate, use the result position.
Vec2 PlantV3HostPanel::ResolveProtocolMultiplierHudScreenPosition(PlantV3ProtocolFeedbackAction action,
                                                                  const ProtocolResult* result) const {
  if (!result) return ResultHudScreenPosition();
  if (result->ProtocolType == ProtocolType::Extreme) {
    Vec2 point{0};
    if (_protocolRootView && _protocolRootView->TryGetExtremeCardScreenPosition(result->CurrentIndex, point)) {
      return point;
    }
    return ResultHudScreenPosition();
  }
  if (result->ProtocolType == ProtocolType::Precision) {
    return action == PlantV3ProtocolFeedbackAction::Hit ? ResolvePrecisionHitFeedbackScreenPosition(result)
                                                        : ResultHudScreenPosition();
  }
  if (result->ProtocolType == ProtocolType::Natural && action == PlantV3ProtocolFeedbackAction::Inspect) {
    return ResolveNaturalFeedbackScreenPosition(result);
  }
  return ResultHudScreenPosition();
}

Vec2 PlantV3HostPanel::ResolvePrecisionHitFeedbackScreenPosition(const ProtocolResult* result) const {
  // The newest card is the last one, so three cards give index 2. With no result or no cards the
  // index is -1, and a refusal by the view leads to the result position.
  const int index = result ? int(result->PlayerCards.size()) - 1 : -1;
  Vec2 point{0};
  if (_protocolRootView && _protocolRootView->TryGetPrecisionPlayerCardScreenPosition(index, point)) return point;
  return ResultHudScreenPosition();
}

Vec2 PlantV3HostPanel::ResolveNaturalFeedbackScreenPosition(const ProtocolResult* result) const {
  const ProtocolSide side = result ? result->LastPeekSide : ProtocolSide::None;
  const int index = ResolveNaturalFeedbackCardIndex(result, side);
  Vec2 point{0};
  // Without a peeked side there is no card to point at, so the index computed above is ignored.
  if (side != ProtocolSide::None && _protocolRootView &&
      _protocolRootView->TryGetNaturalCardScreenPosition(side, index, point)) {
    return point;
  }
  return ResultHudScreenPosition();
}

// Searches from the end for the latest open card: open, open, closed gives 1. If none is open, or
// there is no result, the answer is 0. Any side but Right reads the left cards.
int PlantV3HostPanel::ResolveNaturalFeedbackCardIndex(const ProtocolResult* result, ProtocolSide side) {
  if (!result) return 0;
  const std::vector<PlantV3Card>& cards = side == ProtocolSide::Right ? result->RightCards : result->LeftCards;
  for (int index = int(cards.size()) - 1; index >= 0; --index) {
    if (cards[size_t(index)].IsOpen()) return index;
  }
  return 0;
}

void PlantV3HostPanel::ShowProtocolMultiplierHud(const PlantV3ProtocolMultiplierHudData& data, Vec2 screenPos) {
  // A retained multiplier gets no tag and no sound; PlayRuntimeStatFeedback answers it with a
  // pulse of the total's text.
  if (!data.HasText() || data.Kind == PlantV3MultiplierChangeKind::Retained) return;
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_MultiplierTag_Increase_01, 1);
  const Vec2 at = screenPos + Vec2(0, ProtocolMultiplierHudOffsetY);
  // A real gain uses its own tag, sized by the value reached and not by the size of the step. Note
  // that this tag takes SubText before MainText, the reverse of the one below.
  if (data.HasMultiplierChange() && data.DeltaValue > 0) {
    const float scale = TextHudScaleUtility::ResolveCardGainMultiplierScale(data.AfterValue);
    return SendTextHud(TextHudData(TextHudType::CardGainMultiplier, data.SubText, data.MainText, at, scale));
  }
  // Covers losses and changes without a multiplier. The tone picks the style, and anything that is
  // not Bad appears as positive.
  const TextHudType type =
      data.Tone == PlantV3ProtocolFeedbackTone::Bad ? TextHudType::PlantGrowNeg : TextHudType::PlantGrowPos;
  SendTextHud(TextHudData(type, data.MainText, data.SubText, at, 1));
}

// ---- The count-up of the total multiplier ----

void PlantV3HostPanel::PlayRuntimeStatFeedback(const PlantV3ProtocolMultiplierHudData& data, bool showDeltaHud) {
  if (!data.HasText()) return;
  if (data.HasMultiplierChange())
    return PlayRuntimeMultiplierJump(data.BeforeValue, data.AfterValue, data, showDeltaHud);
  if (data.Kind == PlantV3MultiplierChangeKind::Retained) PlayRuntimeTextPulse(multiplierText);
}

void PlantV3HostPanel::PlayRuntimeMultiplierJump(float beforeValue, float afterValue,
                                                 const PlantV3ProtocolMultiplierHudData& data, bool showDeltaHud) {
  // The running count-up is killed before the version goes up, so at most one sequence drives the
  // text, and a late completion of the older one fails the version test in `finish`.
  _runtimeMultiplierSequence.Kill();
  const int version = ++_runtimeMultiplierAnimVersion;
  // Without its text nothing would ever end the count-up, and the refresh would leave the text alone for good.
  _isRuntimeMultiplierAnimating = bool(multiplierText);
  if (!multiplierText) return;
  // A count-up killed halfway leaves the text enlarged, so the new one starts from the stored
  // resting look.
  multiplierText->GetNode().SetLocalScale(_multiplierTextBaseScale);
  multiplierText->SetColor(_multiplierTextBaseColor);
  // The old value is written at once because the tween starts only after the lead interval, and
  // the text would otherwise show whatever stood there before.
  multiplierText->SetText(FormatRuntimeMultiplierText(beforeValue));
  if (showDeltaHud) {
    ShowRuntimeStatDeltaHud(multiplierText, PlantV3LabelHelper::FormatSignedMultiplierText(data.DeltaValue));
  }
  // The label is tested on each step, as it may be destroyed while the tween is running.
  const Callback<float> write = [this](float value) {
    if (multiplierText) multiplierText->SetText(FormatRuntimeMultiplierText(value));
  };
  const Callback<> finish = [this, version, afterValue] {
    if (version != _runtimeMultiplierAnimVersion) return;
    // The flag falls before the label is tested, so it is released even if the text has gone by
    // then.
    _isRuntimeMultiplierAnimating = false;
    if (!multiplierText) return;
    // Writes the exact target, so the final text does not depend on the last interpolated step.
    multiplierText->SetText(FormatRuntimeMultiplierText(afterValue));
    multiplierText->SetColor(_multiplierTextBaseColor);
    multiplierText->GetNode().SetLocalScale(_multiplierTextBaseScale);
  };
  const Ref<Node> textNode = multiplierText->GetNode();
  // After the lead interval the number and the punch start together. The two yoyo loops take the
  // scale up and back, so the text returns to its base size by itself.
  _runtimeMultiplierSequence =
      Tween::Sequence(this)
          .AppendInterval(RuntimeStatHudLeadSeconds)
          .Append(Tween::Value(this, beforeValue, afterValue, RuntimeStatJumpDurationSeconds, write)
                      .WithEase(Ease::OutCubic))
          .Join(TweenScale(textNode, _multiplierTextBaseScale * RuntimeStatPunchScale, RuntimeStatFlashDurationSeconds)
                    .WithEase(Ease::OutQuad)
                    .Loop(2, LoopStyle::Yoyo))
          .OnComplete({this, finish});
}

void PlantV3HostPanel::PlayRuntimeTextPulse(const Ref<Label>& text) {
  if (!text) return;
  // Unlike the count-up, the pulse reads the resting look from the label it is given, so it works
  // on any label. It does not raise the count-up's flag.
  const Vec3 scale = text->GetNode().LocalScale();
  const Color color = text->GetColor();
  const Callback<> restore = [text, scale, color] {
    if (!text) return;
    text->GetNode().SetLocalScale(scale);
    text->SetColor(color);
  };
  Tween::Sequence(this)
      .Append(TweenScale(text->GetNode(), scale * TextPulseScale, RuntimeStatFlashDurationSeconds)
                  .WithEase(Ease::OutQuad)
                  .Loop(2, LoopStyle::Yoyo))
      .OnComplete({this, restore});
}

void PlantV3HostPanel::ShowRuntimeStatDeltaHud(const Ref<Label>& targetText, const std::string& text) {
  if (!targetText || IsBlank(text)) return;
  // Raised from the text's upper edge rather than its middle: from there the tag would hide the very number that is
  // counting up while it pops.
  const Vec2 middle = GetTextScreenPosition(targetText);
  // Depends on the call just above, which has filled _worldCorners for this text. Corners 1 and 2
  // bound the upper edge, and half their sum is its middle.
  const Vec2 upperEdge = ScreenPositionOf(targetText, (_worldCorners[1] + _worldCorners[2]) * 0.5f);
  // Keeps the horizontal middle and the higher of the two heights. With a middle at 300 and an
  // edge at 320, the offset is added to 320.
  const Vec2 at = Vec2(middle.x, std::max(middle.y, upperEdge.y)) + Vec2(0, RuntimeStatDeltaHudOffsetY);
  SendTextHud(TextHudData(TextHudType::Default, text, at, 1));
}

// Also refreshes _worldCorners, which ShowRuntimeStatDeltaHud reads afterwards. A null text
// returns early and leaves the old corners in place.
Vec2 PlantV3HostPanel::GetTextScreenPosition(const Ref<Label>& text) {
  if (!text) return Vec2(0);
  const std::array<Vec3, 4> corners = text->GetNode().WorldCorners();
  std::ranges::copy(corners, _worldCorners.begin());
  // Corners 0 and 2 are diagonal opposites, so half their sum is the centre of the rectangle.
  return ScreenPositionOf(text, (_worldCorners[0] + _worldCorners[2]) * 0.5f);
}

// The conversion needs the camera of the root canvas that draws the text; if there is no canvas,
// an empty camera reference is passed on.
Vec2 PlantV3HostPanel::ScreenPositionOf(const Ref<Label>& text, Vec3 worldPoint) {
  const Ref<Canvas> canvas = Canvas::RootOf(text->GetNode());
  const Ref<Camera> camera = canvas ? canvas->GetCamera() : Ref<Camera>();
  return UIKit::World3DToScreenPos(worldPoint, camera);
}

std::string PlantV3HostPanel::FormatRuntimeMultiplierText(float value) {
  return PlantV3LabelHelper::FormatTotalMultiplierText(value);
}

// ---- Shakes ----

void PlantV3HostPanel::PlayProtocolRootShake(float duration, float scale) {
  if (!DeskBgShake) return;
  // The start position is refreshed ahead of each shake, so the shake is based on where the desk
  // stands now and not on an older place.
  DeskBgShake->RefreshStartPos();
  DeskBgShake->ShakeFor(duration, scale);
}

// A level without a scale resolves to 0 and leaves the desk untouched, including its stored start
// position.
void PlantV3HostPanel::PlayProtocolRootShakeByLevel(PlantV3FeedbackShakeLevel shakeLevel) {
  const float scale = ResolveProtocolShakeScale(shakeLevel);
  if (scale > 0) PlayProtocolRootShake(ProtocolRootShakeDurationSeconds, scale);
}

float PlantV3HostPanel::ResolveProtocolShakeScale(PlantV3FeedbackShakeLevel shakeLevel) {
  switch (shakeLevel) {
    case PlantV3FeedbackShakeLevel::Tiny:
      return 0.08f;
    case PlantV3FeedbackShakeLevel::Small:
      return 0.12f;
    case PlantV3FeedbackShakeLevel::Medium:
      return 0.18f;
    case PlantV3FeedbackShakeLevel::Large:
      return 0.28f;
    default:
      return 0;
  }
}

float PlantV3HostPanel::ResolveFinalResultShakeScale(const ProtocolResult* result) {
  if (!result) return 0;
  switch (result->ProtocolType) {
    case ProtocolType::Natural:
      return result->Won ? 0.16f : 0.18f;
    case ProtocolType::Precision:
      return result->Won ? 0.16f : 0.12f;
    case ProtocolType::Extreme:
      return result->Won ? 0.18f : 0.26f;
    default:
      return result->Won ? 0.16f : 0.24f;
  }
}

// ---- Flavour texts ----

void PlantV3HostPanel::ShowProtocolActionFeedbackHud(const PlantV3ProtocolFeedbackData& feedback, Vec2 screenPos,
                                                     float fallbackScale) {
  const CompletionSource<> signal;
  const float scale = feedback.Scale > 0 ? feedback.Scale : fallbackScale;
  CompleteProtocolHudAfterFallbackAsync(signal, ProtocolGuessHudFallbackWaitSeconds);
  SendFlavourText(feedback.ColoredText(), screenPos, scale, signal);
}

// Guarantees an end to the wait if the text never reports one. The source is taken by value so
// that it survives the delay. The text's own callback may have completed it already, so the code
// relies on a second Complete being harmless.
Task<> PlantV3HostPanel::CompleteProtocolHudAfterFallbackAsync(CompletionSource<> completion,
                                                               float fallbackWaitSeconds) {
  co_await Delay(fallbackWaitSeconds);
  completion.Complete();
}

// A finished round that is neither won nor lost gets no final text.
bool PlantV3HostPanel::ShouldShowProtocolResultHud(const ProtocolResult* result) {
  return result && result->Success && result->Finished && (result->Won || result->Lost);
}

// A guess that is neither won nor equal gets no text from this step; a finished loss is left to
// the final result.
bool PlantV3HostPanel::ShouldShowExtremeGuessFeedbackHud(const ProtocolResult* result) {
  return IsProtocol(result, ProtocolType::Extreme) && (result->Won || result->IsEqual);
}

// Applies while the round is open and at least one card has been peeked at; once it is finished,
// the prediction text takes over.
bool PlantV3HostPanel::ShouldShowNaturalInspectFeedbackHud(const ProtocolResult* result) {
  return IsProtocol(result, ProtocolType::Natural) && !result->Finished && result->PeekCount > 0;
}

bool PlantV3HostPanel::ShouldShowNaturalPredictionFeedbackHud(const ProtocolResult* result) {
  return IsProtocol(result, ProtocolType::Natural) && result->Finished;
}

// Has no test on Finished, so a hit that ends the round still gets its text.
bool PlantV3HostPanel::ShouldShowPrecisionHitFeedbackHud(const ProtocolResult* result) {
  return IsProtocol(result, ProtocolType::Precision);
}

bool PlantV3HostPanel::ShouldShowPrecisionStandFeedbackHud(const ProtocolResult* result) {
  return IsProtocol(result, ProtocolType::Precision) && result->Finished;
}

// Holds its caller until the text ends or the fallback time runs out, unlike the Natural and
// Precision texts. The result is a shared pointer by value, which keeps it alive while the
// coroutine is suspended.
Task<> PlantV3HostPanel::ShowExtremeGuessFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowExtremeGuessFeedbackHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback =
      PlantV3ProtocolFeedbackResolver::ResolveExtremeGuessHud(result, _host->RunData().get());
  if (!feedback.HasText()) co_return;
  const CompletionSource<> signal;
  const float scale = feedback.Scale > 0 ? feedback.Scale : ExtremeGuessFallbackScale;
  CompleteProtocolHudAfterFallbackAsync(signal, ProtocolGuessHudFallbackWaitSeconds);
  SendFlavourText(feedback.ColoredText(), ResultHudScreenPosition(), scale, signal);
  co_await signal.GetTask();
}

// Though it is a task, it contains no wait: awaiting it does not hold the caller for the length of
// the text. The next three behave the same way.
Task<> PlantV3HostPanel::ShowNaturalInspectFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowNaturalInspectFeedbackHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback = PlantV3ProtocolFeedbackResolver::ResolveNaturalInspectHud(result);
  if (feedback.HasText()) {
    ShowProtocolActionFeedbackHud(feedback, ResolveNaturalFeedbackScreenPosition(result.get()),
                                  ActionTextFallbackScale);
  }
}

Task<> PlantV3HostPanel::ShowNaturalPredictionFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowNaturalPredictionFeedbackHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback = PlantV3ProtocolFeedbackResolver::ResolveNaturalPredictionHud(result);
  if (feedback.HasText()) ShowProtocolActionFeedbackHud(feedback, ResultHudScreenPosition(), ActionTextFallbackScale);
}

Task<> PlantV3HostPanel::ShowPrecisionHitFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowPrecisionHitFeedbackHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback = PlantV3ProtocolFeedbackResolver::ResolvePrecisionHitHud(result);
  if (feedback.HasText()) {
    // Placed at the newest card, where the multiplier tag for a hit also takes its position.
    ShowProtocolActionFeedbackHud(feedback, ResolvePrecisionHitFeedbackScreenPosition(result.get()),
                                  ActionTextFallbackScale);
  }
}

Task<> PlantV3HostPanel::ShowPrecisionStandFeedbackHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowPrecisionStandFeedbackHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback = PlantV3ProtocolFeedbackResolver::ResolvePrecisionStandHud(result);
  if (feedback.HasText()) ShowProtocolActionFeedbackHud(feedback, ResultHudScreenPosition(), ActionTextFallbackScale);
}

// The closing text of a round, with shake and sound. Awaiting it holds the next step until the
// text has ended or its own fallback time has passed.
Task<> PlantV3HostPanel::ShowProtocolResultHudIfNeeded(std::shared_ptr<ProtocolResult> result) {
  if (!EnableProtocolFlavorTextHud || !ShouldShowProtocolResultHud(result.get())) co_return;
  const PlantV3ProtocolFeedbackData feedback =
      PlantV3ProtocolFeedbackResolver::ResolveFinalResultHud(result, _host->RunData().get());
  // Leaving here skips the shake and the sound too, so they do not play without a text.
  if (!feedback.HasText()) co_return;
  const Vec2 at = ResultHudScreenPosition();
  const float shake = ResolveFinalResultShakeScale(result.get());
  if (shake > 0) PlayProtocolRootShake(ProtocolRootShakeDurationSeconds, shake);
  const float fallback = result->Won ? FinalWonFallbackScale : FinalLostFallbackScale;
  // The resolver's scale has priority; otherwise a win is shown at 3 and a loss at 2.8.
  const float scale = feedback.Scale > 0 ? feedback.Scale : fallback;
  AudioManagerExpend::PlaySoundEffect(result->Won ? SeAudio::Gameplay_CommonWin : SeAudio::Gameplay_CommonFail, 1);
  const CompletionSource<> signal;
  SendFlavourText(feedback.ColoredText(), at, scale, signal);
  CompleteProtocolHudAfterFallbackAsync(signal, ProtocolResultHudFallbackWaitSeconds);
  // Resumes on whichever comes first, the text's completion callback or the fallback started
  // above.
  co_await signal.GetTask();
}

}  // namespace sprout
