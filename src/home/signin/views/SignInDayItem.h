#pragma once

#include <functional>
#include <optional>

#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "home/signin/SignInManager.h"

namespace sprout {

// One day of the sign-in calendar: its reward, or the mark of a signed day, or the button that signs a missed day
// after a video.
class SignInDayItem : public Component {
 public:
  static constexpr std::string_view UnlockSeedRewardName = "unlockSeed";
  static constexpr std::string_view SeedIconPathPrefix = "AutoSource/UI/Seed/";
  static constexpr std::string_view UnlockSeedDisplayText = "解锁";

  using ClickHandler = std::function<void(SignInDayItem&)>;

  int DayIndex() const { return _dayIndex; }
  const std::optional<SignInDayState>& State() const { return _state; }
  void SetClickHandler(ClickHandler handler) { _onClick = std::move(handler); }
  void SetDayIndex(int day);
  void SetData(const SignInDayState& state);
  void Refresh();
  // As a tap does; only for a day that is not locked.
  void NotifyClick();
  // Asked for after a sign-in; the signed mark comes with the refresh that follows, so it moves nothing.
  void PlaySignAnimation();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void RefreshBaseContent();
  void RefreshRewardContent();
  void RefreshStateRoots();

  Ref<Node> rewardRoot;
  Ref<Image> rewardIcon;
  Ref<Node> signedRoot;
  Ref<Node> adRoot;
  Ref<Label> rewardNumberText;
  Ref<Label> daysText;
  Ref<Button> adButton;
  Ref<Label> adText;
  Ref<Button> cellButton;
  // Shown for a day that has not come yet.
  Ref<Node> lockedRoot;

  int _dayIndex = 0;
  std::optional<SignInDayState> _state;
  ClickHandler _onClick;

  FIELDS_DERIVED(SignInDayItem, Component, rewardRoot, rewardIcon, signedRoot, adRoot, rewardNumberText, daysText,
                 adButton, adText, cellButton, lockedRoot)
};

}  // namespace sprout
