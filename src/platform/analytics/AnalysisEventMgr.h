#pragma once

#include <string_view>

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Builds every analytics event of the game.
class AnalysisEventMgr : public MgrBase<AnalysisEventMgr> {
 public:
  // The event with the one property "label".
  void EventLog(std::string_view eventName, std::string_view label);
  void TrackAdWatchComplete(bool isComplete);
  void TrackSkillUpgrade(std::string_view protocolName, int triggerLevel, std::string_view skillName, int previousLevel,
                         int currentLevel, std::string_view changeType);
  // Tells which panels were open when the player left.
  void TrackExitPageSnapshot(std::string_view exitType);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
