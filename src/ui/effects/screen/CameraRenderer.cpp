#include "ui/effects/screen/CameraRenderer.h"

#include "engine/render/Camera.h"

namespace sprout {

void CameraRenderer::OnEnable() {
  _attached = RendererList::Current().At(_renderer);
  for (const auto& feature : _attached.Features) {
    // The pass is a member of its feature, and so keeps that alive.
    GetComponent<Camera>()->AddPass({feature, &feature->GetPass()});
  }
}

void CameraRenderer::OnDisable() {
  const Ref<Camera> camera = GetComponent<Camera>();
  for (const auto& feature : std::exchange(_attached.Features, {})) {
    if (camera) camera->RemovePass(feature->GetPass());
  }
}

}  // namespace sprout
