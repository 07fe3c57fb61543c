#pragma once

#include <filesystem>

#include "engine/core/Callback.h"

namespace sprout {

// The life of one run of the game, as the game sees it. The host raises the events.
class Application {
 public:
  // Set by the build option SPROUT_DEVELOPMENT.
  static const bool IsDevelopmentBuild;
  // The application's version, as the build names it: "1.2.0".
  static const char* const Version;

  static Application& Get();

  // True when the game goes to the background, false when it comes back.
  Signal<bool> PauseChanged;
  Signal<bool> FocusChanged;
  // Raised once, while every node and singleton is still alive.
  Signal<> Quitting;

  // Where all that the player owns is kept, and a folder within it whose content may be lost at any time.
  const std::filesystem::path& DataFolder() const { return _dataFolder; }
  std::filesystem::path CacheFolder() const { return _dataFolder / "cache"; }
  void SetDataFolder(std::filesystem::path folder) { _dataFolder = std::move(folder); }

  // Asks the host to quit after this frame, just as closing the window does.
  void Quit() { _quitRequested = true; }
  bool IsQuitRequested() const { return _quitRequested; }

  bool IsPaused() const { return _paused; }
  void SetPaused(bool paused);

  // Frames a second at most; 0 leaves the pace to the display.
  int TargetFrameRate = 60;
  bool VerticalSync = true;
  // Holds off the screen saver.
  bool KeepsScreenAwake = false;

 private:
  std::filesystem::path _dataFolder;
  bool _quitRequested = false;
  bool _paused = false;
};

// Ends the run: raises Quitting, destroys every node, frees every waiting flow and empties the singletons.
// The engine can be used afresh afterwards.
void ShutDownEngine();

}  // namespace sprout
