#pragma once

#include "engine/motion/Curve.h"
#include "engine/render/Texture.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// Plays the frames of a sheet as light over the graphic on its node, within that graphic's shape.
class UIFlipbookOverlay : public MeshEffect {
 public:
  enum class BlendMode { Add, Screen };
  // UseLuma is for sheets in black and white.
  enum class MaskMode { UseAlpha, UseLuma };
  enum class EaseMode { Linear, SmoothStep, OutCubic, CustomCurve };

  int TotalFrames() const { return Cells().x * Cells().y; }
  int Frame() const { return _frame; }
  bool IsPlaying() const { return _playing; }

  void Play(bool reset = true);
  void Stop(bool reset = true);
  // Stops, and forgets the time, the loops and the wait.
  void Reset(bool removeUpdater = true, bool resetToFirstFrame = true);

  // The shader needs each vertex's place in the rectangle, which every graphic gives already.
  void ModifyMesh(Mesh&) override {}
  std::shared_ptr<Material> ModifyMaterial(std::shared_ptr<Material> base) override;

  std::shared_ptr<Texture> overlayAtlas;
  // Columns and rows. The frames run from the top left.
  Vec2 grid{3, 3};
  Color overlayColor;
  float strength = 1;
  BlendMode blend = BlendMode::Add;
  MaskMode maskMode = MaskMode::UseAlpha;
  float rotationDeg = 0;
  float duration = 0.6f;
  // With none it loops for ever.
  int loopCount = 1;
  bool playOnEnable = false;
  bool ignoreTimeScale = true;
  float startDelay = 0;
  float interval = 0;
  EaseMode ease = EaseMode::OutCubic;
  Curve customCurve = Curve::EaseInOut();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  glm::ivec2 Cells() const { return glm::max(glm::ivec2(grid), 1); }
  void SetTicking(bool ticks);
  void Tick();
  void EndLoop();
  int ProgressToFrame(float progress) const;
  float ApplyEase(float progress) const;
  void SetParameters(Material& material) const;

  std::shared_ptr<Material> _runtimeMat;
  std::shared_ptr<Material> _baseMatSnapshot;
  bool _playing = false;
  bool _ticks = false;
  float _elapsed = 0;
  int _playedLoops = 0;
  int _frame = 0;
  float _wait = 0;

  FIELDS_DERIVED(UIFlipbookOverlay, Component, overlayAtlas, grid, overlayColor, strength, blend, maskMode, rotationDeg,
                 duration, loopCount, playOnEnable, ignoreTimeScale, startDelay, interval, ease, customCurve)
};
ENUM_NAMES(UIFlipbookOverlay::BlendMode, Add, Screen)
ENUM_NAMES(UIFlipbookOverlay::MaskMode, UseAlpha, UseLuma)
ENUM_NAMES(UIFlipbookOverlay::EaseMode, Linear, SmoothStep, OutCubic, CustomCurve)

}  // namespace sprout
