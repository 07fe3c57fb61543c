/*
 * Writes the water settings into a material once on enabling and then in each Update, so a changed
 * field needs no further call to show. OnEnable chooses the material; OnDisable gives back any
 * copy and clears the pointer, which turns Update into a no-op.
 */
#include "ui/effects/materials/Water2DController.h"

namespace sprout {

void Water2DController::SetWaveParams(float frequency, float amplitude, float speed) {
  waveFrequency = frequency;
  waveAmplitude = amplitude;
  waveSpeed = speed;
}

void Water2DController::OnEnable() {
  const Ref<Graphic> image = GetComponent<Graphic>();
  if (instanceMaterial) _copy.Give(image);
  // Read after Give, so that it is the private copy. With instanceMaterial off it is the shared
  // material, and the writes reach whatever else uses it.
  _materialInstance = image ? image->GetMaterial() : nullptr;
  Update();
}

void Water2DController::OnDisable() {
  // Does nothing to the graphic if Give never ran.
  _copy.TakeBack();
  _materialInstance = nullptr;
}

void Water2DController::Update() {
  if (!_materialInstance) return;
  Material& material = *_materialInstance;
  material.SetColor("_WaterColor", waterColor);
  material.SetColor("_WaterDeepColor", waterDeepColor);
  material.SetFloat("_WaterLevel", waterLevel);
  material.SetFloat("_DepthGradient", depthGradient);
  material.SetFloat("_WaveFrequency", waveFrequency);
  material.SetFloat("_WaveAmplitude", waveAmplitude);
  material.SetFloat("_WaveSpeed", waveSpeed);
  material.SetFloat("_WaveDetail", waveDetail);
  material.SetFloat("_GravityAngle", gravityAngle);
  material.SetFloat("_FlowSpeed", flowSpeed);
  material.SetFloat("_FlowScale", flowScale);
  material.SetFloat("_FlowStrength", flowStrength);
  material.SetColor("_SurfaceColor", surfaceColor);
  material.SetFloat("_SurfaceDepth", surfaceDepth);
  material.SetFloat("_SurfaceCurve", surfaceCurve);
  material.SetFloat("_SurfaceHighlight", surfaceHighlight);
  material.SetColor("_SurfaceHighlightColor", surfaceHighlightColor);
  material.SetFloat("_SurfaceShadow", surfaceShadow);
  material.SetFloat("_SurfaceEdgeFade", surfaceEdgeFade);
}

}  // namespace sprout
