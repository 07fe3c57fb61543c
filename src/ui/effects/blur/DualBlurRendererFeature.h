#pragma once

#include "ui/effects/screen/RendererFeature.h"

namespace sprout {

class DualBlurRendererFeature;

// Halves the picture several times and doubles it again, then grades it.
class DualBlurPass : public PostPass {
 public:
  explicit DualBlurPass(DualBlurRendererFeature& owner) : _owner(owner) {}

  bool IsOn() const override;
  void Run(PostContext& context) override;

  // Makes or keeps the textures for a camera of that many pixels, and publishes the one that will hold the result.
  void OnCameraSetup(glm::ivec2 size);
  void ForceRefreshNextFrame() { _forceRefreshNextFrame = true; }
  void DisposeRTs();

 private:
  void Grade(PostContext& context) const;

  DualBlurRendererFeature& _owner;
  glm::ivec2 _cameraSize{0};
  std::vector<std::shared_ptr<Texture>> _downSampleRTs;
  std::vector<std::shared_ptr<Texture>> _upSampleRTs;
  bool _forceRefreshNextFrame = false;
  int64_t _lastRefreshFrame = -1;
};

// Blurs and greys a camera's picture. While requested it also keeps a blurred copy for the backdrops of panels.
class DualBlurRendererFeature : public RendererFeature {
 public:
  // The copy's name among the renderer's global values.
  static constexpr std::string_view BlurredScreenTexture = "_BlurredScreenTexture";

  // OnDemand makes the copy at most once a frame.
  enum class UpdateMode { Realtime, OnDemand };

  struct Settings {
    std::shared_ptr<Material> material;
    int iterations = 4;
    float blurOffset = 1.5f;
    float globalIntensity = 0;
    float grayscaleIntensity = 0;
    Color tintColor;
    float brightness = 0;
    float contrast = 1;
    UpdateMode updateMode = UpdateMode::OnDemand;
    PassEvent renderPassEvent = PassEvent::BeforePostProcessing;
    FIELDS(Settings, material, iterations, blurOffset, globalIntensity, grayscaleIntensity, tintColor, brightness,
           contrast, updateMode, renderPassEvent)
  };

  void Create() override;
  DualBlurPass& GetPass() override { return _pass; }

  float GlobalIntensity() const { return settings.globalIntensity; }
  void SetGlobalIntensity(float intensity) { settings.globalIntensity = Clamp01(intensity); }
  float GrayscaleIntensity() const { return settings.grayscaleIntensity; }
  void SetGrayscaleIntensity(float intensity) { settings.grayscaleIntensity = Clamp01(intensity); }
  Color TintColor() const { return settings.tintColor; }
  void SetTintColor(Color tint) { settings.tintColor = tint; }
  float Brightness() const { return settings.brightness; }
  void SetBrightness(float brightness) { settings.brightness = Clamp(brightness, -0.5f, 0.5f); }
  float Contrast() const { return settings.contrast; }
  void SetContrast(float contrast) { settings.contrast = Clamp(contrast, 0.5f, 2); }

  void RequestBlur() { ++_requestCount; }
  void ReleaseBlur() { _requestCount = std::max(_requestCount - 1, 0); }
  bool HasRequest() const { return _requestCount > 0; }
  void ForceRefresh() { _pass.ForceRefreshNextFrame(); }

  bool HasGlobalEffect() const { return GlobalIntensity() > Threshold || GrayscaleIntensity() > Threshold; }
  bool HasAnyEffect() const { return HasGlobalEffect() || HasRequest(); }
  bool ShouldRenderThisFrame() const { return HasAnyEffect(); }

  Settings settings;

 private:
  DualBlurPass _pass{*this};
  int _requestCount = 0;

  FIELDS_DERIVED(DualBlurRendererFeature, RendererFeature, settings)
};
ENUM_NAMES(DualBlurRendererFeature::UpdateMode, Realtime, OnDemand)

}  // namespace sprout
