/*
 * Walks a cutscene page through its steps: NextNode exits the current one, shows and enters the
 * following one, and calls back once it has moved past the last.
 */
#include "story/cutscene/CGPlayer.h"

namespace sprout {

void CGPlayer::Init() {
  for (const Ref<CGNode>& node : CGNodes) {
    if (node) node->GetNode().SetActive(false);
  }
}

void CGPlayer::StartCG(Callback<> action) {
  _callback = std::move(action);
  if (CGNodes.empty()) {
    _callback();
    return;
  }
  // From -1, NextNode has no earlier step to exit and its increment lands on index 0.
  _currentNodeIndex = -1;
  NextNode();
}

void CGPlayer::NextNode() {
  if (_currentNodeIndex >= 0 && _currentNodeIndex < int(CGNodes.size()) && CGNodes[size_t(_currentNodeIndex)])
    CGNodes[size_t(_currentNodeIndex)]->OnNodeExit();
  ++_currentNodeIndex;
  if (_currentNodeIndex < int(CGNodes.size())) {
    // A gap in the list stops the page where it stands.
    const Ref<CGNode> node = CGNodes[size_t(_currentNodeIndex)];
    if (!node) return;
    node->GetNode().SetActive(true);
    node->OnNodeEnter(this);
    return;
  }
  _callback();
}

void CGPlayer::EndCG() {
  _callback();
}

}  // namespace sprout
