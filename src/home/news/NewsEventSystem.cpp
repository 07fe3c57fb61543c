/*
 * Decides when a news item is due and which one it is, and writes the outcome to the account's
 * news record. The table is sorted once into a lookup by id and a pool by stage; TryTriggerNews
 * then takes the pending follow-up if there is one, or draws from the pool. The record carries the
 * stage, the follow-up and the next due round between calls, so the pools have to be built before
 * the first trigger.
 */
#include "home/news/NewsEventSystem.h"

#include <set>

#include "engine/core/Log.h"
#include "framework/random/RandomUtils.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/news/PlayerNewsData.h"
#include "ui/view/events/EventManager.h"

namespace sprout {

// Creates the record on first use. ResetNews puts a new one in its place, so do not keep the
// reference across that call.
PlayerNewsData& NewsEventSystem::Record() {
  std::shared_ptr<PlayerNewsData>& record = Account::Instance()->AccountGameData->PlayerNewsData;
  if (!record) record = std::make_shared<PlayerNewsData>();
  return *record;
}

void NewsEventSystem::OnCreateMge() {
  Record().CheckNull();
  const RofTable<RofNewsEventRow>* table = RofManagerConfig::Instance()->RofNewsEventTable();
  if (!table) return;
  const std::vector<const RofNewsEventRow*> rows = table->GetAllRow();
  // Follow-ups are gathered in a pass of their own, as an item may stand in the table before the
  // one that names it. If 1 names 2, and 2 and 3 name none, the pool gets 1 and 3.
  std::set<int> followUps;
  for (const RofNewsEventRow* row : rows) {
    _allEventsMap[row->ID] = row;
    if (row->Next_ID != -1) followUps.insert(row->Next_ID);
  }
  for (const RofNewsEventRow* row : rows) {
    if (!followUps.contains(row->ID)) _mainPoolByStage[row->stage].push_back(row);
  }
}

const RofNewsEventRow* NewsEventSystem::FindRow(int id) const {
  const auto found = _allEventsMap.find(id);
  return found == _allEventsMap.end() ? nullptr : found->second;
}

bool NewsEventSystem::HasUnreadNewsToBroadcast() {
  PlayerNewsData& record = Record();
  record.CheckNull();
  return record.HasUnreadNews();
}

bool NewsEventSystem::TryTriggerNews(int totalPlayedRounds) {
  PlayerNewsData& record = Record();
  Log::Info("<color=yellow>[新闻调试] 1. 尝试触发！当前局数:{0}，存档中要求的下次局数:{1}</color>", totalPlayedRounds,
            record.NextEventRound);
  if (record.HasUnreadNews() || totalPlayedRounds < record.NextEventRound) return false;
  int id = record.PendingEventID;
  // Zero is treated as no follow-up and stored as -1.
  if (id == 0) {
    record.PendingEventID = -1;
    id = -1;
  }
  if (id == -1) id = GetRandomEventFromMainPool();
  if (id == -1) return false;
  const RofNewsEventRow* row = FindRow(id);
  if (!row) return false;
  record.PendingEventID = row->Next_ID;
  // The upper bound is exclusive, so the gap is 7 to 13 rounds: after 20 played rounds the next
  // item is due from 27 to 33.
  record.NextEventRound = totalPlayedRounds + RandomUtils::RandomInt(MinRoundsBetween, MaxRoundsBetween + 1);
  record.AddNews(id);
  // Saved before the event goes out, so listeners react to a record that is already stored.
  Account::Instance()->Save(SaveData::Game);
  EventManager::Instance()->SendEvent(NewsArrivedEvent);
  return true;
}

int NewsEventSystem::GetRandomEventFromMainPool() {
  PlayerNewsData& record = Record();
  // Moves on a stage once each item in the pool has been had. Stage numbers must follow on without
  // a gap, since the first one without a pool ends the search with -1.
  for (int stage = record.CurrentStage;; ++stage) {
    const auto pool = _mainPoolByStage.find(stage);
    if (pool == _mainPoolByStage.end()) return -1;
    std::vector<int> candidates;
    for (const RofNewsEventRow* row : pool->second) {
      if (!record.HasReadOrInBox(row->ID)) candidates.push_back(row->ID);
    }
    if (!candidates.empty()) return candidates[size_t(RandomUtils::RandomInt(0, int(candidates.size())))];
    record.CurrentStage = stage + 1;
    Log::Info("<color=orange>[新闻系统] 阶段 {0} 已枯竭，自动升入阶段 {1}！</color>", stage, stage + 1);
  }
}

void NewsEventSystem::ResetNews() {
  Account::Instance()->AccountGameData->PlayerNewsData = std::make_shared<PlayerNewsData>();
  Account::Instance()->Save(SaveData::Game);
}

}  // namespace sprout
