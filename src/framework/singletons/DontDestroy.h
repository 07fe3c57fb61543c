#pragma once

#include "engine/scene/Component.h"

namespace sprout {

// Makes its node outlive the scene.
class DontDestroy : public Component {
 protected:
  void Awake() override { GetNode().KeepAcrossScenes(); }
};

// Whether a reference was ever set. Unlike testing the Ref itself, a destroyed component counts as not null.
namespace GameObjectExtend {

inline bool IsNull(const Ref<Component>& component) {
  return !component.IsAssigned();
}

inline bool IsNotNull(const Ref<Component>& component) {
  return component.IsAssigned();
}

}  // namespace GameObjectExtend
}  // namespace sprout
