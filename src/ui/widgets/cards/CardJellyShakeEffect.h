#pragma once

#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/scene/Component.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

// Wobbles its node like jelly: short moves to places, tilts and squashes taken from smooth noise.
class CardJellyShakeEffect : public Component {
 public:
  // A shake that is shorter or weaker than these stops the one that runs.
  static constexpr float MinDuration = 0.05f;
  static constexpr float MinIntensity = 0.01f;

  // Dies away and settles. Like StartLoopShake, it is ignored unless the component is active and enabled.
  void PlayShake(float duration, float intensity);
  // Ignored while a loop of that intensity runs.
  void StartLoopShake(float intensity);
  // Back to rest at once.
  void StopShake();
  // Stops, and takes the pose that the node has now as its rest.
  void RefreshOriginState();

  bool IsLoopShaking() const { return _isShaking && _isLoopShake; }
  float CurrentShakeIntensity() const { return _playIntensity; }

 protected:
  void Awake() override { ReadOrigin(); }
  void OnEnable() override { ReadOrigin(); }
  void OnDisable() override;

 private:
  struct Pose {
    Vec3 Position{0};
    Vec3 Scale{1};
    float Tilt = 0;
  };

  Task<> RunShakeAsync(float duration, float intensity, bool isLoopShake);
  CancellationToken RestartPlay(float duration, float intensity, bool isLoopShake);
  void CancelPlay();
  Pose PrepareSegmentTargets(float endTime) const;
  Task<> MoveTo(Pose target, float seconds, CancellationToken token);
  void ShowMove(float progress);
  void Show(const Pose& pose);
  void ReadOrigin();

  // Moves in a second.
  float shakeSpeed = 18;
  float maxPositionOffset = 20;
  float maxRotationAngle = 7;
  // A share of the scale.
  float maxSquashStretch = 0.05f;

  // Serves each segment and the settling in turn.
  std::shared_ptr<BasilTween> _tween;
  CancellationSource _playCts;
  Pose _origin;
  Vec3 _originLocalEulerAngles{0};
  Pose _current;
  Pose _moveStart;
  Pose _moveEnd;
  float _playDuration = 0;
  float _playIntensity = 0;
  float _noisePlayOffset = 0;
  unsigned _playSequence = 0;
  // Stays set after a single shake has settled, so that the next starts from the same rest.
  bool _isShaking = false;
  bool _isLoopShake = false;

  FIELDS_DERIVED(CardJellyShakeEffect, Component, shakeSpeed, maxPositionOffset, maxRotationAngle, maxSquashStretch)
};

}  // namespace sprout
