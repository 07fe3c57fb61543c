/*
 * Boots the game and follows one bulletin from the seventh round to its closing. Setting the round
 * total opens the panel, which marks the item read and offers its close button later.
 */
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/news/NewsEventSystem.h"
#include "home/news/PlayerNewsData.h"
#include "institute/research/ResearchInstituteData.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

class NewsFlowTest : public BootTest {};

TEST_F(NewsFlowTest, TheSeventhRoundBringsABulletinThatIsReadAndClosed) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
  Do("run 1");
  // As the seventh submitted run does.
  Account::Instance()->AccountGameData->ResearchInstituteData->OverlyTotalPlayedRounds(7);
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::NewsPanel); });
  const std::vector<int> read = NewsEventSystem::Record().ReadIds();
  // The item counts as read as soon as the panel is open, before its button shows. Fatal, because
  // read.front() below needs an entry.
  ASSERT_EQ(read.size(), 1u);
  EXPECT_FALSE(NewsEventSystem::Record().HasUnreadNews());
  EXPECT_FALSE(CanTap("NewsPanel/Close"));
  Do("run 4");
  ASSERT_TRUE(CanTap("NewsPanel/Close"));
  EXPECT_EQ(TextAt("Headline/Text"), NewsEventSystem::Instance()->FindRow(read.front())->Title);
  ExpectSoundScreen();
  Do("tap NewsPanel/Close");
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::NewsPanel); });
  // The shortest wait after reading is seven rounds, so 7 + 7 = 14 is the earliest next round.
  EXPECT_GE(NewsEventSystem::Record().NextEventRound, 14);
}

}  // namespace
}  // namespace sprout
