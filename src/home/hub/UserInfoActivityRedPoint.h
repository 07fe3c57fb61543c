#pragma once

#include <string>

#include "engine/ui/controls/Button.h"
#include "game/startup/account/AccountGameData.h"

namespace sprout {

// The red point of one of the top bar's activity buttons: it shows until the button is first pressed.
class UserInfoActivityRedPoint : public Component {
 public:
  // Follows the shop's free gold rather than a press.
  static constexpr std::string_view ShopRedPointId = "Shop";

  void Refresh();
  bool ShouldShowRedPoint() const;
  void OnTargetButtonClick();
  std::string GetRedPointId() const;
  Ref<Node> GetRedPointObject() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string RedPointId;
  Ref<Node> RedPointImage;
  Ref<Button> TargetButton;
  int UnlockLevel = 1;
  // The button whose Clicked holds our handler.
  Ref<Button> _boundButton;

  FIELDS_DERIVED(UserInfoActivityRedPoint, Component, RedPointId, RedPointImage, TargetButton, UnlockLevel)
};

// A button that offers a one-off activity, shown until the activity is done.
class ActivityButtonItem : public Component {
 public:
  ActivityType ActivityId = ActivityType::CornSeedUnlock;

  void RefreshVisibility();

 protected:
  void OnEnable() override { RefreshVisibility(); }

  FIELDS_DERIVED(ActivityButtonItem, Component, ActivityId)
};

}  // namespace sprout
