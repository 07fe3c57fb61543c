#pragma once

#include <optional>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "playtest/Driver.h"
#include "support/Folders.h"
#include "support/LogCheck.h"

namespace sprout {

// Plays the whole game through the playtest driver, in a data folder of its own.
class PlayTest : public testing::Test {
 protected:
  // Quits first if the game is running. With no scene it starts the game proper.
  void Launch(const std::string& scene = {}, glm::ivec2 size = {540, 960}, uint64_t seed = 1,
              DateTime now = LaunchTime());
  // The local time at which a launch starts the clock, unless told otherwise.
  static DateTime LaunchTime() { return {2026, 3, 2, 10}; }

  // Ends the game as a killed process ends: nothing that it would write on its way out reaches the disk.
  void Kill();
  // Makes the data folder a copy of that one, while the game is not running.
  void RestoreDataFolder(const std::filesystem::path& from);
  // Whether later Launches add the developer console, as --dev does.
  void UseDeveloperConsole(bool developer) { _developer = developer; }
  // A JSON object that every later Launch lays over the global settings.
  void UseSettings(const nlohmann::json& settings);
  // Gives the answer. A command that fails fails the test.
  nlohmann::json Do(std::string_view command);
  nlohmann::json Try(std::string_view command);

  // Of the visible text whose path ends so; nothing when there is none.
  std::optional<std::string> TextAt(std::string_view pathEnding);
  bool CanTap(std::string_view pathEnding);
  // No visible text is clipped, and no asset or glyph has been missed.
  void ExpectSoundScreen();

  // The game has ended, by `quit` or by itself.
  bool HasQuit() const { return _driver.value().HasQuit(); }

  const TemporaryFolder& DataFolder() const { return _dataFolder; }

 private:
  TemporaryFolder _dataFolder;
  std::filesystem::path _settingsFile;
  bool _developer = false;
  std::optional<Driver> _driver;
};

}  // namespace sprout
