/*
 * Checks when daily and urgent quests are drawn, kept or replaced as the clock crosses slices and
 * quest days. Most tests fill a quest table, set the player's level, ask for a scan and call
 * Settle before they read the outcome from the shared package: the live quests, the day's counters
 * and the mark of the last slice drawn. A launch is played by moving the clock and then calling
 * SaveAndRestart, while a game left open asks through RefreshCheckQuestsIfNewSlice. Other tests
 * call the slice arithmetic, the draw counts and the random pool directly.
 */
#include <set>

#include "engine/system/Clock.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/QuestCycleControl.h"
#include "story/quests/QuestRandomPool.h"
#include "support/QuestTest.h"

namespace sprout {
namespace {

class QuestCycleTest : public QuestTest {
 protected:
  // Ids run on from firstId, so Dailies(12) gives 2001 to 2012. The condition asks for three runs,
  // so a single counted run leaves these quests unfinished.
  static std::vector<RofQuestsRow> Dailies(int count, int firstId = 2001) {
    std::vector<RofQuestsRow> rows;
    for (int id = firstId; id < firstId + count; ++id) {
      RofQuestsRow row = Row(id, QuestType::Cyclic);
      row.ExpirationTime = 24;
      row.mask = "6,30";
      row.weight = 10;
      row.Conditions = "[QuestsVar:Daily_RunSubmit,3]";
      rows.push_back(row);
    }
    return rows;
  }
  // Six hours of life is the length of one urgent slice. The target of 99 runs is far beyond what
  // the tests count, so these quests leave by running out and not by being completed.
  static std::vector<RofQuestsRow> Urgents(int count, int firstId = 3001) {
    std::vector<RofQuestsRow> rows;
    for (int id = firstId; id < firstId + count; ++id) {
      RofQuestsRow row = Row(id, QuestType::Urgent);
      row.ExpirationTime = 6;
      row.weight = 10;
      row.Conditions = "[QuestsVar:Daily_RunSubmit,99]";
      rows.push_back(row);
    }
    return rows;
  }
  static int LiveDailies() { return Package().CyclicQuests.Count(); }
  static int LiveUrgents() { return Package().UrgentQuests.Count(); }
  // An emptied or never written counter reads as -1, not 0, so -1 is what tells a cleared day from
  // one still counting.
  static int RunsToday() { return Quests().GetQuestVar("Daily_RunSubmit"); }
  // A set leaves out the order of the package, so two draws compare equal when they hold the same
  // ids.
  static std::set<int> DailyIds() { return {Package().CyclicQuests.Keys.begin(), Package().CyclicQuests.Keys.end()}; }
  // Their hours are over within the quest day, as when the game's own time has run ahead of the clock: they stay
  // Active until the next check pass fails them.
  static void RunOutTheDailies() {
    for (const auto& quest : Package().CyclicQuests.Values) {
      // A whole day uses up a daily's 24 hours however few have passed. Quests in another state
      // are skipped, so one already completed keeps its time.
      if (quest->State == QuestState::Active) quest->ExpirationTimer->AddExtraTime(24 * 3600);
    }
  }
  // One of the live dailies, done and claimed.
  static void FinishADaily() {
    // The pointer is held by value because the claim takes the quest out of the package while it
    // is still in use here. At least one daily must be live.
    const std::shared_ptr<QuestRuntimeData> quest = Package().CyclicQuests.Values.front();
    // The state is set by hand because SubmitQuest does nothing for a quest that is not Completed.
    quest->State = QuestState::Completed;
    Quests().SubmitQuest(quest, {});
    Settle();
  }
};

TEST_F(QuestCycleTest, AtLevelSixFiveDailiesAppearAndANewQuestDayClearsTheCountersAndDrawsAgain) {
  // Twelve rows are enough for two draws of five without a repeat.
  Start(Dailies(12));
  SetTrueLevel(5);
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), -1) << "not counted below level 6";
  Quests().RefreshCheckQuests(false);
  Settle();
  EXPECT_EQ(LiveDailies(), 0);
  // No mark is left either, so the scan at level 5 does not use up the day: the one at level 6 can
  // still draw.
  EXPECT_FALSE(Package().LastSliceByType.ContainsKey(int(QuestType::Cyclic)));

  SetTrueLevel(6);
  DailyQuestProgressGate::ClearAllProgress();
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  Quests().RefreshCheckQuests(false);
  Settle();
  EXPECT_EQ(LiveDailies(), 5);
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), 1);
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260302);
  Quests().RefreshCheckQuests(false);
  Settle();
  EXPECT_EQ(LiveDailies(), 5) << "one draw a quest day";

  // 02:59 of the next morning still belongs to the same quest day.
  Clock::Jump(17 * 3600 - 60);
  // The test starts at 10:00, so 17 hours less a minute is 02:59. The restart makes the launch
  // scan run at that time against the saved mark.
  SaveAndRestart();
  Settle();
  EXPECT_EQ(LiveDailies(), 5);
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), 1);

  Clock::Jump(60);
  SaveAndRestart();
  Settle();
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), -1);
  // The first five were drawn at 10:00 with 24 hours to live, so at 03:00 they have seven left and
  // stand beside the new five.
  EXPECT_EQ(LiveDailies(), 10) << "yesterday's stay until they expire, and none is drawn twice";
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260303);
}

TEST_F(QuestCycleTest, ADayOrSliceBegunWhileTheGameStaysOpenIsDrawnWhenNextAskedAndOnlyOnce) {
  std::vector<RofQuestsRow> rows = Dailies(12);
  std::ranges::copy(Urgents(3), std::back_inserter(rows));
  Start(rows);
  SetTrueLevel(6);
  // The home's entry, at 10:00.
  Quests().RefreshCheckQuests(false);
  Settle();
  ASSERT_EQ(LiveDailies(), 5);
  ASSERT_EQ(LiveUrgents(), 1);
  // One counted run serves as a witness: it must outlast the urgent slice at 15:00 and go with the
  // quest day at 03:00.
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  const auto askAtTheHome = [] {
    Quests().RefreshCheckQuestsIfNewSlice();
    Settle();
  };
  askAtTheHome();
  EXPECT_EQ(LiveDailies(), 5) << "nothing has begun";
  EXPECT_EQ(LiveUrgents(), 1);

  // 15:00: a new urgent slice, the same quest day.
  Clock::Jump(5 * 3600);
  Settle();
  EXPECT_EQ(LiveUrgents(), 1) << "nothing is drawn until the home asks";
  askAtTheHome();
  // The first urgent quest was drawn at 10:00 and has an hour of its six left, so both are live.
  EXPECT_EQ(LiveUrgents(), 2);
  EXPECT_EQ(LiveDailies(), 5);
  EXPECT_EQ(RunsToday(), 1);
  // Six-hour slices count from 03:00, and 15:00 is twelve hours in: 12 / 6 = 2.
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Urgent)].SliceIndex, 2);
  askAtTheHome();
  EXPECT_EQ(LiveUrgents(), 2);

  // 03:00 of the next quest day, the game still open. Both urgent quests have run out by now.
  Clock::Jump(12 * 3600);
  Settle();
  EXPECT_EQ(RunsToday(), 1) << "the counters wait for the home as well";
  askAtTheHome();
  EXPECT_EQ(RunsToday(), -1);
  EXPECT_EQ(LiveDailies(), 10) << "yesterday's stay until they expire, and none is drawn twice";
  // The urgent quests drawn at 10:00 and 15:00 ended at 16:00 and 21:00, so the one live now comes
  // from the new day's first slice.
  EXPECT_EQ(LiveUrgents(), 1);
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260303);
  // Counting again after the clearing gives a second ask something to wipe, if it were to clear
  // the day twice.
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  askAtTheHome();
  EXPECT_EQ(RunsToday(), 1) << "emptied once a day";
  EXPECT_EQ(LiveDailies(), 10);

  SaveAndRestart();
  Settle();
  EXPECT_EQ(LiveDailies(), 10) << "a launch on the same quest day draws nothing more";
  EXPECT_EQ(LiveUrgents(), 1);
  EXPECT_EQ(RunsToday(), 1);
}

TEST_F(QuestCycleTest, TheShippedTableDrawsFiveDailiesAtLevelSixAndOthersTheNextDay) {
  StartShipped();
  SetTrueLevel(6);
  Quests().RefreshCheckQuests(false);
  Settle();
  const std::vector<int> first = Package().CyclicQuests.Keys;
  EXPECT_EQ(first.size(), 5u);
  EXPECT_EQ(Package().UrgentQuests.Count(), 1);
  for (const auto& quest : Quests().GetQuestRuntimeDataArray(QuestType::Cyclic)) {
    EXPECT_EQ(quest->State, QuestState::Active) << quest->ID;
    EXPECT_GE(QuestRandomPool::MaskRange(*quest->QuestRow()).first, 6) << quest->ID;
  }

  // Eighteen hours after 10:00 is 04:00, an hour into the next quest day.
  Clock::Jump(18 * 3600);
  SaveAndRestart();
  Settle();
  // The package is keyed by id, so a count of ten also means that no quest of the first day was
  // drawn again.
  EXPECT_EQ(Package().CyclicQuests.Count(), 10) << "five new ones beside yesterday's";
}

TEST_F(QuestCycleTest, APlayerWhoFinishedTodaysDailiesGetsNoSecondDraw) {
  // Six rows for a draw of five leave one over. A second draw would take it, and it would show as
  // a sixth entry in the history.
  std::vector<RofQuestsRow> rows = Dailies(6);
  for (RofQuestsRow& row : rows) {
    // With no condition and auto-completion, a drawn daily completes and claims itself during
    // Settle, which leaves no live daily although the day's draw was made.
    row.Conditions.clear();
    row.IsAutoComplete = 1;
  }
  Start(rows);
  SetTrueLevel(6);
  Quests().RefreshCheckQuests(false);
  Settle();
  EXPECT_EQ(LiveDailies(), 0) << "all five claimed by themselves";
  EXPECT_EQ(Package().HistoryCyclicCompleteQuestIds.Count(), 5);
  Quests().RefreshCheckQuests(false);
  Settle();
  EXPECT_EQ(Package().HistoryCyclicCompleteQuestIds.Count(), 5);
}

TEST_F(QuestCycleTest, AScanWithinTheQuestDayWhenEveryDailyHasRunOutDrawsAgainUnlessOneWasFinishedToday) {
  Start(Dailies(12));
  SetTrueLevel(6);
  Quests().RefreshCheckQuests(false);
  Settle();
  const std::set<int> first = DailyIds();
  ASSERT_EQ(first.size(), 5u);

  // The quests are still Active and in the package here, so the scan has to fail them before it
  // can find that no daily is left.
  RunOutTheDailies();
  Quests().RefreshCheckQuests(false);
  Settle();
  const std::set<int> second = DailyIds();
  EXPECT_EQ(second.size(), 5u) << "the run-out ones failed, and five others drawn";
  for (const int id : first)
    EXPECT_FALSE(second.contains(id)) << id;
  // The mark has not moved: this is a second draw for the same quest day, not a new day.
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260302);

  // The claim comes first, so that the day's history already holds a finished daily when the other
  // four run out.
  FinishADaily();
  RunOutTheDailies();
  Quests().RefreshCheckQuests(false);
  Settle();
  // The four may be gone by now, so the check is that no id from outside the second draw turns up.
  // Seven of the twelve rows lie outside it, enough for a new draw to show.
  for (const int id : DailyIds())
    EXPECT_TRUE(second.contains(id)) << id << ": one was finished today, and nothing is drawn again";
}

TEST_F(QuestCycleTest, WhenEveryDailyRunsOutWhileTheGameStaysOpenTheHomeDrawsTheDaysAgain) {
  Start(Dailies(12));
  SetTrueLevel(6);
  Quests().RefreshCheckQuests(false);
  Settle();
  const std::set<int> first = DailyIds();
  const auto askAtTheHome = [] {
    Quests().RefreshCheckQuestsIfNewSlice();
    Settle();
  };
  // Just one of the five runs out. It even stays listed after the ask, since the set below still
  // equals the first draw.
  Package().CyclicQuests.Values.front()->ExpirationTimer->AddExtraTime(24 * 3600);
  askAtTheHome();
  EXPECT_EQ(DailyIds(), first) << "the others are still live: nothing is drawn";

  RunOutTheDailies();
  askAtTheHome();
  const std::set<int> second = DailyIds();
  EXPECT_EQ(second.size(), 5u) << "the day's again, with no launch";
  for (const auto& quest : Package().CyclicQuests.Values)
    EXPECT_FALSE(quest->HasExpired()) << quest->ID << ": the pass failed the run-out ones before the draw";
  askAtTheHome();
  EXPECT_EQ(DailyIds(), second) << "once";

  // The same rule as for a full scan: a daily finished today stops the redraw, whichever way the
  // home asks.
  FinishADaily();
  RunOutTheDailies();
  askAtTheHome();
  for (const int id : DailyIds())
    EXPECT_TRUE(second.contains(id)) << id << ": one was finished today, and nothing is drawn again";
}

TEST_F(QuestCycleTest, SlicesAndQuestDaysBeginAtThree) {
  struct Case {
    DateTime Now;
    int CycleHours;
    int DayId;
    int Slice;
  };
  // With a start at three, 02:59 belongs to the day before and 03:00 opens the new one. In
  // six-hour slices 08:59 is still slice 0 and 09:00 is slice 1, while 02:00 the next morning is
  // 23 hours in, so 23 / 6 gives slice 3. The last case carries the day back over a month's end,
  // from 1 March to 28 February.
  for (const Case& test : {Case{{2026, 3, 2, 2, 59}, 24, 20260301, 0}, Case{{2026, 3, 2, 3, 0}, 24, 20260302, 0},
                           Case{{2026, 3, 2, 8, 59}, 6, 20260302, 0}, Case{{2026, 3, 2, 9, 0}, 6, 20260302, 1},
                           Case{{2026, 3, 3, 2, 0}, 6, 20260302, 3}, Case{{2026, 3, 1, 1, 0}, 6, 20260228, 3}}) {
    // The length is passed in seconds, the start of the day as an hour.
    const CycleSliceMark mark = QuestCycleControl::GetCurrentSliceMark(test.Now, test.CycleHours * 3600, 3);
    EXPECT_EQ(mark.AnchorDayId, test.DayId) << test.Now.Format("yyyy-MM-dd HH:mm");
    EXPECT_EQ(mark.SliceIndex, test.Slice) << test.Now.Format("yyyy-MM-dd HH:mm");
  }
  struct Turn {
    CycleSliceMark Last, Current;
    bool IsNew;
  };
  // A later day or a later slice of the same day is new, an equal or earlier slice is not. A last
  // mark one day ahead of the current one still holds, which bears a clock set back a little.
  // Marks two days or a year ahead give way, as does a last mark of day 0.
  for (const Turn& test : {Turn{{20260302, 3}, {20260303, 0}, true}, Turn{{20260302, 0}, {20260302, 1}, true},
                           Turn{{20260302, 1}, {20260302, 1}, false}, Turn{{20260302, 1}, {20260302, 0}, false},
                           Turn{{20260303, 0}, {20260302, 3}, false}, Turn{{20260304, 0}, {20260302, 3}, true},
                           Turn{{20270302, 0}, {20260302, 1}, true}, Turn{{0, 0}, {20260302, 0}, true}}) {
    EXPECT_EQ(QuestCycleControl::IsNewSlice(test.Last, test.Current), test.IsNew)
        << test.Last.AnchorDayId << "/" << test.Last.SliceIndex << " then " << test.Current.AnchorDayId << "/"
        << test.Current.SliceIndex;
  }
}

TEST_F(QuestCycleTest, AClockSetBackADayKeepsTheQuestDayAndOneAYearAheadHoldsNothing) {
  Start(Dailies(12));
  SetTrueLevel(6);
  Quests().RefreshCheckQuests(false);
  Settle();
  ASSERT_EQ(LiveDailies(), 5);
  for (int run = 0; run < 3; ++run) {
    DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  }
  ASSERT_EQ(RunsToday(), 3);
  // StartVirtual sets the time outright, so unlike the forward jumps elsewhere it can also put the
  // clock back before the restart.
  const auto launchAt = [&](DateTime local) {
    Clock::StartVirtual(local);
    SaveAndRestart();
    Settle();
  };
  // The day before gives an earlier mark, which is not new, so nothing is drawn or cleared. Two
  // hours after the start is 12:00 of the quest day already marked, and again nothing changes.
  for (const DateTime local : {StartTime().AddDays(-1), StartTime().AddHours(2)}) {
    launchAt(local);
    EXPECT_EQ(RunsToday(), 3) << local.Format("yyyy-MM-dd HH:mm");
    EXPECT_EQ(LiveDailies(), 5) << local.Format("yyyy-MM-dd HH:mm");
    EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260302);
  }

  launchAt(StartTime().AddDays(365));
  // The run is counted under the day a year ahead, so there is a value to lose when the clock
  // comes back.
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  launchAt(StartTime().AddDays(1));
  // The saved mark is a year ahead of the current one, too far to hold, so the true day replaces
  // it even though it is earlier.
  EXPECT_EQ(Package().LastSliceByType[int(QuestType::Cyclic)].AnchorDayId, 20260303);
  EXPECT_EQ(RunsToday(), -1) << "the day that the wrong clock left has given way";
}

// The dailies drawn for a day that a clock far ahead reached give way to the true day's, all but one that was done and
// not yet claimed: its reward stays the player's.
TEST_F(QuestCycleTest, TheDailiesOfADayAheadGiveWayButOneDoneKeepsItsReward) {
  Start(Dailies(12));
  SetTrueLevel(6);
  const auto launchAt = [&](DateTime local) {
    Clock::StartVirtual(local);
    SaveAndRestart();
    Settle();
  };
  launchAt(StartTime().AddDays(365));
  ASSERT_EQ(LiveDailies(), 5);
  // Keys and Values are in the same order, so index 0 names one quest in both. The id is kept
  // because the position may change after the relaunch.
  const int done = Package().CyclicQuests.Keys[0];
  Package().CyclicQuests.Values[0]->State = QuestState::Completed;

  // Four of the five are still Active and are dropped with their day. The completed one is spared,
  // which gives 5 + 1 = 6.
  launchAt(StartTime().AddDays(1));
  EXPECT_EQ(LiveDailies(), 6) << "the true day's five, and the one done";
  ASSERT_TRUE(Package().CyclicQuests.ContainsKey(done));
  EXPECT_EQ(Package().CyclicQuests[done]->State, QuestState::Completed);
  Quests().SubmitQuest(Package().CyclicQuests[done], {});
  Settle();
  EXPECT_FALSE(Package().CyclicQuests.ContainsKey(done)) << "claimed, it leaves as any other";
  EXPECT_TRUE(Package().HistoryCyclicCompleteQuestIds.ContainsKey(done));
}

TEST_F(QuestCycleTest, TheNumberOfDailiesGrowsWithTheLevel) {
  Start({});
  // The pairs stand on the steps and just before one: level 8 still gives five, level 9 gives six.
  for (const auto [level, count] : {std::pair{1, 3}, {3, 4}, {6, 5}, {8, 5}, {9, 6}, {20, 6}}) {
    SetTrueLevel(level);
    EXPECT_EQ(QuestCycleControl::GetGenerateCount(QuestType::Cyclic), count) << level;
  }
  EXPECT_EQ(QuestCycleControl::GetGenerateCount(QuestType::Urgent), 1);
  // System quests are not drawn at random, so their count is zero.
  EXPECT_EQ(QuestCycleControl::GetGenerateCount(QuestType::System), 0);
}

TEST_F(QuestCycleTest, ThePoolDrawsByWeightMaskAndPrerequisite) {
  // The ids are 2001 to 2005 in order, so rows[0] is 2001. Each row is given one trait that
  // decides whether it may be drawn.
  std::vector<RofQuestsRow> rows = Dailies(5);
  rows[0].weight = 0;
  rows[1].mask = "8";
  rows[2].mask = "Range(6,30)";  // 6 to 7
  rows[3].PerQusetID = "9999";
  rows[4].mask = "";
  Start(rows);
  // The pool works on pointers into rows, so the vector must not grow or go away while the pools
  // are in use.
  std::vector<const RofQuestsRow*> pointers;
  for (const RofQuestsRow& row : rows)
    pointers.push_back(&row);
  QuestRandomPool pool(pointers);
  // Each round asks for as many quests as there are rows, and twenty rounds are joined into one
  // set. An id that is missing was therefore kept out by a rule, not by chance.
  const auto ids = [&](int level) {
    std::set<int> drawn;
    for (int round = 0; round < 20; ++round) {
      for (const RofQuestsRow* row : pool.RandomQuests(5, level, {}))
        drawn.insert(row->ID);
    }
    return drawn;
  };
  // The weight of 0 keeps out 2001 and the unmet prerequisite 2004 at each level tried. 2003 ends
  // after level 7 and 2002 after level 8, while 2005 has an empty mask and no limit.
  EXPECT_THAT(ids(6), testing::ElementsAre(2002, 2003, 2005));
  EXPECT_THAT(ids(8), testing::ElementsAre(2002, 2005));
  EXPECT_THAT(ids(9), testing::ElementsAre(2005));
  // The third argument lists ids to leave out. Of the three open at level 6 just 2005 remains, so
  // fewer come back than were asked for.
  EXPECT_EQ(pool.RandomQuests(5, 6, {2002, 2003}).size(), 1u);
  EXPECT_TRUE(pool.RandomQuests(0, 6, {}).empty());

  // Each pool that is built takes the next number, so the two must be built one after the other.
  // The division drops the running number and leaves the leading digit for the type.
  const int first = QuestRandomPool(pointers).PoolId();
  EXPECT_EQ(QuestRandomPool(pointers).PoolId(), first + 1);
  EXPECT_EQ(first / 100000, 3) << "a pool of daily rows";
}

}  // namespace
}  // namespace sprout
