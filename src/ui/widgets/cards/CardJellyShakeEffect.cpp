/*
 * Shakes a node by chaining short tweens, each towards a pose sampled from smooth noise around a
 * rest pose. A new play cancels the one before it, reads the rest pose unless a shake is already
 * marked as running, then loops as a coroutine until its time is up or its token is cancelled.
 * Successive plays share one tween and the pose fields, so cancelling has to come before a new
 * play writes them. Poses reach the node through Show, which also records where the next move
 * starts.
 */
#include "ui/widgets/cards/CardJellyShakeEffect.h"

#include <limits>

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/motion/Smoothing.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {
namespace {

// Bounds the rate of moves: a shakeSpeed of 100 would ask for 0.01 s each and gets 0.018 s.
constexpr float MinSegmentDuration = 0.018f;
constexpr float VerticalOffsetFactor = 0.78f;
constexpr float RotationNoiseFactor = 0.87f;
constexpr float ScaleNoiseFactor = 1.21f;
constexpr float SettleDurationFactor = 0.6f;
constexpr float MinSettleDuration = 0.05f;
constexpr float MaxSettleDuration = 0.16f;
// How much a move to the right, and one upwards, widen the card.
constexpr Vec2 SquashByOffset{0.65f, -0.35f};

// These send each card, each play and each property to a stretch of noise of its own.
constexpr float NoisePerInstance = 0.173f;
constexpr float NoisePerPlay = 0.618f;
constexpr Vec2 HorizontalNoise{0, 11.37f};
constexpr Vec2 VerticalNoise{17.91f, 3.41f};
constexpr Vec2 TiltNoise{23.47f, 29.13f};
constexpr Vec2 SquashNoise{31.53f, 7.19f};

}  // namespace

void CardJellyShakeEffect::PlayShake(float duration, float intensity) {
  if (IsActiveAndEnabled()) RunShakeAsync(duration, intensity, false);
}

void CardJellyShakeEffect::StartLoopShake(float intensity) {
  if (!IsActiveAndEnabled() || (IsLoopShaking() && Approximately(_playIntensity, intensity))) return;
  RunShakeAsync(0, intensity, true);
}

void CardJellyShakeEffect::StopShake() {
  CancelPlay();
  // Before it has woken it knows no rest pose.
  if (_isShaking || IsActiveAndEnabled()) Show(_origin);
  _isShaking = false;
  _isLoopShake = false;
}

void CardJellyShakeEffect::RefreshOriginState() {
  // StopShake shows _origin, so the new rest is read first. In the other order the node would jump
  // back to the old rest and that would be read again.
  ReadOrigin();
  StopShake();
}

void CardJellyShakeEffect::OnDisable() {
  CancelPlay();
  // Clearing the pointer makes MoveTo build a new tween for the next play.
  if (_tween) std::exchange(_tween, nullptr)->Kill();
  Show(_origin);
  _isShaking = false;
}

Task<> CardJellyShakeEffect::RunShakeAsync(float duration, float intensity, bool isLoopShake) {
  // A loop passes a duration of 0, so only its intensity is tested.
  if ((!isLoopShake && duration < MinDuration) || intensity < MinIntensity) {
    StopShake();
    co_return;
  }
  const CancellationToken token = RestartPlay(duration, intensity, isLoopShake);
  const float startTime = Time::Unscaled();
  while (!token.IsCancelled()) {
    const float elapsed = Time::Unscaled() - startTime;
    const float remaining = isLoopShake ? std::numeric_limits<float>::infinity() : duration - elapsed;
    if (remaining <= 0) break;
    // The last move is cut to end exactly with the shake. At 0.48 s of 0.5 s it lasts 0.02 s
    // instead of 1/18 s, and its target is taken at 0.5 s, where the strength has faded out.
    const float length = std::min(std::max(1 / shakeSpeed, MinSegmentDuration), remaining);
    co_await MoveTo(PrepareSegmentTargets(elapsed + length), length, token);
  }
  // A cancelled play must not settle, since the shared tween may already belong to the next play.
  if (token.IsCancelled()) co_return;
  // At a shakeSpeed of 18 this is 0.6 / 18 = 0.033 s, raised to 0.05 s.
  co_await MoveTo(_origin, Clamp(SettleDurationFactor / shakeSpeed, MinSettleDuration, MaxSettleDuration), token);
}

CancellationToken CardJellyShakeEffect::RestartPlay(float duration, float intensity, bool isLoopShake) {
  CancelPlay();
  // In mid-shake the node stands away from its rest; reading it then would make that pose the new
  // rest, and the card would drift with each restart.
  if (!_isShaking) ReadOrigin();
  _playDuration = duration;
  _playIntensity = intensity;
  _isLoopShake = isLoopShake;
  _noisePlayOffset = float(std::abs(InstanceId())) * NoisePerInstance + float(_playSequence++) * NoisePerPlay;
  _isShaking = true;
  return _playCts.Restart();
}

void CardJellyShakeEffect::CancelPlay() {
  _playCts.Cancel();
  // The coroutine notices the cancelled token only when it next resumes, so the tween is held here
  // to keep it from moving the node until then.
  if (_tween) _tween->Pause();
}

CardJellyShakeEffect::Pose CardJellyShakeEffect::PrepareSegmentTargets(float endTime) const {
  // A loop does not fade, and its _playDuration of 0 must not be divided by.
  const float faded = _isLoopShake ? 0 : BasilEaseAction::OutQuad(0, 1, Clamp01(endTime / _playDuration));
  const float strength = (1 - faded) * _playIntensity;
  const float time = endTime * shakeSpeed + _noisePlayOffset;
  const Vec2 offset{SignedNoise(HorizontalNoise.x + time, HorizontalNoise.y),
                    SignedNoise(VerticalNoise.x, VerticalNoise.y + time)};
  const float tilt = SignedNoise(TiltNoise.x + time * RotationNoiseFactor, TiltNoise.y);
  const float ownSquash = SignedNoise(SquashNoise.x, SquashNoise.y + time * ScaleNoiseFactor);
  // With strength 1, an own squash of 0.2 and a full move to the right, this is (0.2 + 0.65) *
  // 0.05 = 0.0425: the width grows to 1.0425 and the height shrinks to 0.9575.
  const float squash = strength * (ownSquash + glm::dot(offset, SquashByOffset)) * maxSquashStretch;
  return {
      .Position = _origin.Position + Vec3(offset.x, offset.y * VerticalOffsetFactor, 0) * strength * maxPositionOffset,
      .Scale = _origin.Scale * Vec3(1 + squash, 1 - squash, 1),
      .Tilt = _origin.Tilt + strength * tilt * maxRotationAngle};
}

Task<> CardJellyShakeEffect::MoveTo(Pose target, float seconds, CancellationToken token) {
  if (!_tween) {
    const auto options = BasilTweenOptions::Create(TweenType::Ui, seconds, BasilEaseMethod::OutQuad);
    options->UpdaterTypeEnum = UpdaterTypeEnum::Update;
    _tween = BasilTween::Create({this, &CardJellyShakeEffect::ShowMove}, 0.0f, 1.0f, options);
  }
  // Both ends are set before the tween starts, because ShowMove reads them. Starting from _current
  // lets a play that interrupts another go on without a jump.
  _moveStart = _current;
  _moveEnd = target;
  _tween->TweenOption()->Duration = seconds;
  _tween->Start(0);
  // Waits a frame before the first test, so that the loop in RunShakeAsync gives way even after a
  // very short move.
  do {
    co_await NextFrame();
  } while (!token.IsCancelled() && _tween->IsPlaying());
}

void CardJellyShakeEffect::ShowMove(float progress) {
  Show({.Position = LerpUnclamped(_moveStart.Position, _moveEnd.Position, progress),
        .Scale = LerpUnclamped(_moveStart.Scale, _moveEnd.Scale, progress),
        .Tilt = LerpUnclamped(_moveStart.Tilt, _moveEnd.Tilt, progress)});
}

void CardJellyShakeEffect::Show(const Pose& pose) {
  _current = pose;
  GetNode().SetLocalPosition(pose.Position);
  GetNode().SetLocalEulerAngles({_originLocalEulerAngles.x, _originLocalEulerAngles.y, pose.Tilt});
  GetNode().SetLocalScale(pose.Scale);
}

void CardJellyShakeEffect::ReadOrigin() {
  _originLocalEulerAngles = GetNode().LocalEulerAngles();
  _origin = {GetNode().LocalPosition(), GetNode().LocalScale(), _originLocalEulerAngles.z};
  _current = _origin;
}

}  // namespace sprout
