#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <benchmark/benchmark.h>

namespace sprout {

// The processor time of each frame of the running game, filed under the panel that has the focus after it, with the
// most draw calls of its frames, and of its frames at rest: those whose count of draw calls has held on that screen for
// a second. The playtest driver tells it of each frame and of the part of it that went to reading assets, which is
// shown beside the whole. The frames before any panel first has the focus are the start-up's, behind the boot screen,
// and are kept apart from the screens': their one-time steps are the launch's cost. A panel that took the focus during
// the start-up would end it there.
class ScreenFrames {
 public:
  void Add(double milliseconds, double readingMilliseconds);
  double TotalMilliseconds() const { return _totalMilliseconds; }
  // What `Add` itself has taken.
  double OwnMilliseconds() const { return _ownMilliseconds; }

  // Prints the start-up's frames, if it had any, and then each screen's, their 99th percentile and most, the
  // percentile less their reading and the most read in a frame, and their most draw calls, to standard error. Sets
  // `p99_ms`, `most_draw_calls`, `most_still_draw_calls` and the label, which names the busiest screen by its 99th
  // percentile, and for a start-up `startup_p99_ms`, `startup_p99_less_reading_ms` and `startup_most_read_ms`.
  void Report(benchmark::State& state) const;

 private:
  struct Screen {
    std::vector<double> Milliseconds;
    std::vector<double> LessReading;
    double MostReading = 0;
    int MostDrawCalls = 0;
    int MostStillDrawCalls = 0;

    void Print(std::string_view name) const;
  };

  Screen _startup;
  bool _hasStarted = false;
  std::map<std::string, Screen> _screens;
  double _totalMilliseconds = 0;
  double _ownMilliseconds = 0;
  const Screen* _lastScreen = nullptr;
  int _lastDrawCalls = -1;
  int _steadyFrames = 0;
};

}  // namespace sprout
