/*
 * Darkens a room, waits, and then sets its bulbs flickering until they stay lit. Init must be
 * called to set this off: it hides the bulbs and makes itself their manager, through which a main
 * bulb reports each change of light back to the room's overlay.
 */
#include "ui/effects/sequences/SceneIntroAnimator.h"

#include "engine/flow/Waits.h"
#include "engine/scene/SceneTree.h"
#include "engine/system/Random.h"

namespace sprout {
namespace {

constexpr float DimmestFlash = 0.8f;

}  // namespace

void BulbFlashAnimator::InitializeDark() {
  if (!canvasGroup) canvasGroup = GetNode().GetOrAddComponent<AlphaGroup>();
  canvasGroup->SetAlpha(0);
}

void BulbFlashAnimator::StartFlicker() {
  // Flicker needs the alpha group, which a bulb that was never initialised may lack.
  if (!canvasGroup) InitializeDark();
  StartRoutine(Flicker());
}

Routine BulbFlashAnimator::Flicker() {
  RandomStream random = Random::Fork();
  for (int remaining = random.Range(minFlickers, maxFlickers + 1); remaining > 0; --remaining) {
    SetLight(random.Range(DimmestFlash, 1.0f));
    co_await Delay(random.Range(minLightOnDuration, maxLightOnDuration));
    SetLight(0);
    co_await Delay(random.Range(minLightOffDuration, maxLightOffDuration));
  }
  SetLight(1);
}

void BulbFlashAnimator::SetLight(float alpha) {
  canvasGroup->SetAlpha(alpha);
  // The overlay knows only on and off, so even a flash at 0.8 clears it fully.
  if (isMainLight && roomManager) roomManager->SetRoomLightState(alpha > 0);
}

void SceneIntroAnimator::Init() {
  SetRoomLightState(false);
  // Found before the loop, so that these bulbs are darkened and linked as well.
  if (lightEffects.empty()) lightEffects = SceneTree::Get().FindComponents<BulbFlashAnimator>();
  for (const Ref<BulbFlashAnimator>& bulb : lightEffects) {
    if (!bulb) continue;
    bulb->InitializeDark();
    bulb->roomManager = this;
  }
  StartRoutine(LightUp());
}

Routine SceneIntroAnimator::LightUp() {
  co_await Delay(entryDelayTime);
  for (const Ref<BulbFlashAnimator>& bulb : lightEffects) {
    // Tested again, since a bulb may have gone during the delay.
    if (bulb) bulb->StartFlicker();
  }
}

void SceneIntroAnimator::SetRoomLightState(bool isBright) {
  if (darknessOverlay) darknessOverlay->SetAlpha(isBright ? 0 : darkAlpha);
}

}  // namespace sprout
