#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/graphics/Image.h"
#include "ui/effects/blur/DualBlurRendererFeature.h"

namespace sprout {

// Shows the game camera's picture, blurred, over the whole of its node and behind its children.
class UIBlurBackground : public Component {
 public:
  // Null when no renderer has one.
  static std::shared_ptr<DualBlurRendererFeature> GetFeature();

  Ref<Image> BlurImage() const { return _blurImage; }
  // The backdrop's opacity. What is set here shows at the next late update.
  float BlurIntensity() const { return blurIntensity; }
  void SetBlurIntensity(float intensity) { blurIntensity = Clamp01(intensity); }
  void SetIntensity(float intensity, float duration);
  void SetVisible(bool visible, float duration) { SetIntensity(visible ? 1 : 0, duration); }

  void RefreshBlur();
  // A component holds at most one request.
  void RequestBlur();
  void ReleaseBlur();
  void ApplyBlurSettings();
  void RestoreBlurSettings();

  float blurIntensity = 1;
  bool overrideBlurSettings = true;
  int blurIterations = 4;
  float blurOffset = 1.5f;
  // The backdrop fills the node whatever this says.
  bool fullScreen = true;
  bool enableFadeIn = false;
  float fadeInDuration = 0.2f;
  bool autoRequest = true;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void LateUpdate() override;
  void TakeTexture();
  void Show(float intensity);
  Routine Fade(float target, float duration);

  std::shared_ptr<DualBlurRendererFeature> _feature;
  Ref<Image> _blurImage;
  bool _hasRequested = false;
  RoutineHandle _fade;
  int _originalIterations = 0;
  float _originalBlurOffset = 0;
  bool _hasOverridden = false;

  FIELDS_DERIVED(UIBlurBackground, Component, blurIntensity, overrideBlurSettings, blurIterations, blurOffset,
                 fullScreen, enableFadeIn, fadeInDuration, autoRequest)
};

}  // namespace sprout
