/*
 * Runs one guide at a time and shares a single overlay panel between its steps and the input
 * block. PlayGuide keeps the name and callback and starts the first step, which reports back
 * through ShowGuideNode; NextNode then follows the chain until CompleteGuide records the name. The
 * current node decides who owns the panel: while it is set, the intercept methods leave the panel
 * alone, and ResetData clears it before giving the panel back to any keys still held.
 */
#include "story/guides/GuideMgr.h"

#include <algorithm>

#include "game/startup/account/Account.h"
#include "story/guides/GuideTriggers.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

std::vector<std::string>& CompletedGuides() {
  return Account::Instance()->AccountSystemData->CompleteGuideTable;
}

bool IsGuidePanelOpen() {
  return UIManager::Instance()->IsOpenedView(UIPanel::GuidePanel);
}

}  // namespace

void GuideMgr::PlayGuide(GuideNode& node, std::string_view guideTable, std::function<void()> callback) {
  if (HasGuide(guideTable)) return;
  _callback = std::move(callback);
  _curGuideTable = std::string(guideTable);
  CloseInterceptPanel();
  node.StartNode();
}

bool GuideMgr::HasGuide(std::string_view guideTable) const {
  return std::ranges::find(CompletedGuides(), guideTable) != CompletedGuides().end();
}

void GuideMgr::CompleteGuide() {
  // Called from outside with nothing running there is no name to record.
  if (_curGuideTable) CompletedGuides().push_back(*_curGuideTable);
  Account::Instance()->Save(SaveData::System);
  // Taken out before ResetData, which clears the field, and called last, so that a guide started
  // by the callback is not wiped by this reset.
  const std::function<void()> callback = std::exchange(_callback, nullptr);
  ResetData();
  if (callback) callback();
}

void GuideMgr::StopGuide(std::string_view guideTable) {
  if (!guideTable.empty() && HasGuide(guideTable)) return;
  ResetData();
}

void GuideMgr::ClearGuideRecords(const Predicate& match) {
  std::vector<std::string>& records = CompletedGuides();
  bool removed = false;
  // Goes backwards so that an erase only shifts entries already checked: with four records,
  // erasing index 2 moves the last one to 2, and the walk goes on at 1. An empty list ends at
  // once, before the unsigned index is used.
  for (size_t index = records.size(); index-- > 0;) {
    if (!match(records[index])) continue;
    records.erase(records.begin() + std::ptrdiff_t(index));
    removed = true;
  }
  if (removed) Account::Instance()->Save(SaveData::System);
}

void GuideMgr::BeginInputIntercept(std::string_view interceptKey) {
  // Keys are a set and not a count: beginning the same key twice is undone by a single end, while
  // two different keys must both end before touches pass.
  if (interceptKey.empty() || !_inputInterceptKeys.emplace(interceptKey).second) return;
  RefreshInterceptPanel();
}

void GuideMgr::EndInputIntercept(std::string_view interceptKey) {
  if (interceptKey.empty()) return;
  const auto held = _inputInterceptKeys.find(interceptKey);
  if (held == _inputInterceptKeys.end()) return;
  _inputInterceptKeys.erase(held);
  RefreshInterceptPanel();
}

bool GuideMgr::HasInputIntercept(std::string_view interceptKey) const {
  return !interceptKey.empty() && _inputInterceptKeys.contains(interceptKey);
}

void GuideMgr::ForceCloseGuidePanel() {
  if (IsGuidePanelOpen()) UIManager::Instance()->CloseView(UIPanel::GuidePanel);
}

void GuideMgr::ShowGuideNode(GuideNode& node) {
  // Has to precede the assignment, because it does nothing once a node is current and the bare
  // blocker would stay open.
  CloseInterceptPanel();
  _curGuideNode = &node;
  node.OnGuidingLogic();
}

void GuideMgr::NextNode(GuideNode& node) {
  if (_curGuideNode != &node) return;
  node.OnGuidedLogic();
  if (const Ref<GuideNode> next = node.nextNode) {
    next->StartNode();
  } else {
    CompleteGuide();
  }
}

void GuideMgr::ResetData() {
  if (const Ref<GuideNode> current = std::exchange(_curGuideNode, nullptr)) {
    // Its trigger would otherwise stay armed, and a later tap would end whatever runs then.
    if (current->_guideTrigger) current->_guideTrigger->OnNodeDeActive(*current);
    // For the last step of a chain this is the second call, after the one in NextNode, so an
    // OnGuidedLogic override must bear being run twice.
    current->OnGuidedLogic();
  }
  _callback = nullptr;
  _curGuideTable.reset();
  RefreshInterceptPanel();
}

void GuideMgr::RefreshInterceptPanel() {
  if (_curGuideNode) return;
  if (IsInputIntercepting()) {
    OpenInterceptPanel();
  } else {
    CloseInterceptPanel();
  }
}

void GuideMgr::OpenInterceptPanel() {
  if (IsGuidePanelOpen()) return;
  UIManager::Instance()->OpenView(UIPanel::GuidePanel, SW_ViewData(std::string(InterceptOnlyViewCode)));
}

void GuideMgr::CloseInterceptPanel() {
  if (_curGuideNode) return;
  ForceCloseGuidePanel();
}

}  // namespace sprout
