#pragma once

#include "engine/core/Callback.h"

namespace sprout {

// One timer of GameUpdateMgr, counting scaled seconds or frames. It runs once. A handle stays usable after its end.
class TimeHandler : public std::enable_shared_from_this<TimeHandler> {
 public:
  enum class Unit { Seconds, Frames };

  TimeHandler(float duration, Unit unit, Callback<> onComplete, Callback<float> onUpdate, UntypedRef owner);

  bool IsDone() const { return _delayTime >= _maxTime; }
  // A paused timer counts as playing.
  bool IsPlaying() const { return !IsDone() && !_isKill; }
  // Above 1 when the last step overshot.
  float CurProgress() const { return _delayTime / _maxTime; }
  float CurDelayTime() const { return _delayTime; }
  int CurFrameIndex() const;

  // Ends it without its completion.
  void Kill() { _isKill = true; }
  void Pause(bool paused) { _isPause = paused; }
  // Jumps to that fraction of the duration and steps once.
  void ChangeProgress(float progress);

 private:
  friend class GameUpdateMgr;

  // Reports the progress before adding to it, so 1 is never reported.
  void Step(float frameSeconds);
  // Lets go of what the callbacks captured, which may well include this handle.
  void DropCallbacks();

  float _maxTime;
  float _delayTime = 0;
  Callback<> _onComplete;
  Callback<float> _onUpdate;
  UntypedRef _gameObject;
  bool _isMono;
  bool _isPause = false;
  bool _hasFramePlayer;
  bool _isKill = false;
};

}  // namespace sprout
