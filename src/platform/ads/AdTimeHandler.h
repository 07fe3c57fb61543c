#pragma once

#include <memory>

#include "engine/core/Callback.h"

namespace sprout {

// One delay timer of the ADManager's own frame loop, in scaled seconds.
class AdTimeHandler {
 public:
  AdTimeHandler(float maxTime, Callback<> onComplete, Callback<float> onUpdate);
  // Killed once the object is gone from memory.
  AdTimeHandler(const Object& boundObject, float maxTime, Callback<> onComplete, Callback<float> onUpdate);

  bool IsDone() const { return _maxTime <= _delayTime; }
  bool IsPlaying() const { return _delayTime < _maxTime && !_isKill; }
  bool IsKilled() const { return _isKill; }

  // A killed timer never completes.
  void Kill() { _isKill = true; }
  void Pause(bool b) { _isPause = b; }

  // One frame of `frameSeconds`.
  void Update(float frameSeconds);

 private:
  float _maxTime;
  float _delayTime = 0;
  Callback<> _onComplete;
  Callback<float> _onUpdate;
  std::weak_ptr<const Object> _boundObject;
  bool _isBound = false;
  bool _isPause = false;
  bool _isKill = false;
};

}  // namespace sprout
