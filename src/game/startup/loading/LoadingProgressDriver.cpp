/*
 * Moves a shown progress towards a target in each frame and reports it. Start adds Update to the
 * frame loop and Stop removes it, while SetTargetProgress raises the target in between.
 */
#include "game/startup/loading/LoadingProgressDriver.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

void LoadingProgressDriver::Start(Callback<float> onProgressChanged, Config config, float initialProgress) {
  Stop(false);
  _onProgressChanged = std::move(onProgressChanged);
  _config = config;
  _targetProgress = Clamp01(initialProgress);
  _displayProgress = _targetProgress;
  _isRunning = true;
  GameUpdateMgr::Instance()->AddUpdater({this, &LoadingProgressDriver::Update});
  _onProgressChanged(_displayProgress);
}

void LoadingProgressDriver::Stop(bool snapToTarget) {
  if (snapToTarget) {
    _displayProgress = _targetProgress;
    _onProgressChanged(_displayProgress);
  }
  if (!std::exchange(_isRunning, false)) return;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &LoadingProgressDriver::Update});
}

void LoadingProgressDriver::SetTargetProgress(float progress) {
  _targetProgress = std::max(_targetProgress, Clamp01(progress));
}

void LoadingProgressDriver::Update() {
  // The square keeps the speed low for longer: with speeds of 0.2 and 1, a half full bar moves at
  // 0.2 + 0.8 * 0.25 = 0.4 a second.
  const float speed = Lerp(_config.MinSpeed, _config.MaxSpeed, _displayProgress * _displayProgress);
  _displayProgress = MoveTowards(_displayProgress, _targetProgress, Time::Delta() * speed);
  _onProgressChanged(_displayProgress);
}

}  // namespace sprout
