#pragma once

#include <chrono>

#include "engine/host/Window.h"

union SDL_Event;

namespace sprout {

// Runs the engine in a window: feeds it the desktop's events, paces its frames and shows them.
class DesktopHost {
 public:
  // Opens the window. Throws std::runtime_error, with the reason, when it cannot.
  explicit DesktopHost(const WindowOptions& options);

  // Until the window is closed, SIGINT or SIGTERM arrives, or the game asks to quit. Everything is still alive then.
  void Run();

 private:
  using SteadyClock = std::chrono::steady_clock;

  void Handle(const SDL_Event& event);
  void HandleWindow(const SDL_Event& event);
  void MovePointer(int x, int y);
  void SyncTextInput();
  void Present();
  void WaitForNextFrame(SteadyClock::time_point frameStart) const;

  Window& _window;
  bool _minimised = false;
  bool _verticalSync = false;
  bool _textInput = false;
};

}  // namespace sprout
