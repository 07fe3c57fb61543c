/*
 * Runs the desktop program: reads the options, opens the host, starts the game and hands control
 * to the host's loop. Exceptions from any of these steps end in one handler, which reports them
 * and gives a failure status.
 */
#include <cstdio>
#include <cstdlib>

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/assets/Packages.h"
#include "engine/audio/SoundOutput.h"
#include "engine/host/DesktopHost.h"
#include "engine/render/Texture.h"

int main(int argc, char** argv) {
  using namespace sprout;
  constexpr const char* Title = "萌芽实验室";
  bool hasOpenedWindow = false;
  try {
    CommandLine commandLine("Sproutlab (萌芽实验室): grow plants through card games.", DefaultDataFolder());
    // Done before the host is made, so --help and bad options end without opening a window.
    if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

    DesktopHost host({.Title = Title, .Size = commandLine.Options().WindowSize});
    hasOpenedWindow = true;
    SoundOutput::Open();
    // Declared after the host and so destroyed before it: the engine shuts down while the host
    // still exists.
    const Game game(commandLine.Options());
    if (const auto icon = LoadResource<Texture>(WindowIcon)) Window::Get().SetIcon(icon->ToPicture());
    host.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "Sproutlab cannot run: {}\n", error.what());
    // Whoever started the game from the desktop has no console to read.
    if (hasOpenedWindow) Window::ShowError(Title, error.what());
    return EXIT_FAILURE;
  }
}
