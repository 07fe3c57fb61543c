#pragma once

#include <vector>

#include "story/cutscene/CGNode.h"
#include "story/cutscene/CGTriggers.h"

namespace sprout {

// On the root of a cutscene page: runs its steps one after another, then calls back.
class CGPlayer : public Component {
 public:
  std::vector<Ref<CGNode>> CGNodes;
  Ref<BaseCGTrigger> defaultTrigger;

  // Hides every step.
  void Init();
  void StartCG(Callback<> action);
  void NextNode();
  // Calls back without touching the step that runs.
  void EndCG();

  int CurrentNodeIndex() const { return _currentNodeIndex; }

 private:
  Callback<> _callback;
  int _currentNodeIndex = -1;

  FIELDS_DERIVED(CGPlayer, Component, CGNodes, defaultTrigger)
};

}  // namespace sprout
