#pragma once

#include <string>

#include "engine/flow/Task.h"

namespace sprout {

// Opens the players' QQ group: the target the game server names, else the key the build was given.
class QQGroupJumpHelper {
 public:
  static Task<> OpenAsync(std::string logTag, std::string fallbackGroupKey);
};

}  // namespace sprout
