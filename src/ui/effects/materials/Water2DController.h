/*
 * Keeps the look of a water surface in public fields, which Update carries to the material. The
 * setters only store values, so they can be called before the component is enabled.
 */
#pragma once

#include "ui/effects/materials/MaterialCopy.h"

namespace sprout {

// Feeds the water shader of the image on its node, every frame. Heights and depths are fractions of the image.
class Water2DController : public Component {
 public:
  // Clamps to 0 to 1; a direct write to waterLevel is not clamped.
  void SetWaterLevel(float level) { waterLevel = Clamp01(level); }
  void SetWaveParams(float frequency, float amplitude, float speed);
  // Wraps full turns: 370 degrees become 10.
  void SetGravityAngle(float degrees) { gravityAngle = Repeat(degrees, 360); }
  const std::shared_ptr<Material>& MaterialInstance() const { return _materialInstance; }

  // Read in OnEnable alone, so a change takes effect at the next enabling.
  bool instanceMaterial = true;
  Color waterColor{0.2f, 0.85f, 0.65f, 0.72f};
  Color waterDeepColor{0.06f, 0.32f, 0.22f, 0.92f};
  float waterLevel = 0.65f;
  float depthGradient = 0.4f;
  float waveFrequency = 4;
  float waveAmplitude = 0.015f;
  float waveSpeed = 1.2f;
  float waveDetail = 0.25f;
  float gravityAngle = 0;
  float flowSpeed = 0.25f;
  float flowScale = 6;
  float flowStrength = 0.05f;
  Color surfaceColor{0.3f, 0.95f, 0.75f, 0.85f};
  float surfaceDepth = 0.065f;
  float surfaceCurve = 0.55f;
  float surfaceHighlight = 0.3f;
  Color surfaceHighlightColor{1, 1, 1, 0.6f};
  float surfaceShadow = 0.1f;
  float surfaceEdgeFade = 0.008f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Update() override;

  MaterialCopy _copy;
  // Null while disabled and when the node has no graphic.
  std::shared_ptr<Material> _materialInstance;

  // A new setting must be added to Update too, or the shader never gets it.
  FIELDS_DERIVED(Water2DController, Component, instanceMaterial, waterColor, waterDeepColor, waterLevel, depthGradient,
                 waveFrequency, waveAmplitude, waveSpeed, waveDetail, gravityAngle, flowSpeed, flowScale, flowStrength,
                 surfaceColor, surfaceDepth, surfaceCurve, surfaceHighlight, surfaceHighlightColor, surfaceShadow,
                 surfaceEdgeFade)
};

}  // namespace sprout
