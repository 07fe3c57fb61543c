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

// Reads a program's options by the way that all of this project's programs answer them: --help prints the usage and
// exits with status 0; an option that is unknown, lacks its value or has a bad one is named in an error, with status 2.
class ProgramOptions {
 public:
  using Take = std::function<bool(const std::string&)>;
  static constexpr int BadUsage = 2;

  explicit ProgramOptions(const std::string& description);
  ~ProgramOptions();

  // `take` answers whether the value is good; `form` shows what one looks like. An option with no help is left out of
  // the usage: it is one that the program gives itself.
  void AddOption(const std::string& name, const std::string& form, const std::string& help, Take take);
  // As AddOption, for an option that may be given again; `take` hears each value in turn.
  void AddRepeatedOption(const std::string& name, const std::string& form, const std::string& help, Take take);
  void AddFlag(const std::string& name, const std::string& help, bool& flag);
  // A value that must be given by its place, as FORM; AddArguments takes one or more.
  void AddArgument(const std::string& form, const std::string& help, Take take);
  void AddArguments(const std::string& form, const std::string& help, Take take);

  // Gives an exit status when it has answered by itself: for --help or a bad option.
  std::optional<int> Parse(int argc, char** argv);
  // For a problem that the options show only together: names it as a bad option is named, and gives the status.
  int Refuse(const std::string& problem) const;

 private:
  std::unique_ptr<CLI::App> _app;
};

// Reads LaunchOptions, and any further options that a program adds.
class CommandLine {
 public:
  // With no `defaultDataFolder`, --data-dir must be given.
  CommandLine(const std::string& description, const std::filesystem::path& defaultDataFolder);

  void AddOption(const std::string& name, const std::string& form, const std::string& help, ProgramOptions::Take take) {
    _parser.AddOption(name, form, help, std::move(take));
  }
  void AddFlag(const std::string& name, const std::string& help, bool& flag) { _parser.AddFlag(name, help, flag); }

  // Gives an exit status when it has answered by itself: for --help, a bad option or `--scene list`.
  std::optional<int> Parse(int argc, char** argv);
  const LaunchOptions& Options() const { return _options; }

 private:
  ProgramOptions _parser;
  LaunchOptions _options;
};

// sproutlab/ in the user's XDG data folder; empty when the environment names no home.
std::filesystem::path DefaultDataFolder();

}  // namespace sprout
