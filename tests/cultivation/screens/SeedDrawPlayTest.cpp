#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/screens/archive/ArchivePanel.h"
#include "engine/assets/Packages.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "story/guides/GuideMgr.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"

namespace sprout {
namespace {

// The seed draw in the whole game, by taps alone.
class SeedDrawPlayTest : public BootTest {
 protected:
  static bool IsOpen(std::string_view panel) { return UIManager::Instance()->IsOpenedView(panel); }
  static Ref<ArchivePanel> Archive() {
    const auto view = UIManager::Instance()->GetView(UIPanel::ArchivePanel);
    return view ? view->GetNode().GetComponent<ArchivePanel>() : nullptr;
  }
  static const std::shared_ptr<UserCultivateData>& Record() {
    return Account::Instance()->AccountGameData->CultivateData;
  }
  // The button's path ends thus, wherever a guide has lifted it.
  std::string Path(std::string_view end) {
    const nlohmann::json seen = Do("look");
    for (const auto& button : seen["buttons"]) {
      const std::string path = button["path"];
      if (path.ends_with(end)) return path;
    }
    return {};
  }
  void TapEnd(std::string_view end) {
    const std::string path = Path(end);
    ASSERT_FALSE(path.empty()) << end << " among " << Do("look")["buttons"].dump();
    Do("tap " + path.substr(path.find_last_of('/', path.size() - end.size() - 1) + 1));
  }
  // Reads on, with the first choice of each menu, until `done` holds or nothing is left to read.
  void ReadStories(const std::function<bool()>& done = {}) {
    const int patience = done ? 200 : 4;
    for (int step = 0, idle = 0; step < 200 && idle < patience && !(done && done()); ++step) {
      ++idle;
      for (const std::string_view control : {"CGPlayerPanel/Skip", "StoryPanel/Normal/Menu/Choice[1]",
                                             "StoryPanel/Normal/Next", "StrategyPanel/Close"}) {
        if (!CanTap(control)) continue;
        Do("tap " + std::string(control));
        idle = 0;
        break;
      }
      Do("run 1.2");
    }
  }
  // Pulls the lever until a seed is won; every loss must end on a mixed row. Gives the number of spins.
  int SpinUntilWon() {
    for (int spin = 1; spin <= 12; ++spin) {
      TapEnd("/SubBtn");
      Do("run 0.5");
      EXPECT_TRUE(Archive()->SlotMachine()->IsProcessRunning());
      RunUntil([] { return Archive() && !Archive()->SlotMachine()->IsProcessRunning(); });
      Do("run 1");
      if (Archive()->IsStartCultivateReady()) return spin;
      std::vector<int> row;
      for (const Ref<SlotReel>& reel : Archive()->SlotMachine()->reels)
        row.push_back(reel->CentreIconIndex());
      EXPECT_FALSE(row[0] == row[1] && row[1] == row[2]) << "spin " << spin;
      EXPECT_TRUE(CanTap("ArchivePanel/SubBtn"));
    }
    ADD_FAILURE() << "no win within the pity";
    return 0;
  }
};

TEST_F(SeedDrawPlayTest, ANewPlayerSpinsUntilAWinAndIsLedThroughTheCardGuideToTheRun) {
  Launch();
  // The opening, read through with the first choice, up to the seed button's guide.
  ReadStories([this] { return CanTap("GuidePanel/Seed"); });
  Do("tap GuidePanel/Seed");
  RunUntil([this] { return CanTap("GuidePanel/SubBtn"); });
  // The masked step: the machine's real button is all that can be pressed.
  ASSERT_EQ(Do("look")["buttons"].size(), 1u);

  const int spins = SpinUntilWon();
  ASSERT_GT(spins, 0);
  ASSERT_TRUE(Record());
  RunUntil([this] { return CanTap("GuidePanel/StartBtn"); });
  ASSERT_EQ(Do("look")["buttons"].size(), 1u);
  TapEnd("/StartBtn");
  RunUntil([] { return IsOpen(UIPanel::CardPanel); });
  EXPECT_FALSE(IsOpen(UIPanel::ArchivePanel));
  EXPECT_FALSE(GuideMgr::Instance()->IsInputIntercepting());
  EXPECT_TRUE(PlantV3RouteHelper::HasV3Run(Record().get()));

  // Four rounds, each dealt and then played.
  for (int press = 0; press < 8; ++press) {
    RunUntil([this] { return CanTap("CardPanel/NextBtn"); });
    Do("tap CardPanel/NextBtn");
    Do("run 0.5");
  }
  RunUntil([] { return !IsOpen(UIPanel::CardPanel); });
  Do("run 1");
  EXPECT_TRUE(IsOpen(UIPanel::PlantV3HostPanel));
  ExpectSoundScreen();

  // A later run: the last was handed in, and the closing story has been read. Its Start goes straight to the run.
  Account::Instance()->AccountGameData->CultivateData = nullptr;
  UIManager::Instance()->CloseAllView();
  UIManager::Instance()->OpenView(UIPanel::HomePanel);
  Do("run 2");
  ReadStories();
  UIManager::Instance()->OpenView(UIPanel::ArchivePanel);
  RunUntil([this] { return CanTap("ArchivePanel/SubBtn"); });
  ASSERT_GT(SpinUntilWon(), 0);
  Do("tap ArchivePanel/StartBtn");
  Do("run 1");
  EXPECT_FALSE(IsOpen(UIPanel::CardPanel));
  EXPECT_FALSE(IsOpen(UIPanel::ArchivePanel));
  EXPECT_TRUE(IsOpen(UIPanel::PlantV3HostPanel));
}

TEST_F(SeedDrawPlayTest, ASeedWonAndLeftBeforeStartGetsItsRunFromEitherHomeButton) {
  for (const std::string_view button : {"Seed", "Pot"}) {
    SCOPED_TRACE(button);
    LaunchPastTheOpening({540, 960});
    Account::Instance()->AccountGameData->CultivateData = nullptr;
    Do("tap Seed");
    RunUntil([this] { return CanTap("ArchivePanel/SubBtn"); });
    ASSERT_GT(SpinUntilWon(), 0);
    // The game ends between the win and Start: the record is saved, its run is not.
    Do("quit");
    Launch({}, {540, 960});
    RunToHome();
    Do("run 2");
    ASSERT_TRUE(Record());
    EXPECT_FALSE(PlantV3RouteHelper::HasV3Run(Record().get()));
    Do("tap " + std::string(button));
    Do("run 1");
    EXPECT_TRUE(PlantV3RouteHelper::HasV3Run(Record().get()));
    EXPECT_TRUE(IsOpen(UIPanel::PlantV3HostPanel));
    Do("quit");
  }
}

}  // namespace
}  // namespace sprout
