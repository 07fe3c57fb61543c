#pragma once

#include <memory>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// Moves one number of a feature linearly to a target from 0 to 1, in scaled time.
template <class Feature, float (Feature::*Get)() const, void (Feature::*Set)(float)>
class FeatureAnim : public Object {
 public:
  // Abandons the animation in flight, whose callback is never called. With no time it ends within the call.
  void PlayAnim(Callback<> action, std::shared_ptr<Feature> feature, float target, float time) {
    _feature = std::move(feature);
    _startValue = CurrentIntensity();
    _targetValue = Clamp01(target);
    _action = std::move(action);
    _timeHandler.Start(time, {this, &FeatureAnim::OnComplete}, {this, &FeatureAnim::OnProgress});
  }

  void Stop() {
    _timeHandler.Kill();
    _action = nullptr;
  }

  float CurrentIntensity() const { return _feature ? ((*_feature).*Get)() : 0; }

 private:
  void OnProgress(float progress) { Show(Lerp(_startValue, _targetValue, progress)); }

  void OnComplete() {
    Show(_targetValue);
    _timeHandler.Kill();
    _action();
  }

  void Show(float value) {
    if (_feature) ((*_feature).*Set)(value);
  }

  float _startValue = 0;
  float _targetValue = 0;
  TimerSlot _timeHandler;
  std::shared_ptr<Feature> _feature;
  Callback<> _action;
};

template <class Feature>
using GlobalIntensityAnim = FeatureAnim<Feature, &Feature::GlobalIntensity, &Feature::SetGlobalIntensity>;

}  // namespace sprout
