/*
 * Covers the home screen's smaller panels. Static text, star and colour rules are checked
 * directly, without opening a view. The rest opens real views and runs time forward: achievement
 * toasts taken from a shared list of completions, the bottom bar that reacts to events on the bus,
 * and a review letter that sends its rewards as events. The order of the steps matters, since
 * toasts and hub settings carry over from one step to the next.
 */
#include "framework/tables/RofManagerConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "home/hub/EHubAttr.h"
#include "home/panels/CommonAchievementPanel.h"
#include "home/panels/CommonAchievementTip.h"
#include "home/panels/SwitchPanel.h"
#include "home/panels/UserPanel.h"
#include "support/LogCheck.h"
#include "support/PanelTest.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

using testing::ElementsAre;

TEST(UserPanelTest, TheFirstDayIsDayOne) {
  EXPECT_EQ(UserPanel::DayText(1), "研究所已运行<size=125%>1</size>天");
}

TEST(UserPanelTest, ADueExpoThatWaitsIsNoDaysAway) {
  EXPECT_EQ(UserPanel::ExpoText("星博会", 3), "距离下次星博会开始还有<size=125%>3</size>天");
  EXPECT_EQ(UserPanel::ExpoText("星博会", 0), "距离下次星博会开始还有<size=125%>0</size>天");
  // An expo that is overdue is held at 0, not shown as a negative number of days.
  EXPECT_EQ(UserPanel::ExpoText("星博会", -2), "距离下次星博会开始还有<size=125%>0</size>天");
}

TEST(UserPanelTest, TheHighestRankEarnsAStarForEveryThousandFansPastItsThreshold) {
  // The count is one star plus one for each full thousand past the threshold: 2999 over gives 1 +
  // 2 = 3, and 999 over still gives 1. Below the threshold it stays at 1.
  const int minFans = 50000;
  const struct {
    int Prestige;
    int Star;
  } cases[] = {{0, 1}, {minFans - 1, 1}, {minFans, 1}, {minFans + 999, 1}, {minFans + 1000, 2}, {minFans + 2999, 3}};
  for (const auto& item : cases) {
    EXPECT_EQ(UserPanel::StarNumberOf(item.Prestige, minFans), item.Star) << item.Prestige;
  }
}

TEST(AchievementItemTest, TheDescriptionsColourIsHeldToWhatAColourCanBe) {
  const Color ink = Color::FromHex(0x1B1740).WithAlpha(0.8f);
  // Red, green and blue are multiplied by 255 and held to 1, while alpha passes through. The ink's
  // red, 0x1B / 255, becomes 27 and so 1. In the next case 0.002 becomes 0.51 and is kept, but 0.5
  // becomes 127.5 and is held to 1.
  EXPECT_EQ(AchievementItem::InfoColorOf(ink), (Color{1, 1, 1, 0.8f}));
  EXPECT_EQ(AchievementItem::InfoColorOf({0, 0.002f, 0.5f, 1}), (Color{0, 0.002f * 255, 1, 1}));
}

class HomePanelsTest : public PanelTest {
 protected:
  static std::string TextOf(std::string_view table, std::string_view name) {
    return NodeOf(table, name).GetComponent<Label>()->Text();
  }
  static const RofAchievementRow& Row(int index) {
    return RofManagerConfig::Instance()->RofAchievementTable()->Rows().at(size_t(index));
  }
  // Queues a pointer to the table's own row, not a copy.
  static void Earn(int index) { AchievementMgr::Instance()->CurAchievementCompletes.push_back(&Row(index)); }
  static std::string Toast() {
    // An empty name stands for no toast, whether the view is closed or has no current row, so the
    // tests can compare names without checking first.
    if (!Views().IsOpenedView(UIPanel::AchievementTip)) return "";
    const auto tip = Views().GetViewModule<CommonAchievementTip>(UIPanel::AchievementTip);
    return tip->CurrentRow() ? tip->CurrentRow()->Name : "";
  }
};

TEST_F(HomePanelsTest, ToastsShowOneByOneTheLastTheLongest) {
  for (int index = 0; index < 3; ++index)
    Earn(index);
  Views().OpenView(UIPanel::AchievementTip);
  EXPECT_EQ(Toast(), Row(0).Name);
  EXPECT_EQ(TextOf(UIPanel::AchievementTip, "Name"), Row(0).Name);
  // Shown for 0.35 s, then a second while others wait, then 0.2 s to leave.
  RunSeconds(1.45);
  // Each waiting toast takes 0.35 + 1 + 0.2 = 1.55 s, so at 1.45 s the first is still leaving, and
  // at 1.65 s the second is up.
  EXPECT_EQ(Toast(), Row(0).Name);
  RunSeconds(0.2);
  EXPECT_EQ(Toast(), Row(1).Name);
  RunSeconds(1.55);
  // Now at 3.2 s, just past the 3.1 s that the first two take together.
  EXPECT_EQ(Toast(), Row(2).Name);
  RunSeconds(2.3);
  // The last one stays 2.35 s and leaves in 0.2 s, so it ends at 3.1 + 2.55 = 5.65 s. This check
  // is at 5.5 s and the closing one at 5.9 s.
  EXPECT_EQ(Toast(), Row(2).Name);
  RunSeconds(0.4);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AchievementTip));
}

TEST_F(HomePanelsTest, ANewCompletionCutsTheRunningToastShort) {
  Earn(0);
  Views().OpenView(UIPanel::AchievementTip);
  RunSeconds(0.5);
  Earn(1);
  Views().OpenView(UIPanel::AchievementTip);
  // Uncut, the first would stay until 2.35 s.
  RunSeconds(1.3);
  // This is 0.5 + 1.3 = 1.8 s after the first toast appeared.
  EXPECT_EQ(Toast(), Row(1).Name);
}

TEST_F(HomePanelsTest, TheBottomBarFollowsTheHubMask) {
  Views().OpenView(UIPanel::SwitchPanel);
  Node& bar = NodeOf(UIPanel::SwitchPanel, "Bar");
  const int downHub = int(EHubAttr::DownHub);
  // The steps build on each other. SetHubAttr replaces the whole mask, while OverlyHubAttr changes
  // the given part: 0 or false takes it away, and true or no flag adds it. Adding Money must not
  // bring the bar back, as the bar depends on DownHub.
  const struct {
    std::function<void()> Send;
    bool Shown;
  } steps[] = {
      {[] { Bus().SendEvent(GameEventCode::SetHubAttr, EHubAttr::OnlyTop); }, false},
      {[] { Bus().SendEvent(GameEventCode::SetHubAttr, EHubAttr::FullNormal); }, true},
      {[&] { Bus().SendEvent(GameEventCode::OverlyHubAttr, downHub, 0); }, false},
      {[] { Bus().SendEvent(GameEventCode::OverlyHubAttr, EHubAttr::Money, true); }, false},
      {[&] { Bus().SendEvent(GameEventCode::OverlyHubAttr, downHub, true); }, true},
      {[&] { Bus().SendEvent(GameEventCode::OverlyHubAttr, downHub, false); }, false},
      {[&] { Bus().SendEvent(GameEventCode::OverlyHubAttr, downHub); }, true},
  };
  for (const auto& step : steps) {
    step.Send();
    // No frame runs in between, so the bar must react within the event itself.
    EXPECT_EQ(bar.IsActiveSelf(), step.Shown);
  }
}

TEST_F(HomePanelsTest, TheMarkerSlidesToTheChosenTabWhichRises) {
  Views().OpenView(UIPanel::SwitchPanel);
  const auto bar = Views().GetViewModule<SwitchPanel>(UIPanel::SwitchPanel);
  Node& marker = NodeOf(UIPanel::SwitchPanel, "Marker");
  Node& home = NodeOf(UIPanel::SwitchPanel, "Home");
  Node& upgrade = NodeOf(UIPanel::SwitchPanel, "Upgrade");
  RunSeconds(0.5);
  // World positions are compared because anchored ones depend on each node's own parent and
  // anchors.
  EXPECT_NEAR(marker.WorldPosition().x, home.WorldPosition().x, 1);
  EXPECT_NEAR(home.AnchoredPosition().y, 35, 0.5);

  // Not immediate, so the marker and the tab need the half second below to settle.
  bar->SwitchTo(UIPanel::UpGradPanel, upgrade.GetComponent<Button>(), /*immediate=*/false, /*closeSelf=*/false);
  RunSeconds(0.5);
  EXPECT_NEAR(marker.WorldPosition().x, upgrade.WorldPosition().x, 1);
  EXPECT_NEAR(upgrade.AnchoredPosition().y, 35, 0.5);
  // The tab left behind must come all the way down again, not just start to.
  EXPECT_EQ(home.AnchoredPosition().y, 0);
  EXPECT_EQ(bar->CurrentButton(), upgrade.GetComponent<Button>());
}

TEST_F(HomePanelsTest, TheReviewLetterRewardsOnceTypedAndOffersToLeaveLater) {
  std::vector<int> granted;
  // Gold and research rewards go into one list, so a size of 2 below counts both together. The
  // amounts are not checked.
  Bus().BindEvent(GameEventCode::AddGoldByAnim,
                  [&](const EventArg& event) { granted.push_back(event.GetNumber<int>(0)); });
  Bus().BindEvent(GameEventCode::AddRpByAnim,
                  [&](const EventArg& event) { granted.push_back(event.GetNumber<int>(0)); });
  Views().OpenView(UIPanel::SurveyPanel);
  EXPECT_FALSE(NodeOf(UIPanel::SurveyPanel, "Review").IsActiveSelf());
  RunSeconds(1.1);
  EXPECT_EQ(granted.size(), 2u);
  EXPECT_TRUE(NodeOf(UIPanel::SurveyPanel, "Review").IsActiveSelf());
  EXPECT_FALSE(NodeOf(UIPanel::SurveyPanel, "Quit").IsActiveSelf());
  // About 4.1 s after opening, Quit has joined Review, which was there at 1.1 s.
  RunSeconds(3);
  EXPECT_TRUE(NodeOf(UIPanel::SurveyPanel, "Quit").IsActiveSelf());
}

}  // namespace
}  // namespace sprout
