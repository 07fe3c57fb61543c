#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Runs the idle robot's sessions, in which the game plays itself.
class AFKManager : public MgrBase<AFKManager> {
 public:
  // A session is running and the robot has not handed the game back to the player.
  bool IsRuntimeControlActive();

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
