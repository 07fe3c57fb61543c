/*
 * Accepts system quests once their start conditions hold, and draws daily and urgent quests when a
 * new slice of their cycle begins. A cyclic scan first clears the day's variables and history if
 * the quest day has turned. Then, type by type, it compares the current slice with the mark stored
 * in the package, drops quests drawn under a wrong clock, stores the new mark and draws from the
 * type's pool. What it draws goes onto the append queue, not into the live maps. Init has to give
 * a package first; after that each call works on the manager's current one.
 */
#include "story/quests/QuestCycleControl.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

#include "engine/core/Log.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/clock/OfflineMgr.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/QuestManager.h"
#include "story/quests/QuestRandomPool.h"
#include "story/quests/QuestRows.h"
#include "story/quests/QuestRuntimeUpdater.h"

namespace sprout {

namespace {

int TrueLevel() {
  return ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
}

// A default DateTime counts as no known time: cyclic scans then neither draw nor reset.
bool IsKnown(DateTime now) {
  return now > DateTime();
}

// The cycle of a type in hours, as the first of its rows in the table gives it; 0 when it has none.
int CycleHours(QuestType type) {
  for (const RofQuestsRow* row : QuestRows::All()) {
    if (row->QuestType == int(type)) return row->ExpirationTime;
  }
  return 0;
}

}  // namespace

QuestCycleControl::QuestCycleControl() = default;
QuestCycleControl::~QuestCycleControl() = default;

// The package is borrowed, the pools are shared. Later calls use the stored pointer to tell that
// Init has run and take the package itself from QuestManager.
void QuestCycleControl::Init(QuestsPackage* package, std::shared_ptr<QuestRandomPool> dailyRandomPool,
                             std::shared_ptr<QuestRandomPool> urgentRandomPool) {
  _questsDataPackage = package;
  _dailyRandomPool = std::move(dailyRandomPool);
  _urgentRandomPool = std::move(urgentRandomPool);
}

int QuestCycleControl::ScanAndRefreshSystemQuests() {
  // The account's record, as it stands now: a login replaces it.
  _questsDataPackage = _questsDataPackage ? QuestManager::Package() : nullptr;
  if (!_questsDataPackage) return 0;
  RemoveDeprecatedInitStoryQuests();
  // Collected on the first scan and kept as pointers into the table, so the rows must stay where
  // they are.
  if (!_sysRowsCollected) {
    for (const RofQuestsRow* row : QuestRows::All()) {
      if (row->QuestType == int(QuestType::System)) _sysRows.push_back(row);
    }
    _sysRowsCollected = true;
  }
  QuestManager& manager = *QuestManager::Instance();
  int count = 0;
  for (const RofQuestsRow* row : _sysRows) {
    const int id = row->ID;
    // The start condition is asked last, after the plain lookups have ruled out quests that are
    // live or already in either history.
    if (IsDeprecatedInitStoryQuest(id) || _questsDataPackage->SystemQuests.ContainsKey(id) ||
        _questsDataPackage->HistoryCompleteQuestIds.ContainsKey(id) ||
        _questsDataPackage->HistoryCyclicCompleteQuestIds.ContainsKey(id) || !manager.HasConditionStart(*row, false)) {
      continue;
    }
    manager.TryAcceptQuest(id, false);
    ++count;
  }
  if (count > 0) Log::Info("[QuestCycleManager] 刷新系统任务: 新增 {0} 个", count);
  return count;
}

void QuestCycleControl::RemoveDeprecatedInitStoryQuests() {
  bool removed = false;
  QuestsPackage::QuestMap& system = _questsDataPackage->SystemQuests;
  // Backwards, so that a removal does not shift an entry still to be visited.
  for (int index = system.Count() - 1; index >= 0; --index) {
    if (!IsDeprecatedInitStoryQuest(system.Keys[size_t(index)])) continue;
    system.RemoveAt(index);
    removed = true;
  }
  auto& queue = _questsDataPackage->AppendQuestIds;
  const auto kept = std::ranges::remove_if(queue, [](const std::shared_ptr<QuestRuntimeData>& quest) {
    return quest && IsDeprecatedInitStoryQuest(quest->ID);
  });
  if (kept.begin() != queue.end()) {
    queue.erase(kept.begin(), kept.end());
    removed = true;
  }
  // Runs with every system scan, so the record is saved only when something went.
  if (!removed) return;
  Log::Info("[QuestCycleManager] 已移除旧前期主线任务运行时入口");
  QuestManager::Instance()->SaveData();
}

int QuestCycleControl::ScanAndRefreshCyclicQuests() {
  _questsDataPackage = _questsDataPackage ? QuestManager::Package() : nullptr;
  if (!_questsDataPackage) return 0;
  const DateTime now = OfflineMgr::NowLocalTime();
  // Must come before the draws: it compares today with the stored marks, which RefreshByType
  // overwrites, and the history it clears decides whether dailies may be drawn again.
  ResetDailyQuestVarsIfNewDay(now);
  // A copy of the live ids, handed to the pools with each draw. Dropping a quest takes its id out
  // of here as well as out of the map.
  std::vector<int> activeIds = _questsDataPackage->CyclicQuests.Keys;
  activeIds.insert(activeIds.end(), _questsDataPackage->UrgentQuests.Keys.begin(),
                   _questsDataPackage->UrgentQuests.Keys.end());
  std::vector<int> drawn;
  RefreshByType(QuestType::Cyclic, now, activeIds, drawn);
  RefreshByType(QuestType::Urgent, now, activeIds, drawn);
  int count = 0;
  for (const int id : drawn) {
    const RofQuestsRow* row = QuestRows::Find(id);
    if (!row) continue;
    _questsDataPackage->AppendQuestIds.push_back(std::make_shared<QuestRuntimeData>(*row, QuestState::Start));
    activeIds.push_back(id);
    ++count;
  }
  if (count > 0) Log::Info("[QuestCycleManager] 刷新周期任务: 新增 {0} 个", count);
  return count;
}

void QuestCycleControl::RefreshByType(QuestType type, DateTime now, std::vector<int>& activeIds,
                                      std::vector<int>& output) {
  const int hours = CycleHours(type);
  // A type with no row, or with no hours in its first row, has no cycle and is never drawn.
  if (hours < 1) return;
  if (!IsKnown(now)) return;
  const int level = TrueLevel();
  // Leaves before a mark is stored, so a player with no daily mark who goes from level 5 to 6 gets
  // the first dailies at the next scan, not the next day.
  if (type == QuestType::Cyclic && level < DailyQuestUnlockLevel) return;
  const CycleSliceMark current = GetCurrentSliceMark(now, hours * 3600, AnchorHourLocal);
  CycleSliceMark last;
  const bool hasLast = _questsDataPackage->LastSliceByType.TryGetValue(int(type), last);
  // Still the slice of the last draw: urgent quests wait for the next one, while dailies may be
  // drawn again if none is live and none was finished today.
  if (hasLast && !IsNewSlice(last, current)) {
    if (type != QuestType::Cyclic || !MayDrawDailiesAgain(*_questsDataPackage)) return;
    // The mark stays where it is, which may be a day that a clock set back has not reached yet.
  } else {
    // Day ids are yyyymmdd, so comparing them as numbers compares the dates. A later stored day
    // gets here only once IsNewSlice has let it give way.
    if (hasLast && last.AnchorDayId > current.AnchorDayId) {
      DropQuestsOfDayAhead(type, activeIds);
    } else if (hasLast) {
      // Start to start, less one cycle, is the gap between the end of the last slice and the start
      // of this one. With a 24-hour cycle, neighbouring days give 86400 - 86400 = 0 and marks
      // three days apart give 172800.
      DropQuestsOfClockSetBack(type, SecondsBetween(last, current, hours * 3600) - hours * 3600, activeIds);
    }
    // From here the slice counts as drawn, whatever the pool yields.
    _questsDataPackage->LastSliceByType.Set(int(type), current);
  }
  QuestRandomPool* pool = type == QuestType::Cyclic ? _dailyRandomPool.get() : _urgentRandomPool.get();
  if (!pool) return;
  for (const RofQuestsRow* row : pool->RandomQuests(GetGenerateCount(type), level, activeIds))
    output.push_back(row->ID);
}

void QuestCycleControl::DropQuestsOfDayAhead(QuestType type, std::vector<int>& activeIds) {
  const int count = DropQuests(type, activeIds, [](const QuestRuntimeData&) { return true; });
  if (count == 0) return;
  Log::Info("[QuestCycleManager] 移除为尚未到来的一天抽取的{0}任务: {1} 个",
            type == QuestType::Cyclic ? "每日" : "紧急", count);
  QuestManager::Instance()->SaveData();
}

void QuestCycleControl::DropQuestsOfClockSetBack(QuestType type, double leastSeconds, std::vector<int>& activeIds) {
  // Adjoining slices leave a gap of 0, and marks without a valid date a negative one; neither says
  // anything about the clock.
  if (!(leastSeconds > 0)) return;
  const DateTime lived = OfflineMgr::LivedNow();
  const int count = DropQuests(type, activeIds, [&](const QuestRuntimeData& quest) {
    const OfflineTimeHandler* timer = quest.ExpirationTimer.get();
    // A quest drawn in the earlier slice should have lived through at least the gap. With a gap of
    // 172800 seconds, one whose timer started 3600 seconds ago goes and one from 200000 seconds
    // ago stays. A quest without a timer gives no evidence and stays.
    return timer && (lived - TimeDateExp::GetDateTime13(timer->TimeStamp())).TotalSeconds() < leastSeconds;
  });
  if (count == 0) return;
  Log::Info("[QuestCycleManager] 移除为时钟拨回的一天抽取的{0}任务: {1} 个",
            type == QuestType::Cyclic ? "每日" : "紧急", count);
  QuestManager::Instance()->SaveData();
}

int QuestCycleControl::DropQuests(QuestType type, std::vector<int>& activeIds,
                                  const std::function<bool(const QuestRuntimeData&)>& drop) {
  // Anything but Cyclic means the urgent map; the callers pass only these two types.
  QuestsPackage::QuestMap& live =
      type == QuestType::Cyclic ? _questsDataPackage->CyclicQuests : _questsDataPackage->UrgentQuests;
  int count = 0;
  for (int index = live.Count() - 1; index >= 0; --index) {
    const std::shared_ptr<QuestRuntimeData>& quest = live.Values[size_t(index)];
    // A transition under way finishes as it began, and a quest done but not yet claimed keeps the reward it earned.
    if (quest && (quest->PendingTargetState >= 0 || quest->State == QuestState::Completed)) continue;
    // An empty entry is removed without asking `drop`, which needs a quest to look at.
    if (quest && !drop(*quest)) continue;
    // The id has to be read before RemoveAt, which takes the key away and leaves the reference
    // `quest` invalid.
    std::erase(activeIds, live.Keys[size_t(index)]);
    live.RemoveAt(index);
    ++count;
  }
  auto& queue = _questsDataPackage->AppendQuestIds;
  // Queued quests of both types share one list, so the type comes from the row; an entry without a
  // quest or a row stays.
  const auto dropped = std::ranges::remove_if(queue, [&](const std::shared_ptr<QuestRuntimeData>& quest) {
    const RofQuestsRow* row = quest ? quest->QuestRow() : nullptr;
    if (!row || row->QuestType != int(type) || !drop(*quest)) return false;
    std::erase(activeIds, quest->ID);
    ++count;
    return true;
  });
  queue.erase(dropped.begin(), dropped.end());
  return count;
}

// For a 4-hour cycle, slice 5 of one day starts at 03:00 + 20 h = 23:00 and slice 0 of the next at
// 03:00, which makes 14400 seconds.
double QuestCycleControl::SecondsBetween(const CycleSliceMark& from, const CycleSliceMark& to, int cycleSeconds) {
  const auto start = [&](const CycleSliceMark& mark) -> std::optional<DateTime> {
    const std::optional<DateTime> day = DateOfDayNumber(mark.AnchorDayId);
    if (!day) return std::nullopt;
    return day->AddHours(AnchorHourLocal).AddSeconds(double(mark.SliceIndex) * cycleSeconds);
  };
  const std::optional<DateTime> begin = start(from);
  const std::optional<DateTime> end = start(to);
  return begin && end ? (*end - *begin).TotalSeconds() : 0;
}

bool QuestCycleControl::MayDrawDailiesAgain(const QuestsPackage& package) {
  // The level last: reading it settles the institute's day, which the home's check each second should not do.
  return !HasLiveCyclicQuest(package) && !HasFinishedCyclicToday(package) && TrueLevel() >= DailyQuestUnlockLevel;
}

// Needs at least one daily that has run out, so an empty map answers false here even where
// MayDrawDailiesAgain is true.
bool QuestCycleControl::HaveTheDailiesRunOut() const {
  const QuestsPackage* package = _questsDataPackage ? QuestManager::Package() : nullptr;
  if (!package) return false;
  const bool runOut = std::ranges::any_of(
      package->CyclicQuests.Values,
      [](const std::shared_ptr<QuestRuntimeData>& quest) { return quest && QuestRuntimeUpdater::IsDueToFail(*quest); });
  return runOut && MayDrawDailiesAgain(*package);
}

bool QuestCycleControl::MayDrawDailiesAgain() const {
  const QuestsPackage* package = _questsDataPackage ? QuestManager::Package() : nullptr;
  return package && MayDrawDailiesAgain(*package);
}

// A Completed quest still counts as live, so an unclaimed reward holds back a new draw until the
// quest is due to fail.
bool QuestCycleControl::HasLiveCyclicQuest(const QuestsPackage& package) {
  return std::ranges::any_of(package.CyclicQuests.Values, [](const std::shared_ptr<QuestRuntimeData>& quest) {
    return quest && quest->State != QuestState::Finished && quest->State != QuestState::Failed &&
           !QuestRuntimeUpdater::IsDueToFail(*quest);
  });
}

bool QuestCycleControl::HasNewSliceBegun() const {
  const QuestsPackage* package = _questsDataPackage ? QuestManager::Package() : nullptr;
  if (!package) return false;
  const DateTime now = OfflineMgr::NowLocalTime();
  if (!IsKnown(now)) return false;
  for (const QuestType type : {QuestType::Cyclic, QuestType::Urgent}) {
    const int hours = CycleHours(type);
    CycleSliceMark last;
    // A type without a mark is passed over: its first draw is left to a scan and is not announced
    // here.
    if (hours < 1 || !package->LastSliceByType.TryGetValue(int(type), last)) continue;
    if (IsNewSlice(last, GetCurrentSliceMark(now, hours * 3600, AnchorHourLocal))) return true;
  }
  return false;
}

// The history covers just today because ResetDailyQuestVarsIfNewDay clears it when the day turns.
// Ids of other types, or without a row, do not count.
bool QuestCycleControl::HasFinishedCyclicToday(const QuestsPackage& package) {
  for (const int id : package.HistoryCyclicCompleteQuestIds.Keys) {
    const RofQuestsRow* row = QuestRows::Find(id);
    if (row && row->QuestType == int(QuestType::Cyclic)) return true;
  }
  return false;
}

void QuestCycleControl::ResetDailyQuestVarsIfNewDay(DateTime now) {
  if (!IsKnown(now)) return;
  CycleSliceMark last;
  // The urgent mark stands in where no daily one exists, as below the daily unlock level. With
  // neither, nothing has been drawn and there is no day to compare.
  if (!_questsDataPackage->LastSliceByType.TryGetValue(int(QuestType::Cyclic), last) &&
      !_questsDataPackage->LastSliceByType.TryGetValue(int(QuestType::Urgent), last)) {
    return;
  }
  if (last.AnchorDayId == 0) return;
  const std::optional<DateTime> today = DateOfDayNumber(GetAnchorDayId(now, AnchorHourLocal));
  if (!HasDayTurned(DateOfDayNumber(last.AnchorDayId), today.value_or(now))) return;
  _questsDataPackage->CyclicQuestVars.Clear();
  _questsDataPackage->HistoryCyclicCompleteQuestIds.Clear();
  QuestManager::Instance()->SaveData();
}

int QuestCycleControl::GetGenerateCount(QuestType type) {
  switch (type) {
    case QuestType::Cyclic:
      // One more daily for every three levels, three more at most: level 6 gives 3 + 2 = 5, level
      // 9 and above give 6. The inner max keeps a negative level from lowering the base.
      return 3 + std::min(std::max(TrueLevel() / 3, 0), 3);
    case QuestType::Urgent:
      return 1;
    default:
      return 0;
  }
}

// With anchor hour 3, 02:59 on 1 March 2025 gives 20250228 and 03:00 gives 20250301. The day is
// taken off the date before the number is built, so month ends come out right.
int QuestCycleControl::GetAnchorDayId(DateTime now, int anchorHour) {
  const DateTime date = now.Hour() < anchorHour ? now.Date().AddDays(-1) : now.Date();
  return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

// Uses the same day rule as GetAnchorDayId, so the two can be compared.
CycleSliceMark QuestCycleControl::GetCurrentSliceMark(DateTime now, int cycleSeconds, int anchorHour) {
  const DateTime date = now.Hour() < anchorHour ? now.Date().AddDays(-1) : now.Date();
  CycleSliceMark mark;
  mark.AnchorDayId = date.Year() * 10000 + date.Month() * 100 + date.Day();
  const DateTime anchor = date.AddHours(anchorHour);
  const int64_t elapsed = std::max<int64_t>(0, int64_t((now - anchor).TotalSeconds()));
  const int seconds = std::max(1, cycleSeconds);
  // Rounded up, so a cycle that does not divide the day ends in a short slice: 5 hours give 5
  // slices. A cycle longer than a day gives 1, and its slice index stays 0.
  const int slicesPerDay = std::max(1, (seconds + 86399) / seconds);
  // At 21:30 with a 4-hour cycle, 66600 / 14400 gives slice 4. The bound keeps the index within
  // the day's slices.
  mark.SliceIndex = int(std::min<int64_t>(elapsed / seconds, slicesPerDay - 1));
  return mark;
}

bool QuestCycleControl::IsNewSlice(const CycleSliceMark& last, const CycleSliceMark& current) {
  // Within one day only a higher index is new, so a clock set back by some hours brings no second
  // draw. Across days the index does not matter.
  if (current.AnchorDayId == last.AnchorDayId) return current.SliceIndex > last.SliceIndex;
  const std::optional<DateTime> currentDay = DateOfDayNumber(current.AnchorDayId);
  if (!currentDay) return false;
  return HasDayTurned(DateOfDayNumber(last.AnchorDayId), *currentDay);
}

}  // namespace sprout
