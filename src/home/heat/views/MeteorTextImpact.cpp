/*
 * Animates a label by giving its characters poses by index. Play hides the visible ones and starts
 * Animate, which each frame releases the characters whose turn has come, asks Evaluate how those
 * in flight look, and clears the poses after the last has landed. _characterStates follows the
 * order of the label's characters, so a text changed midway needs a new Play, as in PlayText.
 * Timing uses unscaled time.
 */
#include "home/heat/views/MeteorTextImpact.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"

namespace sprout {
namespace {

// The fall takes this share of a character's animation, the bounce the rest; the bounce peaks halfway.
constexpr float FallShare = 0.7f;
constexpr float BouncePeak = 0.5000001f;
// Floor for the durations used as divisors, so a field set to zero cannot divide by zero.
constexpr float MinSeconds = 0.01f;

bool IsShown(const PlacedCharacter& character) {
  return !character.Ink.IsEmpty();
}

}  // namespace

void MeteorTextImpact::Awake() {
  FindLabel();
}

void MeteorTextImpact::FindLabel() {
  // A label already set is kept. SetText and Play look for it too, as they may be called before
  // Awake.
  if (!TargetText) TargetText = GetComponent<Label>();
}

void MeteorTextImpact::OnEnable() {
  if (PlayOnEnable) Play();
}

void MeteorTextImpact::OnDisable() {
  StopAnimation();
  if (ResetOnDisable) RestoreTextImmediate();
}

void MeteorTextImpact::OnDestroy() {
  StopAnimation();
}

void MeteorTextImpact::SetText(std::string_view text) {
  FindLabel();
  if (TargetText) TargetText->SetText(text);
}

void MeteorTextImpact::PlayText(std::string_view text) {
  SetText(text);
  Play();
}

void MeteorTextImpact::Play() {
  FindLabel();
  if (!TargetText) return;
  StopAnimation();
  _characterStates.clear();
  for (const PlacedCharacter& character : TargetText->Characters()) {
    _characterStates.push_back({.IsVisible = IsShown(character)});
  }
  CharacterPose hidden;
  hidden.Alpha = 0;
  for (size_t i = 0; i < _characterStates.size(); ++i) {
    if (_characterStates[i].IsVisible) TargetText->SetCharacterPose(int(i), hidden);
  }
  // Without an active node no routine starts and the characters stay hidden; OnEnable plays again
  // if PlayOnEnable is set.
  if (GetNode().IsActiveInHierarchy()) _routine = StartRoutine(Animate());
}

// With the default fields, 0.14 s gives p = 0.35 and k = 0.5: scale 0.65, height 75. From
// FallShare on, scale keeps the Frame default of 1 and only the height moves.
MeteorTextImpact::Frame MeteorTextImpact::Evaluate(float elapsed) const {
  const float p = std::min(elapsed / std::max(AnimDuration, MinSeconds), 1.0f);
  if (p < 0) return {StartScaleMultiplier, SmashHeight, 0};
  Frame frame;
  if (p <= FallShare) {
    const float k = p / FallShare;
    frame.Scale = StartScaleMultiplier + k * (1 - StartScaleMultiplier);
    frame.Height = SmashHeight * (1 - k);
  } else {
    const float q = (p - FallShare) / (1 - FallShare);
    frame.Height = q <= BouncePeak ? q / BouncePeak * BounceAmount
                                   : BounceAmount - (q - BouncePeak) / (1 - BouncePeak) * BounceAmount;
  }
  // Reaches full opacity at p = 2/3, shortly before the landing, in whole steps of 1/255.
  frame.Alpha = float(int(std::clamp(p * 1.5f, 0.0f, 1.0f) * 255)) / 255;
  return frame;
}

Routine MeteorTextImpact::Animate() {
  _isPlaying = true;
  const int total = int(std::ranges::count_if(_characterStates, &CharacterState::IsVisible));
  int started = 0;
  size_t next = 0;
  const float t0 = Time::Unscaled();
  while (_isPlaying && TargetText) {
    const float now = Time::Unscaled();
    // The + 1 starts the first character at once: at 0.12 s with an interval of 0.05, floor(2.4) +
    // 1 = 3 are due.
    const int due = std::min(total, int(std::floor((now - t0) / std::max(CharacterInterval, MinSeconds))) + 1);
    // A long frame can release several, which then share a start time. Characters without ink are
    // passed over and use up no turn.
    while (started < due && next < _characterStates.size()) {
      CharacterState& state = _characterStates[next++];
      if (!state.IsVisible) continue;
      state.HasStarted = true;
      state.StartTime = now;
      ++started;
      if (OnCharacterPop) OnCharacterPop();
    }
    bool running = false;
    for (size_t i = 0; i < _characterStates.size(); ++i) {
      CharacterState& state = _characterStates[i];
      if (!state.IsVisible || !state.HasStarted || state.IsCompleted) continue;
      const float elapsed = now - state.StartTime;
      // The default pose replaces the last computed one, so the character ends at rest wherever
      // the frames fell.
      if (elapsed >= AnimDuration) {
        state.IsCompleted = true;
        TargetText->SetCharacterPose(int(i), CharacterPose());
        continue;
      }
      running = true;
      const Frame frame = Evaluate(elapsed);
      CharacterPose pose;
      pose.Offset = Vec2(0, frame.Height);
      pose.Scale = Vec2(frame.Scale);
      pose.Alpha = frame.Alpha;
      TargetText->SetCharacterPose(int(i), pose);
    }
    if (started >= total && !running) break;
    co_await NextFrame();
  }
  RestoreTextImmediate();
  _isPlaying = false;
}

// Leaves the poses as they stand; callers that want the plain text back also call
// RestoreTextImmediate.
void MeteorTextImpact::StopAnimation() {
  _routine.Stop();
  _routine = {};
  _isPlaying = false;
}

void MeteorTextImpact::RestoreTextImmediate() {
  if (TargetText) TargetText->ClearCharacterPoses();
}

float MeteorTextImpact::GetDurationForText(std::string_view content) {
  if (content.empty()) return 0;
  SetText(content);
  if (!TargetText) return 0;
  // Five visible characters at the defaults take 0.4 + 0.05 * 4 = 0.6 s.
  const auto visible = std::ranges::count_if(TargetText->Characters(), IsShown);
  return visible > 0 ? AnimDuration + CharacterInterval * float(visible - 1) : 0;
}

}  // namespace sprout
