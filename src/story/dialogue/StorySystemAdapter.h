#pragma once

namespace sprout {

// Joins the dialogue engine to the rest of the game.
namespace StorySystemAdapter {

// Once, before any story is played.
void InitializeStorySystem();

}  // namespace StorySystemAdapter

}  // namespace sprout
