/*
 * Looks quest rows up in a QuestRowSet if one is registered, and otherwise in the loaded table.
 */
#include "story/quests/QuestRows.h"

#include "engine/core/Singletons.h"
#include "framework/tables/RofManagerConfig.h"

namespace sprout::QuestRows {

const RofQuestsRow* Find(int id) {
  // A registered set replaces the table entirely: an id missing from it gives null even if the
  // table has it.
  if (const QuestRowSet* set = Singletons::Find<QuestRowSet>()) {
    for (const RofQuestsRow& row : set->Rows) {
      if (row.ID == id) return &row;
    }
    return nullptr;
  }
  const RofTable<RofQuestsRow>* table = RofManagerConfig::Instance()->QuestsTable();
  return table ? table->GetDataByID(id) : nullptr;
}

std::vector<const RofQuestsRow*> All() {
  std::vector<const RofQuestsRow*> rows;
  if (const QuestRowSet* set = Singletons::Find<QuestRowSet>()) {
    // These pointers lead into the set's own vector and last only while it is unchanged.
    for (const RofQuestsRow& row : set->Rows)
      rows.push_back(&row);
    return rows;
  }
  const RofTable<RofQuestsRow>* table = RofManagerConfig::Instance()->QuestsTable();
  return table ? table->GetAllRow() : rows;
}

}  // namespace sprout::QuestRows
