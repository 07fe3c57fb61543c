#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Picks the news that is broadcast as the player goes on cultivating.
class NewsEventSystem : public MgrBase<NewsEventSystem> {
 public:
  bool HasUnreadNewsToBroadcast();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
