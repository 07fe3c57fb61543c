/*
 * Records each emitter node's own scale once, on waking, and sets scales from those records, so
 * that adjusting again does not shrink them further.
 */
#include "ui/widgets/placing/EffectScaleAdjust.h"

#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Screen.h"

namespace sprout {

void EffectScaleAdjust::Awake() {
  for (const auto& emitter : GetNode().GetComponentsInChildren<ParticleEmitter>(Search::IncludeInactive)) {
    _scaleDataAry.push_back({emitter->GetNode(), emitter->GetNode().LocalScale()});
  }
  if (_isAutoAdjust) Adjust();
}

void EffectScaleAdjust::Adjust() {
  const Vec2 screen = Screen::Get().Size();
  const float designRatio = _designWidth / _designHeight;
  const float screenRatio = screen.x / screen.y;
  // 720 by 1440 is 0.5; a 1080 by 2400 screen is 0.45, which gives 0.9. Wider screens keep 1.
  const float factor = designRatio > screenRatio ? screenRatio / designRatio : 1;
  for (const ScaleData& effect : _scaleDataAry) {
    if (effect._transform) effect._transform->SetLocalScale(effect._normalSize * factor);
  }
}

}  // namespace sprout
