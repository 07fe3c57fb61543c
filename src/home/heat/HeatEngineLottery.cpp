#include "home/heat/HeatEngineLottery.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

std::vector<LotteryResult> HeatEngineLottery::Execute() {
  NotBuilt();
  return {};
}

}  // namespace sprout
