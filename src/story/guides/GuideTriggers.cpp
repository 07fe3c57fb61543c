/*
 * Turns a tap into NextNode on the step that armed the trigger. One trigger shows a button while
 * armed, the other polls the pointer from an updater; both forget the step in OnNodeDeActive.
 */
#include "story/guides/GuideTriggers.h"

#include "engine/input/Input.h"
#include "framework/loop/GameUpdateMgr.h"
#include "story/guides/GuideMgr.h"
#include "story/guides/GuideNode.h"

namespace sprout {

void ScreenTouchTrigger::Awake() {
  if (!_Button) return;
  _Button->Clicked.Add(this, &ScreenTouchTrigger::OnClick);
  _Button->GetNode().SetActive(false);
}

void ScreenTouchTrigger::OnNodeActive(GuideNode& node) {
  _curGuideNode = &node;
  if (_Button) _Button->GetNode().SetActive(true);
}

void ScreenTouchTrigger::OnNodeDeActive(GuideNode&) {
  _curGuideNode = nullptr;
  if (_Button) _Button->GetNode().SetActive(false);
}

void ScreenTouchTrigger::OnClick() {
  // The local reference is needed because NextNode disarms this trigger, which clears the field
  // during the call.
  if (const Ref<GuideNode> node = _curGuideNode) node->NextNode();
}

void PlantV3GuideScreenTouchTrigger::OnNodeActive(GuideNode& node) {
  _curGuideNode = &node;
  _skipFirstFrame = true;
  // Arming again only renews the step and the skipped frame; the updater stays registered once.
  if (_isUpdating) return;
  GameUpdateMgr::Instance()->AddUpdater({this, &PlantV3GuideScreenTouchTrigger::DoUpdate});
  _isUpdating = true;
}

void PlantV3GuideScreenTouchTrigger::OnNodeDeActive(GuideNode&) {
  _curGuideNode = nullptr;
  StopUpdate();
}

void PlantV3GuideScreenTouchTrigger::StopUpdate() {
  if (!_isUpdating) return;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &PlantV3GuideScreenTouchTrigger::DoUpdate});
  _isUpdating = false;
}

void PlantV3GuideScreenTouchTrigger::DoUpdate() {
  const Ref<GuideNode> node = _curGuideNode;
  // When the guide has moved on without disarming this trigger, it unregisters itself here.
  if (!node || node != GuideMgr::Instance()->CurGuideNode()) {
    _curGuideNode = nullptr;
    StopUpdate();
    return;
  }
  // Reads and clears the flag together: the first update after arming ignores a press, the second
  // accepts one.
  if (std::exchange(_skipFirstFrame, false)) return;
  if (HasPointerDown()) node->NextNode();
}

bool PlantV3GuideScreenTouchTrigger::HasPointerDown() {
  return Input::Get().WasPointerPressed();
}

}  // namespace sprout
