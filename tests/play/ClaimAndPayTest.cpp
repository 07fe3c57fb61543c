#include <filesystem>
#include <functional>
#include <string>

#include <fmt/format.h>

#include "autoplay/RunPlayer.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "engine/system/Files.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "home/achievements/AchievementMgr.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/hub/UserInfoPanel.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "support/BootTest.h"
#include "support/DiskFailure.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// A claim and what it pays reach the disk in one write: a game killed right after either has both.
class ClaimAndPayTest : public BootTest {
 protected:
  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static HeatEngineData& Heat() { return *Game().HeatEngineData; }

  // What the player holds that a claim may change: in the game document, the shop's cooldowns in the system document,
  // the robot's record of the day, and the room with what keeping a plant counts.
  static std::string Holdings() {
    AFKDailyGrantRecord grants;
    grants.EnsureDailyGrantState();
    const AccountSystemData& system = *Account::Instance()->AccountSystemData;
    const auto cooling = [](const std::shared_ptr<OfflineTimeHandler>& timer) {
      return timer && timer->RemainingTime() > 0;
    };
    return fmt::format(
        "gold {} rp {} heat {} videos {} cooldown {} robot {:.0f}s grants {} bought {} free one {} free five {} "
        "growing {} kept {} counted {} today {}",
        Game().GoldCurrency(), Game().PointCurrency(), Heat().Heat, Heat().TodayAdCount, Heat().InCooldown,
        AFKManager::Instance()->AvailableDurationSeconds(), grants.AdGrantCountToday(),
        grants.HasClaimedDirectTimeToday(), cooling(system.GoldClaimTimeHandler) ? "cooling" : "ready",
        cooling(system.GoldAdTimeHandler) ? "cooling" : "ready", bool(Game().CultivateData),
        CollectionRoomSaveGateway::MainData()->PlantSlots.size(),
        AchievementMgr::Instance()->GetAchieveCount(AchievementCode::PutPlantToCollectionRoom),
        QuestManager::Instance()->GetQuestVar(std::string(DailyQuestVarKeys::SavePlant)));
  }

  // Raises the institute to `level` as its experience would.
  static void ReachLevel(int level) {
    const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
    int64_t exp = 0;
    for (int below = 1; below < level; ++below)
      exp += institute.GetExpForNextLevel(below);
    Game().ResearchInstituteData->TotalExp = exp;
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

  // From the home's top bar, at the level that opens the shop.
  void OpenTheShop() {
    ReachLevel(UserInfoPanel::ShopUnlockLevel);
    OpenTheShopFromTheHome();
  }

  // Draws the shop's cards, turns them all and takes them.
  void TakeTheDraw(std::string_view button) {
    Do(fmt::format("tap {}", button));
    RunUntil([] { return UIManager::Instance()->IsOpenedView(UIPanel::ShopAnimPanel); });
    Do("run 1");
    Do("tap Buttons/OpenAll");
    Do("run 3");
  }

  // The free five as the player sees it: the gold, and whether the draw waits for its cooldown.
  struct FreeFive {
    int64_t Gold = 0;
    bool IsCooling = false;
  };
  static FreeFive TheFreeFive() {
    const std::shared_ptr<OfflineTimeHandler>& timer = Account::Instance()->AccountSystemData->GoldAdTimeHandler;
    return {.Gold = Game().GoldCurrency(), .IsCooling = timer && timer->RemainingTime() > 0};
  }

  // The game document takes nothing, while the small files still do, as on a disk that is nearly full.
  static void RefuseTheGameDocument() {
    RefuseChangesTo(SaveManager::Instance()->PathOf(SaveData::Game, Account::Instance()->LocalId()));
  }

  // Launches at the shop, where the free five is ready.
  FreeFive OpenTheShopAtTheFreeFive() {
    LaunchToTheHome();
    OpenTheShop();
    const FreeFive before = TheFreeFive();
    EXPECT_FALSE(before.IsCooling);
    return before;
  }

  // Launches again after the end of the game before, and gives what the disk held of the free five.
  FreeFive Relaunched() {
    if (!HasQuit()) Kill();
    Singletons::Get<DiskGate>().Allows = nullptr;
    Launch({}, {1080, 1920});
    RunToHome();
    return TheFreeFive();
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

// A free draw's cooldown is in the system document, and the video that follows writes the game document with its pay:
// the cooldown goes with it, so that a relaunch does not offer the free draw again.
TEST_F(ClaimAndPayTest, AFreeShopDrawKeepsItsCooldownWhenAVideoOnTheShopHasWrittenItsPay) {
  struct Case {
    std::string Draws;
    // Whether the free five has been taken already, so that its button asks for a video.
    bool FiveTaken;
    std::function<void()> Draw;
  };
  const Case cases[] = {
      {"the free five, doubled by a video", false,
       [this] {
         TakeTheDraw("Five/Claim");
         Do("tap Buttons/Double");
         WatchTheVideo();
       }},
      {"the free one, then five for a video", true,
       [this] {
         TakeTheDraw("Daily/Claim");
         Do("tap Buttons/Close");
         Do("run 0.5");
         Do("tap Five/Claim");
         WatchTheVideo();
       }},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.Draws);
    LaunchToTheHome();
    if (row.FiveTaken)
      Account::Instance()->AccountSystemData->GoldAdTimeHandler = OfflineTimeHandler::CreateHandler(3600);
    OpenTheShop();
    const std::string before = Holdings();
    row.Draw();
    ExpectAKillKeepsIt(before);
  }
}

// The free five's cooldown is in the system document, its pay in the game document. While the game document cannot be
// written, the cooldown waits for it: the launch after a pause or a quit finds the draw unpaid and offers it again.
TEST_F(ClaimAndPayTest, AFreeDrawWhosePayCouldNotBeWrittenIsOfferedAgain) {
  ExpectError("写入存档失败");
  for (const std::string_view end : {"pause", "quit"}) {
    SCOPED_TRACE(end);
    const FreeFive before = OpenTheShopAtTheFreeFive();
    TakeTheDraw("Five/Claim");
    ASSERT_TRUE(TheFreeFive().IsCooling);
    ASSERT_GT(TheFreeFive().Gold, before.Gold);
    RefuseTheGameDocument();
    Do(end);
    const FreeFive after = Relaunched();
    EXPECT_EQ(after.Gold, before.Gold);
    EXPECT_FALSE(after.IsCooling) << "the draw is lost";
  }
}

// Each disk operation of a pause's writes fails in turn, once: the launch after finds the draw paid, or offered again,
// never taken and unpaid.
TEST_F(ClaimAndPayTest, AFreeDrawIsNeverLostToOneFailedDiskOperationAtAPause) {
  LaunchToTheHome();
  Do("quit");
  const TemporaryFolder saved;
  std::filesystem::copy(DataFolder().Path(), saved.Path(), std::filesystem::copy_options::recursive);
  // Each failure is logged in its own words, by the operation that failed.
  ExpectError("");
  AllowWarnings();
  int operations = 0;
  for (bool struck = true; struck; ++operations) {
    SCOPED_TRACE(operations + 1);
    RestoreDataFolder(saved.Path());
    Launch({}, {1080, 1920});
    RunToHome();
    OpenTheShop();
    const FreeFive before = TheFreeFive();
    ASSERT_FALSE(before.IsCooling);
    TakeTheDraw("Five/Claim");
    const FreeFive claimed = TheFreeFive();
    {
      const DiskFailure failure(operations + 1, DiskFailure::Once, DataFolder().Path() / "system");
      Do("pause");
      struck = failure.HasStruck();
    }
    const FreeFive after = Relaunched();
    if (after.IsCooling) EXPECT_EQ(after.Gold, claimed.Gold) << "the draw is lost";
    if (!after.IsCooling) EXPECT_TRUE(after.Gold == before.Gold || after.Gold == claimed.Gold);
    Kill();
  }
  EXPECT_GT(operations, 10);
}

// What keeping a plant counts is in the game document's write that takes the plant out of the cultivation.
TEST_F(ClaimAndPayTest, APlantKeptFromTheSettlementIsCountedInTheWriteThatKeepsIt) {
  LaunchToTheHome();
  ReachLevel(ResearchInstituteMgr::UNLOCK_LEVEL_DAILY_QUEST);
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::CollectionRoom);
  PlantV3ProtocolUnlockState::Unlock(ProtocolType::Natural, /*saveNow=*/false);
  // As a grown save has it, so that the first run's flow does not write the game document on its own.
  QuestManager::Instance()->SetQuestVar(std::string(InitStoryFlowKeys::GreenStep), int(InitStoryGreenStep::Completed),
                                        /*isDaily=*/false);
  Game().OverlyCurrency(1'000'000, false);
  Game().CultivateData = NewSeededRun(3);
  PlantV3Host host;
  host.Init(Game().CultivateData);
  ASSERT_TRUE(RunPlayer(ProtocolType::Natural, PlayStyle::Sensible).PlayToSubmit(host));
  Open(UIPanel::PlantV3HostPanel);
  Do("ready Actions/Collect 10");
  const std::string before = Holdings();
  Do("tap Actions/Collect");
  ExpectAKillKeepsIt(before);
  EXPECT_FALSE(Game().CultivateData);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::PutPlantToCollectionRoom), 1);
  EXPECT_EQ(QuestManager::Instance()->GetQuestVar(std::string(DailyQuestVarKeys::SavePlant)), 1);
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
