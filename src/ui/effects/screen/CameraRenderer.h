#pragma once

#include "engine/scene/Component.h"
#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

// Gives the camera on its node the features of one entry of the RendererList.
class CameraRenderer : public Component {
 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int _renderer = RendererList::GameRenderer;
  RendererData _attached;

  FIELDS_DERIVED(CameraRenderer, Component, _renderer)
};

}  // namespace sprout
