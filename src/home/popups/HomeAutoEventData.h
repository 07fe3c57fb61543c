#pragma once

#include <functional>
#include <string>

#include "engine/flow/Task.h"

namespace sprout {

enum class HomeAutoEventPriority { Low, Normal, High };

// One pop-up that waits for its turn at the home. It is sent as a std::shared_ptr.
struct HomeAutoEventData {
  std::string DebugName;
  // Two with the same key never wait together. Empty stands for DebugName.
  std::string CoalesceKey;
  HomeAutoEventPriority Priority = HomeAutoEventPriority::Normal;
  // Asked when its turn comes; empty means yes.
  std::function<bool()> CanExecute;
  std::function<Task<>()> ExecuteAsync;
};

}  // namespace sprout
