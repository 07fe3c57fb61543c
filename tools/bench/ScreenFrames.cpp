#include "ScreenFrames.h"

#include <algorithm>
#include <ctime>

#include <fmt/format.h>

#include "app/Inspection.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

double ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

constexpr int SteadyFrames = 60;

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

}  // namespace

void ScreenFrames::Add(double milliseconds) {
  const double start = ThreadMilliseconds();
  _totalMilliseconds += milliseconds;
  Screen& screen = _screens[Inspection::FocusedPanel()];
  screen.Milliseconds.push_back(milliseconds);
  screen.MostDrawCalls = std::max(screen.MostDrawCalls, Renderer::Get().DrawCalls());
  // A second of the same count on the same screen is a screen at rest, whatever its idle animations do.
  const int drawCalls = Renderer::Get().DrawCalls();
  _steadyFrames = drawCalls == _lastDrawCalls && &screen == _lastScreen ? _steadyFrames + 1 : 0;
  if (_steadyFrames >= SteadyFrames) screen.MostStillDrawCalls = std::max(screen.MostStillDrawCalls, drawCalls);
  _lastDrawCalls = drawCalls;
  _lastScreen = &screen;
  _ownMilliseconds += ThreadMilliseconds() - start;
}

void ScreenFrames::Report(benchmark::State& state) const {
  std::string busiest;
  double busiestP99 = 0;
  int mostDrawCalls = 0;
  int mostStillDrawCalls = 0;
  for (const auto& [name, screen] : _screens) {
    const double p99 = Percentile(screen.Milliseconds, 0.99);
    fmt::print(stderr, "  {:<28} {:>7} frames   p99 {:6.3f} ms   max {:6.3f} ms   draw calls at most {}, at rest {}\n",
               name.empty() ? "(no focus)" : name, screen.Milliseconds.size(), p99, Percentile(screen.Milliseconds, 1),
               screen.MostDrawCalls, screen.MostStillDrawCalls);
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
