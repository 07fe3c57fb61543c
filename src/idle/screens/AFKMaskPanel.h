#pragma once

#include <memory>

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "idle/screens/AFKAnimSwitchController.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "ui/view/SW_AbstractModule.h"
#include "ui/widgets/buttons/QButton.h"

namespace sprout {

class AFKCursorDriver;

// The overlay over every screen while the robot plays. It takes the player's touches (a touch on its empty area hands
// the game back), owns the cursor that the robot moves onto what it is about to press, and shows a small window of the
// time left that expands into a large one with the round's income and an ad button for more time.
class AFKMaskPanel : public SW_AbstractModule {
 public:
  using WindowState = AFKAnimSwitchController::WindowState;

  AFKMaskPanel();
  ~AFKMaskPanel() override;

  // The open overlay, or null.
  static Ref<AFKMaskPanel> Instance();

  // True when the cursor reached the target.
  Task<bool> MoveCursorToAsync(Ref<Node> target, CancellationToken cancellationToken);
  void ShowLargeWindow();
  void ShowSmallWindow(bool playAnimation);
  void ResetCursorPosition();
  void InvalidateRefreshCache() { _lastRemainingSeconds = -1; }
  void RefreshView();

  void OnMaskClick();
  void OnSmallWindowClick();
  void OnPanelBackgroundClick();
  void OnAdAddTimeClick();

  // The window's state, as the switch controller has it in effect.
  WindowState CurrentWindowState() const;
  const AFKDailyGrantRecord& DailyGrant() const { return _dailyGrant; }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnDestroyView() override;

 private:
  void EnsureDailyGrantState() { _dailyGrant.EnsureDailyGrantState(); }
  void HandleEmptyAreaClick();
  void RefreshIncomeText();
  void RefreshAdButtonView();
  void RefreshEndSummaryAutoExpand();
  static void OnAdAnswered(const AFKDailyGrantRecord::AdOffer& offer, bool success);
  void ShowGrantedTime(bool hadSession);
  static void ResumeOrStartAfkControl();

  Ref<Button> _bgButton;
  Ref<Image> _cursor;
  Ref<Node> _cursorRect;
  Ref<AFKAnimSwitchController> _switchController;
  Ref<Button> _smallWindowButton;
  Ref<Button> _contentBgButton;
  Ref<QButton> _adButton;
  Ref<Label> _smallTimeText;
  Ref<Label> _largeTimeText;
  Ref<Label> _goldText;
  Ref<Label> _rpText;
  Ref<Image> _smallProgressImage;
  Ref<Image> _largeProgressImage;

  std::shared_ptr<AFKCursorDriver> _cursorDriver;
  Vec2 _cursorDefaultAnchoredPosition{0};
  int _lastRemainingSeconds = -1;
  // What the panel last asked for; the controller's effective state counts whenever it is set up.
  WindowState _windowState = WindowState::Small;
  bool _hasAutoExpandedEndSummary = false;
  AFKDailyGrantRecord _dailyGrant;

  FIELDS_DERIVED(AFKMaskPanel, SW_AbstractModule, (_bgButton, Required), (_cursor, Required), (_cursorRect, Required),
                 (_switchController, Required), (_smallWindowButton, Required), (_contentBgButton, Required),
                 (_adButton, Required), (_smallTimeText, Required), (_largeTimeText, Required), (_goldText, Required),
                 (_rpText, Required), (_smallProgressImage, Required), (_largeProgressImage, Required))
};

}  // namespace sprout
