#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/flow/Task.h"
#include "engine/system/Clock.h"
#include "framework/tables/RofRows.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/hub/HomePanel.h"
#include "home/popups/HomeAutoEventData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "story/guides/GuideMgr.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestManager.h"
#include "story/quests/view/QuestPanel.h"
#include "support/RoadTest.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

using testing::IsSupersetOf;

// A player who never quits: the quest days and the urgent slices turn while the game stays open.
class QuestDayRoadTest : public RoadTest {
 protected:
  // Experience from the runs and quests of a few days, up to the level of the daily quests.
  static void GrowToTheDailyQuests() { GainExperienceTo(QuestCycleControl::DailyQuestUnlockLevel); }

  static const QuestsPackage& Package() { return *QuestManager::Package(); }
  static int SliceDay(QuestType type) {
    CycleSliceMark mark;
    Package().LastSliceByType.TryGetValue(int(type), mark);
    return mark.AnchorDayId;
  }
  static std::set<int> Live(QuestType type) {
    const QuestsPackage::QuestMap& map = type == QuestType::Cyclic ? Package().CyclicQuests : Package().UrgentQuests;
    return {map.Keys.begin(), map.Keys.end()};
  }
  static int RunsToday() { return QuestManager::Instance()->GetQuestVar("Daily_RunSubmit"); }
  // The live quests of that type drawn within the last hour: their time to run is still nearly their whole cycle.
  static std::set<int> Fresh(QuestType type) {
    std::set<int> fresh;
    for (const auto& quest : QuestManager::Instance()->GetQuestRuntimeDataArray(type)) {
      const float cycle = float(quest->QuestRow()->ExpirationTime) * 3600;
      if (quest->ExpirationTimer && quest->ExpirationTimer->RemainingTime() > cycle - 3600) fresh.insert(quest->ID);
    }
    return fresh;
  }

  // The midnight of the quest day after the current one.
  static DateTime NextQuestDate() {
    const DateTime now = OfflineMgr::NowLocalTime();
    const DateTime today = now.Hour() < QuestCycleControl::AnchorHourLocal ? now.Date().AddDays(-1) : now.Date();
    return today.AddDays(1);
  }
  // The clock leaps to that instant between two frames.
  void JumpClockTo(DateTime local) {
    Do(fmt::format("jump {}", int64_t((local - OfflineMgr::NowLocalTime()).TotalSeconds())));
  }
  // Moves the clock on to that hour and minute of the next quest day.
  void JumpToNextQuestDay(int hour = QuestCycleControl::AnchorHourLocal, int minute = 1) {
    JumpTo(NextQuestDate().AddHours(hour).AddMinutes(minute));
  }
  void JumpTo(DateTime local) {
    JumpClockTo(local);
    Run(1);
  }
  // The game goes to the background, the machine sleeps until that instant, and the game comes back; no frame runs
  // meanwhile.
  void SleepUntil(DateTime local) {
    Do("pause");
    JumpClockTo(local);
    Do("resume");
  }
  // From the home: a seed drawn and planted, and its run screen open.
  void GoToTheRunScreen() {
    SettleHome();
    OpenSeedDraw();
    for (int spins = 0; spins < 20 && !SpinSeed().Won; ++spins) {
    }
    StartGrowing();
  }
  // The game goes to the background and comes back.
  void LeaveAndComeBack() {
    Do("pause");
    Do("resume");
    Run(1);
  }

  // From the settled home: the quests that the board lists, once it has settled; then back to the home.
  std::set<int> ReadBoard() {
    TapWhenReady("Tabs/Quest");
    WaitFor([](const nlohmann::json& shown) { return IsOpen(shown, "QuestPanel"); }, 10);
    Run(1);
    const std::vector<int>& shown =
        UIManager::Instance()->GetViewModule<QuestPanel>(UIPanel::QuestPanel)->DisplayedQuestIds();
    const std::set<int> listed(shown.begin(), shown.end());
    TapWhenReady("Tabs/Home");
    WaitFor([](const nlohmann::json& look) { return !IsOpen(look, "QuestPanel"); }, 10);
    return listed;
  }

  // Quits and launches again at once, as a player who comes back.
  void Relaunch() {
    const DateTime now = Clock::Now();
    Do("quit");
    Launch({}, {540, 960}, ++_launches, now);
    WaitUntilStarted();
    SettleHome();
  }

 private:
  uint64_t _launches = 100;
};

TEST_F(QuestDayRoadTest, DailyAndUrgentQuestsComeWithEachDayAndSliceWhileTheGameStaysOpen) {
  PlayOpening();
  GrowToTheDailyQuests();
  SettleHome();
  ASSERT_GE(ResearchInstituteMgr::Instance()->TrueLevel(), QuestCycleControl::DailyQuestUnlockLevel);
  const std::set<int> firstDay = Live(QuestType::Cyclic);
  ASSERT_EQ(firstDay.size(), 5u);
  ASSERT_EQ(SliceDay(QuestType::Cyclic), 20260302);
  const std::set<int> urgentBefore = Live(QuestType::Urgent);
  ASSERT_LT(OfflineMgr::NowLocalTime().Hour(), 15);

  // 15:00: the urgent slice turns while the player is on the upgrades' tab, and the board brings its quest.
  TapWhenReady("Tabs/Upgrade");
  WaitFor([](const nlohmann::json& shown) { return Button(shown, "UpGradPanel/Upgrade") != nullptr; });
  JumpTo(DateTime(2026, 3, 2, 15, 1));
  Run(3);
  // So that what the board shows is its own draw, nothing may have been drawn away from the home.
  ASSERT_EQ(Live(QuestType::Urgent), urgentBefore) << "nothing is drawn until the player is at the home or the board";
  const std::set<int> board = ReadBoard();
  const std::set<int> urgent = Fresh(QuestType::Urgent);
  EXPECT_EQ(urgent.size(), 1u);
  EXPECT_THAT(board, IsSupersetOf(urgent));
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Urgent)].SliceIndex, 2);
  EXPECT_EQ(Live(QuestType::Cyclic), firstDay) << "the quest day has not turned";

  // A run in the afternoon fails the morning's urgent quest, whose time has run out. The game is in the background
  // when the slice of 21:00 begins, and nothing else has run out: its quest is drawn as the game comes back, before a
  // frame has run.
  JumpTo(DateTime(2026, 3, 2, 16, 30));
  PlayRunFromHome("自然协议");
  SettleHome();
  ASSERT_GE(RunsToday(), 1);
  SleepUntil(DateTime(2026, 3, 2, 21, 0, 30));
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Urgent)].SliceIndex, 3) << "read on the clock after the return";
  Run(1);

  // The home is left open across 03:00: the new day's quests come by themselves, and the first run counts for them.
  JumpTo(DateTime(2026, 3, 3, 2, 59, 57));
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260302);
  Run(5);
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260303) << "drawn within seconds, with no tap";
  EXPECT_EQ(RunsToday(), -1) << "the day's counters start again";
  const std::set<int> secondDay = Fresh(QuestType::Cyclic);
  EXPECT_EQ(secondDay.size(), 5u);
  EXPECT_THAT(Live(QuestType::Cyclic), IsSupersetOf(firstDay)) << "yesterday's stay until they run out";
  PlayRunFromHome("自然协议");
  SettleHome();
  EXPECT_EQ(RunsToday(), 1) << "the morning's first run counts for the new day, and is not emptied";
  EXPECT_THAT(ReadBoard(), IsSupersetOf(secondDay));

  // The next quest day begins while the game is in the background, and both days' quests run out meanwhile: the first
  // frame after the return fails them and draws the new day in full.
  SleepUntil(DateTime(2026, 3, 4, 3, 1));
  Run(1.0 / 60);
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260304);
  EXPECT_EQ(RunsToday(), -1);
  Run(1);
  const std::set<int> thirdDay = Fresh(QuestType::Cyclic);
  EXPECT_EQ(thirdDay.size(), 5u) << "a quest that has run out is not kept from the draw";
  PlayRunFromHome("自然协议");
  SettleHome();
  EXPECT_EQ(RunsToday(), 1) << "emptied once, before the run";
  EXPECT_THAT(ReadBoard(), IsSupersetOf(thirdDay));
  LeaveAndComeBack();

  // A launch on the same quest day draws nothing more and keeps the count.
  const std::set<int> beforeLaunch = Live(QuestType::Cyclic);
  Relaunch();
  EXPECT_EQ(Live(QuestType::Cyclic), beforeLaunch);
  EXPECT_EQ(RunsToday(), 1);

  // The quest day turns while a run is on the run screen: the draw waits for the home.
  GoToTheRunScreen();
  JumpToNextQuestDay(4);
  LeaveAndComeBack();
  Run(2);
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260304);
  EXPECT_EQ(RunsToday(), 1);
  PlayRun("自然协议");
  SettleHome();
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260305);
  EXPECT_EQ(RunsToday(), -1);
  const std::set<int> fourthDay = Fresh(QuestType::Cyclic);
  EXPECT_EQ(fourthDay.size(), 5u);
  EXPECT_THAT(ReadBoard(), IsSupersetOf(fourthDay));

  // A day later, on the run screen, every daily quest runs out while the run goes on; the game is closed there and
  // opened at once. The launch draws one day's worth, though the home has the focus before that draw is placed.
  GoToTheRunScreen();
  JumpToNextQuestDay(5);
  PlaySeedling();
  SpinRoulette();
  PlayProtocol("自然协议");
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260305);
  ASSERT_THAT(Live(QuestType::Cyclic), testing::IsEmpty());
  Relaunch();
  EXPECT_EQ(SliceDay(QuestType::Cyclic), 20260306);
  EXPECT_EQ(Fresh(QuestType::Cyclic).size(), 5u);
  EXPECT_EQ(Do("stats")["errors"], 0);
}

TEST_F(QuestDayRoadTest, TheHomeDrawsNothingWhileAStoryAGuideOrAPopUpHoldsIt) {
  PlayOpening();
  GrowToTheDailyQuests();
  SettleHome();
  ASSERT_GE(ResearchInstituteMgr::Instance()->TrueLevel(), QuestCycleControl::DailyQuestUnlockLevel);
  const auto home = [] { return UIManager::Instance()->GetViewModule<HomePanel>(UIPanel::HomePanel); };
  CompletionSource<> popUpRead;
  struct Hold {
    const char* what;
    std::function<void()> begin;
    std::function<void()> end;
  };
  const std::vector<Hold> holds{
      {"a story", [] { StoryManager::Instance()->PlayStory(std::string("Story_Unlock_HeatEngine")); },
       [this] { ReadStory(); }},
      {"a guide step on the seed button",
       [&] { GuideMgr::Instance()->PlayGuide(*home()->GreenSeedEntryGuideNode(), "Test_QuestDayGuide", {}); },
       [] { GuideMgr::Instance()->StopGuide("Test_QuestDayGuide"); }},
      {"a pop-up that waits for the player",
       [&] {
         auto popUp = std::make_shared<HomeAutoEventData>();
         popUp->DebugName = "Test_QuestDayPopUp";
         popUp->ExecuteAsync = [&popUpRead] { return popUpRead.GetTask(); };
         EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(popUp));
       },
       [&] { popUpRead.Complete(); }},
  };
  for (const Hold& hold : holds) {
    SettleHome();
    const int day = SliceDay(QuestType::Cyclic);
    hold.begin();
    Run(1);
    ASSERT_TRUE(!HomePanel::IsAnyHomePanelFocused() || HomePanel::SharedAutoEventRunner()->IsRunning()) << hold.what;
    JumpTo(NextQuestDate().AddHours(QuestCycleControl::AnchorHourLocal).AddSeconds(-3));
    Run(5);
    EXPECT_EQ(SliceDay(QuestType::Cyclic), day) << hold.what;
    hold.end();
    Run(2);
    EXPECT_GT(SliceDay(QuestType::Cyclic), day) << hold.what << ": drawn once the home is free";
  }
  EXPECT_EQ(Do("stats")["errors"], 0);
}

}  // namespace
}  // namespace sprout
