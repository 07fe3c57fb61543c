#include "idle/agents/AFKPageAgentSupport.h"

#include "engine/core/Log.h"
#include "engine/core/NotBuilt.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "story/guides/GuideMgr.h"
#include "ui/view/UIManager.h"

namespace sprout::AFKPageAgentSupport {
namespace {

bool HasActiveSession() {
  NotBuilt();
  return false;
}

bool TryYieldBySystemGate() {
  NotBuilt();
  return false;
}

Task<bool> MoveCursorToAsync(Ref<Node>, CancellationToken) {
  NotBuilt();
  co_return false;
}

}  // namespace

PlantV3StrategySet CurrentStrategySet() {
  NotBuilt();
  return PlantV3StrategySet::CreateDefault();
}

bool HasTransientOverlayOpen() {
  return IsPanelOpen(UIPanel::AchievementTip);
}

bool IsPanelOpen(std::string_view panel) {
  return UIManager::Instance()->IsOpenedView(panel);
}

bool ShouldAbortWait() {
  if (!HasActiveSession()) return true;
  if (GuideMgr::Instance()->CurGuideNode()) return true;
  return TryYieldBySystemGate();
}

Task<> WaitUntilOrAbortAsync(std::function<bool()> predicate, CancellationToken token) {
  return WaitUntil([predicate = std::move(predicate)] { return predicate() || ShouldAbortWait(); }, std::move(token));
}

Task<std::optional<AFKStepResult>> TryMoveCursorToTargetAsync(Ref<Node> target, std::string targetDescription,
                                                              CancellationToken token) {
  if (!target) {
    Log::Warning("[AFK] Cursor target is missing: {}", targetDescription);
    co_return AFKStepResult::Blocked;
  }
  if (co_await MoveCursorToAsync(target, token)) co_return std::nullopt;
  co_return AbortOr(AFKStepResult::Blocked);
}

AFKStepResult AbortOr(AFKStepResult otherwise) {
  return ShouldAbortWait() ? AFKStepResult::Wait : otherwise;
}

}  // namespace sprout::AFKPageAgentSupport
