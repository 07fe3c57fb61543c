#pragma once

namespace sprout {

// Joins the quests to the rest of the game.
namespace QuestSystemAdapter {

// Once, after the login and before any quest is checked: registers every action, condition and keyword first, and
// binds the saved quests last, so that a transition a quit cut off resumes with its handlers in place.
void Init();

}  // namespace QuestSystemAdapter

}  // namespace sprout
