#pragma once

namespace sprout {

// Joins the quests to the rest of the game.
namespace QuestSystemAdapter {

// Once, after the login and before any quest is checked.
void Init();

}  // namespace QuestSystemAdapter

}  // namespace sprout
