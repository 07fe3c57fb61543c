#include "home/news/NewsEventSystem.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

bool NewsEventSystem::HasUnreadNewsToBroadcast() {
  NotBuilt();
  return false;
}

bool NewsEventSystem::TryTriggerNews(int /*totalPlayedRounds*/) {
  NotBuilt();
  return false;
}

}  // namespace sprout
