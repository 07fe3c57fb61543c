#pragma once

#include <string>

#include "engine/core/Callback.h"

namespace sprout {

// The store's real-name and playing-time check.
class StoreCompliance : public Object {
 public:
  // The results that the game knows. There may be others.
  enum Result {
    Passed = 500,
    SignedOut = 1000,
    SwitchAccount = 1001,
    OutsidePlayingHours = 1030,
    PlayingTimeUsedUp = 1050,
    TooYoung = 1100,
    ServiceUnavailable = 1200,
    ClosedByPlayer = 9002,
  };
  // A result and its message.
  using Listener = Callback<int, const std::string&>;

  // The one among the Singletons, or else a LocalStoreCompliance.
  static StoreCompliance& Get();

  // Replaces the one before.
  virtual void SetListener(Listener listener) = 0;
  // The check may show screens of its own, and take any time.
  virtual void Start(std::string userId) = 0;
};

}  // namespace sprout
