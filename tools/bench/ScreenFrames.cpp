/*
 * Sorts per-frame costs into a start-up record or a record per focused panel, then reduces them to
 * percentiles and maxima. `Add` runs once after each frame, because it reads the focus and the
 * renderer's draw-call count as that frame left them. `Report` only reads what has been gathered,
 * so it can be called without disturbing the records.
 */
#include "ScreenFrames.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/Inspection.h"
#include "engine/render/Renderer.h"
#include "engine/system/Clock.h"

namespace sprout {
namespace {

constexpr int SteadyFrames = 60;

// Takes its own copy, so sorting leaves the recorded frame order alone. For 150 values, a share of
// 0.99 gives index 148, the second largest; a share of 1 would give 150 and is clamped to 149, the
// maximum.
double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}  // namespace

void ScreenFrames::Add(double milliseconds, double readingMilliseconds) {
  const double start = Clock::ThreadProcessorMilliseconds();
  _totalMilliseconds += milliseconds;
  const std::string focus = Inspection::FocusedPanel();
  // Once set, this stays set: later frames without a focus go to the screen with the empty name,
  // not back to the start-up.
  _hasStarted = _hasStarted || !focus.empty();
  Screen& screen = _hasStarted ? _screens[focus] : _startup;
  screen.Milliseconds.push_back(milliseconds);
  screen.LessReading.push_back(milliseconds - readingMilliseconds);
  screen.MostReading = std::max(screen.MostReading, readingMilliseconds);
  screen.MostDrawCalls = std::max(screen.MostDrawCalls, Renderer::Get().DrawCalls());
  // A second of the same count on the same screen is a screen at rest, whatever its idle animations do.
  const int drawCalls = Renderer::Get().DrawCalls();
  // The first frame of a new count or screen resets this to 0, so the 61st equal frame is the
  // first counted as still. Comparing addresses works because a map's entries don't move when
  // others are added.
  _steadyFrames = drawCalls == _lastDrawCalls && &screen == _lastScreen ? _steadyFrames + 1 : 0;
  if (_steadyFrames >= SteadyFrames) screen.MostStillDrawCalls = std::max(screen.MostStillDrawCalls, drawCalls);
  _lastDrawCalls = drawCalls;
  _lastScreen = &screen;
  _ownMilliseconds += Clock::ThreadProcessorMilliseconds() - start;
}

void ScreenFrames::Screen::Print(std::string_view name) const {
  fmt::print(stderr,
             "  {:<28} {:>7} frames   p99 {:6.3f} ms   max {:6.3f} ms   less reading p99 {:6.3f} ms, most read {:6.3f} "
             "ms   draw calls at most {}, at rest {}\n",
             name, Milliseconds.size(), Percentile(Milliseconds, 0.99), Percentile(Milliseconds, 1),
             Percentile(LessReading, 0.99), MostReading, MostDrawCalls, MostStillDrawCalls);
}

void ScreenFrames::Report(benchmark::State& state) const {
  if (!_startup.Milliseconds.empty()) {
    _startup.Print("(start-up)");
    state.counters["startup_p99_ms"] = Percentile(_startup.Milliseconds, 0.99);
    state.counters["startup_p99_less_reading_ms"] = Percentile(_startup.LessReading, 0.99);
    state.counters["startup_most_read_ms"] = _startup.MostReading;
  }
  std::string busiest;
  double busiestP99 = 0;
  int mostDrawCalls = _startup.MostDrawCalls;
  int mostStillDrawCalls = _startup.MostStillDrawCalls;
  for (const auto& [name, screen] : _screens) {
    const double p99 = Percentile(screen.Milliseconds, 0.99);
    screen.Print(name.empty() ? "(no focus)" : name);
    // Only a strictly larger percentile replaces the busiest, so a tie stays with the name that
    // sorts first.
    if (p99 > busiestP99) busiestP99 = p99, busiest = name;
    mostDrawCalls = std::max(mostDrawCalls, screen.MostDrawCalls);
    mostStillDrawCalls = std::max(mostStillDrawCalls, screen.MostStillDrawCalls);
  }
  state.SetLabel(fmt::format("busiest: {}", busiest.empty() ? "(no focus)" : busiest));
  state.counters["p99_ms"] = busiestP99;
  state.counters["most_draw_calls"] = mostDrawCalls;
  state.counters["most_still_draw_calls"] = mostStillDrawCalls;
}

}  // namespace sprout
