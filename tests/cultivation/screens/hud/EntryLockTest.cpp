/*
 * Covers three protocol entries with the real lock overlay and opens them by gold or by an ad. The
 * locks take their state from the saved MvpStrategy table: Refresh reads it again after a change
 * from outside, and an unlock writes to it and then calls the listener for the way it was paid.
 * The ad is offered only while exactly one protocol is open, so the tests set the table first and
 * then look at what each lock offers.
 */
#include "cultivation/screens/hud/PlantV3ProtocolEntryLockController.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/RunTableTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lock = PlantV3ProtocolEntryLockController;

class EntryLockTest : public RunTableTest {
 protected:
  EntryLockTest() {
    // As after the story: the player has chosen Natural.
    Saved().MvpStrategy = {{"GREEN", true}, {"BLUE", false}, {"RED", false}};
    for (const auto& [type, name] :
         {std::pair{ProtocolType::Natural, "Natural"}, std::pair{ProtocolType::Precision, "Precision"},
          std::pair{ProtocolType::Extreme, "Extreme"}}) {
      // One above the other, as the run screen's entry buttons stand.
      const Ref<Node> entry = BuildNodes(fmt::format(R"(<Node size="900,182" at="0,{}"/>)", 240 * (2 - int(type))),
                                         UIManager::Instance()->GetCanvasParent(0));
      const Ref<Node> overlay =
          BuildNodes(fmt::format(R"(<Use template="parts/run/ProtocolLock" protocol="{}" cost="3000"/>)", name), entry);
      Ref<Lock> lock = overlay->GetComponent<Lock>();
      // The two listeners are kept apart so that a test can tell a purchase from a watched ad.
      lock->Init(type, {overlay.Get(), [this](ProtocolType unlocked) { ByGold.push_back(unlocked); }},
                 {overlay.Get(), [this](ProtocolType unlocked) { ByAd.push_back(unlocked); }});
      // The index follows the list above: 0 is Natural, 1 is Precision and 2 is Extreme.
      Locks.push_back(lock);
    }
    EventManager::Instance()->BindEvent(GameEventCode::PropTip, {Locks[0].Get(), [this](const EventArg& event) {
                                                                   Banners.push_back(event.GetValue<std::string>(0));
                                                                 }});
    RunFrames();
  }

  // A button counts as offered when it can be both seen and pressed. The busy state keeps it
  // visible but not interactable, so looking at one of the two is not enough.
  static bool Offers(const Ref<QButton>& button) {
    return button->GetNode().IsActiveInHierarchy() && button->IsInteractable();
  }
  // Goes through a touch on the node, so a button that is hidden or inert does not react, just as
  // for a player.
  static void Press(const Ref<QButton>& button) {
    Finger::Tap(button->GetNode());
    RunFrames();
  }

  std::vector<Ref<Lock>> Locks;
  std::vector<ProtocolType> ByGold;
  std::vector<ProtocolType> ByAd;
  std::vector<std::string> Banners;
};

TEST_F(EntryLockTest, OnlyTheLockedProtocolsAreCoveredAndEachMayBeWatchedOpen) {
  EXPECT_FALSE(Locks[0]->maskRoot->IsActiveSelf());
  for (const int index : {1, 2}) {
    EXPECT_TRUE(Locks[index]->maskRoot->IsActiveSelf());
    EXPECT_EQ(Locks[index]->lockButton->Text(), "3000金币");
    EXPECT_TRUE(Offers(Locks[index]->adLockButton));
    EXPECT_TRUE(Offers(Locks[index]->lockButton));
  }
}

TEST_F(EntryLockTest, ANewAccountHasEveryProtocolLockedWithoutAnAdUntilTheStoryOpensOne) {
  // The table is changed behind the locks' backs, so they show the old state until Refresh is
  // called.
  Saved().MvpStrategy = {{"GREEN", false}, {"BLUE", false}, {"RED", false}};
  for (const Ref<Lock>& lock : Locks) {
    lock->Refresh();
    EXPECT_TRUE(lock->maskRoot->IsActiveSelf());
    EXPECT_TRUE(Offers(lock->lockButton));
    EXPECT_FALSE(lock->adLockButton->GetNode().IsActiveSelf());
  }

  // One open protocol is what brings the ads back for the other two.
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Precision, /*saveNow=*/false);
  for (const Ref<Lock>& lock : Locks)
    lock->Refresh();
  EXPECT_FALSE(Locks[1]->maskRoot->IsActiveSelf());
  EXPECT_TRUE(Offers(Locks[0]->adLockButton));
  EXPECT_TRUE(Offers(Locks[2]->adLockButton));
}

TEST_F(EntryLockTest, AnAdOpensOneProtocolAndTheOtherThenTakesOnlyGold) {
  SetGold(3500);
  Press(Locks[1]->adLockButton);  // with no ad network the ad counts as watched at once
  EXPECT_THAT(ByAd, ElementsAre(ProtocolType::Precision));
  EXPECT_TRUE(Locks[1]->IsUnlocked());
  EXPECT_FALSE(Locks[1]->maskRoot->IsActiveSelf());

  // The ad opened another lock, and this one learns of it only by its own Refresh. Two protocols
  // are open now, so the ad button goes.
  Locks[2]->Refresh();
  EXPECT_FALSE(Locks[2]->adLockButton->GetNode().IsActiveSelf());
  Press(Locks[2]->lockButton);
  Press(Locks[2]->lockButton);  // a second press while the button falls does nothing
  EXPECT_TRUE(Locks[2]->IsUnlocking());
  EXPECT_TRUE(Locks[2]->maskRoot->IsActiveSelf());
  EXPECT_FALSE(Locks[2]->lockButton->IsInteractable());
  // The 3000 are taken at the press, 3500 - 3000 = 500, while the mask stays until the button has
  // fallen. Two charges would not have been possible with this sum, so the check after the fall
  // looks at the gold again.
  EXPECT_EQ(Gold(), 500);
  RunSeconds(1.3);
  EXPECT_FALSE(Locks[2]->IsUnlocking());
  EXPECT_FALSE(Locks[2]->maskRoot->IsActiveSelf());
  EXPECT_THAT(ByGold, ElementsAre(ProtocolType::Extreme));
  EXPECT_EQ(Gold(), 500);
  EXPECT_THAT(Banners, IsEmpty());
}

TEST_F(EntryLockTest, NotEnoughGoldChargesNothing) {
  // One less than the price, which pins the limit: the full 3000 are needed.
  SetGold(2999);
  Press(Locks[2]->lockButton);
  EXPECT_THAT(Banners, ElementsAre("金币不足，需要3000金币"));
  EXPECT_EQ(Gold(), 2999);
  EXPECT_FALSE(Locks[2]->IsUnlocked());
  EXPECT_TRUE(Locks[2]->maskRoot->IsActiveSelf());
}

TEST_F(EntryLockTest, ABusyRunScreenMakesTheButtonsInertWithoutHidingThem) {
  for (const Ref<Lock>& lock : Locks)
    lock->SetInteractable(false);
  EXPECT_FALSE(Locks[0]->maskRoot->IsActiveSelf());
  EXPECT_TRUE(Locks[1]->lockButton->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(Locks[1]->lockButton->IsInteractable());
  EXPECT_TRUE(Locks[1]->adLockButton->GetNode().IsActiveInHierarchy());
  EXPECT_FALSE(Locks[1]->adLockButton->IsInteractable());
  // More than the price, so gold cannot be the reason why the press does nothing.
  SetGold(5000);
  Press(Locks[1]->lockButton);
  EXPECT_FALSE(Locks[1]->IsUnlocked());

  // Binding again binds once.
  Locks[1]->SetInteractable(true);
  // The second Init also replaces the listeners by empty ones, so the purchase must work with
  // nobody to call. One press takes 3000 from 5000, once.
  Locks[1]->Init(ProtocolType::Precision, {}, {});
  Press(Locks[1]->lockButton);
  EXPECT_EQ(Gold(), 2000);
}

}  // namespace
}  // namespace sprout
