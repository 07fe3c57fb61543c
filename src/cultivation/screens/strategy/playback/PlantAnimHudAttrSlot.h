#pragma once

#include <memory>

#include "engine/fields/Fields.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {

class BasilTween;

// The five stats of a plant on the result screen, in the index order of its stats.
enum class PlantAttrType { Appearance = 0, Flavor = 1, Quality = 2, Storage = 3, Nutrition = 4 };
ENUM_NAMES(PlantAttrType, Appearance, Flavor, Quality, Storage, Nutrition)

// One stat on the result screen: an icon that punches when particles land on it, and a number that counts.
class PlantAnimHudAttrSlot : public Component {
 public:
  static constexpr float NumberSeconds = 0.25f;

  PlantAttrType SlotType() const { return Type; }
  Ref<Node> IconRect() const { return Icon; }
  // The icon, or the slot's own node without one.
  Ref<Node> IconTransform() const;

  // Makes the punch once; it starts at 1 + the current bump and settles back to 1.
  void InitIconTweenOnce(float punchDuration);
  void KillTween();

  // Counts to the value.
  void SetNumber(float target);
  // Counts from where the number is going to that plus the change.
  void ApplyDeltaToNumber(float delta);
  Vec3 GetFlyTargetWorldPos() const;
  // The middle of the icon's top edge on the screen, raised by yOffset.
  Vec2 GetPostTextScreenPos(Ref<Camera> camera, float yOffset) const;
  // A bump for a rise, a dip for a fall, stronger with intensity01.
  void PlayIconFeedback(bool isPositive, float intensity01, float punchAddPosMin, float punchAddPosMax,
                        float punchSubNegMin, float punchSubNegMax);

  PlantAttrType Type = PlantAttrType::Appearance;
  Ref<Node> Icon;
  Ref<TextNumber> Number;

 protected:
  void OnDestroy() override { KillTween(); }

 private:
  void ApplyPunch(float t);

  std::shared_ptr<BasilTween> _iconTween;
  float _deltaScale = 0;

  FIELDS_DERIVED(PlantAnimHudAttrSlot, Component, Type, Icon, Number)
};

}  // namespace sprout
