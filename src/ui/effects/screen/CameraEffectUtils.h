#pragma once

#include "framework/singletons/MgrBase.h"
#include "ui/effects/blur/DualBlurRendererFeature.h"
#include "ui/effects/film/OldFilmCrtRendererFeature.h"
#include "ui/effects/highlight/PlantHighlightController.h"
#include "ui/effects/screen/FeatureAnim.h"

namespace sprout {

class VolumeEffectUtils;

// Flags.
enum class BlurEffectType { Blur = 2, Gray = 4 };
ENUM_NAMES(BlurEffectType, Blur, Gray)

constexpr BlurEffectType operator|(BlurEffectType left, BlurEffectType right) {
  return BlurEffectType(int(left) | int(right));
}

using DualBlurAnim = GlobalIntensityAnim<DualBlurRendererFeature>;
using GrayscaleAnim = FeatureAnim<DualBlurRendererFeature, &DualBlurRendererFeature::GrayscaleIntensity,
                                  &DualBlurRendererFeature::SetGrayscaleIntensity>;
using OldFilmAnim = GlobalIntensityAnim<OldFilmCrtRendererFeature>;

// Switches the full-screen effects, each a number from 0 to 1. Blur, grey, highlight and aberration reach only what the
// game camera draws; the old film covers the panels too.
//
// A new fade, or an immediate set, stops the running fade of that number and drops its callback.
class CameraEffectUtils : public MgrBase<CameraEffectUtils> {
 public:
  // Fades the chosen effects, switches the other off, and calls back once, after the last has ended.
  void SetGameCamBlur(float target, float time, Callback<> callback = {}, BlurEffectType type = BlurEffectType::Blur);
  void ClearAllEffect();

  const std::shared_ptr<DualBlurRendererFeature>& DualBlurFeature() const { return _dualBlurFeature; }
  void SetDualBlur(float target, float duration, Callback<> callback = {});
  void SetDualBlurImmediate(float intensity);
  void RequestDualBlur();
  void ReleaseDualBlur();

  void SetGrayscale(float target, float duration, Callback<> callback = {});
  void SetGrayscaleImmediate(float intensity);
  void SetGameGray(bool isGray) { SetGrayscaleImmediate(isGray ? 1 : 0); }
  void SetGrayscaleTint(Color tint);
  void SetGrayscaleBrightness(float brightness);
  void SetGrayscaleContrast(float contrast);
  void SetGrayscaleParams(float intensity, Color tint, float brightness, float contrast);

  const std::shared_ptr<PlantHighlightRendererFeature>& PlantHighlightFeature() const { return _plantHighlightFeature; }
  void EnablePlantHighlight(Ref<Node> target, Ref<Canvas> canvas, Ref<Camera> camera, float darkenAmount,
                            float duration, float padding = PlantHighlightController::DefaultPadding,
                            Callback<> callback = {});
  // Centres and sizes are fractions of the screen.
  void EnablePlantHighlightFixed(Vec2 center, Vec2 size, float darkenAmount, float duration, Callback<> callback = {});
  void DisablePlantHighlight(float duration, Callback<> callback = {});
  void SetPlantHighlight(float target, float duration, Callback<> callback = {});
  void SetPlantHighlightImmediate(float intensity);
  void SetPlantHighlightDarken(float amount);
  void SetPlantHighlightFeather(float amount);
  void SetPlantHighlightRect(Vec2 center, Vec2 size);

  void SetOldFilmEffect(float intensity);
  // Without the feature it only calls back.
  void SetOldFilmIntensityAnim(float targetIntensity, float duration, Callback<> callback = {});

  // Empty when the scene has none.
  Ref<sprout::VolumeEffectUtils> VolumeEffectUtils();
  void SetAberration(float intensity, float time);

 protected:
  void OnCreateMge() override;

 private:
  std::shared_ptr<OldFilmCrtRendererFeature> FindOldFilm() const;

  RendererData _gameRendererData;
  RendererData _uiRendererData;
  OldFilmAnim _globalOldFilmAnim;
  std::shared_ptr<DualBlurRendererFeature> _dualBlurFeature;
  DualBlurAnim _dualBlurAnim;
  GrayscaleAnim _grayscaleAnim;
  std::shared_ptr<PlantHighlightRendererFeature> _plantHighlightFeature;
  Ref<sprout::VolumeEffectUtils> _volumeEffectUtils;
};

}  // namespace sprout
