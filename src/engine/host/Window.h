#pragma once

#include <string>

#include "engine/core/Math.h"

struct SDL_Window;

namespace sprout {

class Picture;

struct WindowOptions {
  std::string Title;
  // In the desktop's points. It is reduced, keeping its shape, if the desktop is smaller.
  glm::ivec2 Size{540, 960};
  // A GL context only, which needs no display.
  bool Offscreen = false;
};

// The game's one window and its OpenGL ES 3 context. It starts SDL's video and events; the host polls them.
class Window {
 public:
  // Opens it for the rest of the run. Throws std::runtime_error, with the reason, when that is not possible.
  static Window& Open(const WindowOptions& options);
  // The open one, or else an offscreen one made now.
  static Window& Get();
  // Tells the player, in a box of the desktop's own, why the game cannot go on, and waits until it is closed. It needs
  // no window, and does nothing without a desktop.
  static void ShowError(const std::string& title, const std::string& message);

  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool IsOffscreen() const { return _offscreen; }
  SDL_Window* Handle() const { return _window; }
  // What Screen::SetWindowPixels wants.
  glm::ivec2 DrawableSize() const;
  // Pointer events come in points: times this, they are window pixels.
  Vec2 PixelsPerPoint() const;

  void SetIcon(const Picture& icon);
  // Answers whether the driver agreed.
  bool SetVerticalSync(bool enabled);
  void SetKeepsScreenAwake(bool keepsAwake);
  // Shows what was rasterised.
  void Swap();

 private:
  void Close();
  [[noreturn]] void Fail(const char* step);

  SDL_Window* _window = nullptr;
  void* _context = nullptr;
  bool _offscreen = false;
};

}  // namespace sprout
