/*
 * Punches a stat's icon and counts its number. InitIconTweenOnce has to run before
 * PlayIconFeedback, which does nothing without the tween. Each feedback stores a bump in
 * _deltaScale and restarts that one tween, whose ticks ApplyPunch turns into the icon's scale.
 */
#include "cultivation/screens/strategy/playback/PlantAnimHudAttrSlot.h"

#include "engine/scene/Node.h"
#include "ui/tween/BasilTween.h"
#include "ui/view/helpers/UIKit.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

Ref<Node> PlantAnimHudAttrSlot::IconTransform() const {
  return Icon ? Icon : Ref<Node>(&GetNode());
}

void PlantAnimHudAttrSlot::InitIconTweenOnce(float punchDuration) {
  if (_iconTween) return;
  if (!Icon) Icon = &GetNode();
  Icon->SetLocalScale(Vec3(1));
  _deltaScale = 0;
  _iconTween = BasilTween::Create(Callback<float>(this, &PlantAnimHudAttrSlot::ApplyPunch), 0.0f, 1.0f,
                                  BasilTweenOptions::Create(TweenType::Game, punchDuration, BasilEaseMethod::OutBack));
}

// A bump of 0.2 gives a scale of 1.2 at t = 0 and 1 at t = 1. OutBack overshoots its end, so t can
// pass 1 on the way: 1.1 gives 0.98.
void PlantAnimHudAttrSlot::ApplyPunch(float t) {
  if (!Icon) return;
  const float from = 1 + _deltaScale;
  Icon->SetLocalScale(Vec3(from + (1 - from) * t));
}

// The tween calls back into this slot, so it has to stop before the slot is gone.
void PlantAnimHudAttrSlot::KillTween() {
  if (_iconTween) _iconTween->Kill();
}

void PlantAnimHudAttrSlot::SetNumber(float target) {
  if (Number) Number->ToNumber(target, NumberSeconds);
}

void PlantAnimHudAttrSlot::ApplyDeltaToNumber(float delta) {
  if (Number) Number->OverlyNumber(delta, NumberSeconds);
}

Vec3 PlantAnimHudAttrSlot::GetFlyTargetWorldPos() const {
  return IconTransform()->WorldPosition();
}

Vec2 PlantAnimHudAttrSlot::GetPostTextScreenPos(Ref<Camera> camera, float yOffset) const {
  const Node& icon = *IconTransform();
  // The middle of the top edge, for the pivot in the middle that the slots have.
  const Vec3 top = icon.LocalToWorld(Vec3(0, icon.Size().y * 0.5f, 0));
  Vec2 screen = UIKit::World3DToScreenPos(top, camera);
  // Added after the projection, so the offset is in screen units, not world units.
  screen.y += yOffset;
  return screen;
}

void PlantAnimHudAttrSlot::PlayIconFeedback(bool isPositive, float intensity01, float punchAddPosMin,
                                            float punchAddPosMax, float punchSubNegMin, float punchSubNegMax) {
  if (!_iconTween) return;
  const float t = Clamp01(intensity01);
  // With a range of 0.1 to 0.3, intensity 0.5 gives 0.2 for a rise and -0.2 for a fall.
  _deltaScale = isPositive ? punchAddPosMin + (punchAddPosMax - punchAddPosMin) * t
                           : -(punchSubNegMin + (punchSubNegMax - punchSubNegMin) * t);
  _iconTween->Start(0);
}

}  // namespace sprout
