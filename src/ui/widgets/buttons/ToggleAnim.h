#pragma once

#include <vector>

#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// Shows nodes and colours graphics according to a toggle's state.
class ToggleAnim : public Component {
 public:
  // Active while the toggle is off; with IsReverse, while it is on.
  struct ObjectNode {
    Ref<Node> AnimObject;
    bool IsReverse = false;
    FIELDS(ObjectNode, AnimObject, IsReverse)
  };

  struct ColorNode {
    Ref<Graphic> AnimObject;
    Color UnSelectColor;
    Color SelectColor;
    FIELDS(ColorNode, AnimObject, UnSelectColor, SelectColor)
  };

  std::vector<ObjectNode> nodes;
  std::vector<ColorNode> colorNodes;

  void OnChangeValue(bool value);

 protected:
  void Awake() override;

 private:
  // The toggle to follow. With none, whoever knows the state calls OnChangeValue.
  Ref<Toggle> _toggle;

  FIELDS_DERIVED(ToggleAnim, Component, nodes, colorNodes, _toggle)
};

}  // namespace sprout
