/*
 * Opens an SDL window with an OpenGL ES 3 context, visible or offscreen, and keeps it as a
 * singleton. The constructor's order is fixed: hints, video, context attributes, window, context,
 * as each step depends on those before it. Once video has started, a step that fails goes through
 * Fail, which undoes the start with Close and throws the reason. After that the window answers for
 * its size in pixels and points, and swaps what was drawn.
 */
#include "engine/host/Window.h"

#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <SDL.h>
#include <dlfcn.h>
#include <fmt/core.h>
#include <link.h>

#include "engine/core/Singletons.h"
#include "engine/render/Picture.h"

namespace sprout {
namespace {

// Leaves room for the title bar.
constexpr float LargestShareOfDesktop = 0.92f;
constexpr glm::ivec2 SmallestSize{180, 320};

// The hints are set before SDL_InitSubSystem, which reads them as it picks and starts a driver.
bool StartVideo(bool offscreen) {
  // Mesa warns about every graphics card that it tries and fails to use.
  setenv("EGL_LOG_LEVEL", "fatal", /*overwrite=*/0);
  if (offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Nobody polls for the quit event that SDL would make of a signal.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  }
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  // Otherwise IsADisplayNamed, FellBackToInvisibleDriver and ShowError would later take this hint
  // for a driver that the user chose.
  if (offscreen) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  return started;
}

// Asked before SDL is, whose search for a display complains on the console.
bool IsADisplayNamed() {
  // SDL_GetHint also reads the environment, so a driver named there counts as a display.
  return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY") || SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// With a display that does not answer, SDL falls back on a driver whose windows nobody can see.
bool FellBackToInvisibleDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  // An invisible driver that was asked for by name is no fallback.
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

glm::ivec2 FitToDesktop(glm::ivec2 size) {
  SDL_Rect desktop{};
  if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) return size;
  if (size.x <= desktop.w && size.y <= desktop.h) return size;
  // The tighter side sets the scale for both. For 540 by 960 on a desktop of 1920 by 800, the room
  // is about 3.27 across and 0.77 down, which gives about 414 by 736.
  const Vec2 room = Vec2(desktop.w, desktop.h) * LargestShareOfDesktop / Vec2(size);
  return Vec2(size) * std::min(room.x, room.y);
}

// Must run before the window is created, since SDL picks the window's pixel format from these
// attributes.
void RequestContextFormat() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

// SDL unloads the GL driver with the window, and Mesa then loses what it keeps for the life of the process. Left
// loaded, it leaks nothing and serves the next run at once.
void KeepLibrariesLoaded() {
  std::vector<std::string> paths;
  const auto collect = [](dl_phdr_info* library, size_t, void* list) {
    // The main program is listed with an empty name and is skipped.
    if (*library->dlpi_name) static_cast<std::vector<std::string>*>(list)->push_back(library->dlpi_name);
    return 0;
  };
  dl_iterate_phdr(collect, &paths);
  for (const std::string& path : paths) {
    // RTLD_NOLOAD finds just what is loaded already, and RTLD_NODELETE pins it. dlclose then gives
    // back the handle, and the library stays.
    if (void* handle = dlopen(path.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(handle);
  }
}

}  // namespace

Window& Window::Open(const WindowOptions& options) {
  if (Singletons::Find<Window>()) throw std::logic_error("the window is open already");
  return Singletons::Put(std::make_shared<Window>(options));
}

Window& Window::Get() {
  Window* existing = Singletons::Find<Window>();
  // This fills the place of the one window, and a later Open throws. A visible window must
  // therefore be opened before the first Get.
  return existing ? *existing : Open({.Size = {1, 1}, .Offscreen = true});
}

Window::Window(const WindowOptions& options) : _offscreen(options.Offscreen) {
  if (!_offscreen && !IsADisplayNamed()) throw std::runtime_error("cannot use the display: there is none");
  // Video has not started at this point, so there is nothing for Close to undo. The steps below
  // use Fail instead, because a constructor that throws does not run the destructor.
  if (!StartVideo(_offscreen)) throw std::runtime_error(fmt::format("cannot use the display: {}", SDL_GetError()));
  if (!_offscreen && FellBackToInvisibleDriver()) {
    // Fail reads its reason from SDL's error, so this makes the message "cannot use the display:
    // it does not answer".
    SDL_SetError("it does not answer");
    Fail("use the display");
  }
  RequestContextFormat();
  const glm::ivec2 size = _offscreen ? options.Size : FitToDesktop(options.Size);
  const Uint32 flags = _offscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  _window = SDL_CreateWindow(options.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                             flags | SDL_WINDOW_OPENGL);
  if (!_window) Fail("open a window");
  if (!_offscreen) SDL_SetWindowMinimumSize(_window, SmallestSize.x, SmallestSize.y);
  _context = SDL_GL_CreateContext(_window);
  if (!_context) Fail("start OpenGL ES 3");
  // Waits until the context exists, as the GL driver is loaded by then and can be pinned.
  KeepLibrariesLoaded();
}

Window::~Window() {
  Close();
}

void Window::Close() {
  // The context goes before its window. Either may be null when Fail calls this partway through
  // the constructor.
  if (_context) SDL_GL_DeleteContext(_context);
  if (_window) SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const char* step) {
  // Read before Close, whose SDL calls may replace the error text.
  const std::string reason = fmt::format("cannot {}: {}", step, SDL_GetError());
  Close();
  throw std::runtime_error(reason);
}

glm::ivec2 Window::DrawableSize() const {
  glm::ivec2 size{0};
  SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
  return size;
}

Vec2 Window::PixelsPerPoint() const {
  glm::ivec2 points{0};
  SDL_GetWindowSize(_window, &points.x, &points.y);
  // A drawable 1080 wide in a window of 540 points gives 2. The lower bound of 1 avoids a division
  // by zero for a window without extent.
  return Vec2(DrawableSize()) / Vec2(glm::max(points, 1));
}

void Window::ShowError(const std::string& title, const std::string& message) {
  const char* chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
  // The hint is null when no driver was chosen, and a string_view must not be built from null.
  const std::string_view driver = chosen ? chosen : "";
  if (!IsADisplayNamed() || driver == "offscreen" || driver == "dummy") return;
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

void Window::SetIcon(const Picture& icon) {
  // The surface borrows the icon's pixels, hence the const_cast, with rows of Width times
  // sizeof(Rgba) bytes. SDL_SetWindowIcon makes its own copy, so the surface can go at once, and
  // freeing it leaves the pixels to the icon.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(icon.Pixels().data()), icon.Width(), icon.Height(), 32,
                                         icon.Width() * int(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32);
  SDL_SetWindowIcon(_window, surface);
  SDL_FreeSurface(surface);
}

void Window::SetKeepsScreenAwake(bool keepsAwake) {
  if (keepsAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

bool Window::SetVerticalSync(bool enabled) {
  // An interval of 1 makes a swap wait for the display's refresh, and 0 lets it go at once. SDL
  // returns 0 on success.
  return SDL_GL_SetSwapInterval(enabled ? 1 : 0) == 0;
}

void Window::Swap() {
  if (!_offscreen) SDL_GL_SwapWindow(_window);
}

}  // namespace sprout
