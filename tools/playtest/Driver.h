#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/Game.h"
#include "engine/core/Log.h"
#include "engine/system/DateTime.h"

namespace sprout {

struct DriverOptions {
  LaunchOptions Launch;
  uint64_t Seed = 1;
  // Local time at launch; by default the machine's.
  std::optional<DateTime> Now;
  // Rasterises every frame.
  bool Draw = false;
  // Told the processor milliseconds of each frame's update, layout and batching, as `stats` counts them, and how many
  // of them went to reading assets.
  std::function<void(double milliseconds, double readingMilliseconds)> FrameTimed;
};

// The real game with no window and a virtual clock, played by the commands of docs/playtest.md. It has no back door:
// it changes the game only as a player could.
class Driver {
 public:
  // Starts the game; throws when that fails.
  explicit Driver(const DriverOptions& options);

  // Carries out one command, and answers with one line of JSON.
  std::string Execute(std::string_view line);
  bool HasQuit() const { return !_game; }
  // No error was logged and no command failed.
  bool IsClean() const { return _errors == 0 && !_commandFailed; }

 private:
  using Json = nlohmann::ordered_json;
  class Arguments;

  Json Dispatch(Arguments arguments);
  Json Run(Arguments& arguments);
  Json Until(Arguments& arguments);
  Json Ready(Arguments& arguments);
  Json Look(Arguments& arguments);
  Json Tap(Arguments& arguments);
  Json Drag(Arguments& arguments);
  Json Wheel(Arguments& arguments);
  Json PressKey(Arguments& arguments);
  Json Type(Arguments& arguments);
  Json Pause(Arguments& arguments);
  Json Resume(Arguments& arguments);
  Json Jump(Arguments& arguments);
  Json Shot(Arguments& arguments);
  Json Docs(Arguments& arguments);
  Json Stats(Arguments& arguments);
  Json Quit(Arguments& arguments);

  // Does nothing once the game has asked to quit.
  void RunFrame();

  bool _drawEveryFrame = false;
  std::function<void(double milliseconds, double readingMilliseconds)> _frameTimed;
  bool _commandFailed = false;
  std::atomic<int> _errors = 0;
  std::atomic<int> _warnings = 0;
  LogSubscription _logCounter;
  // Since the last `stats`.
  std::vector<float> _frameMilliseconds;
  std::optional<Game> _game;
};

}  // namespace sprout
