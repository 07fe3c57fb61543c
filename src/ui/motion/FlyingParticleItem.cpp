/*
 * Emits a burst of particles, lets them scatter and then steers them to a target, counting
 * arrivals. Play schedules the emission for the next frame and registers Step, which runs the
 * flight until no particles are left or the emitter goes inactive. Stop is the common end: it
 * unregisters Step, clears the particles and runs the completions.
 */
#include "ui/motion/FlyingParticleItem.h"

#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "engine/motion/Smoothing.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

void FlyingParticleItem::Play(int count, Vec3 targetPos, Callback<> onComplete) {
  // No flight could run here, so the caller is answered at once and a listener is not kept
  // waiting.
  if (!IsActiveAndEnabled()) return onComplete();
  _targetWorldPos = targetPos;
  _onCompleteInternalCallback = std::move(onComplete);
  CurFinishCount = 0;
  _hasEmitted = false;
  OnSingleParticleFinish = nullptr;
  OnAllParticlesFinish = nullptr;
  _emission.Stop();
  _emission = StartRoutine(EmitNextFrame(count));
  // A Play during a flight replaces that flight and its callback, while Step stays registered just
  // once.
  if (!std::exchange(_isPlaying, true)) GameUpdateMgr::Instance()->AddUpdater({this, &FlyingParticleItem::Step});
}

void FlyingParticleItem::Stop() {
  // Marked as ended before any callback runs, so a Stop called from one of them does nothing.
  if (!std::exchange(_isPlaying, false)) return;
  _emission.Stop();
  GameUpdateMgr::Instance()->RemoveUpdater({this, &FlyingParticleItem::Step});
  ClearEffect();
  // Taken first, since the other callback may start the next flight.
  const Callback<> onComplete = std::exchange(_onCompleteInternalCallback, nullptr);
  Guarded("the end of a particle flight", OnAllParticlesFinish);
  onComplete();
}

void FlyingParticleItem::SetVisualScale(float scale) {
  FindEmitter();
  // Scaled from the stored base, so calls do not build up: 2 and then 3 gives three times the
  // base, not six.
  if (_targetParticleSystem) _targetParticleSystem->SizeMultiplier = _baseStartSizeMultiplier * scale;
}

Task<> FlyingParticleItem::PrewarmOnceAsync() {
  if (!_targetParticleSystem || !GetNode().IsActiveInHierarchy() || _isPlaying) co_return;
  _targetParticleSystem->Restart();
  co_await NextFrame();
  // Clearing a flight that began meanwhile would leave its caller waiting for ever.
  if (IsDestroyed() || _isPlaying) co_return;
  ClearEffect();
  _hasEmitted = false;
  CurFinishCount = 0;
}

void FlyingParticleItem::OnDestroy() {
  // Letting go of the callbacks frees the flows that wait for them.
  _onCompleteInternalCallback = nullptr;
  OnSingleParticleFinish = nullptr;
  OnAllParticlesFinish = nullptr;
}

void FlyingParticleItem::FindEmitter() {
  // SetVisualScale may come here again after Awake. Reading the base a second time would take an
  // already scaled size for it.
  if (_hasEmitter) return;
  if (!_targetParticleSystem) {
    _targetParticleSystem = GetNode().GetComponentInChildren<ParticleEmitter>(Search::IncludeInactive);
  }
  if (!_targetParticleSystem) return;
  _hasEmitter = true;
  _targetParticleSystem->EmitsByItself = false;
  _baseStartSizeMultiplier = _targetParticleSystem->SizeMultiplier;
}

Routine FlyingParticleItem::EmitNextFrame(int count) {
  if (_targetParticleSystem) _targetParticleSystem->Restart();
  co_await NextFrame();
  if (!_targetParticleSystem) co_return;
  _targetParticleSystem->Play();
  _targetParticleSystem->Emit(count);
  _hasEmitted = true;
}

void FlyingParticleItem::Step() {
  if (!_targetParticleSystem || !_targetParticleSystem->IsActiveAndEnabled() || !GetNode().IsActiveInHierarchy()) {
    return Stop();
  }
  // Until the emission there are no particles to count, and the test below would end the flight
  // too early.
  if (!_hasEmitted && _emission.IsRunning()) return;
  if (Count() == 0) return Stop();

  // Reported after the walk, since a listener may stop or restart the flight.
  for (int arrivals = SteerParticles(); arrivals > 0 && _isPlaying && _hasEmitted; --arrivals) {
    ++CurFinishCount;
    Guarded("a particle's arrival", OnSingleParticleFinish);
  }
}

Vec2 FlyingParticleItem::Destination() const {
  const ParticleEmitter& emitter = *_targetParticleSystem;
  const bool isLocal = emitter.Space == ParticleSpace::Local;
  const Vec3 point = isLocal ? emitter.GetNode().WorldToLocal(_targetWorldPos) : _targetWorldPos;
  constexpr Vec3 Flatten{1, 1, 0};
  // Undoes the emitter's scale and drops the depth: at scale 2, (200, 100, 5) becomes (100, 50). A
  // scale of zero cannot be divided by, so the point is used as it is.
  return emitter.Scale == 0 ? point : ScaleVector(point, Flatten, InverseVector(Vec3(emitter.Scale)));
}

int FlyingParticleItem::SteerParticles() {
  const Vec2 destination = Destination();
  const float step = MoveSpeed * Time::Delta();
  int arrivals = 0;
  for (Particle& particle : _targetParticleSystem->Particles()) {
    // With a rate of 0.3, a particle that lives 2 s scatters freely for its first 0.6 s. The spent
    // ones are skipped, so an arrival is not counted twice.
    if (particle.LifeLeft <= 0 || particle.Age() < DelayRate * particle.Life) continue;
    if (glm::distance(particle.Position, destination) < DestinationRadius) {
      particle.LifeLeft = 0;
      ++arrivals;
    } else {
      particle.Position = MoveTowards(particle.Position, destination, step);
      // Without this, the speed left from the scatter could carry the particle off its course.
      particle.Velocity = Vec2(0);
    }
  }
  return arrivals;
}

void FlyingParticleItem::ClearEffect() {
  if (!_targetParticleSystem) return;
  _targetParticleSystem->Stop();
  _targetParticleSystem->Clear();
}

}  // namespace sprout
