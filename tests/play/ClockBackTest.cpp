#include <algorithm>

#include <fmt/format.h>

#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/heat/HeatEngineData.h"
#include "home/hub/UserInfoPanel.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKDailyGrantRecord.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestManager.h"
#include "story/quests/view/QuestPanel.h"
#include "support/BootTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

// The player sets the device's clock back a day and then right again, with no time server: the day's play stays, and
// nothing that comes once a day comes twice.
class ClockBackTest : public BootTest {
 protected:
  static constexpr glm::ivec2 Size{1080, 1920};
  static constexpr std::string_view RunsKey = "Daily_RunSubmit";

  static AccountGameData& Game() { return *Account::Instance()->AccountGameData; }
  static HeatEngineData& Heat() { return *Game().HeatEngineData; }

  void LaunchAt(DateTime local) {
    Do("quit");
    Launch({}, Size, ++_launches, local);
    RunToHome();
    Do("run 1");
  }

  // What the day has given and taken, as the home and the robot's screen read it.
  static std::string Today() {
    AFKDailyGrantRecord grants;
    grants.EnsureDailyGrantState();
    return fmt::format("heat {} stars {} runs {} robot's gold grant {} free activation {}", Heat().Heat, Heat().Stars,
                       QuestManager::Instance()->GetQuestVar(std::string(RunsKey)),
                       grants.HasClaimedDirectTimeToday() ? "taken" : "open",
                       PlantV3ProtocolAutoSkipTimeService().IsDailyFreeGrantAvailable() ? "open" : "taken");
  }

  // Taps through the stories that the level's introductions play, taking the first answer to each question.
  void ReadTheStories() {
    for (int tap = 0; tap < 300; ++tap) {
      const nlohmann::json look = Do("look");
      const auto shows = [&](std::string_view panel) {
        return std::ranges::any_of(look["panels"], [&](const nlohmann::json& name) { return name == panel; });
      };
      if (!shows("StoryPanel")) return;
      bool tapped = false;
      for (const std::string_view ending : {"Choice[0]", "Next"}) {
        for (const nlohmann::json& button : look["buttons"]) {
          if (tapped || !button["path"].get<std::string>().ends_with(ending)) continue;
          Do(fmt::format("tap {}", button["path"].get<std::string>()));
          tapped = true;
        }
      }
      Do("run 0.3");
    }
    ADD_FAILURE() << "the stories did not end";
  }

  // Buys the robot's time with gold on its screen, when it offers it, with the gold it costs; gives the gold left.
  int64_t BuyTheRobotsTime() {
    ReadTheStories();
    Game().Currency.Write(AFKManager::Instance()->DirectGrantGoldCost());
    UIManager::Instance()->OpenView(UIPanel::AFKMainPanel);
    Do("run 1.5");
    // A grant taken shows its button disabled, which cannot be tapped.
    if (CanTap("Buy")) Do("tap Buy");
    Do("run 1");
    const int64_t left = Game().GoldCurrency();
    UIManager::Instance()->CloseView(UIPanel::AFKMainPanel);
    Do("run 1");
    return left;
  }

  // A player past the opening at the level that opens the robot, launched again at 10:00, which draws the day's
  // quests.
  void LaunchAtTheRobotsLevel() {
    LaunchPastTheOpening(Size);
    const ResearchInstituteMgr& institute = *ResearchInstituteMgr::Instance();
    int64_t exp = 0;
    for (int below = 1; below < UserInfoPanel::AFKUnlockLevel; ++below)
      exp += institute.GetExpForNextLevel(below);
    Game().ResearchInstituteData->TotalExp = exp;
    LaunchAt(LaunchTime());
  }

  // The daily quests that are live, each with the seconds it has left.
  static std::vector<float> LiveDailies() {
    std::vector<float> left;
    for (const auto& quest : QuestManager::Instance()->GetQuestRuntimeDataArray(QuestType::Cyclic)) {
      if (quest->State == QuestState::Failed || quest->State == QuestState::Finished) continue;
      left.push_back(quest->ExpirationTimer ? quest->ExpirationTimer->RemainingTime() : -1);
    }
    return left;
  }

  // Passes what the home puts in front of itself at a launch: the level's stories, the day's sign-in, a seed won.
  void ClearTheHome() {
    for (int step = 0; step < 10 && Do("look")["focus"] != "HomePanel"; ++step) {
      ReadTheStories();
      for (const std::string_view close : {"SignPanel/Window/Close", "SeedPanel/Close"}) {
        if (CanTap(close)) Do(fmt::format("tap {}", close));
      }
      Do("run 0.5");
    }
  }

  // The board as the player opens it by the home's tab: the quests it lists, and whether it says that it has none.
  struct Board {
    std::vector<int> Listed;
    bool SaysNone = false;
  };
  Board ReadBoard() {
    ClearTheHome();
    Do("tap Tabs/Quest");
    Do("run 1");
    Board board;
    EXPECT_TRUE(UIManager::Instance()->IsOpenedView(UIPanel::QuestPanel)) << Do("look").dump();
    const nlohmann::json look = Do("look");
    for (const nlohmann::json& text : look["texts"]) {
      if (text["text"] == "暂时没有新的通信") board.SaysNone = true;
    }
    if (const auto panel = UIManager::Instance()->GetViewModule<QuestPanel>(UIPanel::QuestPanel))
      board.Listed = panel->DisplayedQuestIds();
    Do("tap Tabs/Home");
    Do("run 1");
    return board;
  }

  // The board holds the day's daily quests: live, each with hours left and never more than its hours, as many as a
  // day draws, and all listed.
  void ExpectTheDaysDailies(const std::string& when) {
    EXPECT_EQ(LiveDailies().size(), size_t(QuestCycleControl::GetGenerateCount(QuestType::Cyclic)))
        << "one day's, " << when;
    const std::vector<std::shared_ptr<QuestRuntimeData>> dailies =
        QuestManager::Instance()->GetQuestRuntimeDataArray(QuestType::Cyclic);
    for (const auto& quest : dailies) {
      const float left = quest->ExpirationTimer ? quest->ExpirationTimer->RemainingTime() : -1;
      EXPECT_GT(left, 0) << quest->ID << ", " << when;
      EXPECT_LE(left, float(quest->QuestRow()->ExpirationTime) * 3600) << "never more than its hours, " << when;
    }
    const Board board = ReadBoard();
    EXPECT_FALSE(board.SaysNone) << when;
    for (const auto& quest : dailies)
      EXPECT_TRUE(std::ranges::find(board.Listed, quest->ID) != board.Listed.end()) << quest->ID << ", " << when;
  }

 private:
  uint64_t _launches = 1;
};

TEST_F(ClockBackTest, AClockSetBackADayAndThenRightKeepsTheDayAndGivesNothingTwice) {
  LaunchAtTheRobotsLevel();

  // The day's play: heat and four stars, three runs counted for the daily quests, the robot's time bought with gold
  // and the pass's free activation taken.
  Heat().Heat = 60;
  Heat().Stars = 4;
  QuestManager::Instance()->SetQuestVar(std::string(RunsKey), 3, /*isDaily=*/true);
  ASSERT_EQ(BuyTheRobotsTime(), 0);
  PlantV3ProtocolAutoSkipConfig pass;
  ASSERT_GT(PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(&pass), 0);
  const std::string played = Today();
  ASSERT_EQ(played, "heat 60 stars 4 runs 3 robot's gold grant taken free activation taken");

  for (const DateTime local : {LaunchTime().AddDays(-1), LaunchTime().AddHours(1)}) {
    const std::string when = local.Format("yyyy-MM-dd HH:mm");
    LaunchAt(local);
    EXPECT_EQ(Today(), played) << when;
    EXPECT_EQ(PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(&pass), 0) << when;
    EXPECT_EQ(BuyTheRobotsTime(), AFKManager::Instance()->DirectGrantGoldCost()) << "no second grant, " << when;
  }

  LaunchAt(LaunchTime().AddDays(1));
  EXPECT_EQ(BuyTheRobotsTime(), 0) << "the next day's grant";
  EXPECT_GT(PlantV3ProtocolAutoSkipTimeService().GrantDailyFreeTime(&pass), 0) << "the next day's activation";
}

TEST_F(ClockBackTest, TheRobotsSixMinutesRunOnFromWhereAClockSetBackADayFindsThem) {
  LaunchAtTheRobotsLevel();
  ASSERT_EQ(BuyTheRobotsTime(), 0);
  const float bought = AFKManager::Instance()->DirectGrantSeconds();
  ASSERT_EQ(bought, 360);
  ASSERT_TRUE(AFKManager::Instance()->TryStartSessionAndControl());
  Do("run 30");

  LaunchAt(LaunchTime().AddDays(-1));
  const float left = AFKManager::Instance()->RemainingSessionSeconds();
  EXPECT_LE(left, bought - 30) << "no more than it had left";
  EXPECT_GT(left, bought - 60) << "what it had left, less the launch";
  ASSERT_TRUE(AFKManager::Instance()->TryResumeControl());
  Do("run 480");
  EXPECT_FALSE(AFKManager::Instance()->HasActiveSession()) << "six minutes are over after eight";
  EXPECT_EQ(AFKManager::Instance()->RemainingSessionSeconds(), 0);
}

TEST_F(ClockBackTest, AClockAWeekBackOrAYearAheadAndThenRightLeavesOneDaysDailyQuests) {
  LaunchAtTheRobotsLevel();
  const size_t drawn = LiveDailies().size();
  ASSERT_GE(drawn, 5u);
  constexpr float Hours = 24 * 3600;
  for (const DateTime wrong : {LaunchTime().AddDays(-7), LaunchTime().AddDays(365)}) {
    for (const DateTime local : {wrong, LaunchTime().AddMinutes(10)}) {
      const std::string when = local.Format("yyyy-MM-dd HH:mm");
      LaunchAt(local);
      const std::vector<float> left = LiveDailies();
      EXPECT_EQ(left.size(), drawn) << "one day's, " << when;
      for (const float seconds : left) {
        EXPECT_GT(seconds, 0) << when;
        EXPECT_LE(seconds, Hours) << "never more than a quest's hours, " << when;
      }
    }
  }
}

// The launches of one player after the day's draw at 10:00, each with the clock as it reads then.
struct ClockMoves {
  std::string_view Name;
  std::vector<DateTime> Launches;
};

std::vector<ClockMoves> QuestBoardMoves() {
  // On the day of the fixture's launches.
  const DateTime eleven(2026, 3, 2, 11);
  const DateTime right = eleven.AddMinutes(5);
  return {
      {"ADayBackThenRight", {eleven, eleven.AddDays(-1), right}},
      {"ADayAheadThenRightThenTheNextDayAtNoon", {eleven, eleven.AddDays(1), right, eleven.AddDays(1).AddHours(1)}},
      {"AWeekBackThenRight", {eleven, eleven.AddDays(-7), right}},
      // The next real morning, before the clock reaches the time of the launch ahead: the quests drawn then run out
      // on the game's own time while the clock's quest day stays the same.
      {"ADayAheadThenRightThenTheNextMorning", {eleven, eleven.AddDays(1), right, eleven.AddDays(1).AddMinutes(-2)}},
  };
}

void PrintTo(const ClockMoves& moves, std::ostream* out) {
  *out << moves.Name;
}

class ClockBackQuestBoardTest : public ClockBackTest, public testing::WithParamInterface<ClockMoves> {};

TEST_P(ClockBackQuestBoardTest, EveryLaunchAndTheMinutesAtTheHomeAfterItFindTheDaysDailyQuests) {
  LaunchAtTheRobotsLevel();
  // As the board's introduction leaves it, which the jump in level passes by.
  FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Comm);
  ExpectTheDaysDailies("the first draw");
  for (const DateTime local : GetParam().Launches) {
    const std::string when = local.Format("yyyy-MM-dd HH:mm");
    LaunchAt(local);
    ExpectTheDaysDailies("at the launch at " + when);
    Do("run 120");
    ExpectTheDaysDailies("two minutes after the launch at " + when);
  }
  Do("run 600");
  ExpectTheDaysDailies("ten minutes later");
  EXPECT_EQ(Do("stats")["errors"], 0);
}

INSTANTIATE_TEST_SUITE_P(Moves, ClockBackQuestBoardTest, testing::ValuesIn(QuestBoardMoves()),
                         [](const testing::TestParamInfo<ClockMoves>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace sprout
