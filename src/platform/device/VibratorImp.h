#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Singletons.h"

namespace sprout {

// The haptic primitives of the phone's system, by their ids there.
namespace VibratorEffectType {
inline constexpr int PRIMITIVE_CLICK = 1;
inline constexpr int PRIMITIVE_THUD = 2;
inline constexpr int PRIMITIVE_SPIN = 3;
inline constexpr int PRIMITIVE_QUICK_RISE = 4;
inline constexpr int PRIMITIVE_SLOW_RISE = 5;
inline constexpr int PRIMITIVE_QUICK_FALL = 6;
inline constexpr int PRIMITIVE_TICK = 7;
inline constexpr int PRIMITIVE_LOW_TICK = 8;
}  // namespace VibratorEffectType

// The motor itself. The one among the Singletons, or else the desktop's, which has no motor and only keeps the last
// request.
class QVibratorTool {
 public:
  static QVibratorTool& Get();

  virtual ~QVibratorTool() = default;

  virtual void Init() {}
  // An amplitude from 1 to 255, or -1 for the device's own.
  virtual void Vibration_OneShort(int milliseconds, int amplitude);
  virtual void Vibration_Wave(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes);
  virtual void Vibration_Effect(int primitive, float scale);
  virtual void StopVibrator();
  virtual bool HasCustomVibration() { return false; }

  // What the desktop's motor was last asked for: milliseconds and amplitude, or a primitive and its scale.
  int LastMilliseconds = 0;
  int LastAmplitude = 0;
  int LastPrimitive = 0;
  float LastScale = 0;
  std::vector<int64_t> LastTimings;
  std::vector<int> LastAmplitudes;
  bool IsStopped = true;
};

// The device's vibration motor, as the game asks for it.
class VibratorImp {
 public:
  // Made on first use. Throws when the motor cannot be reached, then and at every later use.
  static VibratorImp* Instance() { return &Singletons::Get<VibratorImp>(); }

  VibratorImp();
  virtual ~VibratorImp() = default;

  // For `duration` milliseconds, at an amplitude from 1 to 255.
  virtual void Vibrator_Normal(float duration, int scale);
  // For `ms` milliseconds, at the default strength.
  virtual void StartVibrator(int ms);
  void Vibrator_Wave(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes);
  // A primitive of VibratorEffectType, at a strength up to 1.
  void Vibrator_Effect(int type, float scale);
  void StopVibrator();
  // On at the even places, off at the odd ones.
  void LoopStartVibrator(const std::vector<int64_t>& timings, int unused);
  bool HasCustomVibration();

  // Null when the motor could not be made.
  QVibratorTool* VibratorInstance = nullptr;
};

}  // namespace sprout
