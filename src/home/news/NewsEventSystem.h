#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Picks the news that is broadcast as the player goes on cultivating.
class NewsEventSystem : public MgrBase<NewsEventSystem> {
 public:
  bool HasUnreadNewsToBroadcast();
  // Called with the runs played so far; true when a news item has become due.
  bool TryTriggerNews(int totalPlayedRounds);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
