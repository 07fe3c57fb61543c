/*
 * Drives a share button that pays gold, in both of its orders: reward first and then share, or
 * share first and pay on success. The fixture builds a small screen from markup, gives the button
 * a second button to lock, and routes the share, the consumed notice and the gold event into one
 * recorder. The tests emit clicks or report a share outcome, let the clock run, and compare the
 * recorder with the state of the two buttons.
 */
#include "home/panels/ShareRewardButton.h"
#include "support/Content.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

struct Recorder : Object {
  std::vector<int> Paid;
  int Shares = 0;
  int Consumed = 0;
};

// A result screen's share button with its close button to lock.
class ShareRewardButtonTest : public PanelTest {
 protected:
  ShareRewardButtonTest() {
    _screen = BuildNodes(R"(
      <Node name="Screen" size="1080,1920">
        <Use template="parts/BigButton" name="Share" text="分享"><ShareRewardButton/></Use>
        <Use template="parts/BigButton" name="Close" at="0,-400" text="关闭"/>
      </Node>)");
    _button = _screen->FindDescendant("Share")->GetComponent<ShareRewardButton>();
    _close = _screen->FindDescendant("Close")->GetComponent<Button>();
    _button->EnsureUserInfoPanelOpened = false;
    _button->SetLockButtons({Ref<Control>(*_close)});
    _button->SetShareAction({_log.get(), [this] { ++_log->Shares; }});
    _button->SetShareConsumedAction({_log.get(), [this] { ++_log->Consumed; }});
    Bus().BindEvent(GameEventCode::AddGoldByAnim,
                    {_log.get(), [this](const EventArg& arg) { _log->Paid.push_back(arg.GetNumber<int>(0)); }});
  }

  void Tap() { _button->ShareBtn->Clicked.Emit(); }
  bool ButtonShown() const { return _button->ShareBtn->GetNode().IsActiveInHierarchy(); }

  Ref<Node> _screen;
  Ref<ShareRewardButton> _button;
  Ref<Button> _close;
  std::shared_ptr<Recorder> _log = std::make_shared<Recorder>();
};

TEST_F(ShareRewardButtonTest, RewardFirstPaysAtOnceLocksTheCloseForASecondAndThenShares) {
  _button->SetRewardBeforeShare(true);
  _button->ResetState();
  Tap();
  // The second tap must add nothing: one payment of 100 and one consumed notice stand for both
  // taps.
  Tap();
  EXPECT_THAT(_log->Paid, testing::ElementsAre(100));
  EXPECT_EQ(_log->Consumed, 1);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(_close->IsInteractable());
  EXPECT_EQ(_log->Shares, 0);
  // At 0.9 seconds the lock still holds and at 1.1 it is over, so its end lies between the two.
  // The share waits for that end.
  RunSeconds(0.9);
  EXPECT_FALSE(_close->IsInteractable());
  RunSeconds(0.2);
  // The button hid its own node, and still its timer ended the lock.
  EXPECT_TRUE(_close->IsInteractable());
  EXPECT_EQ(_log->Shares, 1);

  // A screen opened again may pay again.
  _button->ResetState();
  EXPECT_TRUE(ButtonShown());
  Tap();
  EXPECT_THAT(_log->Paid, testing::ElementsAre(100, 100));
}

TEST_F(ShareRewardButtonTest, ShareFirstWaitsForTheOutcomeAndPaysOnce) {
  _button->ResetState();
  Tap();
  EXPECT_EQ(_log->Shares, 1);
  EXPECT_TRUE(_button->IsWaitingShareResult());
  EXPECT_FALSE(_button->ShareBtn->IsInteractable());
  // A cancelled share gives the button back unpaid, so the next tap shares again: two shares for
  // one payment in the end.
  _button->NotifyShareCanceled();
  EXPECT_TRUE(_button->ShareBtn->IsInteractable());
  EXPECT_TRUE(_log->Paid.empty());

  Tap();
  _button->NotifyShareSuccess();
  _button->NotifyShareSuccess();
  EXPECT_THAT(_log->Paid, testing::ElementsAre(100));
  EXPECT_EQ(_log->Shares, 2);
  EXPECT_FALSE(ButtonShown());
  EXPECT_FALSE(_close->IsInteractable());
}

TEST_F(ShareRewardButtonTest, DestroyingTheScreenDuringTheLockLeavesItsButtonsEnabled) {
  // This button stands outside the screen, so its state can still be read once the screen is gone.
  const Ref<Node> outside = BuildNodes(R"(<Use template="parts/BigButton" name="Elsewhere" text="别处"/>)");
  const Ref<Button> elsewhere = outside->GetComponent<Button>();
  _button->SetLockButtons({Ref<Control>(*elsewhere)});
  _button->SetRewardBeforeShare(true);
  _button->ResetState();
  Tap();
  EXPECT_FALSE(elsewhere->IsInteractable());
  _screen->Destroy();
  RunFrames(2);
  EXPECT_TRUE(elsewhere->IsInteractable());
  RunSeconds(1.5);
  EXPECT_EQ(_log->Shares, 0);
}

}  // namespace
}  // namespace sprout
