/*
 * Makes tweens that read a property through a getter and write it through a setter. Drive
 * remembers the starting value and owns the tween through its target, so the tween dies with the
 * object. DriveTo moves from that value to a given one, while Punch and ShakePosition add an
 * offset that fades to nothing, which brings the property back to where it was.
 */
#include "engine/motion/TweenShortcuts.h"

#include <optional>

#include "engine/motion/Smoothing.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"

namespace sprout {
namespace {

// `valueAt` is given the value that the property had at the beginning, and the progress.
template <class Target, class T, class ValueAt>
Tween Drive(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), float seconds, ValueAt valueAt) {
  // The empty handle ignores further set-up, so callers can chain on it without a check.
  if (!target) return {};
  return Tween::Progress(target.Get(), seconds, [=, origin = std::optional<T>()](float progress) mutable {
    // Read once, on the first step, and kept. Later passes of a loop therefore start from the same
    // value, and rewinding to progress 0 restores it.
    if (!origin) origin = (*target.*get)();
    (*target.*set)(valueAt(*origin, progress));
  });
}

template <class Target, class T>
Tween DriveTo(Ref<Target> target, T (Target::*get)() const, void (Target::*set)(T), T to, float seconds) {
  return Drive(target, get, set, seconds, [to](T from, float progress) {
    // An ease may overshoot, and this holds a colour between its two ends.
    if (std::same_as<T, Color>) progress = Clamp01(progress);
    return progress == 1 ? to : LerpUnclamped(from, to, progress);
  });
}

template <class T>
Tween Punch(Ref<Node> node, T (Node::*get)() const, void (Node::*set)(T), T reach, float seconds, int swings) {
  const auto valueAt = [reach, swings](T rest, float progress) {
    // With 3 swings the offset is 0.83 of the reach at progress 1/6, -0.5 at 1/2 and 0.17 at 5/6,
    // and it crosses zero at 1/3 and 2/3.
    return rest + reach * (std::sin(progress * Pi * float(swings)) * (1 - progress));
  };
  // The default OutQuad would crowd the swings into the beginning.
  return Drive(node, get, set, seconds, valueAt).WithEase(Ease::Linear);
}

}  // namespace

Tween TweenAnchoredPosition(Ref<Node> node, Vec2 to, float seconds) {
  return DriveTo(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, to, seconds);
}

Tween TweenLocalPosition(Ref<Node> node, Vec3 to, float seconds) {
  return DriveTo(node, &Node::LocalPosition, &Node::SetLocalPosition, to, seconds);
}

Tween TweenWorldPosition(Ref<Node> node, Vec3 to, float seconds) {
  return DriveTo(node, &Node::WorldPosition, &Node::SetWorldPosition, to, seconds);
}

Tween TweenSizeDelta(Ref<Node> node, Vec2 to, float seconds) {
  return DriveTo(node, &Node::SizeDelta, &Node::SetSizeDelta, to, seconds);
}

Tween TweenScale(Ref<Node> node, Vec3 to, float seconds) {
  return DriveTo(node, &Node::LocalScale, &Node::SetLocalScale, to, seconds);
}

Tween TweenRotation(Ref<Node> node, Vec3 toDegrees, float seconds) {
  return DriveTo(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, toDegrees, seconds);
}

Tween TweenAlpha(Ref<Graphic> graphic, float to, float seconds) {
  return DriveTo(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween TweenAlpha(Ref<AlphaGroup> group, float to, float seconds) {
  return DriveTo(group, &AlphaGroup::Alpha, &AlphaGroup::SetAlpha, to, seconds);
}

Tween TweenFill(Ref<Image> image, float to, float seconds) {
  return DriveTo(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}

Tween PunchPosition(Ref<Node> node, Vec2 reach, float seconds, int swings) {
  return Punch(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, reach, seconds, swings);
}

Tween PunchScale(Ref<Node> node, Vec3 reach, float seconds, int swings) {
  return Punch(node, &Node::LocalScale, &Node::SetLocalScale, reach, seconds, swings);
}

Tween PunchRotation(Ref<Node> node, Vec3 reachDegrees, float seconds, int swings) {
  return Punch(node, &Node::LocalEulerAngles, &Node::SetLocalEulerAngles, reachDegrees, seconds, swings);
}

Tween ShakePosition(Ref<Node> node, Vec2 reach, float seconds, float joltsPerSecond) {
  // The distance travelled through the noise: 0.4 seconds at 25 jolts a second crosses 10 units.
  const auto valueAt = [reach, jolts = seconds * joltsPerSecond](Vec2 rest, float progress) {
    // Along an axis the noise starts at its middle and seldom strays more than a quarter from it.
    constexpr float Gain = 4;
    // Each axis follows its own line through the noise, so the two move independently. Both set
    // out from a lattice point, where the noise is 0.5 and the offset zero. There is no random
    // seed, so equal arguments give the same shake.
    const Vec2 noise(GradientNoise(progress * jolts, 0), GradientNoise(0, progress * jolts));
    // Noise of 0.6 becomes 0.4 of the reach, and 0.8 would become 1.2 but is held at 1.
    return rest + reach * glm::clamp((noise - 0.5f) * Gain, -1.0f, 1.0f) * (1 - progress);
  };
  return Drive(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, seconds, valueAt).WithEase(Ease::Linear);
}

}  // namespace sprout
