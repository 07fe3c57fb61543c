#include "story/quests/DailyQuestProgressGate.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void DailyQuestProgressGate::Overly(std::string_view /*key*/, int /*delta*/) {
  NotBuilt();
}

void DailyQuestProgressGate::ClearAllProgress() {
  NotBuilt();
}

}  // namespace sprout
