/*
 * Drives the pass bar and the frame above it in two modes. Refresh sets the idle bar: it picks the
 * activate or the pass button and, while time is left, registers UpdateProgress, which redraws the
 * fill from Init's two getters and announces the expiry. The Show coroutines call ShowFrame, which
 * hides the buttons, stops that updater and opens the frame; a later Refresh returns to idle mode.
 * Prepare looks up nodes lazily and is repeated by most entry points, so it must stay cheap and
 * repeatable. Clicks leave as signals, and _shakeVersion ends a running shake loop.
 */
#include "cultivation/protocols/PlantV3ProtocolPassController.h"

#include <algorithm>

#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "engine/flow/Waits.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "framework/loop/GameUpdateMgr.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "ui/motion/ObjectShake.h"
#include "ui/panels/floating/TextHudData.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

namespace {

// These names must match the layout's nodes letter for letter. Without a match the fill falls back
// to timeFillImage, the status text to another label of the frame, and the activate button goes
// without its icon switch.
constexpr std::string_view FiledImageName = "Filed";
constexpr std::string_view StatusTextName = "Tip";
constexpr std::string_view AdIconName = "AD";
constexpr float HudTiltLimit = 15;

// A random value between two bounds, whichever is the lower.
float Between(RandomStream& random, float a, float b) {
  return random.Range(std::min(a, b), std::max(a, b));
}

}  // namespace

// Either getter may be empty. The bar starts with a closed frame and an empty fill, and nothing is
// updated until Refresh reports active time.
void PlantV3ProtocolPassController::Init(std::function<float()> remainingSecondsGetter,
                                         std::function<float()> totalSecondsGetter) {
  _remainingSecondsGetter = std::move(remainingSecondsGetter);
  _totalSecondsGetter = std::move(totalSecondsGetter);
  Prepare();
  if (multiplierBackground) multiplierBackground->SetActive(false);
  RefreshTimeFill(false);
}

void PlantV3ProtocolPassController::Prepare() {
  // Looked up again on each call until it is found. Until then the fill methods draw on
  // timeFillImage.
  if (!_filedImage) {
    if (const Ref<Node> filed = GetNode().FindDescendant(FiledImageName)) _filedImage = filed->GetComponent<Image>();
  }
  if (multiplierBackground && !_frameShake) _frameShake = multiplierBackground->GetOrAddComponent<ObjectShake>();
  // Searched once, as soon as there is a background. The number's own label is passed over as a
  // fallback, since status texts would overwrite the multiplier there.
  if (!_statusTextLookedUp && multiplierBackground) {
    _statusTextLookedUp = true;
    const Node* numberNode = multiplierNumber ? &multiplierNumber->GetNode() : nullptr;
    for (const Ref<Label>& label : multiplierBackground->GetComponentsInChildren<Label>(Search::IncludeInactive)) {
      if (label->GetNode().Name() == StatusTextName) {
        _statusText = label;
        break;
      }
      // Keeps the first usable label but goes on searching, because a later label with the exact
      // name still replaces it.
      if (!_statusText && &label->GetNode() != numberNode) _statusText = label;
    }
  }
  BindButtons();
}

// Runs once, so repeated Prepare calls don't make one click count twice. The buttons have to be
// assigned before the first Prepare: one that is null then is skipped and not tried again.
void PlantV3ProtocolPassController::BindButtons() {
  if (_buttonsBound) return;
  _buttonsBound = true;
  // The signal is passed as a member pointer, so that one lambda can wire each button to its own
  // signal.
  const auto bind = [this](const Ref<QButton>& button, Signal<> PlantV3ProtocolPassController::* event) {
    if (!button) return;
    UIManagerExtend::AddListener(button->Clicked, *this, {this, [this, event] { (this->*event).Emit(); }},
                                 SeAudio::Gameplay_MechBtn_02);
  };
  bind(adButton, &PlantV3ProtocolPassController::OnAdClicked);
  bind(passButton, &PlantV3ProtocolPassController::OnPassClicked);
  bind(GoOnButton, &PlantV3ProtocolPassController::OnGoOnClicked);
}

void PlantV3ProtocolPassController::OnDestroy() {
  StopUpdater();
  if (_buttonsBound) {
    for (const Ref<QButton>& button : {adButton, passButton, GoOnButton}) {
      if (button) UIManagerExtend::RemoveListeners(button->Clicked, *this);
    }
    _buttonsBound = false;
  }
  // Makes the version held by a running shake loop stale, so that the loop ends at its next check.
  ++_shakeVersion;
}

void PlantV3ProtocolPassController::Refresh(bool visible, bool hasActiveTime, bool interactable,
                                            bool isDailyFreeAvailable) {
  Prepare();
  GetNode().SetActive(visible);
  // The fill is emptied and the updater stopped, so a hidden bar no longer announces an expiry.
  if (!visible) {
    if (multiplierBackground) multiplierBackground->SetActive(false);
    RefreshTimeFill(false);
    StopUpdater();
    return;
  }
  SetButtonShown(adButton, !hasActiveTime);
  // Styled only when it is shown. With active time the button is hidden and keeps its last style.
  if (!hasActiveTime) ApplyActivateButtonStyle(isDailyFreeAvailable);
  SetButtonShown(passButton, hasActiveTime);
  SetButtonShown(GoOnButton, false);
  if (adButton) adButton->SetInteractable(interactable);
  if (passButton) passButton->SetInteractable(interactable);
  if (multiplierBackground) multiplierBackground->SetActive(false);
  // Set before the updater starts, because UpdateProgress announces an expiry only if this flag
  // says there was time.
  _lastHasActiveTime = hasActiveTime;
  RefreshTimeFill(hasActiveTime);
  if (hasActiveTime) {
    StartUpdater();
  } else {
    StopUpdater();
  }
}

void PlantV3ProtocolPassController::Hide() {
  Prepare();
  GetNode().SetActive(false);
  if (multiplierBackground) multiplierBackground->SetActive(false);
  RefreshTimeFill(false);
  StopUpdater();
}

void PlantV3ProtocolPassController::SetInteractable(bool interactable) {
  Prepare();
  for (const Ref<QButton>& button : {adButton, passButton, GoOnButton}) {
    if (button) button->SetInteractable(interactable);
  }
}

// Lasts only until the next RefreshTimeFill, so a registered updater soon replaces it with the
// real share.
void PlantV3ProtocolPassController::SetTimeProgressFull() {
  if (const Ref<Image>& fill = _filedImage ? _filedImage : timeFillImage) fill->SetFillAmount(1);
}

void PlantV3ProtocolPassController::SetStatusText(std::string_view text) {
  if (_statusText) _statusText->SetText(text);
}

void PlantV3ProtocolPassController::HideGoOnButton() {
  if (!GoOnButton) return;
  GoOnButton->SetInteractable(false);
  GoOnButton->GetNode().SetActive(false);
}

// Accepts a null button, since GoOnButton is optional in the layout.
void PlantV3ProtocolPassController::SetButtonShown(const Ref<QButton>& button, bool shown) {
  if (button) button->GetNode().SetActive(shown);
}

void PlantV3ProtocolPassController::ApplyActivateButtonStyle(bool isDailyFreeAvailable) {
  if (!adButton) return;
  if (!_adIconLookedUp) {
    _adIconLookedUp = true;
    _adIcon = adButton->GetNode().FindDescendant(AdIconName);
    _activateText = adButton->GetNode().GetComponentInChildren<Label>(Search::IncludeInactive);
  }
  // The free activation shows no ad, so the icon goes and the text moves to x 0. The ad style
  // brings both back.
  if (_adIcon) _adIcon->SetActive(!isDailyFreeAvailable);
  if (!_activateText) return;
  _activateText->SetText(isDailyFreeAvailable ? DailyFreeActivateText : AdActivateText);
  Node& textNode = _activateText->GetNode();
  // The layout's position is taken once, before the first move. Taken later, it could be the
  // shifted one, and the ad style would lose its place: with a layout x of 24, free gives 0 and ad
  // gives 24 again.
  if (!_activateTextPositionTaken) {
    _activateTextPositionTaken = true;
    _activateTextPosition = textNode.AnchoredPosition();
  }
  textNode.SetAnchoredPosition({isDailyFreeAvailable ? 0 : _activateTextPosition.x, _activateTextPosition.y});
}

// With 45 of 180 seconds left the fill is 0.25. Negative seconds count as 0, and more remaining
// than total gives 1. The total is tested before the division.
float PlantV3ProtocolPassController::ResolveTimeFill(bool hasActiveTime) const {
  const float total = _totalSecondsGetter ? std::max(0.0f, _totalSecondsGetter()) : 0;
  const float remaining = hasActiveTime && _remainingSecondsGetter ? std::max(0.0f, _remainingSecondsGetter()) : 0;
  return total > 0 ? Clamp01(remaining / total) : 0;
}

void PlantV3ProtocolPassController::RefreshTimeFill(bool hasActiveTime) {
  if (const Ref<Image>& fill = _filedImage ? _filedImage : timeFillImage)
    fill->SetFillAmount(ResolveTimeFill(hasActiveTime));
}

// The flag pairs each AddUpdater with one RemoveUpdater, so Refresh may call this repeatedly.
void PlantV3ProtocolPassController::StartUpdater() {
  if (_updaterRegistered) return;
  _updaterRegistered = true;
  GameUpdateMgr::Instance()->AddUpdater({this, &PlantV3ProtocolPassController::UpdateProgress});
}

void PlantV3ProtocolPassController::StopUpdater() {
  if (!_updaterRegistered) return;
  _updaterRegistered = false;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &PlantV3ProtocolPassController::UpdateProgress});
}

void PlantV3ProtocolPassController::UpdateProgress() {
  const bool active = _remainingSecondsGetter && _remainingSecondsGetter() > 0;
  RefreshTimeFill(active);
  // The flag is cleared and the updater removed before the signal goes out. The expiry is thus
  // announced once, and a listener that calls Refresh with new time can start the updater again
  // without having it stopped here afterwards.
  if (_lastHasActiveTime && !active) {
    _lastHasActiveTime = false;
    StopUpdater();
    OnActiveTimeExpired.Emit();
  }
}

// The sum is the duration itself, despite the Cap in the settings' names. By default level 4 gives
// 2 + 0.15 * 4 = 2.6 seconds; a negative level counts as 0.
float PlantV3ProtocolPassController::ResolveTotalDuration(int protocolLevel) const {
  return autoSkipBaseDurationCap + autoSkipDurationCapPerProtocolLevel * float(std::max(0, protocolLevel));
}

std::string PlantV3ProtocolPassController::FormatMultiplierDisplay(float value) {
  return "当前倍率 " + PlantV3LabelHelper::FormatTotalMultiplierText(value);
}

void PlantV3ProtocolPassController::ShowFrame() {
  Prepare();
  GetNode().SetActive(true);
  SetButtonShown(adButton, false);
  SetButtonShown(passButton, false);
  HideGoOnButton();
  // The fill stands still during the presentation and no expiry is announced, until Refresh starts
  // the updater again.
  StopUpdater();
  if (multiplierBackground) multiplierBackground->SetActive(true);
}

Task<> PlantV3ProtocolPassController::PlayFrameEntranceAsync() {
  // Without an animation on an active node there is nothing to wait for, and the caller goes
  // straight on.
  if (!multiplierBackgroundAnim || !multiplierBackgroundAnim->GetNode().IsActiveInHierarchy()) co_return;
  co_await WhenCalled([anim = multiplierBackgroundAnim](Callback<> done) { anim->StartAnim(std::move(done)); });
}

// The presentation is taken by value, so its segments live in the coroutine across the waits.
// After each wait IsDestroyed is tested before the frame is touched again.
Task<> PlantV3ProtocolPassController::ShowAutoSkipMultiplierAsync(
    std::optional<PlantV3ProtocolAutoSkipPresentation> presentation, Callback<int> onRootRewardShown) {
  // Nothing to step through: the final total is shown directly, or 0 without a presentation. This
  // path neither plays the result sound nor calls onRootRewardShown.
  if (!presentation || presentation->Segments.empty()) {
    co_await ShowMultiplierAsync(presentation ? presentation->FinalTotalMultiplier : 0);
    co_return;
  }
  ShowFrame();
  co_await PlayFrameEntranceAsync();
  if (IsDestroyed()) co_return;

  SetStatusText(StatusRunningText);
  multiplierNumber->CustomTextHandler = &PlantV3ProtocolPassController::FormatMultiplierDisplay;
  multiplierNumber->TextAfterHandler = nullptr;
  multiplierNumber->ToNumber(presentation->StartTotalMultiplier, 0);

  // A new version also ends the shake loop of an earlier pass.
  const int version = ++_shakeVersion;
  const float total = ResolveTotalDuration(presentation->ProtocolLevel);
  const int count = int(presentation->Segments.size());
  const float segmentSeconds = total / float(count < 2 ? 1 : count);
  // Counting takes only a part of each segment, so the number rests before the next one. With 2.6
  // seconds and 4 segments, each lasts 0.65 and counts for 0.455. The clamp keeps counting from
  // outlasting its segment.
  const float countSeconds = segmentSeconds * Clamp01(autoSkipNumberDurationRatio);
  // Not awaited, so that the small shakes run alongside the segments.
  RunContinuousShakeAsync(version, total);

  for (const PlantV3ProtocolPassSegment& segment : presentation->Segments) {
    ShowSegmentHud(segment);
    V3CardAnimHelper::PlayBeanBatchArriveAudio();
    ShakeByGrade(segment.ShakeGrade);
    OnAutoSkipSegmentApplied.Emit(segment);
    multiplierNumber->ToNumber(segment.AfterMultiplier, countSeconds);
    co_await Delay(segmentSeconds);
    if (IsDestroyed()) co_return;
  }

  // Ends the small shakes before the final one is requested.
  ++_shakeVersion;
  // The final total is set outright, so the display ends on it even if the last segment's value
  // differs.
  multiplierNumber->ToNumber(presentation->FinalTotalMultiplier, 0);
  SetStatusText(StatusCompleteText);
  const float roll = Clamp01(presentation->Roll01);
  // The roll sets the strength: by default 0.5 gives 0.75 + 0.5 * 0.5 = 1. That same roll is below
  // the 0.55 threshold and gets the fail sound.
  RequestShake(finalShakeDuration, finalShakeScaleMin + roll * (finalShakeScaleMax - finalShakeScaleMin));
  if (presentation->RootRewardPoints >= 1) {
    ShowRootRewardHud(presentation->RootRewardPoints);
    onRootRewardShown(presentation->RootRewardPoints);
  }
  AudioManagerExpend::PlaySoundEffect(roll >= autoSkipSuccessRollThreshold ? SeAudio::Gameplay_CommonWin
                                                                           : SeAudio::Gameplay_CommonFail);
  co_await Delay(finalShakeDuration + resultHudDelay);
  if (IsDestroyed()) co_return;
  HideGoOnButton();
}

Task<> PlantV3ProtocolPassController::ShowMultiplierAsync(float multiplier) {
  ShowFrame();
  co_await PlayFrameEntranceAsync();
  if (IsDestroyed()) co_return;
  SetStatusText(StatusCompleteText);
  multiplierNumber->CustomTextHandler = &PlantV3ProtocolPassController::FormatMultiplierDisplay;
  multiplierNumber->TextAfterHandler = nullptr;
  multiplierNumber->ToNumber(multiplier, multiplierNumberDuration);
  co_await Delay(multiplierNumberDuration);
  if (IsDestroyed()) co_return;
  HideGoOnButton();
}

// Adds up the planned intervals, not measured time. By default 2.6 seconds at 0.18 make 15 shakes,
// unless the version changes first.
Task<> PlantV3ProtocolPassController::RunContinuousShakeAsync(int version, float totalSeconds) {
  float shaken = 0;
  while (shaken < totalSeconds && version == _shakeVersion && !IsDestroyed()) {
    RequestShake(smallShakeDuration, smallShakeScale);
    co_await Delay(continuousShakeInterval);
    shaken += continuousShakeInterval;
  }
}

void PlantV3ProtocolPassController::ShakeByGrade(PlantV3ProtocolPassShakeGrade grade) {
  switch (grade) {
    case PlantV3ProtocolPassShakeGrade::Continuous:
    case PlantV3ProtocolPassShakeGrade::Small:
      RequestShake(smallShakeDuration, smallShakeScale);
      break;
    case PlantV3ProtocolPassShakeGrade::MediumSmall:
      RequestShake(mediumSmallShakeDuration, mediumSmallShakeScale);
      break;
    case PlantV3ProtocolPassShakeGrade::Medium:
      RequestShake(mediumShakeDuration, mediumShakeScale);
      break;
    case PlantV3ProtocolPassShakeGrade::MediumLarge:
      RequestShake(mediumLargeShakeDuration, mediumLargeShakeScale);
      break;
  }
}

void PlantV3ProtocolPassController::RequestShake(float duration, float scale) {
  // The listener takes over completely; shaking the frame as well would double the effect.
  if (OnAutoSkipShakeRequested.HasListeners()) {
    OnAutoSkipShakeRequested.Emit(duration, scale);
    return;
  }
  Prepare();
  if (!_frameShake) return;
  _frameShake->RefreshStartPos();
  _frameShake->ShakeFor(duration, scale);
}

Vec2 PlantV3ProtocolPassController::RandomFrameScreenPoint() {
  if (!multiplierBackground) return LocalToScreen(GetNode());
  const Rect rect = multiplierBackground->LocalRect();
  // The inset keeps texts off the edges. On a narrow frame the bounds cross, which Between sorts
  // out: from -50 to 50 with inset 96 they are 46 and -46, and x falls between -46 and 46.
  const float x = Between(_random, rect.Min.x + AutoSkipHudInsetX, rect.Max.x - AutoSkipHudInsetX);
  const float y = Between(_random, rect.Min.y + AutoSkipHudInsetY, rect.Max.y - AutoSkipHudInsetY);
  return LocalToScreen(*multiplierBackground, Vec3(x, y, 0));
}

void PlantV3ProtocolPassController::ShowSegmentHud(const PlantV3ProtocolPassSegment& segment) {
  const float delta = segment.DeltaMultiplier;
  const std::string amount = PlantV3LabelHelper::FormatMultiplierValue(delta) + "x";
  // A delta of 0 counts as a gain. Only gains are scaled by the multiplier reached; a loss keeps
  // scale 1.
  TextHudData hud =
      delta >= 0 ? TextHudData(TextHudType::CardGainMultiplier, PlantV3LabelHelper::ColorMultiplierText("+" + amount),
                               "倍率", RandomFrameScreenPoint(),
                               TextHudScaleUtility::ResolveCardGainMultiplierScale(segment.AfterMultiplier), false,
                               HudTiltLimit)
                 : TextHudData(TextHudType::PlantGrowNeg, "倍率调整", PlantV3LabelHelper::ColorMultiplierText(amount),
                               RandomFrameScreenPoint(), 1, false, HudTiltLimit);
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud, std::move(hud));
}

void PlantV3ProtocolPassController::ShowRootRewardHud(int points) {
  EventManager::Instance()->SendEvent(GameEventCode::ShowTextHud,
                                      TextHudData(TextHudType::CardGainBaseScore, "+" + std::to_string(points), "底分",
                                                  RandomFrameScreenPoint(), 1, false, HudTiltLimit));
}

}  // namespace sprout
