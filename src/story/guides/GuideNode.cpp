/*
 * Carries a step from its start to its end. StartNode shows it through GuideMgr and arms its
 * trigger; NextNode disarms the trigger and returns control to GuideMgr, which calls OnGuidedLogic
 * and starts the following step.
 */
#include "story/guides/GuideNode.h"

#include "story/guides/GuideMgr.h"
#include "story/guides/GuideTriggers.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"

namespace sprout {

void GuideNode::StartNode() {
  // Comes before the trigger is armed, since this makes the step the current one, and GuideMgr
  // ignores NextNode from any other.
  GuideMgr::Instance()->ShowGuideNode(*this);
  if (!_isInit) {
    _isInit = true;
    OnInit();
  }
  if (_guideTrigger) _guideTrigger->OnNodeActive(*this);
}

void GuideNode::NextNode() {
  if (_guideTrigger) _guideTrigger->OnNodeDeActive(*this);
  GuideMgr::Instance()->NextNode(*this);
}

void GuideNode::OnGuidingLogic() {
  UIManager::Instance()->OpenView(UIPanel::GuidePanel, SW_ViewData(Ref<GuideNode>(this)));
}

void GuideNode::OnGuidedLogic() {
  UIManager::Instance()->CloseView(UIPanel::GuidePanel);
}

Ref<Node> GuideNode::HighlightTarget() const {
  return _overrideTarget ? _overrideTarget : Ref<Node>(GetNode());
}

void GuideNode_Button::StartNode() {
  if (CompleteButton) {
    const Callback<> onClick{this, &GuideNode_Button::OnCompleteClicked};
    // Removing first keeps a single handler when the step is started again without having ended.
    CompleteButton->Clicked.Remove(onClick);
    CompleteButton->Clicked.Add(onClick);
  }
  GuideNode::StartNode();
}

void GuideNode_Button::OnGuidedLogic() {
  if (CompleteButton) CompleteButton->Clicked.Remove({this, &GuideNode_Button::OnCompleteClicked});
  GuideNode::OnGuidedLogic();
}

void GuideNode_TipWindow::OnGuidingLogic() {
  UIManagerExtend::OpenTip(Tip, Callback<>{this, &GuideNode_TipWindow::NextNodeFromTip});
}

}  // namespace sprout
