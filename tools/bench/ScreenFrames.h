#pragma once

#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

namespace sprout {

// The processor time of each frame of the running game, filed under the panel that has the focus after it, with the
// most draw calls of its frames, and of its frames at rest: those whose count of draw calls has held on that screen for
// a second. The playtest driver tells it of each frame. A frame's update, layout and batching is its time less what it
// spent reading assets, which is kept beside it: loading is the launch's figure, and a screen's frames are what it does
// once it has what it shows. The frames before any panel first has the focus are the start-up's, behind the boot
// screen, and are kept apart from the screens'.
class ScreenFrames {
 public:
  ScreenFrames();
  void Add(double milliseconds);
  double TotalMilliseconds() const { return _totalMilliseconds; }
  // What `Add` itself has taken.
  double OwnMilliseconds() const { return _ownMilliseconds; }

  // Prints the start-up's frames, if it had any, and then each screen's, their 99th percentile and most, the
  // percentile with reading and the most read in a frame, and their most draw calls, to standard error. Sets `p99_ms`
  // (update, layout and batching) and `p99_with_reading_ms`, the most of any screen, `startup_p99_ms`,
  // `startup_most_read_ms`, `most_draw_calls`, `most_still_draw_calls` and the label, which names the busiest screen by
  // its 99th percentile.
  void Report(benchmark::State& state) const;

 private:
  struct Screen {
    std::vector<double> Milliseconds;
    std::vector<double> WithReading;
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
  double _lastReadingMilliseconds;
  const Screen* _lastScreen = nullptr;
  int _lastDrawCalls = -1;
  int _steadyFrames = 0;
};

}  // namespace sprout
