/*
 * Carries out the two ways of moving a cutscene step on, a button press and a timed wait, both of
 * which end in the step's CompleteNode.
 */
#include "story/cutscene/CGTriggers.h"

#include "engine/flow/Waits.h"
#include "story/cutscene/CGNode.h"

namespace sprout {

void BaseCGTrigger::TriggerNextNode(Ref<CGNode> node) {
  if (node) node->CompleteNode();
}

void ScreenClickTrigger::OnNodeEnter(Ref<CGNode> node) {
  _currentNode = node;
  if (!triggerButton) return;
  triggerButton->GetNode().SetActive(showOnEnter);
  triggerButton->Clicked.Add(this, &ScreenClickTrigger::OnClick);
}

void ScreenClickTrigger::OnClick() {
  TriggerNextNode(_currentNode);
}

void ScreenClickTrigger::OnNodeExit(Ref<CGNode>) {
  if (triggerButton) {
    triggerButton->Clicked.Clear();
    if (showOnEnter) triggerButton->GetNode().SetActive(false);
  }
  _currentNode = nullptr;
}

void WaitForSecondsTrigger::OnNodeEnter(Ref<CGNode> node) {
  _currentNode = node;
  // Entering again stops a wait that still runs, so an old wait cannot complete the new step
  // early.
  _waitingCoroutine.Stop();
  _waitingCoroutine = StartRoutine(Wait());
}

void WaitForSecondsTrigger::OnNodeExit(Ref<CGNode>) {
  _currentNode = nullptr;
  _waitingCoroutine.Stop();
}

Routine WaitForSecondsTrigger::Wait() {
  co_await Delay(waitTime);
  // OnNodeExit clears _currentNode, so there is no step to complete after that.
  if (_currentNode) TriggerNextNode(_currentNode);
}

}  // namespace sprout
