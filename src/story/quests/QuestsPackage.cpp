/*
 * Ties a live quest to its table row and expiry timer. The row is looked up by id on each call and
 * not stored, so callers must allow for null.
 */
#include "story/quests/QuestsPackage.h"

#include "story/quests/QuestKeywordResolver.h"
#include "story/quests/QuestRows.h"

namespace sprout {

QuestRuntimeData::QuestRuntimeData(const RofQuestsRow& row, QuestState state)
    : QuestRuntimeData(row.ID, state, row.ExpirationTime) {}

QuestRuntimeData::QuestRuntimeData(int id, QuestState state, int hours) : ID(id), State(state) {
  // The table gives hours and the timer takes seconds: 2 hours become 7200. Zero or less leaves
  // the timer null, which HasExpired reads as never.
  if (hours >= 1) ExpirationTimer = OfflineTimeHandler::CreateHandler(float(hours) * 3600.0f);
}

const RofQuestsRow* QuestRuntimeData::QuestRow() const {
  return QuestRows::Find(ID);
}

bool QuestRuntimeData::HasExpired() const {
  return ExpirationTimer && ExpirationTimer->RemainingTime() <= 0;
}

bool QuestRuntimeData::IsAutoComplete() const {
  const RofQuestsRow* row = QuestRow();
  return row && row->IsAutoComplete == 1;
}

namespace {

// The member pointer picks the column, so the four getters share one null check and one expansion.
std::string Expanded(const QuestRuntimeData& quest, std::string RofQuestsRow::* member) {
  const RofQuestsRow* row = quest.QuestRow();
  return row ? QuestKeywordResolver::Resolve(row->*member, &quest) : std::string();
}

}  // namespace

std::string QuestRuntimeData::StartActionRow() const {
  return Expanded(*this, &RofQuestsRow::StartQuestAction);
}

std::string QuestRuntimeData::ConditionsRow() const {
  return Expanded(*this, &RofQuestsRow::Conditions);
}

std::string QuestRuntimeData::CompleteActionRow() const {
  return Expanded(*this, &RofQuestsRow::CompleteAction);
}

std::string QuestRuntimeData::RewardActionRow() const {
  return Expanded(*this, &RofQuestsRow::RewardAction);
}

int QuestsPackage::GetQuestVar(const std::string& key, bool isDaily) const {
  const LiteDictionary<std::string, int>& table = isDaily ? CyclicQuestVars : QuestVars;
  int value = 0;
  // In the permanent table, -1 tells a key never set from one stored as 0.
  return table.TryGetValue(key, value) ? value : isDaily ? 0 : -1;
}

}  // namespace sprout
