#pragma once

#include "engine/core/Math.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout::CounterHold {

// Keeps the top bar's gold or research-point counter from showing an amount that the account holds already, until the
// fly-in that shows it lands; a negative amount gives that much of the hold back. Nothing flies, and the place is only
// carried along.
inline void Gold(int amount, Vec2 at = Vec2(0)) {
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, amount, at, false, false, true);
}

inline void Rp(int amount, Vec2 at = Vec2(0)) {
  EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, amount, at, false, false, true);
}

}  // namespace sprout::CounterHold
