#pragma once

#include <any>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/motion/Rotation.h"

namespace sprout {

// Turns a tween's progress into a value and delivers it.
class IBasilChannel {
 public:
  virtual ~IBasilChannel() = default;

  virtual void OnProcessUpdate(float progress) = 0;
  // These throw std::bad_any_cast for a value that is not of the channel's own type.
  virtual void UpdateStartValue(const std::any& value) = 0;
  virtual void UpdateEndValue(const std::any& value) = 0;
};

// A channel between two values of one type.
template <class T>
class BasilChannelBase : public IBasilChannel {
 public:
  using Value = T;

  BasilChannelBase(Callback<T> onProcess, T startValue, T endValue)
      : StartValue(startValue), EndValue(endValue), OnProcess(std::move(onProcess)) {}

  T StartValue;
  T EndValue;
  Callback<T> OnProcess;

  void RefreshValue(T startValue, T endValue) {
    StartValue = startValue;
    EndValue = endValue;
  }
  void UpdateStartValue(const std::any& value) override { StartValue = std::any_cast<T>(value); }
  void UpdateEndValue(const std::any& value) override { EndValue = std::any_cast<T>(value); }
};

// Overshoots when its ease does.
class BasilChannelFloat final : public BasilChannelBase<float> {
 public:
  using BasilChannelBase::BasilChannelBase;
  void OnProcessUpdate(float progress) override { OnProcess(LerpUnclamped(StartValue, EndValue, progress)); }
};

// Overshoots when its ease does.
class BasilChannelVector3 final : public BasilChannelBase<Vec3> {
 public:
  using BasilChannelBase::BasilChannelBase;
  void OnProcessUpdate(float progress) override { OnProcess(LerpUnclamped(StartValue, EndValue, progress)); }
};

// Never overshoots.
class BasilChannelColor final : public BasilChannelBase<Color> {
 public:
  using BasilChannelBase::BasilChannelBase;
  void OnProcessUpdate(float progress) override { OnProcess(Lerp(StartValue, EndValue, progress)); }
};

// Turns the short way at an even rate, and never overshoots.
class BasilChannelRotation final : public BasilChannelBase<Quaternion> {
 public:
  using BasilChannelBase::BasilChannelBase;
  void OnProcessUpdate(float progress) override { OnProcess(Quaternion::Slerp(StartValue, EndValue, progress)); }
};

}  // namespace sprout
