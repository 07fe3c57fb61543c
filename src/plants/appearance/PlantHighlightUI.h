#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

// How the plant is lit at the height of an effect.
struct PlantEffectConfig {
  std::string name = "默认";
  float brightness = 1.3f;
  float saturation = 1.1f;
  Color tintColor = Color::White();
  float tintIntensity = 0.2f;

  FIELDS(PlantEffectConfig, name, brightness, saturation, tintColor, tintIntensity)
};

// Dims all around a plant, and tints, flashes and punches it. A new effect ends the one before it, whose callbacks are
// then never called; so does a new change of scale, and a new fade.
class PlantHighlightUI : public Component {
 public:
  // The largest change of a stat that the effects tell from others.
  static constexpr float MAX_VALUE = 120;

  bool IsHighlighting() const { return _isHighlighting; }
  float CurrentAlpha() const { return _currentAlpha; }
  float FlashDuration() const { return _flashDuration; }
  // What the plant's images share while they are highlighted.
  const std::shared_ptr<Material>& PlantMaterial() const { return _plantMaterialInstance; }

  void Initialize();
  void EnsureInitialized();
  // After a redraw, which brings new images.
  void RefreshPlantMaterials();

  void EnableHighlight(Callback<> onComplete = {});
  void DisableHighlight(Callback<> onComplete = {});
  void SetHighlightImmediate(bool enabled);
  // Stops the overlay's fade where it is.
  void ForceStopAnimation();

  // A pulse for a change of a stat, stronger for a larger one.
  void PlayEffect(float value, Callback<> onComplete = {});
  const PlantEffectConfig& SelectEffectConfig(float absoluteValue, bool isGain);
  // `onPeakReached` comes once, however slow the frames are.
  void PlayFlashEffect(Callback<> onPeakReached, Callback<> onComplete = {});
  // The plant stays white from the first of these to the second.
  void PlayFlashToWhite(Callback<> onWhiteReached = {});
  void ReleaseFlashWhite(Callback<> onComplete = {});

  // A punch: from that scale back to 1.
  void PlayTween(Callback<> onComplete = {});
  void PlayTween(float targetScale, float duration, Callback<> onComplete = {});
  // `onComplete` comes with the end of the pulse.
  void PlayEffectAndTween(float value, Callback<> onComplete = {});
  void PlayScaleTo(float targetScale, float duration, BasilEaseMethod ease, Callback<> onComplete = {});
  void ResetScale();

 protected:
  void Awake() override { EnsureInitialized(); }
  void OnDestroy() override;

 private:
  // The overlay on its way to another alpha.
  struct Fade {
    float StartAlpha = 0;
    float TargetAlpha = 0;
    float Duration = 0;
    float Elapsed = 0;
    Callback<> OnComplete;
  };

  void InitDefaultEffectConfigs();
  void DressOverlay();
  void SetOverlayActive(bool active);
  void ApplyStencilMaterials();
  void RestoreOriginalMaterials();

  void StartFadeAnimation(float targetAlpha, float duration, Callback<> onComplete);
  void UpdateFade();
  void SetAlpha(float alpha);

  void PlayPulse(PlantEffectConfig effect, float duration, BasilEaseMethod ease, Callback<> onPeakReached,
                 Callback<> onComplete);
  void PlayWhite(float from, float to, Callback<> onComplete);
  void ApplyEffectByIntensity(const PlantEffectConfig& effect, float intensity);
  void ApplyFlashWhiteByIntensity(float intensity);
  void ReapplyHeldFlashWhite();
  void ResetEffectToDefault();
  void SetLight(float brightness, float saturation, float tintIntensity);
  void SetTintColor(Color color);

  void TweenScale(Vec3 from, Vec3 to, float duration, BasilEaseMethod ease, Callback<> onComplete);
  void SetScale(Vec3 scale);

  Ref<Node> _plantRoot;
  // Lies behind the plant.
  Ref<Image> _overlayImage;
  Color _overlayColor{0, 0, 0, 0.5f};
  std::shared_ptr<Material> _plantStencilMaterial;
  std::shared_ptr<Material> _overlayMaterial;
  float _fadeInDuration = 0.3f;
  float _fadeOutDuration = 0.3f;
  Color _positiveColor{0.5f, 1, 0.5f, 1};
  Color _negativeColor{1, 0.5f, 0.5f, 1};
  // From the smallest change to the largest.
  std::vector<PlantEffectConfig> _positiveEffectConfigs;
  std::vector<PlantEffectConfig> _negativeEffectConfigs;
  float _effectDuration = 0.4f;
  BasilEaseMethod _effectEase = BasilEaseMethod::OutQuad;
  float _punchScale = 1.15f;
  float _punchDuration = 0.15f;
  PlantEffectConfig _flashEffectConfig{"完成闪白", 2.5f, 0.2f, Color::White(), 0.8f};
  float _flashDuration = 0.5f;
  BasilEaseMethod _flashEase = BasilEaseMethod::OutQuad;

  bool _isInitialized = false;
  bool _isHighlighting = false;
  float _currentAlpha = 0;
  std::optional<Fade> _fade;
  Ref<AlphaGroup> _overlayCanvasGroup;
  std::shared_ptr<Material> _plantMaterialInstance;
  std::vector<std::pair<Ref<Image>, std::shared_ptr<Material>>> _originalMaterials;
  std::shared_ptr<BasilTween> _effectTween;
  std::shared_ptr<BasilTween> _scaleTween;
  // How white the plant is held, while it is.
  std::optional<float> _flashWhiteHoldIntensity;

  FIELDS_DERIVED(PlantHighlightUI, Component, _plantRoot, _overlayImage, _overlayColor, _plantStencilMaterial,
                 _overlayMaterial, _fadeInDuration, _fadeOutDuration, _positiveColor, _negativeColor,
                 _positiveEffectConfigs, _negativeEffectConfigs, _effectDuration, _effectEase, _punchScale,
                 _punchDuration, _flashEffectConfig, _flashDuration, _flashEase)
};

}  // namespace sprout
