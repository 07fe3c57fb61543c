#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// Fades, greys or shuts off everything at and below its node. Nested groups combine.
class AlphaGroup : public Component {
 public:
  // Whether every group that reaches the node is interactable.
  static bool AllowsInteraction(const Node& node);

  float Alpha() const { return _alpha; }
  void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
  // From 0, in colour, to 1, fully grey.
  float Grey() const { return _grey; }
  void SetGrey(float grey) { _grey = Clamp01(grey); }
  // When false, the controls below do not answer, although they still stop touches.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  // When false, touches pass through to what lies behind.
  bool BlocksTouches() const { return _blocksTouches; }
  void SetBlocksTouches(bool blocks) { _blocksTouches = blocks; }
  bool IgnoresParents() const { return _ignoresParents; }
  void SetIgnoresParents(bool ignores) { _ignoresParents = ignores; }

 private:
  float _alpha = 1;
  float _grey = 0;
  bool _interactable = true;
  bool _blocksTouches = true;
  bool _ignoresParents = false;

  FIELDS_DERIVED(AlphaGroup, Component, _alpha, _grey, _interactable, _blocksTouches, _ignoresParents)
};

}  // namespace sprout
