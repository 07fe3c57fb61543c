#pragma once

#include <optional>
#include <string_view>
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

// The quest ids of one of a row's lists (`PerQusetID`, `NextQuestID`). A list that cannot be read, such as an unclosed
// "Range(", is logged and gives nothing: the caller decides what that means.
std::optional<std::vector<int>> ReadIds(const RofQuestsRow& row, std::string_view field, std::string_view text);

}  // namespace QuestRows

}  // namespace sprout
