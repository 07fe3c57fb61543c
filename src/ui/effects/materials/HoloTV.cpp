/*
 * Writes hologram values to the material of the node's graphic. HoloTV_Anim moves two of them over
 * time through an updater that runs only while it plays, and HoloTV_G writes its full set each
 * frame. Both can swap in a copy of the material while they are enabled.
 */
#include "ui/effects/materials/HoloTV.h"

#include "engine/core/Time.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

// Asked for anew at each write, because the graphic's material changes when a copy is given or
// taken back.
Material* MaterialOn(const Node& node) {
  const Graphic* graphic = node.FindComponent<Graphic>();
  return graphic ? graphic->GetMaterial().get() : nullptr;
}

}  // namespace

void HoloTV_Anim::OnEnable() {
  // The copy comes first, since StartAnim writes to the material at once.
  if (IndependentMaterial) _copy.Give(GetComponent<Graphic>());
  if (AutoPlayOnEnable) StartAnim(TotalDuration);
}

void HoloTV_Anim::OnDisable() {
  // Stopped before the copy goes, so that no later tick writes to the material that the graphic
  // had before.
  StopAnim();
  _copy.TakeBack();
}

void HoloTV_Anim::StartAnim(float durition) {
  _duration = durition > 0 ? durition : TotalDuration;
  _elapsed = 0;
  ApplyProgress(0);
  // A restart while it plays only resets the clock, without a second updater.
  if (!std::exchange(_isPlaying, true)) GameUpdateMgr::Instance()->AddUpdater({this, &HoloTV_Anim::Tick});
}

void HoloTV_Anim::StopAnim() {
  if (std::exchange(_isPlaying, false)) GameUpdateMgr::Instance()->RemoveUpdater({this, &HoloTV_Anim::Tick});
}

void HoloTV_Anim::Tick() {
  _elapsed += Time::UnscaledDelta();
  // A length of 0 is possible when TotalDuration is 0 too, and then the first tick finishes. After
  // 0.3 of 0.6 seconds this is 0.5.
  const float progress = _duration > 0 ? Clamp01(_elapsed / _duration) : 1;
  ApplyProgress(BasilEaseAction::GetEaseAction(Ease, progress));
  // Tests the plain progress, not the eased one, so the curve has no say in when it ends.
  if (progress >= 1) StopAnim();
}

void HoloTV_Anim::ApplyProgress(float progress) {
  Material* material = MaterialOn(GetNode());
  if (!material) return;
  // A value that isn't animated sits at its end value from the start.
  material->SetFloat("_OpenProgress",
                     AnimateOpenProgress ? Lerp(OpenProgressFrom, OpenProgressTo, progress) : OpenProgressTo);
  material->SetFloat("_GlitchIntensity", AnimateGlitchIntensity ? Lerp(GlitchIntensityFrom, GlitchIntensityTo, progress)
                                                                : GlitchIntensityTo);
}

void HoloTV_G::OnEnable() {
  if (HasInstance) _copy.Give(GetComponent<Graphic>());
  // Doesn't wait for the next update, so the look is there as soon as it is enabled.
  Update();
}

void HoloTV_G::Update() {
  Material* material = MaterialOn(GetNode());
  if (!material) return;
  material->SetColor("_HoloColor", HoloColor);
  material->SetFloat("_ScanlineDensity", ScanlineDensity);
  material->SetFloat("_ScanlineSpeed", ScanlineSpeed);
  material->SetFloat("_ScanlineAlpha", ScanlineAlpha);
  material->SetFloat("_NoiseStrength", NoiseStrength);
  material->SetFloat("_GlitchIntensity", GlitchIntensity);
  material->SetFloat("_GlitchFrequency", GlitchFrequency);
  material->SetFloat("_GlitchThreshold", GlitchThreshold);
  material->SetFloat("_OpenProgress", OpenProgress);
  material->SetFloat("_ExpandWidth", ExpandWidth);
  material->SetColor("_FlashColor", FlashColor);
}

}  // namespace sprout
