/*
 * Declares two components for the hologram shader: one plays a timed opening, the other holds a
 * constant look. Each keeps its own material copy, which it gives up when disabled.
 */
#pragma once

#include "ui/effects/materials/MaterialCopy.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

// Switches on the hologram screen of the graphic on its node, in unscaled time.
class HoloTV_Anim : public Component {
 public:
  // With no time it takes TotalDuration.
  void StartAnim(float durition = 0);
  // Leaves the values where they are, without a jump to the end.
  void StopAnim();
  // Takes progress that is already eased, and works without a running animation, to set a pose.
  void ApplyProgress(float progress);
  bool IsPlaying() const { return _isPlaying; }

  // When off, the values go into the material that the graphic already has, and show wherever else
  // that is used.
  bool IndependentMaterial = true;
  bool AutoPlayOnEnable = true;
  float TotalDuration = 0.6f;
  BasilEaseMethod Ease = BasilEaseMethod::Linear;
  bool AnimateOpenProgress = true;
  float OpenProgressFrom = 0;
  float OpenProgressTo = 1;
  bool AnimateGlitchIntensity = true;
  // Falls by default from 0.15 to 0.02, so halfway it is 0.085.
  float GlitchIntensityFrom = 0.15f;
  float GlitchIntensityTo = 0.02f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Tick();

  MaterialCopy _copy;
  bool _isPlaying = false;
  // The length of the current run, so a time passed to StartAnim leaves TotalDuration alone.
  float _duration = 0;
  float _elapsed = 0;

  FIELDS_DERIVED(HoloTV_Anim, Component, IndependentMaterial, AutoPlayOnEnable, TotalDuration, Ease,
                 AnimateOpenProgress, OpenProgressFrom, OpenProgressTo, AnimateGlitchIntensity, GlitchIntensityFrom,
                 GlitchIntensityTo)
};

// Feeds the hologram shader of the graphic on its node its whole look, every frame.
class HoloTV_G : public Component {
 public:
  // Read only in OnEnable, so a change takes effect the next time it is enabled.
  bool HasInstance = false;
  Color HoloColor{0, 1, 1, 1};
  float ScanlineDensity = 100;
  float ScanlineSpeed = 5;
  float ScanlineAlpha = 0.1f;
  float NoiseStrength = 0.15f;
  float GlitchIntensity = 0.02f;
  float GlitchFrequency = 20;
  float GlitchThreshold = 0.9f;
  // HoloTV_Anim writes this property and the glitch intensity as well. With both on one node, the
  // last to write in a frame wins.
  float OpenProgress = 1;
  float ExpandWidth = 0.02f;
  Color FlashColor;

 protected:
  void OnEnable() override;
  void OnDisable() override { _copy.TakeBack(); }

 private:
  void Update() override;

  MaterialCopy _copy;

  FIELDS_DERIVED(HoloTV_G, Component, HasInstance, HoloColor, ScanlineDensity, ScanlineSpeed, ScanlineAlpha,
                 NoiseStrength, GlitchIntensity, GlitchFrequency, GlitchThreshold, OpenProgress, ExpandWidth,
                 FlashColor)
};

}  // namespace sprout
