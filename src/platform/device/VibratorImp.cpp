#include "platform/device/VibratorImp.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace sprout {

QVibratorTool& QVibratorTool::Get() {
  QVibratorTool* chosen = Singletons::Find<QVibratorTool>();
  return chosen ? *chosen : Singletons::Put<QVibratorTool>(std::make_shared<QVibratorTool>());
}

void QVibratorTool::Vibration_OneShort(int milliseconds, int amplitude) {
  LastMilliseconds = milliseconds;
  LastAmplitude = amplitude;
  IsStopped = false;
}

void QVibratorTool::Vibration_Wave(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes) {
  LastTimings = timings;
  LastAmplitudes = amplitudes;
  IsStopped = false;
}

void QVibratorTool::Vibration_Effect(int primitive, float scale) {
  LastPrimitive = primitive;
  LastScale = scale;
  IsStopped = false;
}

void QVibratorTool::StopVibrator() {
  IsStopped = true;
}

VibratorImp::VibratorImp() {
  VibratorInstance = &QVibratorTool::Get();
  if (!VibratorInstance) {
    Log::Error("Init vibrator service err");
    return;
  }
  VibratorInstance->Init();
}

void VibratorImp::StartVibrator(int ms) {
  if (ms < 1) return;
  if (VibratorInstance) VibratorInstance->Vibration_OneShort(ms, -1);
}

void VibratorImp::Vibrator_Normal(float duration, int scale) {
  if (duration <= 0) return;
  if (VibratorInstance) VibratorInstance->Vibration_OneShort(int(duration), std::clamp(scale, 1, 255));
}

void VibratorImp::Vibrator_Wave(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes) {
  if (VibratorInstance) VibratorInstance->Vibration_Wave(timings, amplitudes);
}

void VibratorImp::Vibrator_Effect(int type, float scale) {
  if (scale <= 0) return;
  if (VibratorInstance) VibratorInstance->Vibration_Effect(std::clamp(type, 0, 8), std::min(scale, 1.0f));
}

void VibratorImp::StopVibrator() {
  if (VibratorInstance) VibratorInstance->StopVibrator();
}

void VibratorImp::LoopStartVibrator(const std::vector<int64_t>& timings, int /*unused*/) {
  std::vector<int> amplitudes(timings.size());
  for (size_t i = 0; i < amplitudes.size(); ++i)
    amplitudes[i] = i % 2 == 0 ? 1 : 0;
  Vibrator_Wave(timings, amplitudes);
}

bool VibratorImp::HasCustomVibration() {
  return VibratorInstance && VibratorInstance->HasCustomVibration();
}

}  // namespace sprout
