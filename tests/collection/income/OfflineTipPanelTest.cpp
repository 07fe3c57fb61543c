/*
 * Tests the text of the offline income tip by itself, then the panel as a player meets it. Pending
 * income is written straight into the saved data before the panel opens, and the fixture records
 * the gold animation events. After the motions have run, the tests compare the gold paid, the
 * flights, the open views and the flag for the finished check.
 */
#include "collection/income/OfflineTipPanel.h"
#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "game/startup/GameManager.h"
#include "support/Accounts.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

TEST(OfflineTipPanelTextTest, SaysHowLongThePlayerWasAwayAndWhatIsWaiting) {
  CollectionRoomOfflineIncomeResult pending;
  // That is 1 hour, 2 minutes and 5.9 seconds: the fraction is dropped, and minutes and seconds
  // are padded to two digits.
  pending.OfflineSeconds = 3725.9;
  // Shown in units of ten thousand and cut, not rounded: 12.3456 becomes 12.34.
  pending.GoldAmount = 123456;
  pending.RpAmount = 7;
  EXPECT_EQ(OfflineTipPanel::BuildContent(pending),
            "你离开了<color=yellow>1小时02分05秒</color>。\n这段时间里，收藏室中的植物为你积累了货币。\n\n"
            "<size=45><sprite name=gold> : <color=yellow>+ 12.34万</color>\n</size>"
            "<size=45><sprite name=point> : <color=yellow>+ 7</color></size>");
}

class OfflineTipPanelTest : public PanelTest {
 protected:
  OfflineTipPanelTest() {
    LoadAccountAndStartClock();
    // Starts as false so that the tests can see the panel set it.
    GameManager::Instance()->HasCheckOffline = false;
    Bus().BindEvent(GameEventCode::AddGoldByAnim, UIEventHandler([this](const EventArg& event) {
                      Flights.emplace_back(event.GetValue<int>(0), event.GetValue<Vec2>(1));
                    }));
  }

  static CollectionRoomPendingIncomeData& Pending() { return *CollectionRoomSaveGateway::PendingIncomeData(); }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static Node& GetButton() { return NodeOf(UIPanel::OfflineTipPanel, "Get"); }

  std::vector<std::pair<int, Vec2>> Flights;
};

TEST_F(OfflineTipPanelTest, WithNothingPendingItClosesAtOnceAndOnlyMarksTheCheckDone) {
  const int64_t gold = Gold();
  Views().OpenView(UIPanel::OfflineTipPanel);
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::OfflineTipPanel));
  EXPECT_TRUE(GameManager::Instance()->HasCheckOffline);
  EXPECT_EQ(Gold(), gold);
  EXPECT_TRUE(Flights.empty());
}

TEST_F(OfflineTipPanelTest, TheClaimOpensTheTopBarAndTheGoldFliesFromThePicture) {
  // Closed beforehand, so that finding it open later shows the claim opened it.
  Views().CloseView(UIPanel::UserInfoPanel);
  Pending().PendingOfflineGold = 900;
  Pending().PendingOfflineSeconds = 8 * 3600;
  Views().OpenView(UIPanel::OfflineTipPanel);
  RunSeconds(MotionSeconds);
  ASSERT_TRUE(Views().IsOpenedView(UIPanel::OfflineTipPanel));
  // With exactly eight hours the zero minutes are left out, while the seconds stay as 00.
  EXPECT_THAT(ShownTexts(), testing::Contains(testing::HasSubstr("8小时00秒")));
  const int64_t gold = Gold();
  const Vec2 origin = UIKit::GetUIScreenPos(NodeOf(UIPanel::OfflineTipPanel, "Loot"));

  Finger::Tap(GetButton());
  // The second tap must have no effect: one flight and 900 gold, not two and 1800.
  Finger::Tap(GetButton());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::UserInfoPanel));
  RunFrames(4);
  ASSERT_EQ(Flights.size(), 1u);
  EXPECT_EQ(Flights[0].first, 900);
  EXPECT_EQ(Flights[0].second, origin);
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::OfflineTipPanel));
  EXPECT_EQ(Gold(), gold + 900);
  EXPECT_FALSE(CollectionRoomOfflineIncomeService::Instance()->HasPendingIncome());
  EXPECT_TRUE(GameManager::Instance()->HasCheckOffline);
}

}  // namespace
}  // namespace sprout
