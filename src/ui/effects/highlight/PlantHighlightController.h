#pragma once

#include "ui/effects/highlight/PlantHighlightRendererFeature.h"
#include "ui/effects/screen/FeatureAnim.h"

namespace sprout {

using PlantHighlightAnim = GlobalIntensityAnim<PlantHighlightRendererFeature>;

// Places the highlight's window, keeps it over a node, and fades it. CameraEffectUtils gives it its feature.
class PlantHighlightController : public Object {
 public:
  static constexpr float DefaultPadding = 30;

  static PlantHighlightController* Instance();

  void Initialize(std::shared_ptr<PlantHighlightRendererFeature> feature) { _feature = std::move(feature); }
  const std::shared_ptr<PlantHighlightRendererFeature>& Feature() const { return _feature; }
  float CurrentIntensity() const { return _feature ? _feature->GlobalIntensity() : 0; }
  bool IsActive() const { return CurrentIntensity() > RendererFeature::Threshold; }

  // Follows the target until that is gone, or the highlight is fixed or has faded out.
  void EnableHighlight(Ref<Node> target, Ref<Canvas> canvas, Ref<Camera> camera, float darkenAmount, float duration,
                       float padding = DefaultPadding, Callback<> callback = {});
  void EnableHighlightFixed(Vec2 center, Vec2 size, float darkenAmount, float duration, Callback<> callback = {});
  void DisableHighlight(float duration, Callback<> callback = {});

  // Both stop a running fade and drop its callback.
  void AnimateIntensity(float target, float duration, Callback<> callback = {});
  void SetIntensityImmediate(float intensity);
  void SetDarkenAmount(float amount);
  void SetFeatherAmount(float amount);
  void Cleanup();

 private:
  void Track();
  void StopTracking();

  std::shared_ptr<PlantHighlightRendererFeature> _feature;
  Ref<Node> _targetTransform;
  Ref<Canvas> _targetCanvas;
  Ref<Camera> _targetCamera;
  float _padding = DefaultPadding;
  PlantHighlightAnim _intensityAnim;
  bool _isTracking = false;
};

}  // namespace sprout
