/*
 * Adds a component check for motion: a ClipPlayer checks its own clips, and a component that fades
 * must have an AlphaGroup beside it. A component with neither passes untouched.
 */
#include "bake/MotionChecks.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "ui/tween/BasilAnimator.h"

namespace sprout {
namespace {

bool Fades(const Component& component) {
  const auto* animator = dynamic_cast<const BasilAnimator*>(&component);
  if (!animator) return dynamic_cast<const BasilAnimGraphicAlpha*>(&component);
  // When there is an AnimConfig, its steps count and the animator's own are not looked at.
  const BasilAnimator::Steps& steps = animator->AnimConfig ? animator->AnimConfig->Anims : animator->Anims;
  return std::ranges::any_of(
      steps, [](const auto& step) { return step && step->PlayerType == BasilPlayerType::GraphicAlpha; });
}

void CheckMotion(Component& component, const SourcePosition&) {
  if (const auto* player = dynamic_cast<const ClipPlayer*>(&component)) player->CheckClips();
  if (Fades(component) && !component.GetComponent<AlphaGroup>()) {
    throw std::runtime_error("a fade needs an AlphaGroup on its node");
  }
}

}  // namespace

void AddMotionChecks(BakePlan& plan) {
  plan.ComponentChecks.push_back(CheckMotion);
}

}  // namespace sprout
