#pragma once

#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// The news that the player has had, and when more is due.
class PlayerNewsData {
 public:
  int CurrentStage = 0;
  // The number of played rounds from which the next item may come.
  int NextEventRound = 7;
  // The follow-up to show next, or -1.
  int PendingEventID = -1;

 private:
  std::vector<int> _newsIDs;
  std::vector<int> _unReadNewsIDs;

  FIELDS(PlayerNewsData, _newsIDs, _unReadNewsIDs, CurrentStage, NextEventRound, PendingEventID)
};

}  // namespace sprout
