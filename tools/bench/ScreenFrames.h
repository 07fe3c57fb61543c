#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace sprout {

// The processor time of each frame of the running game, filed under the panel that has the focus after it, with the
// most draw calls of its frames, and of its frames at rest: those whose count of draw calls has held on that screen for
// a second. The playtest driver tells it of each frame.
class ScreenFrames {
 public:
  void Add(double milliseconds);
  double TotalMilliseconds() const { return _totalMilliseconds; }
  // What `Add` itself has taken.
  double OwnMilliseconds() const { return _ownMilliseconds; }

  // Prints each screen's frames, their 99th percentile and most and their most draw calls, to standard error, and
  // sets `p99_ms`, `most_draw_calls`, `most_still_draw_calls` and the label, which names the busiest screen by its
  // 99th percentile.
  void Report(benchmark::State& state) const;

 private:
  struct Screen {
    std::vector<double> Milliseconds;
    int MostDrawCalls = 0;
    int MostStillDrawCalls = 0;
  };

  std::map<std::string, Screen> _screens;
  double _totalMilliseconds = 0;
  double _ownMilliseconds = 0;
  const Screen* _lastScreen = nullptr;
  int _lastDrawCalls = -1;
  int _steadyFrames = 0;
};

}  // namespace sprout
