#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/motion/Curve.h"
#include "engine/motion/Keyframes.h"
#include "engine/render/Sprite.h"
#include "engine/system/Random.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// A number drawn anew for each use.
struct FloatRange {
  float Min = 0;
  float Max = Min;

  bool operator==(const FloatRange&) const = default;
};

// "40..90", or one number.
SPROUT_DECLARE_TEXT_FORM(FloatRange);

// Where particles are born. From a Disc or a Ring they fly outwards; Box is the node's rectangle.
enum class EmitterShape { Point, Disc, Ring, Box };
ENUM_NAMES(EmitterShape, Point, Disc, Ring, Box)

// Whether particles move with their node, or stay behind when it moves.
enum class ParticleSpace { Local, World };
ENUM_NAMES(ParticleSpace, Local, World)

// Whether a command also reaches the emitters below this one.
enum class EmitterScope { WithChildren, Alone };

// One live particle. Lengths are in particle space: the emitter's ParticleSpace, in units of its Scale.
struct Particle {
  Vec2 Position{0};
  Vec2 Velocity{0};
  float Size = 0;
  float Rotation = 0;
  float Spin = 0;
  sprout::Color Color;
  float Life = 0;
  // Setting it to 0 kills the particle.
  float LifeLeft = 0;

  float Age() const { return Life - LifeLeft; }
};

// Sparks, confetti and dust. They are simulated in FrameStage::Animation, drawn or not, and vanish when the emitter is
// disabled. Their chance is their own: the game's random numbers are left alone. Angles are in degrees, counted
// counter-clockwise from the right, and times in seconds.
class ParticleEmitter : public Graphic {
 public:
  ParticleEmitter() : Graphic(/*takesTouches=*/false) {}

  // With none, particles are solid squares.
  std::shared_ptr<sprout::Sprite> Sprite;
  bool PlayOnEnable = true;
  float StartDelay = 0;
  // How long it emits.
  float Duration = 1;
  bool Loop = false;
  // Particles a second.
  float Rate = 0;
  // "time:count" for each; a count alone comes at the start.
  Keyframes<float> Bursts;
  // When false, Rate and Bursts rest and particles come only from Emit.
  bool EmitsByItself = true;
  int MaxParticles = 1000;

  EmitterShape Shape = EmitterShape::Point;
  float Radius = 0;
  // The middle and the width of the fan in which they leave.
  float Direction = 90;
  float Spread = 360;

  FloatRange Life{1};
  FloatRange Speed{200};
  // The width; the height follows the sprite.
  FloatRange Size{32};
  float SizeMultiplier = 1;
  FloatRange Rotation;
  FloatRange Spin;
  // Each particle takes its colour from a random place on it.
  Gradient StartColor;

  Vec2 Gravity{0};
  // Each second multiplies the speed by e to the minus this.
  float Drag = 0;
  // Multipliers, from 0 at birth to 1 at death.
  Curve SizeOverLife;
  Gradient ColorOverLife;
  // Turns the top of the sprite the way it flies.
  bool FacesTravel = false;

  ParticleSpace Space = ParticleSpace::Local;
  // Magnifies the whole effect.
  float Scale = 1;
  bool UnscaledTime = false;

  // Begins to emit from the start, unless it is emitting already, and ends a pause.
  void Play(EmitterScope scope = EmitterScope::WithChildren);
  // Emits no more; the living particles go on.
  void Stop(EmitterScope scope = EmitterScope::WithChildren);
  void Pause(EmitterScope scope = EmitterScope::WithChildren);
  void Clear(EmitterScope scope = EmitterScope::WithChildren);
  // Stop, Clear and Play.
  void Restart(EmitterScope scope = EmitterScope::WithChildren);
  // Lets that much time pass at once.
  void Simulate(float seconds, EmitterScope scope = EmitterScope::WithChildren);
  void Emit(int count);
  void SetStartColor(Color color) { StartColor.Keys = {{0, color}}; }

  bool IsEmitting() const { return _isEmitting; }
  // Emitting, or with particles left.
  bool IsAlive(EmitterScope scope = EmitterScope::WithChildren) const;
  int ParticleCount() const { return int(_particles.size()); }
  // To read and to steer, oldest first. Invalidated by Emit, Clear and the passing of time.
  std::span<Particle> Particles();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void BuildMesh(Mesh& mesh) override;
  void BeforeBatching() override;

 private:
  std::vector<Ref<ParticleEmitter>> Reached(EmitterScope scope) const;
  void OnFrame();
  void Step(float seconds);
  void MoveParticles(float seconds);
  void RunEmission(float seconds);
  void EmitBetween(float from, float to);
  Particle NewParticle();
  float Draw(FloatRange range) { return _random.Range(range.Min, range.Max); }

  std::vector<Particle> _particles;
  RandomStream _random;
  // Into the current cycle; negative during the start delay.
  float _time = 0;
  float _owedParticles = 0;
  bool _isSeeded = false;
  bool _isEmitting = false;
  bool _isPaused = false;

  FIELDS_DERIVED(ParticleEmitter, Graphic, Sprite, PlayOnEnable, StartDelay, Duration, Loop, Rate, Bursts,
                 EmitsByItself, MaxParticles, Shape, Radius, Direction, Spread, Life, Speed, Size, SizeMultiplier,
                 Rotation, Spin, StartColor, Gravity, Drag, SizeOverLife, ColorOverLife, FacesTravel, Space, Scale,
                 UnscaledTime)
};

}  // namespace sprout
