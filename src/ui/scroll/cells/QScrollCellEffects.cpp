/*
 * Drives a cell's alpha, over time during the list's entrance or by its place in the viewport.
 * Initialize supplies the AlphaGroup that both effects write to. Recycling ends a running entrance
 * and undoes the dimming, so a reused cell starts opaque.
 */
#include "ui/scroll/cells/QScrollCellEffects.h"

#include "ui/scroll/motion/QCellAnimators.h"

namespace sprout {

void QScrollCellEffectBase::Initialize(Ref<Node> cell, Ref<AlphaGroup> alphaGroup) {
  if (std::exchange(_isInitialized, true)) return;
  _cell = std::move(cell);
  _alphaGroup = std::move(alphaGroup);
}

void QScrollCellEntranceEffect::Initialize(Ref<Node> cell, Ref<AlphaGroup> alphaGroup) {
  QScrollCellEffectBase::Initialize(cell, alphaGroup ? alphaGroup : GetNode().GetOrAddComponent<AlphaGroup>());
}

void QScrollCellEntranceEffect::OnEntranceStart(float duration, const QStaggerConfig& config) {
  if (!_isInitialized) return;
  _duration = duration;
  _elapsed = 0;
  _ease = config.CellEase;
  _isPlaying = true;
  _alphaGroup->SetAlpha(_startAlpha);
}

void QScrollCellEntranceEffect::UpdateAnimation(float deltaTime) {
  if (!_isPlaying) return;
  _elapsed += deltaTime;
  // Ending through Stop lands on an alpha of exactly 1, and keeps a duration of 0 from reaching
  // the division.
  if (_elapsed >= _duration) return Stop();
  _alphaGroup->SetAlpha(Lerp(_startAlpha, 1.0f, Eased(_ease, _elapsed / _duration)));
}

void QScrollCellEntranceEffect::Stop() {
  // The flag leaves the alpha alone when no entrance is running, as another effect may have set
  // it.
  if (std::exchange(_isPlaying, false)) _alphaGroup->SetAlpha(1);
}

void QScrollCellFadeEffect::OnPositionUpdate(float normalizedPosition) {
  if (!_alphaGroup) return;
  float strength = 1;
  // With both ranges at 0.1, positions 0.05 and 0.95 each give a strength of 0.5.
  if (_fadeInRange > 0 && normalizedPosition < _fadeInRange) {
    strength = normalizedPosition / _fadeInRange;
  } else if (_fadeOutRange > 0 && normalizedPosition > 1 - _fadeOutRange) {
    strength = (1 - normalizedPosition) / _fadeOutRange;
  }
  _alphaGroup->SetAlpha(Lerp(_minAlpha, 1.0f, strength));
}

void QScrollCellFadeEffect::OnRecycle() {
  if (_alphaGroup) _alphaGroup->SetAlpha(1);
}

}  // namespace sprout
