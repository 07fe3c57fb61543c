#include "platform/analytics/AnalysisEventMgr.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void AnalysisEventMgr::EventLog(std::string_view /*eventName*/, std::string_view /*label*/) {
  NotBuilt();
}

void AnalysisEventMgr::TrackAdWatchComplete(bool /*isComplete*/) {
  NotBuilt();
}

void AnalysisEventMgr::TrackSkillUpgrade(std::string_view /*protocolName*/, int /*triggerLevel*/,
                                         std::string_view /*skillName*/, int /*previousLevel*/, int /*currentLevel*/,
                                         std::string_view /*changeType*/) {
  NotBuilt();
}

void AnalysisEventMgr::TrackExitPageSnapshot(std::string_view /*exitType*/) {
  NotBuilt();
}

}  // namespace sprout
