#pragma once

#include <vector>

#include "framework/tables/RofRows.h"

namespace sprout {

// Rows that stand in for the quest table while they are among the Singletons: for tests with a table of their own.
struct QuestRowSet {
  std::vector<RofQuestsRow> Rows;
};

// The quest table, in file order.
namespace QuestRows {

// Null when there is no such row, or no table.
const RofQuestsRow* Find(int id);
std::vector<const RofQuestsRow*> All();

}  // namespace QuestRows

}  // namespace sprout
