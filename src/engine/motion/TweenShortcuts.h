#pragma once

#include "engine/core/Math.h"
#include "engine/motion/Tween.h"

// Tweens of one property, owned by the object that has it. Each starts from the value that it finds when it begins to
// run, which in a sequence is when its turn comes.
namespace sprout {

class AlphaGroup;
class Graphic;
class Image;
class Node;

Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float seconds);
Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenWorldPosition(Ref<Node> node, Vec3 to, float seconds);
Tween TweenSizeDelta(Ref<Node> node, Vec2 to, float seconds);
Tween TweenScale(Ref<Node> node, Vec3 to, float seconds);
// The local angles, each by itself, so that 720 is two turns.
Tween TweenRotation(Ref<Node> node, Vec3 toDegrees, float seconds);

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds);
Tween TweenAlpha(Ref<AlphaGroup> group, float to, float seconds);
Tween TweenFill(Ref<Image> image, float to, float seconds);

// These die away and end where they began. A punch goes out and back `swings` times, to each side in turn.
inline constexpr int DefaultSwings = 3;
Tween PunchPosition(Ref<Node> node, Vec2 reach, float seconds, int swings = DefaultSwings);
Tween PunchScale(Ref<Node> node, Vec3 reach, float seconds, int swings = DefaultSwings);
Tween PunchRotation(Ref<Node> node, Vec3 reachDegrees, float seconds, int swings = DefaultSwings);
Tween ShakePosition(Ref<Node> node, Vec2 reach, float seconds, float joltsPerSecond = 25);

}  // namespace sprout
