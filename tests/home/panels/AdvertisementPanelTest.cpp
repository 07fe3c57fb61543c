/*
 * Follows the offer of a seed for six watched videos. The achievement count for watched ads
 * decides which face the panel shows: the ad with its progress, or the seed to collect. One button
 * serves both, so a tap first watches and, at six, claims the seed and closes the panel.
 */
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/panels/AdvertisementPanel.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "platform/ads/ADManager.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

namespace sprout {
namespace {

class AdvertisementPanelTest : public PanelTest {
 protected:
  AdvertisementPanelTest() { LoadAccountAndStartClock(); }

  static void Open(int watched) {
    // The count is set before the view opens, so the panel starts out from it.
    AchievementMgr::Instance()->UpdateCode(AchievementCode::WatchAd, watched);
    Views().OpenView(UIPanel::AdvertisementPanel);
    RunSeconds(MotionSeconds);
  }
  static bool Shown(std::string_view name) { return NodeOf(UIPanel::AdvertisementPanel, name).IsActiveInHierarchy(); }
  static void TapWatch() {
    // Emits the click directly, so no hit test or screen position is involved.
    NodeOf(UIPanel::AdvertisementPanel, "Watch").GetComponent<Button>()->Clicked.Emit();
    RunSeconds(MotionSeconds);
  }
  static bool OwnsCornSeed() {
    const std::vector<int>& seeds = Account::Instance()->AccountGameData->UnlockSeedList;
    return std::ranges::find(seeds, AdvertisementPanel::OfferedSeedId) != seeds.end();
  }
  static bool Claimed() {
    return Account::Instance()->AccountGameData->IsActivityCompleted(ActivityType::CornSeedUnlock);
  }
};

TEST_F(AdvertisementPanelTest, VideosFromElsewhereCountAndTheSixthTurnsTheOfferIntoTheSeed) {
  Open(5);
  EXPECT_TRUE(Shown("Ad"));
  EXPECT_FALSE(Shown("Get"));
  EXPECT_THAT(ShownTexts(), testing::Contains("5/6"));

  // Must come before the tap: in this mode the video counts by the time the motion is over, and 5
  // + 1 = 6 completes the offer.
  ADManager::SetTestModel();
  TapWatch();
  EXPECT_FALSE(Shown("Ad"));
  EXPECT_TRUE(Shown("Get"));
  // Reaching six does not claim anything by itself; that takes the second tap.
  EXPECT_FALSE(Claimed());

  TapWatch();
  EXPECT_TRUE(OwnsCornSeed());
  EXPECT_TRUE(Claimed());
  EXPECT_TRUE(ResearchInstituteMgr::Instance()->HasPendingSeedUnlock());
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::UnlockExtraSeed), 1);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AdvertisementPanel));
}

TEST_F(AdvertisementPanelTest, ASeedAlreadyOwnedIsStillClaimedWithoutItsPopUp) {
  // The seed is owned before the panel opens. The claim must still be recorded, but no unlock may
  // be left pending.
  ResearchInstituteMgr::Instance()->UnlockSeedById(AdvertisementPanel::OfferedSeedId);
  Open(6);
  TapWatch();
  EXPECT_TRUE(Claimed());
  EXPECT_FALSE(ResearchInstituteMgr::Instance()->HasPendingSeedUnlock());
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::AdvertisementPanel));
}

}  // namespace
}  // namespace sprout
