#include <cstdio>
#include <cstdlib>
#include <optional>

#include <fmt/core.h>

#include "app/Game.h"
#include "engine/assets/Packages.h"
#include "engine/audio/SoundOutput.h"
#include "engine/host/DesktopHost.h"
#include "engine/render/Texture.h"

namespace {

constexpr const char* Title = "萌芽实验室";

void Tell(const std::exception& error) {
  fmt::print(stderr, "Sproutlab cannot run: {}\n", error.what());
}

}  // namespace

int main(int argc, char** argv) try {
  using namespace sprout;
  CommandLine commandLine("Sproutlab (萌芽实验室): grow plants through card games.", DefaultDataFolder());
  if (const std::optional<int> status = commandLine.Parse(argc, argv)) return *status;

  DesktopHost host({.Title = Title, .Size = commandLine.Options().WindowSize});
  SoundOutput::Open();
  std::optional<Game> game;
  try {
    game.emplace(commandLine.Options());
  } catch (const std::exception& error) {
    // Whoever started the game from the desktop has no console to read.
    Tell(error);
    Window::ShowError(Title, error.what());
    return EXIT_FAILURE;
  }
  if (const auto icon = LoadResource<Texture>(WindowIcon)) Window::Get().SetIcon(icon->ToPicture());
  host.Run();
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  Tell(error);
  return EXIT_FAILURE;
}
