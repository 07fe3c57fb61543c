/*
 * Advances a frame number with time and passes it to the overlay shader. Play registers Tick,
 * which first uses up the wait, then turns elapsed time into _frame; EndLoop begins the next loop
 * or stops on the last frame. ModifyMaterial writes _frame and the look settings into a copy of
 * the graphic's material, which OnDisable drops.
 */
#include "ui/effects/materials/UIFlipbookOverlay.h"

#include "engine/assets/Packages.h"
#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/motion/Ease.h"
#include "engine/render/Shader.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {
namespace {

constexpr float ShortestDuration = 0.0001f;
// Without it, a product that should be 3 but comes out as 2.9999998 would truncate to frame 2.
constexpr float RoundingSlack = 0.000001f;

}  // namespace

void UIFlipbookOverlay::OnEnable() {
  MeshEffect::OnEnable();
  if (playOnEnable) Play(true);
}

void UIFlipbookOverlay::OnDisable() {
  MeshEffect::OnDisable();
  // Time, loops and frame are kept, so a later Play(false) goes on from here.
  Stop(false);
  _runtimeMat = nullptr;
}

void UIFlipbookOverlay::Play(bool reset) {
  if (reset) {
    // Clears _wait as well, so the start delay can only be set after it.
    Reset(/*removeUpdater=*/false, /*resetToFirstFrame=*/true);
    _wait = std::max(startDelay, 0.0f);
  }
  _playing = true;
  SetTicking(true);
}

void UIFlipbookOverlay::Stop(bool reset) {
  _playing = false;
  SetTicking(false);
  if (!reset) return;
  _playedLoops = 0;
  _frame = 0;
  _elapsed = 0;
}

void UIFlipbookOverlay::Reset(bool removeUpdater, bool resetToFirstFrame) {
  _playing = false;
  if (removeUpdater) SetTicking(false);
  _elapsed = 0;
  _playedLoops = 0;
  _wait = 0;
  if (resetToFirstFrame) _frame = 0;
}

void UIFlipbookOverlay::SetTicking(bool ticks) {
  // Repeated Play calls change nothing here, so Tick is registered once at most.
  if (std::exchange(_ticks, ticks) == ticks) return;
  const Callback<> tick{this, &UIFlipbookOverlay::Tick};
  ticks ? GameUpdateMgr::Instance()->AddUpdater(tick) : GameUpdateMgr::Instance()->RemoveUpdater(tick);
}

void UIFlipbookOverlay::Tick() {
  // Reset(false) halts playback but leaves the updater registered.
  if (!_playing) return;
  const float delta = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
  duration = std::max(duration, ShortestDuration);
  if (_wait > 0) {
    _wait = std::max(_wait - delta, 0.0f);
    if (_wait > 0) return;
    _elapsed = 0;
  }
  _elapsed += delta;
  if (_elapsed / duration >= 1) return EndLoop();
  _frame = ProgressToFrame(_elapsed / duration);
}

void UIFlipbookOverlay::EndLoop() {
  ++_playedLoops;
  if (loopCount < 1 || _playedLoops < loopCount) {
    _elapsed = 0;
    _frame = 0;
    _wait = std::max(interval, 0.0f);
  } else {
    Stop(false);
    _frame = TotalFrames() - 1;
  }
}

int UIFlipbookOverlay::ProgressToFrame(float progress) const {
  const int last = TotalFrames() - 1;
  // In a 3x3 sheet last is 8: half way, Linear gives frame 4 and OutCubic, at 0.875, frame 7.
  return Clamp(TruncateToInt(ApplyEase(Clamp01(progress)) * float(last) + RoundingSlack), 0, last);
}

float UIFlipbookOverlay::ApplyEase(float progress) const {
  if (ease == EaseMode::SmoothStep) return glm::smoothstep(0.0f, 1.0f, progress);
  if (ease == EaseMode::OutCubic) return Eased(Ease::OutCubic, progress);
  if (ease == EaseMode::CustomCurve && !customCurve.IsEmpty()) return Clamp01(customCurve.Evaluate(progress));
  return progress;
}

std::shared_ptr<Material> UIFlipbookOverlay::ModifyMaterial(std::shared_ptr<Material> base) {
  // A new base needs a new copy; otherwise only the parameters are written again.
  if (!_runtimeMat || _baseMatSnapshot != base) {
    const auto shader = LoadResource<Shader>("UI/FlipbookOverlay", IfMissing::Ignore);
    if (!shader) return base;
    _runtimeMat = base ? base->Copy() : std::make_shared<Material>();
    _runtimeMat->Shader = shader;
    _baseMatSnapshot = base;
  }
  SetParameters(*_runtimeMat);
  return _runtimeMat;
}

void UIFlipbookOverlay::SetParameters(Material& material) const {
  material.SetTexture("_OverlayTex", overlayAtlas);
  material.SetColor("_OverlayColor", overlayColor);
  material.SetFloat("_Strength", strength);
  material.SetVector("_Grid", Vec4(Cells(), 0, 0));
  // The grid may have shrunk since _frame was set.
  material.SetFloat("_Frame", float(Clamp(_frame, 0, TotalFrames() - 1)));
  material.SetFloat("_TopToBottom", 1);
  material.SetFloat("_Rotation", rotationDeg);
  material.SetFloat("_Blend", float(blend));
  material.SetFloat("_MaskMode", float(maskMode));
}

}  // namespace sprout
