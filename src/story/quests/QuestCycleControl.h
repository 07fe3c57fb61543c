#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/system/DateTime.h"
#include "story/quests/QuestsPackage.h"

namespace sprout {

struct RofQuestsRow;
class QuestRandomPool;

// Decides which quests become live: system quests as soon as they may, daily quests once a quest day (which begins at
// 03:00), urgent ones once a time slice.
class QuestCycleControl {
 public:
  static constexpr int AnchorHourLocal = 3;
  static constexpr int DailyQuestUnlockLevel = 6;
  // Former introduction quests, which must no longer be live.
  static constexpr std::array<int, 9> DeprecatedInitStoryQuestIds = {10001, 10002, 10003, 10004, 10005,
                                                                     10006, 10007, 10008, 10009};
  static bool IsDeprecatedInitStoryQuest(int id) {
    return std::ranges::find(DeprecatedInitStoryQuestIds, id) != DeprecatedInitStoryQuestIds.end();
  }

  QuestCycleControl();
  ~QuestCycleControl();

  void Init(QuestsPackage* package, std::shared_ptr<QuestRandomPool> dailyRandomPool,
            std::shared_ptr<QuestRandomPool> urgentRandomPool);
  bool IsBound() const { return _questsDataPackage != nullptr; }

  // Each answers how many quests it accepted or queued.
  int ScanAndRefreshSystemQuests();
  int ScanAndRefreshCyclicQuests();
  // Whether a quest day or a time slice of daily or urgent quests has begun since their last draw.
  bool HasNewSliceBegun() const;
  // Whether a scan within the slice draws the day's daily quests again: at their level, with none live (one whose hours
  // have run out is not, though the next pass has still to fail it) and none finished today.
  bool MayDrawDailiesAgain() const;
  // The same, while daily quests whose hours are over wait for a pass to fail them: once the game's own time has moved
  // on further than the clock since their draw (a launch ahead, then the clock put right), it can end them well within
  // the quest day, when no slice begins to bring the next.
  bool HaveTheDailiesRunOut() const;

  static int GetGenerateCount(QuestType type);
  // The quest day of `now` as yyyymmdd: the calendar date, one day earlier before `anchorHour`.
  static int GetAnchorDayId(DateTime now, int anchorHour);
  static CycleSliceMark GetCurrentSliceMark(DateTime now, int cycleSeconds, int anchorHour);
  // Whether `current` is later than `last`, or `last` lies so far ahead that its day has turned (HasDayTurned).
  static bool IsNewSlice(const CycleSliceMark& last, const CycleSliceMark& current);

 private:
  void RemoveDeprecatedInitStoryQuests();
  void ResetDailyQuestVarsIfNewDay(DateTime now);
  void RefreshByType(QuestType type, DateTime now, std::vector<int>& activeIds, std::vector<int>& output);
  // A type's quests, live or queued, when its last draw was for a day that a clock ahead wrote and that has given way:
  // they are not live beside today's.
  void DropQuestsOfDayAhead(QuestType type, std::vector<int>& activeIds);
  // A type's quests, live or queued, drawn less than `leastSeconds` ago on the game's own time, when a slice has begun
  // that lies at least so far after the end of the last draw's: that draw was for a day that a clock set back wrote.
  void DropQuestsOfClockSetBack(QuestType type, double leastSeconds, std::vector<int>& activeIds);
  // Those of a type's quests, live or queued, for which `drop` holds, less a transition under way or a reward not yet
  // claimed: how many.
  int DropQuests(QuestType type, std::vector<int>& activeIds, const std::function<bool(const QuestRuntimeData&)>& drop);
  // From the start of one slice to the start of another, on the calendar; 0 for a mark that names no day.
  static double SecondsBetween(const CycleSliceMark& from, const CycleSliceMark& to, int cycleSeconds);
  static bool MayDrawDailiesAgain(const QuestsPackage& package);
  // Whether a daily quest is live: neither ended nor run out.
  static bool HasLiveCyclicQuest(const QuestsPackage& package);
  static bool HasFinishedCyclicToday(const QuestsPackage& package);

  QuestsPackage* _questsDataPackage = nullptr;
  std::shared_ptr<QuestRandomPool> _dailyRandomPool;
  std::shared_ptr<QuestRandomPool> _urgentRandomPool;
  std::vector<const RofQuestsRow*> _sysRows;
  bool _sysRowsCollected = false;
};

}  // namespace sprout
