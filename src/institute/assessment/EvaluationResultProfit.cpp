/*
 * Derives the look and timing of a profit from its amount, then plays it: the number counts to its
 * final value under growing shakes and a sound, and a last shake closes it. PlayProfitRewardAsync
 * leads and takes size, colour and time from the Resolve functions. The opening version passed in
 * is tested before each pulse and before the last shake, so a stale opening stops shaking.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/core/Numbers.h"
#include "engine/flow/Waits.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "institute/assessment/EvaluationResultPanel.h"

namespace sprout {

// Gain and loss weigh the same: 30500 and -30500 both give 29500 / 59000 = 0.5. Widening to 64
// bits comes before abs, which would overflow on the lowest int.
float EvaluationResultPanel::ResolveProfitAbsIntensity01(int profit) {
  const float amount = float(std::min<int64_t>(std::abs(int64_t(profit)), ProfitJumpMaxValue));
  return std::clamp((amount - ProfitJumpMinValue) / float(ProfitJumpMaxValue - ProfitJumpMinValue), 0.0f, 1.0f);
}

float EvaluationResultPanel::ResolveProfitFontSize(int profit) {
  return ProfitFontMinSize + (ProfitFontMaxSize - ProfitFontMinSize) * ResolveProfitAbsIntensity01(profit);
}

// The time leaps once past the threshold: 1000 takes 0.35 seconds, 1001 just over 0.5, 30500 takes
// 0.5 + 2 * 0.5 = 1.5, and 60000 or more takes 2.5.
float EvaluationResultPanel::ResolveProfitJumpDuration(int profit) {
  // A loss counts over the short time, however large.
  if (profit <= ProfitJumpMinValue) return ProfitJumpDefaultDuration;
  const float amount = float(std::min(profit, ProfitJumpMaxValue));
  const float rate =
      std::clamp((amount - ProfitJumpMinValue) / float(ProfitJumpMaxValue - ProfitJumpMinValue), 0.0f, 1.0f);
  return ProfitJumpMinDuration + (ProfitJumpMaxDuration - ProfitJumpMinDuration) * rate;
}

Color EvaluationResultPanel::ResolveProfitColor(int profit) const {
  if (profit > 0) return ProfitPositiveColor;
  return profit == 0 ? ProfitNeutralColor : ProfitNegativeColor;
}

std::string EvaluationResultPanel::FormatProfitText(int value) {
  return value >= 1 ? fmt::format("+{} <sprite name=gold>", value) : fmt::format("{} <sprite name=gold>", value);
}

void EvaluationResultPanel::ConfigureProfitTextNumber() {
  ProfitText->CustomTextHandler = [](float value) { return FormatProfitText(RoundToInt(double(value))); };
  ProfitText->TextAfterHandler = nullptr;
}

void EvaluationResultPanel::ResetProfitNumber() {
  if (!ProfitText) return;
  ConfigureProfitTextNumber();
  if (const Ref<Label> label = ProfitText->GetComponent<Label>()) label->SetFontSize(ProfitFontMinSize);
  ProfitText->ToNumber(0, 0);
}

// Colour and size follow the final profit, not the running number. ProfitText must exist; the
// caller has checked it.
void EvaluationResultPanel::ApplyProfitTextStyle(int profit) {
  ConfigureProfitTextNumber();
  const Ref<Label> label = ProfitText->GetComponent<Label>();
  if (!label) return;
  label->SetColor(ResolveProfitColor(profit));
  label->SetMinFontSize(0);
  label->SetFontSize(ResolveProfitFontSize(profit));
}

Task<> EvaluationResultPanel::PlayProfitRewardAsync(int profit, int openVersion, float forcedDuration) {
  if (!ProfitText || !ProfitObject) co_return;
  ApplyProfitTextStyle(profit);
  ProfitObject->SetActive(true);
  const float duration = forcedDuration > 0 ? forcedDuration : ResolveProfitJumpDuration(profit);
  PlayProfitJumpAudio(duration);
  try {
    std::vector<Task<>> both;
    both.push_back(PlayProfitShakeAsync(profit, duration, openVersion));
    ProfitText->ToNumber(float(profit), duration);
    both.push_back(Delay(duration));
    co_await WhenAll(std::move(both));
  } catch (...) {
    // A wait that throws must not leave the sound running.
    StopProfitJumpAudio(0.08f);
    throw;
  }
  StopProfitJumpAudio(0.08f);
  if (IsOpenViewRequestValid(openVersion)) PlayProfitFinalShake(profit);
}

Task<> EvaluationResultPanel::PlayProfitShakeAsync(int profit, float duration, int openVersion) {
  if (profit <= ProfitJumpMinValue || duration <= 0 || !Shake) co_return;
  const float maxScale =
      ProfitShakeScaleMin + (ProfitShakeScaleMax - ProfitShakeScaleMin) * ResolveProfitAbsIntensity01(profit);
  float elapsed = 0;
  Shake->RefreshStartPos();
  while (elapsed < duration && IsOpenViewRequestValid(openVersion)) {
    const float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
    // A pulse outlasts the 0.08 interval by 0.03, so shakes overlap until the end cuts them short.
    // For 30500 over 1.5 seconds the last step is at 1.44, with a pulse of 0.09 and a scale near
    // 0.247.
    const float pulse = std::clamp(duration - elapsed + 0.03f, 0.01f, 0.11f);
    Shake->ShakeFor(pulse, ProfitShakeScaleMin + t * (maxScale - ProfitShakeScaleMin));
    co_await Delay(ProfitShakePulseInterval);
    elapsed += ProfitShakePulseInterval;
  }
}

// Losses and profits up to 1000 get no shake; 30500 shakes for 0.565 seconds at scale 0.95.
void EvaluationResultPanel::PlayProfitFinalShake(int profit) {
  if (profit <= ProfitJumpMinValue || !Shake) return;
  const float intensity = ResolveProfitAbsIntensity01(profit);
  Shake->RefreshStartPos();
  Shake->ShakeFor(ProfitFinalShakeDurationMin + (ProfitFinalShakeDurationMax - ProfitFinalShakeDurationMin) * intensity,
                  ProfitFinalShakeScaleMin + (ProfitFinalShakeScaleMax - ProfitFinalShakeScaleMin) * intensity);
}

void EvaluationResultPanel::PlayProfitJumpAudio(float duration) {
  StopProfitJumpAudio(0);
  if (duration <= 0) return;
  _profitJumpAudioTrack =
      AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Settlement_JumpText_01, ProfitJumpAudioVolume, 0, true);
}

void EvaluationResultPanel::StopProfitJumpAudio(float fadeOutSeconds) {
  // Also runs with nothing playing, so Kill has to accept an empty handle.
  _profitJumpAudioTrack.Kill(fadeOutSeconds);
  _profitJumpAudioTrack = {};
}

}  // namespace sprout
