#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineManager.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

using OverheatTest = BootTest;

TEST_F(OverheatTest, TwoHundredCountedRunsMakeTheSeedButtonOfferTheResetAd) {
  LaunchPastTheOpening({1080, 1920});
  RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
  Do("run 1");
  const Ref<HeatEngineManager> heat = HeatEngineManager::Instance();
  for (int run = 0; run < 199; ++run)
    heat->OnCultivationComplete();
  EXPECT_FALSE(heat->IsOverheated());
  heat->OnCultivationComplete();
  ASSERT_TRUE(heat->IsOverheated());

  Do("tap Seed");
  Do("run 0.5");
  EXPECT_THAT(TextAt("Card/Content").value_or(""), testing::HasSubstr("今日还剩 2 次广告重置机会"));

  // A skipped ad leaves the engine locked; a finished one ends the cooldown and goes on to the run.
  Do("tap Confirm");
  Do("run 1");
  Do("tap Skip");
  Do("run 2");
  EXPECT_TRUE(heat->IsOverheated());
  const int64_t goldBefore = Account::Instance()->AccountGameData->GoldCurrency();
  Do("tap Seed");
  Do("run 0.5");
  Do("tap Confirm");
  Do("run 3.2");
  Do("tap Finish");
  Do("run 1");
  // The run goes on to the seed draw.
  EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::ArchivePanel));
  EXPECT_FALSE(heat->IsOverheated());
  EXPECT_EQ(heat->AdCooldownReduceRemain(), 1);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::WatchAd), 1);
  // At full heat an ad pays instead of heating.
  EXPECT_GT(Account::Instance()->AccountGameData->GoldCurrency(), goldBefore);
}

}  // namespace
}  // namespace sprout
