#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "engine/core/NumberText.h"

namespace sprout {
namespace {

constexpr int BadUsage = 2;
constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

bool ParseSize(std::string_view text, glm::ivec2& size) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return false;
  size = {ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0)};
  return std::min(size.x, size.y) >= ShortestSide && std::max(size.x, size.y) <= LongestSide;
}

}  // namespace

CommandLine::CommandLine(const std::string& description, const std::filesystem::path& defaultDataFolder)
    : _app(std::make_unique<CLI::App>(description)), _options{.DataFolder = defaultDataFolder} {
  const std::string usual = defaultDataFolder.empty() ? "" : " (default " + defaultDataFolder.string() + ")";
  AddOption("--data-dir", "DIR", "Where saves, preferences and logs are kept" + usual, [this](const std::string& path) {
    _options.DataFolder = path;
    return !path.empty();
  });
  AddOption("--size", "WIDTHxHEIGHT",
            fmt::format("The window's size, each side from {} to {}", ShortestSide, LongestSide),
            [this](const std::string& text) { return ParseSize(text, _options.WindowSize); });
  _app->add_option("--scene", _options.Scene, "A developer scene in place of the game; \"list\" prints their names")
      ->type_name("NAME");
  AddOption("--settings", "FILE", "A JSON object to lay over the global settings", [this](const std::string& path) {
    _options.SettingsFile = path;
    return !path.empty();
  });
  _app->add_flag("--dev", _options.Developer, "The developer console, opened and closed with Control+G");
}

CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& form, const std::string& help,
                            std::function<bool(const std::string&)> take) {
  const auto check = [=](const std::string& value) {
    if (!take(value)) throw CLI::ValidationError(fmt::format("{} takes {}, not \"{}\". {}.", name, form, value, help));
  };
  _app->add_option_function<std::string>(name, check, help)->type_name(form);
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& flag) {
  _app->add_flag(name, flag, help);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    _app->parse(argc, argv);
    if (_options.Scene != "list" && _options.DataFolder.empty()) throw CLI::RequiredError("--data-dir");
  } catch (const CLI::ParseError& error) {
    return _app->exit(error) == 0 ? EXIT_SUCCESS : BadUsage;
  }
  if (_options.Scene != "list") return std::nullopt;
  for (const std::string& name : DeveloperSceneNames()) {
    fmt::print("{}\n", name);
  }
  return EXIT_SUCCESS;
}

std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "sproutlab";
  const char* home = std::getenv("HOME");
  return home && home[0] ? std::filesystem::path(home) / ".local/share/sproutlab" : std::filesystem::path();
}

}  // namespace sprout
