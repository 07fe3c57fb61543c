#include "story/quests/QuestRows.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/text/StringUtils.h"

namespace sprout::QuestRows {

const RofQuestsRow* Find(int id) {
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
    for (const RofQuestsRow& row : set->Rows)
      rows.push_back(&row);
    return rows;
  }
  const RofTable<RofQuestsRow>* table = RofManagerConfig::Instance()->QuestsTable();
  return table ? table->GetAllRow() : rows;
}

std::optional<std::vector<int>> ReadIds(const RofQuestsRow& row, std::string_view field, std::string_view text) {
  try {
    return StringUtils::DecodeRangeNumList(text);
  } catch (const std::exception& exception) {
    Log::Error("[Quest] 任务 {0} 的 {1} 无法读取: {2}", row.ID, field, exception.what());
    return std::nullopt;
  }
}

}  // namespace sprout::QuestRows
