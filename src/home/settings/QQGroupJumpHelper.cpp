#include "home/settings/QQGroupJumpHelper.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

Task<> QQGroupJumpHelper::OpenAsync(std::string /*logTag*/, std::string /*fallbackGroupKey*/) {
  NotBuilt();
  co_return;
}

}  // namespace sprout
