#pragma once

#include "engine/scene/Component.h"
#include "home/hub/EHubAttr.h"

namespace sprout {

// Shows the areas of the top bar that the hub's mask asks for. The navigation bar follows the mask on its own.
class HubAttrVisibilityController : public Component {
 public:
  EHubAttr Current = EHubAttr::FullNormal;

  void Apply(EHubAttr mask);
  void SetMask(EHubAttr mask);
  void Overly(EHubAttr attr, bool enable);
  bool HasAttr(EHubAttr attr) const { return HasAnyAttr(Current, attr); }
  bool IsTopButtonLocked() const { return !HasAttr(EHubAttr::RightButtons); }

 private:
  Ref<Node> MoneyRoot;
  Ref<Node> PointRoot;
  Ref<Node> RightButtonsRoot;
  Ref<Node> UserAccountRoot;
  Ref<Node> HeatRoot;
  Ref<Node> LeftButtonRoot;

  FIELDS_DERIVED(HubAttrVisibilityController, Component, Current, MoneyRoot, PointRoot, RightButtonsRoot,
                 UserAccountRoot, HeatRoot, LeftButtonRoot)
};

}  // namespace sprout
