#pragma once

#include "engine/animation/ParticleEmitter.h"

namespace sprout {

// A shower of particles that scatter, then fly to a point, reporting each arrival and the end of the flight.
class FlyingParticleItem : public Component {
 public:
  // Both in particle space.
  float DestinationRadius = 30;
  float MoveSpeed = 1000;
  // The share of its life for which a particle moves freely.
  float DelayRate = 0.3f;
  // Play clears both, so set them after it.
  Callback<> OnSingleParticleFinish;
  Callback<> OnAllParticlesFinish;
  // The arrivals since Play.
  int CurFinishCount = 0;

  // `onComplete` runs when every particle has arrived or died, or the node is deactivated; at once if it is inactive.
  void Play(int count, Vec3 targetPos, Callback<> onComplete = {});
  // Ends a flight and runs its completions.
  void Stop();
  void SetVisualScale(float scale);
  // Plays the effect for one frame and clears it again.
  Task<> PrewarmOnceAsync();
  int Count() const { return _targetParticleSystem ? _targetParticleSystem->ParticleCount() : 0; }
  bool IsPlaying() const { return _isPlaying; }

  static Vec3 InverseVector(Vec3 vector) { return 1.0f / vector; }
  static Vec3 ScaleVector(Vec3 first, Vec3 second, Vec3 third) { return first * second * third; }

 protected:
  void Awake() override { FindEmitter(); }
  void OnDestroy() override;

 private:
  void FindEmitter();
  Routine EmitNextFrame(int count);
  void Step();
  Vec2 Destination() const;
  // Answers how many arrived.
  int SteerParticles();
  void ClearEffect();

  // When empty, the first at or below the node.
  Ref<ParticleEmitter> _targetParticleSystem;
  float _baseStartSizeMultiplier = 1;
  Vec3 _targetWorldPos{0};
  Callback<> _onCompleteInternalCallback;
  RoutineHandle _emission;
  bool _hasEmitter = false;
  bool _isPlaying = false;
  bool _hasEmitted = false;

  FIELDS_DERIVED(FlyingParticleItem, Component, _targetParticleSystem, DestinationRadius, MoveSpeed, DelayRate)
};

}  // namespace sprout
