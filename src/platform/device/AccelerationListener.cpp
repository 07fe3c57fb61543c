/*
 * Turns frame-to-frame rises in sideways acceleration into shakes, and fires AccelerationComplete
 * after ActiveCount of them. Update() finds a shake and calls Acccelerating(), which counts it and
 * restarts the window; a window that runs out clears the count.
 */
#include "platform/device/AccelerationListener.h"

#include "engine/core/Time.h"
#include "engine/input/MotionSensors.h"
#include "platform/device/VibratorImp.h"

namespace sprout {
namespace {

constexpr float DeadSeconds = 0.15f;
constexpr float WindowSeconds = 0.5f;
constexpr int VibrationMilliseconds = 100;

}  // namespace

void AccelerationListener::ResetData() {
  _curActiveCount = 0;
  _listennerCD = 0;
}

void AccelerationListener::Update() {
  if (_listennerCD > 0) {
    _listennerCD -= Time::Delta();
    if (_listennerCD <= 0) ResetData();
  }
  if (_shakeCD > 0) _shakeCD -= Time::Delta();
  const float sideways = std::abs(MotionSensors::Get().Acceleration.x);
  // From 0.1 to 0.9 is a rise of 0.8, enough for a shake; staying at 0.9 gives 0.
  const float rise = sideways - std::exchange(_lastAcceleration, sideways);
  if (_shakeCD > 0 || rise < ACCELERATION_THRESHOLD) return;
  _shakeCD = DeadSeconds;
  Acccelerating();
}

void AccelerationListener::Acccelerating() {
  if (isVibrator) VibratorImp::Instance()->StartVibrator(VibrationMilliseconds);
  SingeAcceleration();
  ++_curActiveCount;
  _listennerCD = WindowSeconds;
  if (_curActiveCount < ActiveCount) return;
  // Cleared first, so a handler that reads CurActiveCount() gets 0.
  ResetData();
  AccelerationComplete();
}

}  // namespace sprout
