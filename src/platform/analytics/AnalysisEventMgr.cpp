#include "platform/analytics/AnalysisEventMgr.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void AnalysisEventMgr::TrackAdWatchComplete(bool /*isComplete*/) {
  NotBuilt();
}

void AnalysisEventMgr::TrackExitPageSnapshot(std::string_view /*exitType*/) {
  NotBuilt();
}

}  // namespace sprout
