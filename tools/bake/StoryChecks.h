#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bake/BakePlan.h"
#include "framework/tables/RofRows.h"

namespace sprout {

// What is wrong with the lines of the story table, one message each: a jump, a following line, a speaker, an action or
// a keyword that does not exist, a line that nothing can reach, a chain that never ends, a choice without its own
// action, and what the game would misread.
std::vector<std::string> CheckStoryRows(const std::vector<RofStoryRow>& rows,
                                        const std::function<bool(int characterId)>& hasCharacter);

// Runs those on the shipped story table, with the speakers of the character table.
void AddStoryChecks(BakePlan& plan);

}  // namespace sprout
