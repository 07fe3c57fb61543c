#pragma once

#include "framework/singletons/MgrBase.h"

namespace sprout {

// Runs the quests and keeps their variables.
class QuestManager : public MgrBase<QuestManager> {
 public:
  // Accepts the system quests that have become available, and unless `onlySystem` draws the others that are due.
  void RefreshCheckQuests(bool onlySystem);

 protected:
  void OnCreateMge() override {}
};

}  // namespace sprout
