/*
 * Plays the game by text commands, each answered with one line of JSON. Execute hands the line to
 * Dispatch, which picks the handler from a table; the handler takes its words from Arguments,
 * works on the engine's shared objects and returns fields to add to the answer, or throws to make
 * the command fail. The game moves on as handlers run frames of a sixtieth of a second through
 * RunFrame. Once the game has asked to quit, Execute destroys it and refuses further commands.
 */
#include "playtest/Driver.h"

#include <fstream>

#include <nlohmann/json.hpp>
#include <unistd.h>

#include "app/Inspection.h"
#include "engine/assets/Packages.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/host/Application.h"
#include "engine/input/Input.h"
#include "engine/net/Fetcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Random.h"
#include "engine/text/TextStats.h"
#include "platform/device/SystemOpener.h"
#include "playtest/Sight.h"

namespace sprout {
namespace {

constexpr int FramesPerSecond = 60;
// A hundred years: more can only be a slip, and would leave the calendar.
constexpr double LongestSeconds = 100 * 365.25 * 24 * 3600;

// Rounds to the nearest frame: 0.25 s is 15 frames, and 0.008 s, less than half a frame, is none.
int64_t FramesIn(double seconds) {
  return std::llround(seconds * FramesPerSecond);
}

// The file counts in pages, with the resident ones second: 25600 pages of 4096 bytes are 100 MB.
// The result is 0 when it cannot be read.
double ResidentMegabytes() {
  int64_t totalPages = 0;
  int64_t residentPages = 0;
  std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
  return double(residentPages * sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

// The buttons that can be tapped now whose path ends so: a whole path first, then whole names, then any ending.
std::vector<SeenButton> ButtonsEndingIn(std::string_view ending) {
  const std::vector<SeenButton> buttons = SeeButtons();
  // The slashes put before each path mark its beginning, so that `//` fits only there. With the
  // buttons Shop/Close and Shop/BtnClose, `Close` is no whole path, but as a whole name it fits
  // the first alone, and the looser ending that would fit both is not tried.
  for (const std::string& wanted : {"//" + std::string(ending), "/" + std::string(ending), std::string(ending)}) {
    std::vector<SeenButton> matches = buttons;
    std::erase_if(matches, [&](const SeenButton& button) { return !("//" + button.Path).ends_with(wanted); });
    if (!matches.empty()) return matches;
  }
  return {};
}

// The one button whose path is, or ends with, `ending`.
Vec2 PixelOfButton(std::string_view ending) {
  const std::vector<SeenButton> matches = ButtonsEndingIn(ending);
  if (matches.size() == 1) return matches[0].At;
  if (matches.empty()) {
    throw std::runtime_error(fmt::format("no button that can be tapped now has a path ending in \"{}\"", ending));
  }
  // Two of the matches are named, so that the caller can see how much longer the path must be to
  // tell them apart.
  throw std::runtime_error(fmt::format("\"{}\" fits both {} and {}", ending, matches[0].Path, matches[1].Path));
}

// No player meets the scene before its first frame has laid it out, but a command can.
void LayOutBeforeFirstFrame() {
  if (FrameLoop::Get().Frame() == 0) FrameLoop::Get().On(FrameStage::Layout).Emit();
}

void MovePointerTo(Vec2 pixel) {
  Input::Get().FeedPointerMove(Screen::Get().FromWindow(pixel));
}

}  // namespace

// What is left of a command line. Each taking throws when the word is missing or of the wrong kind.
class Driver::Arguments {
 public:
  // Only a view of the line is kept, so the line must outlive this object and the words taken from
  // it.
  explicit Arguments(std::string_view line) : _rest(line) {}

  std::string_view Word(std::string_view what) {
    // When only blanks are left the search gives npos, and the minimum turns that into the whole
    // length, which leaves an empty word to be refused below.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(" \t"), _rest.size()));
    const std::string_view word = _rest.substr(0, _rest.find_first_of(" \t"));
    if (word.empty()) throw std::runtime_error(fmt::format("expected {}", what));
    _rest.remove_prefix(word.size());
    return word;
  }

  double Number(std::string_view what) {
    const std::string_view word = Word(what);
    const std::optional<double> number = ParseDouble(word);
    // Written as a negated comparison so that NaN, for which every such comparison is false, is
    // refused as well.
    if (!number || !(std::abs(*number) <= LongestSeconds)) {
      throw std::runtime_error(fmt::format("expected {}, not \"{}\"", what, word));
    }
    return *number;
  }

  double Seconds() {
    const double seconds = Number("SECONDS");
    if (seconds < 0) throw std::runtime_error("SECONDS cannot be negative");
    return seconds;
  }

  Vec2 Pixel() {
    const double x = Number("X");
    return {x, Number("Y")};
  }

  // A number with more behind it. One that stands alone may be the name of a button.
  bool BeginsWithPixel() const {
    // Reads ahead on a copy, which leaves the words in place for Pixel or Rest. Only the first
    // word has to be a number: `7 up` counts as a pixel, and Pixel then refuses `up`.
    Arguments ahead(_rest);
    return ParseDouble(ahead.Word("X Y, or PATH")) && !IsBlank(ahead._rest);
  }

  // Everything after the one space that follows the last word.
  std::string_view Rest(std::string_view what) {
    // There must be the space and at least one character after it. Further spaces belong to the
    // text: `type` followed by two spaces and `hi` gives ` hi`. Nothing is left behind, so
    // ExpectEnd passes afterwards.
    if (_rest.size() < 2) throw std::runtime_error(fmt::format("expected {}", what));
    return std::exchange(_rest, {}).substr(1);
  }

  void ExpectEnd() const {
    if (!IsBlank(_rest)) throw std::runtime_error(fmt::format("unexpected \"{}\"", Trim(_rest)));
  }

 private:
  std::string_view _rest;
};

// The clock, the random seed and the window size are set before the game is made, so that its
// start already runs under them. The log counter is made earlier still, in the initialiser list,
// and so counts what the start logs.
Driver::Driver(const DriverOptions& options)
    : _drawEveryFrame(options.Draw),
      _frameTimed(options.FrameTimed),
      _logCounter([this](LogLevel level, std::string_view) {
        _errors += level == LogLevel::Error;
        _warnings += level == LogLevel::Warning;
      }) {
  Clock::StartVirtual(options.Now ? *options.Now : Clock::Now());
  Random::Seed(options.Seed);
  Screen::Get().SetWindowPixels(options.Launch.WindowSize);
  _game.emplace(options.Launch);
  // Links that the game opens are logged and kept, never handed to the system.
  Singletons::Put<SystemOpener>(std::make_shared<RecordingOpener>());
}

// A std::exception from a command becomes an answer with `ok` false and the message, and the
// driver can take the next line. _commandFailed stays set after later commands that succeed.
std::string Driver::Execute(std::string_view line) {
  Json answer{{"ok", true}};
  try {
    if (HasQuit()) throw std::runtime_error("the game has quit");
    const Json details = Dispatch(Arguments(line));
    // Handlers with nothing to tell return null, which cannot be merged into an object.
    if (details.is_object()) answer.update(details);
  } catch (const std::exception& error) {
    _commandFailed = true;
    answer = {{"ok", false}, {"error", error.what()}};
  }
  // Looked at after failed commands too, since any frame may have made the game ask to quit. The
  // game is destroyed here, when the handler has returned, and not inside a frame that is still
  // running. The `quit` field tells the caller that it is gone.
  if (_game && Application::Get().IsQuitRequested()) {
    _game.reset();
    answer["quit"] = true;
  }
  // Text that is not valid UTF-8 gets replacement characters; by default dump would throw, and
  // this line stands outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Each handler takes its own words and refuses what is left over, so a new command needs only a
// row here and a function of the same shape.
Driver::Json Driver::Dispatch(Arguments arguments) {
  static constexpr std::pair<std::string_view, Json (Driver::*)(Arguments&)> Commands[] = {
      {"run", &Driver::Run},   {"until", &Driver::Until}, {"ready", &Driver::Ready},   {"look", &Driver::Look},
      {"tap", &Driver::Tap},   {"drag", &Driver::Drag},   {"wheel", &Driver::Wheel},   {"key", &Driver::PressKey},
      {"type", &Driver::Type}, {"pause", &Driver::Pause}, {"resume", &Driver::Resume}, {"jump", &Driver::Jump},
      {"shot", &Driver::Shot}, {"docs", &Driver::Docs},   {"stats", &Driver::Stats},   {"quit", &Driver::Quit},
  };
  const std::string_view name = arguments.Word("a command");
  for (const auto& [command, function] : Commands) {
    if (command == name) return (this->*function)(arguments);
  }
  throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
}

void Driver::RunFrame() {
  // Does nothing once the game has asked to quit, so a handler that still has frames to run, such
  // as a tap whose press quit the game, needs no check of its own.
  if (Application::Get().IsQuitRequested()) return;
  Fetcher::KeepPace(1.0 / FramesPerSecond);
  // Processor time of this thread, so time spent waiting is not counted. Pacing the fetcher comes
  // before the first reading and rasterising after the last, which keeps both out of the frame's
  // time.
  const double start = Clock::ThreadProcessorMilliseconds();
  const double startReading = Packages::Get().ReadingMilliseconds();
  FrameLoop::Get().RunFrame(1.0 / FramesPerSecond);
  const double spent = Clock::ThreadProcessorMilliseconds() - start;
  _frameMilliseconds.push_back(float(spent));
  // The reading time is the growth of a running total over this frame, given apart from the
  // frame's whole time.
  if (_frameTimed) _frameTimed(spent, Packages::Get().ReadingMilliseconds() - startReading);
  if (_drawEveryFrame) Renderer::Get().Rasterize();
}

Driver::Json Driver::Run(Arguments& arguments) {
  int64_t frames = FramesIn(arguments.Seconds());
  arguments.ExpectEnd();
  // A game that quits on the way ends the run early without making the command fail, unlike in
  // Until and Ready.
  while (frames-- > 0 && !Application::Get().IsQuitRequested()) {
    RunFrame();
  }
  return {};
}

Driver::Json Driver::Until(Arguments& arguments) {
  const std::string_view panel = arguments.Word("PANEL");
  const double seconds = arguments.Seconds();
  arguments.ExpectEnd();
  // The panel is looked for before each frame and once more after the last. One that is already
  // open succeeds even with 0 seconds, and 0.5 s allows 30 frames. The name must match in full.
  for (int64_t frame = 0; std::ranges::count(Inspection::OpenPanels(), panel) == 0; ++frame) {
    if (frame == FramesIn(seconds) || Application::Get().IsQuitRequested()) {
      throw std::runtime_error(fmt::format("{} did not open within {} s", panel, seconds));
    }
    RunFrame();
  }
  return {};
}

Driver::Json Driver::Ready(Arguments& arguments) {
  const std::string path(arguments.Word("PATH"));
  const double seconds = arguments.Seconds();
  arguments.ExpectEnd();
  LayOutBeforeFirstFrame();
  // One fitting button is enough here, even if several fit; Tap would refuse such a path as
  // ambiguous.
  for (int64_t frame = 0; ButtonsEndingIn(path).empty(); ++frame) {
    if (frame == FramesIn(seconds) || Application::Get().IsQuitRequested()) {
      throw std::runtime_error(
          fmt::format("no button with a path ending in \"{}\" could be tapped within {} s", path, seconds));
    }
    RunFrame();
  }
  return {};
}

Driver::Json Driver::Look(Arguments& arguments) {
  LayOutBeforeFirstFrame();
  arguments.ExpectEnd();
  const auto box = [](glm::ivec4 box) { return Json::array({box.x, box.y, box.z, box.w}); };
  Json texts = Json::array();
  for (const SeenText& text : SeeTexts()) {
    texts.push_back({{"path", text.Path}, {"text", text.Text}, {"rect", box(text.Box)}, {"overflow", text.Overflows}});
  }
  Json buttons = Json::array();
  for (const SeenButton& button : SeeButtons()) {
    // The point that Tap presses when given this button's path, so a caller can also send it back
    // as X Y.
    const Json at = Json::array({button.At.x, button.At.y});
    buttons.push_back({{"path", button.Path}, {"text", button.Text}, {"rect", box(button.Box)}, {"at", at}});
  }
  return {{"panels", Inspection::OpenPanels()},
          {"focus", Inspection::FocusedPanel()},
          {"texts", texts},
          {"buttons", buttons}};
}

Driver::Json Driver::Tap(Arguments& arguments) {
  LayOutBeforeFirstFrame();
  // A path takes the whole rest of the line, so it may contain spaces, and the check for leftovers
  // matters only after a pixel.
  const Vec2 pixel = arguments.BeginsWithPixel() ? arguments.Pixel() : PixelOfButton(Trim(arguments.Rest("PATH")));
  arguments.ExpectEnd();
  MovePointerTo(pixel);
  // Press and release each get a frame, so the game sees one frame with the button down.
  for (const bool down : {true, false}) {
    Input::Get().FeedPointerButton(down);
    RunFrame();
  }
  return {};
}

Driver::Json Driver::Drag(Arguments& arguments) {
  LayOutBeforeFirstFrame();
  const Vec2 from = arguments.Pixel();
  const Vec2 to = arguments.Pixel();
  // At least one frame of movement: with none the loop would not run, and the pointer would be
  // released where it was pressed.
  const int64_t frames = std::max<int64_t>(FramesIn(arguments.Seconds()), 1);
  arguments.ExpectEnd();
  MovePointerTo(from);
  Input::Get().FeedPointerButton(true);
  RunFrame();
  for (int64_t frame = 1; frame <= frames && !Application::Get().IsQuitRequested(); ++frame) {
    // Counting from 1 makes the last share exactly 1, the end point. A drag of 0.1 s has 6 frames,
    // and the third is halfway.
    MovePointerTo(Lerp(from, to, float(frame) / float(frames)));
    RunFrame();
  }
  Input::Get().FeedPointerButton(false);
  RunFrame();
  return {};
}

Driver::Json Driver::Wheel(Arguments& arguments) {
  LayOutBeforeFirstFrame();
  const Vec2 pixel = arguments.Pixel();
  const double notches = arguments.Number("NOTCHES");
  arguments.ExpectEnd();
  MovePointerTo(pixel);
  Input::Get().FeedWheel({0, notches});
  RunFrame();
  return {};
}

Driver::Json Driver::PressKey(Arguments& arguments) {
  const std::string_view name = arguments.Word("NAME");
  arguments.ExpectEnd();
  const std::optional<KeyStroke> stroke = KeyStroke::Parse(name);
  if (!stroke) throw std::runtime_error(fmt::format("there is no key \"{}\"", name));
  for (const bool down : {true, false}) {
    // The modifiers are fed before the key, so that they are already down when its press arrives
    // in the same frame.
    if (stroke->Control) Input::Get().FeedKey(Key::Control, down);
    if (stroke->Shift) Input::Get().FeedKey(Key::Shift, down);
    if (stroke->Alt) Input::Get().FeedKey(Key::Alt, down);
    Input::Get().FeedKey(stroke->Code, down);
    RunFrame();
  }
  return {};
}

Driver::Json Driver::Type(Arguments& arguments) {
  // The text is taken as it stands, blanks included, so there is no end to check for.
  Input::Get().FeedText(std::string(arguments.Rest("TEXT")));
  RunFrame();
  return {};
}

Driver::Json Driver::Pause(Arguments& arguments) {
  arguments.ExpectEnd();
  Application::Get().SetPaused(true);
  return {};
}

Driver::Json Driver::Resume(Arguments& arguments) {
  arguments.ExpectEnd();
  Application::Get().SetPaused(false);
  return {};
}

Driver::Json Driver::Jump(Arguments& arguments) {
  const double seconds = arguments.Seconds();
  arguments.ExpectEnd();
  // No frame runs here, so the game meets the later time in the frames of the next commands.
  Clock::Jump(seconds);
  return {};
}

Driver::Json Driver::Shot(Arguments& arguments) {
  LayOutBeforeFirstFrame();
  const std::filesystem::path file = Trim(arguments.Rest("FILE"));
  // The batches are built from the scene as it is now, so a shot works even before the first frame
  // has run.
  Renderer::Get().BuildBatches();
  Files::WriteAtomically(std::filesystem::absolute(file), Renderer::Get().CaptureWindow().EncodePng());
  return {};
}

Driver::Json Driver::Docs(Arguments& arguments) {
  arguments.ExpectEnd();
  // The documents come as JSON text and are parsed so that they nest in the answer as objects, not
  // as quoted strings.
  return {{"game", Json::parse(Inspection::GameDocument())}, {"system", Json::parse(Inspection::SystemDocument())}};
}

Driver::Json Driver::Stats(Arguments& arguments) {
  arguments.ExpectEnd();
  // Taking the times empties the list, so the percentiles cover the frames since the last `stats`.
  // The counts below are not reset here.
  std::vector<float> times = std::exchange(_frameMilliseconds, {});
  std::ranges::sort(times);
  const auto percentile = [&](double share) {
    // The position is rounded down: of 101 sorted times, p50 is the one at index 50, p99 at 99 and
    // max at 100. Without the check for an empty list, size() - 1 would wrap round. Results are
    // rounded to a thousandth of a millisecond.
    return times.empty() ? 0 : std::round(double(times[size_t(share * double(times.size() - 1))]) * 1000) / 1000;
  };
  return {
      {"frames", FrameLoop::Get().Frame()},
      {"errors", _errors.load()},
      {"warnings", _warnings.load()},
      {"missing_assets", Packages::Get().MissingCount()},
      {"missing_glyphs", TextStats::Get().MissingGlyphs.size()},
      {"nodes", SceneTree::Get().CountNodes()},
      {"tasks", LiveTaskCount()},
      {"draw_calls", Renderer::Get().DrawCalls()},
      {"rss_mb", std::round(ResidentMegabytes() * 10) / 10},
      {"frame_ms", {{"p50", percentile(0.5)}, {"p99", percentile(0.99)}, {"max", percentile(1)}}},
  };
}

Driver::Json Driver::Quit(Arguments& arguments) {
  arguments.ExpectEnd();
  // This only makes the request; Execute finds it when the handler has returned and destroys the
  // game.
  Application::Get().Quit();
  return {};
}

}  // namespace sprout
