#include "platform/ads/AdTimeHandler.h"

namespace sprout {

AdTimeHandler::AdTimeHandler(float maxTime, Callback<> onComplete, Callback<float> onUpdate)
    : _maxTime(maxTime), _onComplete(std::move(onComplete)), _onUpdate(std::move(onUpdate)) {}

AdTimeHandler::AdTimeHandler(const Object& boundObject, float maxTime, Callback<> onComplete, Callback<float> onUpdate)
    : AdTimeHandler(maxTime, std::move(onComplete), std::move(onUpdate)) {
  _boundObject = boundObject.weak_from_this();
  _isBound = true;
}

void AdTimeHandler::Update(float frameSeconds) {
  if (IsDone()) return;
  // Only an object that is gone from memory counts: one that is destroyed but still held keeps its timer.
  if (_isBound && _boundObject.expired()) _isKill = true;
  if (!_isPause) {
    _onUpdate(_delayTime / _maxTime);
    _delayTime += frameSeconds;
  }
  if (_delayTime >= _maxTime) {
    _onComplete();
    _isKill = true;
  }
}

}  // namespace sprout
