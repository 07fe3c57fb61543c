/*
 * Reads commands from standard input, passes each non-blank line to one Driver and prints the
 * answer. The options are filled in before the Driver is built, because its constructor takes
 * them. The exit status tells whether the whole session stayed clean.
 */
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "playtest/Driver.h"

int main(int argc, char** argv) try {
  using namespace sprout;
  DriverOptions options;
  CommandLine commandLine("Plays Sproutlab with no window, by commands on standard input. See docs/playtest.md.", {});
  commandLine.AddOption("--seed", "N", "Decides all chance", [&](const std::string& text) {
    const std::optional<int64_t> seed = ParseLong(text);
    options.Seed = uint64_t(seed.value_or(0));
    return seed.has_value();
  });
  commandLine.AddOption("--now", "YYYY-MM-DDTHH:MM:SS", "Local time at launch", [&](const std::string& text) {
    options.Now = DateTime::Parse(text);
    return options.Now.has_value();
  });
  commandLine.AddFlag("--draw", "Rasterise every frame, not only for screenshots", options.Draw);
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;
  options.Launch = commandLine.Options();

  Driver driver(options);
  for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
    if (line.ends_with('\r')) line.pop_back();
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    if (!IsBlank(line)) std::cout << driver.Execute(line) << std::endl;
  }
  // Input can end without a quit command. Quitting here, before IsClean is asked, lets errors
  // logged on the way out count too.
  if (!driver.HasQuit()) driver.Execute("quit");
  return driver.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest cannot run: {}\n", error.what());
  return EXIT_FAILURE;
}
