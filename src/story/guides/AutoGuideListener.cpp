/*
 * Checks after a delay whether GuideMgr already has the guide. If so, the node is hidden and the
 * check passes to the next listener; if not, the node is shown and its guide played. Completing
 * the guide by hand passes along the same chain.
 */
#include "story/guides/AutoGuideListener.h"

#include "framework/loop/GameUpdateMgr.h"
#include "story/guides/GuideMgr.h"

namespace sprout {

void AutoGuideListener::OnEnable() {
  if (IsAutoStart) CheckGuide();
}

void AutoGuideListener::OnDisable() {
  KillCheck();
  if (IsAutoStart) GuideMgr::Instance()->StopGuide(GuideTable);
}

void AutoGuideListener::CheckGuide() {
  // Drops a check still waiting, so repeated calls restart the delay instead of adding timers.
  KillCheck();
  _timeHandler = GameUpdateMgr::Instance()->CreateTimer(this, DelayTime, {this, &AutoGuideListener::OnCheckDue});
}

void AutoGuideListener::OnCheckDue() {
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  if (guides->HasGuide(GuideTable)) {
    GetNode().SetActive(false);
    if (const Ref<AutoGuideListener> next = NextGuideListener) next->CheckGuide();
    return;
  }
  GetNode().SetActive(true);
  if (GuideNode) guides->PlayGuide(*GuideNode, GuideTable, nullptr);
}

void AutoGuideListener::NextGuide() {
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  // Calls are ignored unless this listener's own guide is the one running.
  if (!guides->HasGuiding(GuideTable)) return;
  if (const Ref<sprout::GuideNode> current = guides->CurGuideNode()) guides->NextNode(*current);
}

void AutoGuideListener::CompleteGuide() {
  const Ref<GuideMgr> guides = GuideMgr::Instance();
  if (!guides->HasGuiding(GuideTable)) return;
  // The guide is completed before the signal, so handlers and the next listener find it finished.
  guides->CompleteGuide();
  CompleteGuideEvent.Emit();
  if (const Ref<AutoGuideListener> next = NextGuideListener) next->CheckGuide();
}

void AutoGuideListener::KillCheck() {
  // The field is emptied before Kill, so a repeated call finds nothing to kill.
  if (const auto pending = std::exchange(_timeHandler, nullptr)) pending->Kill();
}

}  // namespace sprout
