#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Math.h"

namespace CLI {
class App;
}

namespace sprout {

// What the game and the playtest driver can both be told at launch.
struct LaunchOptions {
  std::filesystem::path DataFolder;
  glm::ivec2 WindowSize{540, 960};
  // A developer scene to start in place of the game.
  std::string Scene;
  // A JSON object to lay over the global settings.
  std::filesystem::path SettingsFile;
  // The developer console, opened with Control+G.
  bool Developer = false;
};

// Reads LaunchOptions, and any further options that a program adds.
class CommandLine {
 public:
  // With no `defaultDataFolder`, --data-dir must be given.
  CommandLine(const std::string& description, const std::filesystem::path& defaultDataFolder);
  ~CommandLine();

  // `take` answers whether the value is good; `form` shows what one looks like.
  void AddOption(const std::string& name, const std::string& form, const std::string& help,
                 std::function<bool(const std::string&)> take);
  void AddFlag(const std::string& name, const std::string& help, bool& flag);

  // Gives an exit status when it has answered by itself: for --help, a bad option or `--scene list`.
  std::optional<int> Parse(int argc, char** argv);
  const LaunchOptions& Options() const { return _options; }

 private:
  std::unique_ptr<CLI::App> _app;
  LaunchOptions _options;
};

// sproutlab/ in the user's XDG data folder; empty when the environment names no home.
std::filesystem::path DefaultDataFolder();

}  // namespace sprout
