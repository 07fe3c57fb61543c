#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/CommandLine.h"

namespace sprout {

// The picture that the desktop shows for the game's window.
inline constexpr std::string_view WindowIcon = "boot/WindowIcon";

// One run of the game on whichever host: made before the first frame, and its end is the ordinary quit.
class Game {
 public:
  // Throws std::exception, with a message for the player, when the game cannot start.
  explicit Game(const LaunchOptions& options);
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
};

// The layouts of content/layouts/DevScenes/, which --scene can start.
std::vector<std::string> DeveloperSceneNames();

}  // namespace sprout
