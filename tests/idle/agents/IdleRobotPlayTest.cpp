#include <cmath>
#include <set>

#include "autoplay/RunPlayer.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "engine/fields/TypeOf.h"
#include "idle/agents/RobotPlayFixture.h"
#include "plants/model/PlantHistoryData.h"
#include "plants/model/UserCultivateData.h"
#include "story/guides/GuideMgr.h"

namespace sprout {
namespace {

// Game time that one whole run may take the robot, cursor moves and presentations included.
constexpr int MostSecondsForARun = 300;
constexpr int FramesASecond = 60;

// The robot plays whole runs on the real screens, from the home back to the home, moving its cursor onto every control
// that it presses.
class IdleRobotPlayTest : public RobotPlayFixture {
 protected:
  // Plays until `count` runs have been judged and the robot is back on the home, and gives the protocol of each.
  std::vector<ProtocolType> PlayRuns(int count) {
    std::vector<ProtocolType> played;
    ProtocolType protocol = ProtocolType::None;
    // The gold and research points that the run's settlement pays.
    std::pair<int, int> settled;
    bool judging = false;
    // The robot may pass the home between two runs within a few frames, so it is watched at every frame: what it
    // sees then does not hang on how long a screen takes to open.
    const int frames = MostSecondsForARun * count * FramesASecond;
    for (int frame = 0; frame < frames && int(played.size()) < count; ++frame) {
      Do("run 0.016");
      const auto& record = Account::Instance()->AccountGameData->CultivateData;
      if (record && record->V3RunData && record->V3RunData->SelectedProtocol != ProtocolType::None) {
        protocol = record->V3RunData->SelectedProtocol;
      }
      if (record && record->V3RunData && record->V3RunData->CurrentPhase == PlantV3Phase::Submit) {
        settled = {record->V3RunData->SettlementExtraGoldReward, record->V3RunData->SettlementResearchReward};
      }
      const bool open = UIManager::Instance()->IsOpenedView(UIPanel::EvaluationResultPanel);
      if (judging && !open) {
        played.push_back(protocol);
        _settledGold += settled.first;
        _settledPoints += settled.second;
      }
      judging = open;
      EXPECT_NE(AFKManager::Instance()->ControlState(), AFKControlState::Yielded)
          << EnumName(AFKManager::Instance()->YieldReason()) << " at second " << frame / FramesASecond;
      if (AFKManager::Instance()->ControlState() == AFKControlState::Yielded) break;
    }
    for (int frame = 0; frame < 10 * FramesASecond && !HomeInFront(); ++frame) {
      Do("run 0.016");
    }
    EXPECT_TRUE(HomeInFront());
    return played;
  }

  // What the assessments of all runs judged so far have paid, less what the runs cost; or, with `less` false, paid.
  static int64_t JudgedProfit(bool less = true) {
    int64_t profit = 0;
    for (const auto& [crop, entries] : Account::Instance()->AccountGameData->PlantHistoryDataDict) {
      for (const std::shared_ptr<PlantHistoryData>& entry : entries) {
        profit += entry->getMoney - (less ? entry->lostMoney : 0);
      }
    }
    return profit;
  }

  // Paid by the settlements of the runs that PlayRuns has seen judged.
  int64_t _settledGold = 0;
  int64_t _settledPoints = 0;
};

// The protocol of each run is the brain's pick, by the run's trait or its seed, so enough runs meet all three.
TEST_F(IdleRobotPlayTest, TheTopLevelPlaysWholeRunsOfEveryProtocolHomeToHome) {
  StartRobot(3);
  const int64_t goldBefore = Account::Instance()->AccountGameData->GoldCurrency();
  std::set<ProtocolType> seen;
  for (int round = 0; round < 4 && seen.size() < Protocols.size(); ++round) {
    const std::vector<ProtocolType> played = PlayRuns(3);
    ASSERT_EQ(played.size(), 3u);
    seen.insert(played.begin(), played.end());
  }
  EXPECT_EQ(seen.size(), Protocols.size());
  EXPECT_NE(Account::Instance()->AccountGameData->GoldCurrency(), goldBefore);
  EXPECT_TRUE(AFKManager::Instance()->HasActiveSession());
}

TEST_F(IdleRobotPlayTest, TheFirstLevelPlaysWholeRunsToo) {
  StartRobot(1);
  EXPECT_EQ(PlayRuns(3).size(), 3u);
}

TEST_F(IdleRobotPlayTest, TheSecondLevelPlaysWholeRunsToo) {
  StartRobot(2);
  EXPECT_EQ(PlayRuns(3).size(), 3u);
}

// The first run's achievements toast over its result, which the robot closes only once they have gone.
TEST_F(IdleRobotPlayTest, TheResultWaitsForTheAchievementToastsThenCloses) {
  StartRobot(3);
  const Ref<SW_Controller> views = UIManager::Instance();
  RunUntil([&] { return views->IsOpenedView(UIPanel::EvaluationResultPanel); });
  bool toasted = false;
  for (int frame = 0; frame < 60 * 60 && views->IsOpenedView(UIPanel::EvaluationResultPanel); ++frame) {
    const bool toast = views->IsOpenedView(UIPanel::AchievementTip);
    toasted = toasted || toast;
    Do("run 0.016");
    if (toast) ASSERT_TRUE(views->IsOpenedView(UIPanel::EvaluationResultPanel)) << "closed under a toast";
  }
  EXPECT_TRUE(toasted);
  EXPECT_FALSE(views->IsOpenedView(UIPanel::EvaluationResultPanel));
  RunUntil([&] { return views->IsOpenedView(UIPanel::ArchivePanel); });
  EXPECT_NE(AFKManager::Instance()->ControlState(), AFKControlState::Yielded);
}

// Nothing of a protocol's first guide shows while the robot plays, since the guide would wait for a move in the
// protocol and the robot for the guide to end. The robot plays the run through and is paid for it, and the player's
// own first entry still plays the guide.
class RobotFirstEntryTest : public IdleRobotPlayTest, public testing::WithParamInterface<ProtocolType> {
 protected:
  // A fresh run whose growth roulette draws a chip of that protocol, which the robot therefore enters.
  static std::shared_ptr<UserCultivateData> RunOf(ProtocolType protocol, int seed) {
    std::shared_ptr<UserCultivateData> record = NewSeededRun(seed);
    const auto chip = std::ranges::find_if(PlantV3ProtocolChipCatalog::All(), [&](const auto& definition) {
      return definition.Protocol == protocol && definition.Series != PlantV3ProtocolChipSeries::Common;
    });
    record->V3RunData->ForcedProtocolChipId = chip->Id;
    return record;
  }

  // The notices that the robot's runs have earned, held back while it played, come once the player has it back: a
  // level, a chip. The player closes each.
  void CloseNotices() {
    for (int second = 0; second < 5; ++second) {
      Do("run 1");
      const nlohmann::json look = Do("look");
      for (const nlohmann::json& button : look["buttons"]) {
        const std::string path = button["path"].get<std::string>();
        if (path.starts_with("CanvasGroup/Windows/")) {
          Do("tap " + path);
          break;
        }
      }
    }
  }
};

TEST_P(RobotFirstEntryTest, TheRobotPlaysAProtocolItEntersFirstAndLeavesItsGuideToThePlayer) {
  const ProtocolType protocol = GetParam();
  StartRobot(3, Protocols, {});
  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.CultivateData = RunOf(protocol, 7);
  const int64_t gold = game.GoldCurrency();
  const int64_t points = game.PointCurrency();
  const int64_t profit = JudgedProfit();
  const int64_t paid = JudgedProfit(false);
  EXPECT_THAT(PlayRuns(1), testing::ElementsAre(protocol));
  EXPECT_GT(JudgedProfit(false), paid) << "the run's assessment pays";
  EXPECT_FALSE(GuideMgr::Instance()->CurGuideNode());
  EXPECT_FALSE(UIManager::Instance()->IsOpenedView(UIPanel::GuidePanel));
  EXPECT_EQ(game.PointCurrency() - points, _settledPoints);
  EXPECT_EQ(game.GoldCurrency() - gold, JudgedProfit() - profit + _settledGold);

  // The session runs out. The player folds its summary, grows a run of their own and enters the protocol by hand.
  AFKManager& robot = *AFKManager::Instance();
  Do(fmt::format("jump {}", std::ceil(robot.RemainingSessionSeconds()) + 1));
  Do("run 0.1");
  ASSERT_FALSE(robot.HasActiveSession());
  const Ref<SW_Controller> views = UIManager::Instance();
  for (int tap = 0; tap < 6 && views->IsOpenedView(UIPanel::AFKMaskPanel); ++tap) {
    if (CanTap("AFKMaskPanel/Empty")) Do("tap AFKMaskPanel/Empty");
    Do("run 1");
  }
  ASSERT_FALSE(views->IsOpenedView(UIPanel::AFKMaskPanel));
  EXPECT_FALSE(GuideMgr::Instance()->HasGuide(FirstGuideOf(protocol)));
  game.CultivateData = RunOf(protocol, 8);
  views->OpenView(UIPanel::PlantV3HostPanel);
  Do("run 1");
  RunPlayer player(protocol, PlayStyle::Sensible);
  while (game.CultivateData->V3RunData->CurrentPhase < PlantV3Phase::Maturity)
    ASSERT_TRUE(player.Step(views->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel)->Host()));
  // Opened again, the screen shows the run where it stands.
  views->CloseView(UIPanel::PlantV3HostPanel);
  Do("run 1");
  views->OpenView(UIPanel::PlantV3HostPanel);
  Do("run 1");
  const Ref<PlantV3HostPanel> panel = views->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel);
  const std::string entry = "Entry/" + std::string(EnumName(protocol));
  CloseNotices();
  Do("ready " + entry + " 10");
  Do("tap " + entry);
  RunUntil([&] { return panel->RunData()->SelectedProtocol == protocol && !panel->IsAfkBusy(); });
  Do("run 0.5");
  EXPECT_TRUE(GuideMgr::Instance()->HasGuiding(FirstGuideOf(protocol)));
  EXPECT_TRUE(views->IsOpenedView(UIPanel::GuidePanel));
}

INSTANTIATE_TEST_SUITE_P(EachProtocol, RobotFirstEntryTest,
                         testing::Values(ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme),
                         [](const testing::TestParamInfo<ProtocolType>& info) {
                           return std::string(EnumName(info.param));
                         });

}  // namespace
}  // namespace sprout
