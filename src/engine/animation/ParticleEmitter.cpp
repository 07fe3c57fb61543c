/*
 * Simulates short-lived particles and draws each as one quad. Unless paused, OnFrame passes the
 * frame's time to Step, which first moves the living particles and drops the dead, then lets
 * RunEmission split the time into cycles. EmitBetween turns each piece into a whole number of
 * particles, and Emit caps that number and stores what NewParticle makes. BuildMesh reads the same
 * list, so code that changes the list or its particles marks the mesh dirty. Positions are kept in
 * units of Scale, which MapToNode multiplies back in.
 */
#include "engine/animation/ParticleEmitter.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"
#include "engine/motion/KeyText.h"

namespace sprout {
namespace {

constexpr std::string_view RangeMark = "..";
constexpr float ShortestCycle = 0.01f;
constexpr float SimulationStep = 1.0f / 60;

Vec2 Heading(float degrees) {
  return {std::cos(degrees * RadiansPerDegree), std::sin(degrees * RadiansPerDegree)};
}

// Carries points of particle space into the node's own.
struct SpaceMap {
  Vec2 Origin{0};
  Vec2 Right{1, 0};
  Vec2 Up{0, 1};

  Vec2 operator()(Vec2 point) const { return Origin + Right * point.x + Up * point.y; }
};

// For world space, the node's inverse transform is sampled at the world origin and at one far
// point along each axis; the differences, divided by Baseline, are the axes. Particles can then be
// mapped without a matrix product for each.
SpaceMap MapToNode(const Node& node, ParticleSpace space, float scale) {
  if (space == ParticleSpace::Local) return {Vec2(0), {scale, 0}, {0, scale}};
  // Measured over a long way, since the difference of two nearby points would be mostly rounding.
  constexpr float Baseline = 1024;
  const float depth = node.WorldPosition().z;
  const Vec2 origin = node.WorldToLocal({0, 0, depth});
  const Vec2 right = Vec2(node.WorldToLocal({Baseline, 0, depth})) - origin;
  const Vec2 up = Vec2(node.WorldToLocal({0, Baseline, depth})) - origin;
  return {origin, right * (scale / Baseline), up * (scale / Baseline)};
}

}  // namespace

std::optional<FloatRange> TextForm<FloatRange>::Parse(std::string_view text) {
  const size_t mark = text.find(RangeMark);
  const std::optional<float> min = KeyText::Number(text.substr(0, mark));
  // Without a mark the lower number serves as the upper one too: "40..90" gives 40 and 90, "5"
  // gives 5 and 5.
  const auto max = mark == std::string_view::npos ? min : KeyText::Number(text.substr(mark + RangeMark.size()));
  if (!min || !max) return std::nullopt;
  return FloatRange{*min, *max};
}

std::string TextForm<FloatRange>::Format(const FloatRange& value) {
  return fmt::format("{}{}{}", value.Min, RangeMark, value.Max);
}

void ParticleEmitter::Play(EmitterScope scope) {
  for (const auto& emitter : Reached(scope)) {
    emitter->_isPaused = false;
    // An emitter that is already emitting keeps its place in the cycle; only its pause ends.
    if (std::exchange(emitter->_isEmitting, true)) continue;
    // Counting up from a negative time makes the delay part of the clock: with StartDelay 0.5,
    // nothing is due until _time has passed 0.
    emitter->_time = -emitter->StartDelay;
    emitter->_owedParticles = 0;
  }
}

void ParticleEmitter::Stop(EmitterScope scope) {
  for (const auto& emitter : Reached(scope)) {
    emitter->_isEmitting = false;
    emitter->_isPaused = false;
  }
}

void ParticleEmitter::Pause(EmitterScope scope) {
  for (const auto& emitter : Reached(scope)) {
    emitter->_isPaused = true;
  }
}

void ParticleEmitter::Clear(EmitterScope scope) {
  for (const auto& emitter : Reached(scope)) {
    emitter->_particles.clear();
    emitter->MarkMeshDirty();
  }
}

void ParticleEmitter::Restart(EmitterScope scope) {
  // Stop has to come first, since Play does not rewind an emitter that is still emitting.
  Stop(scope);
  Clear(scope);
  Play(scope);
}

void ParticleEmitter::Simulate(float seconds, EmitterScope scope) {
  // Rounded up, so that no step is longer than SimulationStep: 0.04 seconds become 3 steps of
  // about 0.0133. Zero seconds give no steps. Step is called directly, so a paused emitter
  // advances as well.
  const int steps = int(std::ceil(seconds / SimulationStep));
  for (const auto& emitter : Reached(scope)) {
    for (int step = 0; step < steps; ++step) {
      emitter->Step(seconds / float(steps));
    }
  }
}

void ParticleEmitter::Emit(int count) {
  // Seeded once, on first use, so a restarted emitter goes on with its random stream instead of
  // repeating it.
  if (!std::exchange(_isSeeded, true)) _random = RandomStream(InstanceId());
  // Particles beyond MaxParticles are dropped, not saved for later. A full emitter or a negative
  // count makes none.
  for (int left = std::min(count, MaxParticles - ParticleCount()); left > 0; --left) {
    _particles.push_back(NewParticle());
    MarkMeshDirty();
  }
}

bool ParticleEmitter::IsAlive(EmitterScope scope) const {
  return std::ranges::any_of(Reached(scope), [](const Ref<ParticleEmitter>& emitter) {
    return emitter->IsActiveAndEnabled() && (emitter->_isEmitting || !emitter->_particles.empty());
  });
}

std::span<Particle> ParticleEmitter::Particles() {
  // Marked beforehand, because the caller can change particles through the span without any
  // further call.
  MarkMeshDirty();
  return _particles;
}

void ParticleEmitter::OnEnable() {
  FrameLoop::Get().On(FrameStage::Animation).Add(this, &ParticleEmitter::OnFrame);
  if (PlayOnEnable) Play(EmitterScope::Alone);
}

void ParticleEmitter::OnDisable() {
  FrameLoop::Get().On(FrameStage::Animation).RemoveOwnedBy(this);
  Stop(EmitterScope::Alone);
  Clear(EmitterScope::Alone);
}

std::vector<Ref<ParticleEmitter>> ParticleEmitter::Reached(EmitterScope scope) const {
  if (scope == EmitterScope::Alone) return {const_cast<ParticleEmitter*>(this)};
  return GetNode().GetComponentsInChildren<ParticleEmitter>();
}

void ParticleEmitter::OnFrame() {
  if (!_isPaused) Step(UnscaledTime ? Time::UnscaledDelta() : Time::Delta());
}

void ParticleEmitter::Step(float seconds) {
  // Moving comes before emitting, so a new particle keeps its full life and its birthplace until
  // the next step.
  if (!_particles.empty()) MoveParticles(seconds);
  if (_isEmitting) RunEmission(seconds);
}

void ParticleEmitter::MoveParticles(float seconds) {
  // An exponential makes the decay independent of step length: two steps of 0.1 seconds keep the
  // same share of the speed as one of 0.2.
  const float keptSpeed = std::exp(-Drag * seconds);
  for (Particle& particle : _particles) {
    particle.LifeLeft -= seconds;
    particle.Velocity = (particle.Velocity + Gravity * seconds) * keptSpeed;
    particle.Position += particle.Velocity * seconds;
    particle.Rotation += particle.Spin * seconds;
  }
  // Keeps the order of the survivors, on which the oldest-first promise of Particles rests.
  std::erase_if(_particles, [](const Particle& particle) { return particle.LifeLeft <= 0; });
  MarkMeshDirty();
}

void ParticleEmitter::RunEmission(float seconds) {
  const float cycle = std::max(Duration, ShortestCycle);
  float from = std::exchange(_time, _time + seconds);
  // Runs once for each cycle that ends within the step. With a looping cycle of 1, a _time of 0.9
  // and a step of 0.25, it emits for 0.9 to 1, then the last line emits for 0 to 0.15. Without
  // Loop the first pass ends emission, and the remainder emits nothing.
  while (_isEmitting && _time >= cycle) {
    EmitBetween(from, cycle);
    _isEmitting = Loop;
    _time -= cycle;
    from = 0;
  }
  if (_isEmitting) EmitBetween(from, _time);
}

void ParticleEmitter::EmitBetween(float from, float to) {
  if (!EmitsByItself || to <= 0) return;
  // Time before 0 belongs to the start delay and earns nothing.
  _owedParticles += Rate * (to - std::max(from, 0.0f));
  for (const auto& burst : Bursts.Keys) {
    // The start counts and the end does not, so a burst on the border between two steps fires
    // once. One at time 0 fires in the step that leaves 0 behind.
    if (burst.Time >= from && burst.Time < to) _owedParticles += burst.Value;
  }
  // The fraction is carried over, or a low rate would never emit: at 50 a second and steps of
  // 1/60, about 0.83 is owed after one step and 1.67 after two, which emits 1 and keeps 0.67.
  const float whole = std::floor(_owedParticles);
  _owedParticles -= whole;
  // Limited while still a float, so that a huge debt does not overflow the conversion to int.
  Emit(int(std::min(whole, float(MaxParticles))));
}

Particle ParticleEmitter::NewParticle() {
  const Vec2 heading = Heading(Direction + Draw({-Spread / 2, Spread / 2}));
  Particle particle;
  particle.Velocity = heading * Draw(Speed);
  particle.Size = Draw(Size) * SizeMultiplier;
  particle.Rotation = Draw(Rotation);
  particle.Spin = Draw(Spin);
  particle.Color = StartColor.Evaluate(_random.Value());
  particle.Life = Draw(Life);
  particle.LifeLeft = particle.Life;

  const Node& node = GetNode();
  // Divides node lengths into particle units; 1 stands in for a Scale of 0, which cannot be
  // divided by.
  const float unit = Scale != 0 ? Scale : 1;
  if (Shape == EmitterShape::Ring) particle.Position = heading * Radius;
  // The square root spreads particles evenly over the area: a draw of 0.25 lands at half the
  // radius, and the inner disc of that radius holds a quarter of the area.
  if (Shape == EmitterShape::Disc) particle.Position = heading * (Radius * std::sqrt(_random.Value()));
  if (Shape == EmitterShape::Box) particle.Position = node.LocalRect().At({_random.Value(), _random.Value()}) / unit;
  if (Space == ParticleSpace::World) {
    // Goes to node units, through the node to the world, and back to particle units, since
    // MapToNode multiplies by Scale again.
    particle.Position = Vec2(node.LocalToWorld(Vec3(particle.Position * unit, 0))) / unit;
    // The fourth component is 0, so the node's rotation and scale apply to the velocity but its
    // position does not.
    particle.Velocity = node.WorldMatrix() * Vec4(particle.Velocity, 0, 0);
  }
  return particle;
}

void ParticleEmitter::BeforeBatching() {
  // The node may have moved from under particles that stay behind.
  if (Space == ParticleSpace::World && !_particles.empty()) MarkMeshDirty();
}

void ParticleEmitter::BuildMesh(Mesh& mesh) {
  if (_particles.empty()) return;
  if (Sprite) mesh.SetTexture(Sprite->Texture);
  const Rect uv = Sprite ? Sprite->Uv : Rect{{0, 0}, {1, 1}};
  const float aspect = Sprite && Sprite->Size.x > 0 ? Sprite->Size.y / Sprite->Size.x : 1;
  const SpaceMap toNode = MapToNode(GetNode(), Space, Scale);

  for (const Particle& particle : _particles) {
    // A particle killed through Particles stays in the list until the next move, and must not be
    // drawn meanwhile.
    if (particle.LifeLeft <= 0) continue;
    const float age = InverseLerp(0, particle.Life, particle.Age());
    const float width = particle.Size * (SizeOverLife.IsEmpty() ? 1 : SizeOverLife.Evaluate(age));
    const Color color = particle.Color * ColorOverLife.Evaluate(age);
    const bool followsTravel = FacesTravel && particle.Velocity != Vec2(0);
    // Measured from straight up, where the top of an unturned sprite points: flying up gives 0,
    // flying right gives -90.
    const float travel = followsTravel ? std::atan2(-particle.Velocity.x, particle.Velocity.y) / RadiansPerDegree : 0;
    const Vec2 right = Heading(particle.Rotation + travel) * width;
    // The right edge turned a quarter counter-clockwise, then stretched by the sprite's
    // proportions: a sprite 32 wide and 64 high has an aspect of 2.
    const Vec2 up = Vec2(-right.y, right.x) * aspect;
    const auto corner = [&](Vec2 fraction) {
      const Vec2 position = particle.Position + right * (fraction.x - 0.5f) + up * (fraction.y - 0.5f);
      return Vertex{.Position = toNode(position), .Uv = uv.At(fraction), .Color = color};
    };
    mesh.AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
  }
}

}  // namespace sprout
