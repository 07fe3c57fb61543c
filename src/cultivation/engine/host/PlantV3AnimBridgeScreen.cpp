/*
 * Finds where the plant stands on the screen for the particle flight, and sends stat progress to
 * the plant's animation as an event. Without a render system or a plant root, the position is zero
 * and the answer false.
 */
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "engine/core/Log.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/RenderSystem.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

bool PlantV3AnimBridge::TryGetPlantScreenPosition(Ref<Camera> uiCamera, Vec2& screenPosition) const {
  const Ref<Node> root = RenderSystem::HasInstance() ? RenderSystem::Instance()->plantRoot : Ref<Node>();
  if (!root) {
    screenPosition = Vec2(0);
    Log::Error("[PlantV3AnimBridge] 无法定位植物根节点，跳过粒子飞行表现。");
    return false;
  }
  // The rect's centre is local, so it goes to world space before the projection.
  const Vec3 centre = root->LocalToWorld(Vec3(root->LocalRect().Center(), 0));
  screenPosition = UIKit::World3DToScreenPos(centre, uiCamera);
  return true;
}

void PlantV3AnimBridge::NotifyStatProgress(int delta) const {
  EventManager::Instance()->SendEvent(GameEventCode::PlantAnim_Update, AnimState::OnProgress, delta);
}

}  // namespace sprout
