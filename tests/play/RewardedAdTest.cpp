/*
 * Emits the ad's completion signal by hand, with no ad shown, and checks what it changes in the
 * account: the ads watched and the heat.
 */
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountRecords.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineData.h"
#include "platform/ads/ADManager.h"
#include "support/BootTest.h"

namespace sprout {
namespace {

using RewardedAdTest = BootTest;

TEST_F(RewardedAdTest, AFinishedAdCountsAndHeatsAndASkippedOneDoesNothing) {
  Launch();
  RunToHome();
  const auto watched = [] { return AchievementMgr::Instance()->GetAchieveCount(AchievementCode::WatchAd); };
  const auto heat = [] { return Account::Instance()->AccountGameData->HeatEngineData->Heat; };

  // The skipped ad goes first, so the exact 1 and 20 below also show that it left nothing behind.
  ADManager::Instance()->GLOBAL_ShowAwardVideoComplete.Emit(false);
  EXPECT_EQ(watched(), 0);
  EXPECT_EQ(heat(), 0);

  ADManager::Instance()->GLOBAL_ShowAwardVideoComplete.Emit(true);
  EXPECT_EQ(watched(), 1);
  EXPECT_EQ(heat(), 20);
}

}  // namespace
}  // namespace sprout
