#pragma once

#include <filesystem>
#include <optional>

#include "app/Game.h"

namespace sprout {

// Launches the game on `folder` as a player past the opening: a first launch runs to the home, the opening and the
// three introductions are marked as seen, and the game is launched again. A first launch alone never rests on the
// home, for the opening and the story that follows it wait for the player's taps.
void LaunchPastTheOpening(std::optional<Game>& game, const std::filesystem::path& folder);

}  // namespace sprout
