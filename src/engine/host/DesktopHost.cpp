/*
 * Drives the engine from SDL: each turn of Run drains the event queue, runs one engine frame,
 * updates the input method, draws, and sleeps until the next frame is due. Handle turns events
 * into calls on Input, Screen and Application, so they take effect before the frame that follows.
 * A signal, a closed window and the game's own request to quit each set a flag, which Run reads
 * between the events and the frame. Window events set _minimised, which stops the drawing and
 * lowers the frame rate.
 */
#include "engine/host/DesktopHost.h"

#include <csignal>
#include <thread>

#include <SDL.h>

#include "engine/core/FrameLoop.h"
#include "engine/core/Screen.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

// Nobody sees a minimised game, and no swap paces it.
constexpr int MinimisedFrameRate = 10;

// Of a type that a signal handler may write; the handler does no more than set it, and Run acts on
// it.
volatile std::sig_atomic_t quitSignalled = 0;

// Keys whose SDL codes lie above SDLK_DELETE. Left and right modifiers share one Key.
constexpr std::pair<SDL_Keycode, Key> SpecialKeys[] = {
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_INSERT, Key::Insert},
    {SDLK_LCTRL, Key::Control},
    {SDLK_RCTRL, Key::Control},
    {SDLK_LSHIFT, Key::Shift},
    {SDLK_RSHIFT, Key::Shift},
    {SDLK_LALT, Key::Alt},
    {SDLK_RALT, Key::Alt},
    {SDLK_KP_ENTER, Key::Enter},
    // The keypad's digits are the digits.
    {SDLK_KP_0, Key('0')},
    {SDLK_KP_1, Key('1')},
    {SDLK_KP_2, Key('2')},
    {SDLK_KP_3, Key('3')},
    {SDLK_KP_4, Key('4')},
    {SDLK_KP_5, Key('5')},
    {SDLK_KP_6, Key('6')},
    {SDLK_KP_7, Key('7')},
    {SDLK_KP_8, Key('8')},
    {SDLK_KP_9, Key('9')},
};

Key KeyOf(SDL_Keycode code) {
  // Codes up to SDLK_DELETE are ASCII and serve as the Key's own value: SDLK_a is 97 and gives
  // Key(97). SDLK_LEFT is far larger and is looked up in the table. A code found in neither gives
  // Key::None, which Handle drops.
  if (code > 0 && code <= SDLK_DELETE) return Key(code);
  const auto* found = std::ranges::find(SpecialKeys, code, &std::pair<SDL_Keycode, Key>::first);
  return found == std::end(SpecialKeys) ? Key::None : found->second;
}

std::string ReadDesktopClipboard() {
  // SDL allocates the text, and it must go back through SDL_free.
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

}  // namespace

DesktopHost::DesktopHost(const WindowOptions& options) : _window(Window::Open(options)) {
  quitSignalled = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    // Installed after the window has opened, because SDL may install handlers of its own for
    // SIGINT and SIGTERM as it starts, and these replace them.
    std::signal(signal, [](int) { quitSignalled = 1; });
  }
  // SDL may start with text input on; this brings it in line with _textInput, which begins false.
  SDL_StopTextInput();
  Screen::Get().SetWindowPixels(_window.DrawableSize());
  float dpi = 0;
  if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(_window.Handle()), &dpi, nullptr, nullptr) == 0) {
    Screen::Get().SetDpi(dpi);
  }
  Input::Get().ReadClipboard = ReadDesktopClipboard;
}

void DesktopHost::Run() {
  SteadyClock::time_point lastStart = SteadyClock::now();
  while (true) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
      Handle(event);
    }
    if (quitSignalled || Application::Get().IsQuitRequested()) return;

    const SteadyClock::time_point start = SteadyClock::now();
    // Measured from start to start, so drawing and sleeping count: starts at 1.000 s and 1.016 s
    // give 0.016. The first frame gets nearly 0.
    FrameLoop::Get().RunFrame(std::chrono::duration<double>(start - std::exchange(lastStart, start)).count());
    // After the frame, which may have moved the keyboard focus or the component that has it.
    SyncTextInput();
    if (!_minimised) Guarded("drawing", [this] { Present(); });
    WaitForNextFrame(start);
  }
}

// SDL reports the first finger as the mouse, so touches need no handling of their own.
void DesktopHost::Handle(const SDL_Event& event) {
  Input& input = Input::Get();
  switch (event.type) {
    case SDL_QUIT:
      return Application::Get().Quit();
    case SDL_WINDOWEVENT:
      return HandleWindow(event);
    case SDL_MOUSEMOTION:
      return MovePointer(event.motion.x, event.motion.y);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return;
      // Moves the pointer first, so that the button acts where it was pressed even if no motion
      // event came before.
      MovePointer(event.button.x, event.button.y);
      return input.FeedPointerButton(event.type == SDL_MOUSEBUTTONDOWN);
    case SDL_MOUSEWHEEL:
      return input.FeedWheel({event.wheel.preciseX, event.wheel.preciseY});
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const Key key = KeyOf(event.key.keysym.sym); key != Key::None) input.FeedKey(key, event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      return input.FeedText(event.text.text);
    case SDL_TEXTEDITING:
      return input.FeedComposition(event.edit.text);
    default:
      return;
  }
}

void DesktopHost::HandleWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      return Screen::Get().SetWindowPixels(_window.DrawableSize());
    case SDL_WINDOWEVENT_MINIMIZED:
      _minimised = true;
      [[fallthrough]];
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The release may go to another window, so a press in progress is cancelled here.
      Input::Get().FeedPointerCancel();
      return Application::Get().SetPaused(true);
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      _minimised = false;
      return Application::Get().SetPaused(false);
    default:
      return;
  }
}

void DesktopHost::MovePointer(int x, int y) {
  // SDL gives points and Screen takes window pixels: at 2 pixels a point, (100, 50) becomes (200,
  // 100).
  Input::Get().FeedPointerMove(Screen::Get().FromWindow(Vec2(x, y) * _window.PixelsPerPoint()));
}

// The input method is on only while something takes text, and shows its candidates beside that.
void DesktopHost::SyncTextInput() {
  const bool wanted = Input::Get().WantsText();
  if (const Ref<Component> focus = Input::Get().KeyboardFocus()) {
    const Rect bounds = ScreenBounds(focus->GetNode());
    // The way back from MovePointer: screen units to window pixels, then to the points SDL
    // expects. Pixel 300 at 2 pixels a point is point 150.
    const glm::ivec2 topLeft = Screen::Get().ToWindow(bounds.At({0, 1})) / _window.PixelsPerPoint();
    const glm::ivec2 size = bounds.Size() * Screen::Get().PixelsPerUnit() / _window.PixelsPerPoint();
    SDL_Rect area{topLeft.x, topLeft.y, size.x, size.y};
    SDL_SetTextInputRect(&area);
  }
  // The area above follows the focus each frame, but SDL is started or stopped just when the wish
  // changes.
  if (std::exchange(_textInput, wanted) == wanted) return;
  wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

void DesktopHost::Present() {
  _window.SetKeepsScreenAwake(Application::Get().KeepsScreenAwake);
  const bool verticalSync = Application::Get().VerticalSync;
  // _verticalSync begins false, so the first drawn frame turns synchronisation on if the game
  // wants it.
  if (std::exchange(_verticalSync, verticalSync) != verticalSync) _window.SetVerticalSync(verticalSync);
  Renderer::Get().Rasterize();
  _window.Swap();
}

void DesktopHost::WaitForNextFrame(SteadyClock::time_point frameStart) const {
  const int rate = _minimised ? MinimisedFrameRate : Application::Get().TargetFrameRate;
  if (rate <= 0) return;
  // With a synchronised swap, waking a little early lets the display set the last of the pace.
  const auto slack = std::chrono::microseconds(_verticalSync ? 500 : 0);
  // Counted from the start of the frame, so its work is part of the interval: at 60 frames a
  // second that is 16666 µs, or 16166 with a synchronised swap. If that time has passed, the sleep
  // returns at once.
  std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1'000'000 / rate) - slack);
}

}  // namespace sprout
