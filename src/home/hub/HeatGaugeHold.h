#pragma once

#include "engine/core/Math.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout::HeatGaugeHold {

// Keeps the top bar's heat gauge from showing heat or stars that are in the engine's record already, until the fly-ins
// that show them land; a negative amount gives that much of the hold back. Nothing flies.
inline void Heat(int heat, Vec2 at) {
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddHeatByAnim, heat, at, false, 0, 0, true);
}

inline void Stars(int stars, Vec2 at) {
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim, stars, at, true);
}

}  // namespace sprout::HeatGaugeHold
