#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "engine/motion/Keyframes.h"
#include "engine/render/Sprite.h"

namespace sprout {

// What a clip does to one node. A property with no keys is left alone. Times are in seconds.
struct ClipTrack {
  // From the player's node; empty for that node itself.
  std::string Path;
  // For the keys that name none.
  sprout::Ease Ease = sprout::Ease::Linear;

  // The anchored position; or the distance from the one that the node had before the player first moved it.
  Keyframes<Vec2> Position;
  Keyframes<Vec2> Offset;
  Keyframes<Vec2> Size;
  Keyframes<Vec3> Scale;
  // About all three axes; or about z alone.
  Keyframes<Vec3> Euler;
  Keyframes<float> Rotation;
  // Of the node's alpha group, or else of its graphic.
  Keyframes<float> Alpha;
  Keyframes<sprout::Color> Color;
  Keyframes<float> Fill;
  // 0 or 1, with no blending.
  Keyframes<float> Active;
  // A place in Sprites, rounded down: "0:0 0.4:4" shows four sprites for a tenth of a second each.
  Keyframes<float> Frame;
  std::vector<std::shared_ptr<Sprite>> Sprites;

  float EndTime() const;

  FIELDS(ClipTrack, Path, Ease, Position, Offset, Size, Scale, Euler, Rotation, Alpha, Color, Fill, Active, Frame,
         Sprites)
};

// A named moment in a clip.
struct ClipEvent {
  float Time = 0;
  std::string Name;

  FIELDS(ClipEvent, Time, Name)
};

// A named piece of key-frame animation.
struct MotionClip {
  std::string Name;
  // With 0, it ends with its last key or event.
  float Length = 0;
  float Speed = 1;
  bool Loop = false;
  // The trigger that starts it, and the clip that follows it.
  std::string Trigger;
  std::string Next;
  std::vector<ClipTrack> Tracks;
  // In order of time.
  std::vector<ClipEvent> Events;

  // On the clip's own clock, whatever its speed.
  float EndTime() const;

  FIELDS(MotionClip, Name, Length, Speed, Loop, Trigger, Next, Tracks, Events)
};

}  // namespace sprout
