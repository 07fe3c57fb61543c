#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipPresentation.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "engine/system/Random.h"

namespace sprout {

class BasilAnimBase;
class Image;
class Label;
class ObjectShake;
class QButton;
class TextNumber;

// The protocol pass bar of the run screen. Without pass time it offers the activate button (a rewarded ad, or free
// once a day); with time it offers the pass button and shows what is left of the time. After a pass it plays the
// pass: the total multiplier climbs segment by segment in a frame above the bar. It decides nothing about the rules.
class PlantV3ProtocolPassController : public Component {
 public:
  static constexpr std::string_view AdActivateText = "简易模式";
  static constexpr std::string_view DailyFreeActivateText = "免费激活";
  static constexpr std::string_view StatusRunningText = "正在培育中";
  static constexpr std::string_view StatusCompleteText = "培育完成";
  static constexpr float AutoSkipHudInsetX = 96;
  static constexpr float AutoSkipHudInsetY = 48;

  // Settings, which the layout may change.
  float multiplierNumberDuration = 0.45f;
  float autoSkipBaseDurationCap = 2;
  float autoSkipDurationCapPerProtocolLevel = 0.15f;
  float autoSkipNumberDurationRatio = 0.7f;
  float continuousShakeInterval = 0.18f;
  float smallShakeDuration = 0.1f;
  float smallShakeScale = 0.3f;
  float mediumSmallShakeDuration = 0.12f;
  float mediumSmallShakeScale = 0.45f;
  float mediumShakeDuration = 0.16f;
  float mediumShakeScale = 0.65f;
  float mediumLargeShakeDuration = 0.2f;
  float mediumLargeShakeScale = 0.9f;
  float finalShakeDuration = 0.25f;
  float finalShakeScaleMin = 0.75f;
  float finalShakeScaleMax = 1.25f;
  float autoSkipSuccessRollThreshold = 0.55f;
  float resultHudDelay = 0.45f;

  Signal<> OnAdClicked;
  Signal<> OnPassClicked;
  Signal<> OnGoOnClicked;
  Signal<> OnActiveTimeExpired;
  // Duration and scale. With a listener, the listener shakes instead of the bar.
  Signal<float, float> OnAutoSkipShakeRequested;
  Signal<PlantV3ProtocolPassSegment> OnAutoSkipSegmentApplied;

  // The getters give the pass time's remaining and total seconds; a missing one counts as 0.
  void Init(std::function<float()> remainingSecondsGetter, std::function<float()> totalSecondsGetter);
  void Refresh(bool visible, bool hasActiveTime, bool interactable, bool isDailyFreeAvailable = false);
  void Hide();
  void SetInteractable(bool interactable);
  void SetTimeProgressFull();
  // Plays a pass. `onRootRewardShown` hears the root bonus points when there are some.
  Task<> ShowAutoSkipMultiplierAsync(std::optional<PlantV3ProtocolAutoSkipPresentation> presentation,
                                     Callback<int> onRootRewardShown);
  // Shows a multiplier without segments.
  Task<> ShowMultiplierAsync(float multiplier);
  void SetStatusText(std::string_view text);
  void HideGoOnButton();

  // The share of the pass time that is left: 0 without time, or when the total is 0.
  float ResolveTimeFill(bool hasActiveTime) const;
  // The total time of a pass's presentation at that protocol level.
  float ResolveTotalDuration(int protocolLevel) const;
  static std::string FormatMultiplierDisplay(float value);

 protected:
  void OnDestroy() override;

 private:
  void Prepare();
  void BindButtons();
  void ApplyActivateButtonStyle(bool isDailyFreeAvailable);
  void RefreshTimeFill(bool hasActiveTime);
  void StartUpdater();
  void StopUpdater();
  void UpdateProgress();
  void ShowFrame();
  Task<> PlayFrameEntranceAsync();
  Task<> RunContinuousShakeAsync(int version, float totalSeconds);
  void ShakeByGrade(PlantV3ProtocolPassShakeGrade grade);
  void RequestShake(float duration, float scale);
  void ShowSegmentHud(const PlantV3ProtocolPassSegment& segment);
  void ShowRootRewardHud(int points);
  Vec2 RandomFrameScreenPoint();
  void SetButtonShown(const Ref<QButton>& button, bool shown);

  Ref<QButton> adButton;
  Ref<QButton> passButton;
  Ref<QButton> GoOnButton;
  Ref<Node> multiplierBackground;
  Ref<TextNumber> multiplierNumber;
  Ref<BasilAnimBase> multiplierBackgroundAnim;
  Ref<Image> timeFillImage;

  bool _buttonsBound = false;
  bool _updaterRegistered = false;
  bool _lastHasActiveTime = false;
  Ref<Node> _adIcon;
  bool _adIconLookedUp = false;
  Ref<Label> _activateText;
  Vec2 _activateTextPosition{0};
  bool _activateTextPositionTaken = false;
  Ref<Label> _statusText;
  bool _statusTextLookedUp = false;
  Ref<Image> _filedImage;
  Ref<ObjectShake> _frameShake;
  std::function<float()> _remainingSecondsGetter;
  std::function<float()> _totalSecondsGetter;
  int _shakeVersion = 0;
  // Where the floating texts appear, which is only for show.
  RandomStream _random = Random::Fork();

  FIELDS_DERIVED(PlantV3ProtocolPassController, Component, (adButton, Required), (passButton, Required), GoOnButton,
                 (multiplierBackground, Required), (multiplierNumber, Required), multiplierBackgroundAnim,
                 (timeFillImage, Required), multiplierNumberDuration, autoSkipBaseDurationCap,
                 autoSkipDurationCapPerProtocolLevel, autoSkipNumberDurationRatio, continuousShakeInterval,
                 smallShakeDuration, smallShakeScale, mediumSmallShakeDuration, mediumSmallShakeScale,
                 mediumShakeDuration, mediumShakeScale, mediumLargeShakeDuration, mediumLargeShakeScale,
                 finalShakeDuration, finalShakeScaleMin, finalShakeScaleMax, autoSkipSuccessRollThreshold,
                 resultHudDelay)
};

}  // namespace sprout
