/*
 * Adds the heat lottery's wheel, its falling text and the two heat panels to the type registry, so
 * that they are known there.
 */
#include "home/heat/RegisterHeat.h"

#include "engine/fields/TypeRegistry.h"
#include "home/heat/views/HeatLotteryPanel.h"
#include "home/heat/views/HeatPanel.h"
#include "home/heat/views/LotteryWheelComponent.h"
#include "home/heat/views/MeteorTextImpact.h"

namespace sprout {

void RegisterHeat(TypeRegistry& types) {
  types.Add<LotteryWheelComponent>();
  types.Add<MeteorTextImpact>();
  types.Add<HeatPanel>();
  types.Add<HeatLotteryPanel>();
}

}  // namespace sprout
