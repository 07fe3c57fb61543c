/*
 * Holds the window and strengths of the highlight as settings, and draws the darkening from them
 * while the intensity is high enough. The window is stored as centre and size in fractions of the
 * view, whether it is given directly or worked out from a node.
 */
#include "ui/effects/highlight/PlantHighlightRendererFeature.h"

#include "engine/render/Camera.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

constexpr float FaintestIntensity = 0.001f;

}  // namespace

void PlantHighlightRendererFeature::Create() {
  _pass.Name = "PlantHighlight";
  _pass.Order = int(settings.renderPassEvent);
  // A material that is already set is kept, also when Create runs again.
  if (!settings.compositeMaterial) settings.compositeMaterial = MaterialOfShader("Hidden/PlantHighlight");
}

void PlantHighlightRendererFeature::SetHighlightRect(Vec2 center, Vec2 size) {
  settings.highlightCenter = center;
  settings.highlightSize = size;
}

void PlantHighlightRendererFeature::SetHighlightRectFromTransform(Ref<Node> target, Ref<Canvas>, Ref<Camera> camera,
                                                                  float padding) {
  // Without a node or a camera the former window stays.
  if (!target || !camera) return;
  const CameraView view = camera->View();
  const Rect bounds = WorldBounds(*target, target->LocalRect());
  // The padding is added before the division by the view's size. On a view 1000 wide, a node from
  // 100 to 300 with padding 30 spans 70 to 330, which gives centre 0.2 and width 0.26.
  const Rect window{view.WorldToScreen(bounds.Min) - padding, view.WorldToScreen(bounds.Max) + padding};
  SetHighlightRect(window.Center() / view.Size, window.Size() / view.Size);
}

bool HighlightPass::IsOn() const {
  return _owner.settings.compositeMaterial && _owner.GlobalIntensity() >= FaintestIntensity;
}

void HighlightPass::Run(PostContext& context) {
  const auto& settings = _owner.settings;
  Material& material = *settings.compositeMaterial;
  material.SetFloat("_GlobalIntensity", settings.globalIntensity);
  material.SetFloat("_DarkenAmount", settings.darkenAmount);
  material.SetFloat("_FeatherAmount", settings.featherAmount);
  // The shader gets the lower corner and the size, not the centre: the defaults give 0.35, 0.3 and
  // 0.3, 0.4.
  material.SetVector("_HighlightRect",
                     {settings.highlightCenter - settings.highlightSize * 0.5f, settings.highlightSize});
  context.Blit(context.Frame(), context.Frame(), &material);
}

}  // namespace sprout
