#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/Callback.h"

namespace sprout {

// The parts of a frame, in order.
enum class FrameStage {
  Poll,  // posts from other threads, and whatever the outside world has finished
  Input,
  FixedUpdate,  // once for each fixed step that is due: perhaps not at all, perhaps several times
  Update,
  Routines,   // waiting tasks and routines go on
  Animation,  // tweens, clips and particles
  LateUpdate,
  Layout,
  Draw,
  EndOfFrame,
  Cleanup,  // Destroy takes effect
};

// Runs frames and keeps their time. It reads no clock: the host says how long each frame was.
class FrameLoop {
 public:
  static constexpr float FixedStep = 0.02f;
  // A longer frame counts as this long, so that a stall does not make everything jump.
  static constexpr float LongestFrame = 1.0f / 3;

  static FrameLoop& Get();

  void RunFrame(double seconds);
  // How an engine service takes part in the frame. Components have hooks instead.
  Signal<>& On(FrameStage stage) { return _stages[size_t(stage)]; }
  // Runs `work` at the start of the next frame. The only operation here that another thread may call.
  void Post(std::function<void()> work);

  int64_t Frame() const { return _frame; }
  float Delta() const { return _delta; }
  float UnscaledDelta() const { return _unscaledDelta; }
  double Scaled() const { return _scaled; }
  double Unscaled() const { return _unscaled; }
  float TimeScale() const { return _timeScale; }
  void SetTimeScale(float scale);

 private:
  void RunPosted();
  void RunFixedSteps();

  std::array<Signal<>, size_t(FrameStage::Cleanup) + 1> _stages;
  std::mutex _postedMutex;
  std::vector<std::function<void()>> _posted;
  int64_t _frame = 0;
  float _delta = 0;
  float _unscaledDelta = 0;
  float _timeScale = 1;
  double _scaled = 0;
  double _unscaled = 0;
  double _fixedDebt = 0;
};

}  // namespace sprout
