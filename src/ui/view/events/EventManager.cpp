/*
 * Hands out the controller's own bus, so both share the same handlers.
 */
#include "ui/view/events/EventManager.h"

#include "ui/view/UIManager.h"

namespace sprout {

std::shared_ptr<SW_UIEventManager> EventManager::CreateInstance() {
  return UIManager::Instance()->EventManager();
}

}  // namespace sprout
