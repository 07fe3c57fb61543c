#pragma once

#include "framework/singletons/SingletonBase.h"
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

// The game-wide bus, which is that of UIManager's controller. It works with no canvas in the scene.
//
//   EventManager::Instance()->SendEvent(GameEventCode::AddGold, 500, true);
class EventManager : public SingletonBase<SW_UIEventManager, EventManager> {
 protected:
  std::shared_ptr<SW_UIEventManager> CreateInstance() override;
};

}  // namespace sprout
