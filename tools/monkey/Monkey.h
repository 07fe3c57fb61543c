#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/system/DateTime.h"
#include "engine/system/Random.h"
#include "playtest/Driver.h"

namespace sprout {

struct MonkeyOptions {
  // The player's folder, played in and left as the game leaves it.
  std::filesystem::path DataFolder;
  // Where the replay of the latest launch is kept: `data/` as that launch found the player's folder, `commands.txt`
  // for build/playtest's standard input, and `launch.txt`, the command line that plays them.
  std::filesystem::path ReplayFolder;
  uint64_t Seed = 1;
  int64_t Steps = 1000;
  DateTime Start = DateTime(2026, 3, 2, 10);
  glm::ivec2 Size{540, 960};
  // As the replay's command line names it.
  std::string Playtest = "build/playtest";
};

struct MonkeyReport {
  int64_t Steps = 0;
  int Launches = 0;
  // Every panel that was open after some command.
  std::set<std::string> Panels;
  // Empty when all went well; otherwise what went wrong first, with the replay's command line.
  std::string Failure;
};

// A player who taps, drags, waits, leaves the game in the background, moves the clock and restarts at random, mostly
// on what can be tapped. After each step the game must have logged no error and the player must hold nothing below
// zero but the fans that the rules let fall so; at the end, taps alone must lead back to the home with nothing in
// front of it, though a guide may hold it.
class Monkey {
 public:
  explicit Monkey(MonkeyOptions options);
  ~Monkey();
  Monkey(const Monkey&) = delete;
  Monkey& operator=(const Monkey&) = delete;

  MonkeyReport Play();

 private:
  void Launch();
  void Restart();
  // Carries out a command and keeps it for the replay. False when it failed or an error was logged.
  bool Do(const std::string& command);
  bool Step();
  bool TapSomething();
  bool DragSomething();
  // Taps its way to the home; false when it cannot.
  bool GoHome();
  // The first value below zero among what the player holds, by its path in the save documents.
  std::optional<std::string> FindNegative() const;
  void Fail(const std::string& what);
  std::optional<std::string> FirstError();

  MonkeyOptions _options;
  RandomStream _choices;
  std::optional<Driver> _driver;
  std::ofstream _commands;
  std::string _launchLine;
  // Log lines may come from any thread.
  std::mutex _errorGuard;
  int _errors = 0;
  std::string _firstError;
  MonkeyReport _report;
  DateTime _now;
};

// The first value below zero in a save document, by its path from `root`: "game/Gold is -5". Not those that the rules
// let fall below zero, as a group of fans may, nor a -1 that stands for none.
std::optional<std::string> FindNegativeHolding(std::string_view document, const std::string& root);

}  // namespace sprout
