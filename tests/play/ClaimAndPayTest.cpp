#include <functional>
#include <string>

#include <fmt/format.h>

#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// A claim and what it pays reach the disk in one write: a game killed right after either has both.
class ClaimAndPayTest : public BootTest {
 protected:
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static HeatEngineData& Heat() { return *Game().HeatEngineData; }

  // What the player holds that a claim may change, in the game document and in the robot's record of the day.
  static std::string Holdings() {
    AFKDailyGrantRecord grants;
    grants.EnsureDailyGrantState();
    return fmt::format("gold {} rp {} heat {} videos {} cooldown {} robot {:.0f}s grants {} bought {}",
                       Game().GoldCurrency(), Game().PointCurrency(), Heat().Heat, Heat().TodayAdCount,
                       Heat().InCooldown, AFKManager::Instance()->AvailableDurationSeconds(),
                       grants.AdGrantCountToday(), grants.HasClaimedDirectTimeToday());
  }

  void LaunchToTheHome() {
    LaunchPastTheOpening({1080, 1920});
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::UserInfoPanel); });
    Do("run 1");
  }

  void Open(std::string_view panel) {
    UIManager::Instance()->OpenView(panel);
    Do("run 1.5");
  }

  void WatchTheVideo() {
    Do("run 3.2");
    Do("tap Finish");
  }

  // Kills the game a moment after the claim, and gives what the next launch finds beside what the game held then.
  void ExpectAKillKeepsIt(const std::string& before) {
    Do("run 0.1");
    const std::string claimed = Holdings();
    ASSERT_NE(claimed, before) << "nothing was claimed";
    Kill();
    Launch({}, {1080, 1920});
    RunToHome();
    EXPECT_EQ(Holdings(), claimed);
  }
};

TEST_F(ClaimAndPayTest, AVideoCountsWithWhatItsScreenPaysForIt) {
  struct Case {
    std::string Screen;
    std::function<void()> WatchFrom;
  };
  const Case cases[] = {
      {"the heat screen's video",
       [this] {
         Open(UIPanel::HeatPanel);
         Do("tap Watch");
         WatchTheVideo();
       }},
      {"the robot's video grant",
       [this] {
         Open(UIPanel::AFKMainPanel);
         Do("tap Watch");
         WatchTheVideo();
       }},
      {"the home's reset of an overheated engine",
       [this] {
         for (int run = 0; run < 200; ++run)
           HeatEngineManager::Instance()->OnCultivationComplete();
         ASSERT_TRUE(Heat().InCooldown);
         Do("tap Seed");
         Do("run 0.5");
         Do("tap Confirm");
         WatchTheVideo();
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.Screen);
    LaunchToTheHome();
    const std::string before = Holdings();
    row.WatchFrom();
    ExpectAKillKeepsIt(before);
  }
}

TEST_F(ClaimAndPayTest, TheRobotsGoldGrantIsMarkedWithTheGoldAndTheTime) {
  LaunchToTheHome();
  Game().Currency.Write(AFKManager::Instance()->DirectGrantGoldCost());
  Open(UIPanel::AFKMainPanel);
  const std::string before = Holdings();
  Do("tap Buy");
  ExpectAKillKeepsIt(before);
  EXPECT_EQ(Game().GoldCurrency(), 0);
}

}  // namespace
}  // namespace sprout
