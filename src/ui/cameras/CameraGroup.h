#pragma once

#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace sprout {

// What a camera is for.
enum class CameraType { Base, BaseEffect, Ui, UiEffect };
ENUM_NAMES(CameraType, Base, BaseEffect, Ui, UiEffect)

// The scene's cameras by role. A second group destroys its own node.
class CameraGroup : public Component {
 public:
  struct CameraNode {
    CameraType Type = CameraType::Base;
    Ref<sprout::Camera> Camera;
    FIELDS(CameraNode, Type, Camera)
  };

  // Empty while the scene has none.
  static Ref<CameraGroup> Instance();

  std::vector<CameraNode> Cameras;

  // The first of that role in the scene's group; empty when there is none, or no group.
  static Ref<Camera> GetCamera(CameraType type);
  static bool HasCamera(CameraType type) { return Find(type) != nullptr; }

 protected:
  void Awake() override;

 private:
  static const CameraNode* Find(CameraType type);

  FIELDS_DERIVED(CameraGroup, Component, Cameras)
};

}  // namespace sprout
