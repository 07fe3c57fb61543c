/*
 * Advances the clocks by the time the host reports, runs posted work, then emits the stages in
 * order. FixedUpdate is paid from a debt of scaled time, in steps of constant length. The Time
 * functions only read or set the state of the one FrameLoop.
 */
#include "engine/core/FrameLoop.h"

#include <algorithm>

#include "engine/core/Singletons.h"
#include "engine/core/Time.h"

namespace sprout {

FrameLoop& FrameLoop::Get() {
  return Singletons::Get<FrameLoop>();
}

void FrameLoop::RunFrame(double seconds) {
  seconds = std::clamp<double>(seconds, 0, LongestFrame);
  ++_frame;
  _unscaledDelta = float(seconds);
  // The scale is applied here, before any stage runs, so changing it during a frame affects the
  // times of later frames.
  _delta = _unscaledDelta * _timeScale;
  _unscaled += seconds;
  _scaled += seconds * _timeScale;
  _fixedDebt += seconds * _timeScale;

  RunPosted();
  for (size_t stage = 0; stage < _stages.size(); ++stage) {
    if (FrameStage(stage) == FrameStage::FixedUpdate) {
      RunFixedSteps();
    } else {
      _stages[stage].Emit();
    }
  }
}

void FrameLoop::Post(std::function<void()> work) {
  const std::lock_guard lock(_postedMutex);
  _posted.push_back(std::move(work));
}

void FrameLoop::SetTimeScale(float scale) {
  _timeScale = std::max(scale, 0.0f);
}

void FrameLoop::RunPosted() {
  std::vector<std::function<void()>> posted;
  {
    const std::lock_guard lock(_postedMutex);
    // Taken out under the lock but run without it, so that work may call Post itself; what it
    // posts waits for the next frame.
    posted.swap(_posted);
  }
  for (const auto& work : posted) {
    Guarded("posted work", work);
  }
}

void FrameLoop::RunFixedSteps() {
  // Delta reads as the fixed step while the steps run, and is put back for the later stages.
  const float frameDelta = std::exchange(_delta, FixedStep);
  // A debt of 0.05 runs two steps and leaves about 0.01 for later frames.
  for (; _fixedDebt >= FixedStep; _fixedDebt -= FixedStep) {
    On(FrameStage::FixedUpdate).Emit();
  }
  _delta = frameDelta;
}

float Time::Delta() {
  return FrameLoop::Get().Delta();
}

float Time::UnscaledDelta() {
  return FrameLoop::Get().UnscaledDelta();
}

float Time::Scaled() {
  return float(FrameLoop::Get().Scaled());
}

float Time::Unscaled() {
  return float(FrameLoop::Get().Unscaled());
}

int64_t Time::Frame() {
  return FrameLoop::Get().Frame();
}

float Time::Scale() {
  return FrameLoop::Get().TimeScale();
}

void Time::SetScale(float scale) {
  FrameLoop::Get().SetTimeScale(scale);
}

}  // namespace sprout
