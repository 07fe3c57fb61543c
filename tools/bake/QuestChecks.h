#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "bake/BakePlan.h"
#include "framework/tables/RofRows.h"

namespace sprout {

// What is wrong with the quest table: a follow-up, prerequisite, action, condition, keyword, reward or story that does
// not exist, and the rules that keep quests from starting early, paying twice or waiting forever. One line a fault,
// naming the quest. `hasStoryTag` says whether the story table has a story of that tag.
std::vector<std::string> FindQuestTableFaults(const std::vector<const RofQuestsRow*>& rows,
                                              const std::function<bool(std::string_view)>& hasStoryTag);

// Runs the above on the baked tables.
void AddQuestChecks(BakePlan& plan);

}  // namespace sprout
