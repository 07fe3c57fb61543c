/*
 * Turns the command line into LaunchOptions, with ProgramOptions as a wrapper that keeps CLI11 out
 * of the header. Options are first registered with a callback each; Parse then runs those
 * callbacks on the given values, and a refused value becomes an exception that Parse turns into an
 * exit status. CommandLine registers the shared launch options in its constructor, so a program
 * adds its own between construction and Parse. An empty result from Parse means that the program
 * should go on.
 */
#include "app/CommandLine.h"

#include <cstdlib>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "app/Game.h"
#include "engine/core/NumberText.h"

namespace sprout {
namespace {

// Both limits are inclusive, and the help text of --size is built from them too.
constexpr int ShortestSide = 64;
constexpr int LongestSide = 8192;

// Splits at the first 'x'. A side that does not parse becomes 0, which falls below ShortestSide,
// so one range check covers bad numbers as well. "540x960" passes with 540 and 960; "540x" gives 0
// for the height and is refused.
bool ParseSize(std::string_view text, glm::ivec2& size) {
  const size_t cross = text.find('x');
  if (cross == text.npos) return false;
  size = {ParseInt(text.substr(0, cross)).value_or(0), ParseInt(text.substr(cross + 1)).value_or(0)};
  return std::min(size.x, size.y) >= ShortestSide && std::max(size.x, size.y) <= LongestSide;
}

// Hands each value to `take`, and names the option and the value that it refuses.
std::function<void(const std::string&)> Checked(const std::string& name, const std::string& form,
                                                const std::string& help, ProgramOptions::Take take) {
  // Captures by value, because this runs in Parse, long after the references given to AddOption
  // have ended.
  return [=](const std::string& value) {
    if (take(value)) return;
    // A value given by its place has no name but its form.
    const std::string wanted = name == form ? "cannot be" : fmt::format("takes {}, not", form);
    // For --size and "10x10" this reads: --size takes WIDTHxHEIGHT, not "10x10". The help text
    // follows as the second sentence, so help is written without a full stop of its own.
    throw CLI::ValidationError(fmt::format("{} {} \"{}\". {}.", name, wanted, value, help));
  };
}

std::function<void(const std::vector<std::string>&)> EachChecked(const std::string& name, const std::string& form,
                                                                 const std::string& help, ProgramOptions::Take take) {
  // The check is built once and run on the values in order. The first refused one throws, so those
  // after it never reach `take`.
  return [check = Checked(name, form, help, std::move(take))](const std::vector<std::string>& values) {
    std::ranges::for_each(values, check);
  };
}

}  // namespace

ProgramOptions::ProgramOptions(const std::string& description) : _app(std::make_unique<CLI::App>(description)) {}

// Defined here, where CLI::App is a complete type: the header only declares it, and unique_ptr
// needs the full type to delete it.
ProgramOptions::~ProgramOptions() = default;

void ProgramOptions::AddOption(const std::string& name, const std::string& form, const std::string& help, Take take) {
  // CLI11 leaves an option with an empty group name out of its help, which is how an option
  // without help text stays hidden.
  _app->add_option_function<std::string>(name, Checked(name, form, help, std::move(take)), help)
      ->type_name(form)
      ->group(help.empty() ? "" : "Options");
}

void ProgramOptions::AddRepeatedOption(const std::string& name, const std::string& form, const std::string& help,
                                       Take take) {
  // Each appearance takes just one value, so an argument after it is not swallowed, and TakeAll
  // gathers the values of repeated appearances into one list.
  _app->add_option_function<std::vector<std::string>>(name, EachChecked(name, form, help, std::move(take)), help)
      ->type_name(form)
      ->expected(1)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);
}

void ProgramOptions::AddFlag(const std::string& name, const std::string& help, bool& flag) {
  _app->add_flag(name, flag, help);
}

void ProgramOptions::AddArgument(const std::string& form, const std::string& help, Take take) {
  // A name without dashes makes this a positional argument in CLI11. The type name is blank
  // because the name is already the form and would be shown twice.
  _app->add_option_function<std::string>(form, Checked(form, form, help, std::move(take)), help)
      ->type_name("")
      ->required();
}

void ProgramOptions::AddArguments(const std::string& form, const std::string& help, Take take) {
  _app->add_option_function<std::vector<std::string>>(form, EachChecked(form, form, help, std::move(take)), help)
      ->type_name("")
      ->required();
}

// The callbacks given to the Add methods run inside this call. Whatever CLI11 throws ends here as
// a status: 0 for help, BadUsage for the rest, in place of CLI11's own error codes.
std::optional<int> ProgramOptions::Parse(int argc, char** argv) {
  // Prints the usage or the error.
  const auto answer = [this](const CLI::Error& error) { return _app->exit(error) == 0 ? EXIT_SUCCESS : BadUsage; };
  try {
    _app->parse(argc, argv);
  } catch (const CLI::RequiredError& error) {
    // The parser tells of a missing value before an unknown option, which is likely a mistake for it: named first.
    const std::vector<std::string> unknown = _app->remaining();
    // RequiredError is itself a ParseError, so its handler has to stand before the general one, or
    // this choice would never be reached.
    return unknown.empty() ? answer(error) : answer(CLI::ExtrasError(unknown));
  } catch (const CLI::ParseError& error) {
    // --help comes this way too: CLI11 throws it as a ParseError whose exit code is 0.
    return answer(error);
  }
  return std::nullopt;
}

int ProgramOptions::Refuse(const std::string& problem) const {
  // Called for the message that it prints. Its own code is dropped, so that the status matches
  // that of other bad options.
  _app->exit(CLI::ValidationError(problem));
  return BadUsage;
}

// The callbacks capture `this` and write straight into _options, so the object must stay where it
// was made. Its ProgramOptions member can be neither copied nor moved, which keeps that true.
CommandLine::CommandLine(const std::string& description, const std::filesystem::path& defaultDataFolder)
    : _parser(description), _options{.DataFolder = defaultDataFolder} {
  // The help names a default only when there is one; without it, Parse insists on --data-dir.
  const std::string usual = defaultDataFolder.empty() ? "" : " (default " + defaultDataFolder.string() + ")";
  AddOption("--data-dir", "DIR", "Where saves, preferences and logs are kept" + usual, [this](const std::string& path) {
    _options.DataFolder = path;
    return !path.empty();
  });
  AddOption("--size", "WIDTHxHEIGHT",
            fmt::format("The window's size, each side from {} to {}", ShortestSide, LongestSide),
            [this](const std::string& text) { return ParseSize(text, _options.WindowSize); });
  // Any name is accepted here. Whether the scene exists is settled later, when Game looks it up
  // and throws for an unknown one.
  AddOption("--scene", "NAME", "A developer scene in place of the game; \"list\" prints their names",
            [this](const std::string& name) {
              _options.Scene = name;
              return true;
            });
  AddOption("--settings", "FILE", "A JSON object to lay over the global settings", [this](const std::string& path) {
    _options.SettingsFile = path;
    return !path.empty();
  });
  AddFlag("--dev", "The developer console, opened and closed with Control+G", _options.Developer);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  // Tests whether there is a status, not its value: the 0 of --help must end the program as well.
  if (const std::optional<int> status = _parser.Parse(argc, argv)) return status;
  // Checked after parsing, since it depends on two options together. Listing the scenes ends
  // before a Game is made, so it needs no data folder.
  if (_options.Scene != "list" && _options.DataFolder.empty()) return _parser.Refuse("--data-dir is required");
  if (_options.Scene != "list") return std::nullopt;
  for (const std::string& name : DeveloperSceneNames()) {
    fmt::print("{}\n", name);
  }
  return EXIT_SUCCESS;
}

// A relative XDG_DATA_HOME is ignored, as the XDG convention asks. With "/data" the result is
// /data/sproutlab; with it unset and HOME "/h", it is /h/.local/share/sproutlab. An empty HOME
// counts as none and gives an empty path.
std::filesystem::path DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return std::filesystem::path(dataHome) / "sproutlab";
  const char* home = std::getenv("HOME");
  return home && home[0] ? std::filesystem::path(home) / ".local/share/sproutlab" : std::filesystem::path();
}

}  // namespace sprout
