/*
 * Holds the waits, cursor moves and abort checks that page agents share, resting on the robot's
 * manager, the guides and the view manager. A wait ends on its predicate or on an abort without
 * saying which, so callers look at the screen again and let AbortOr pick the result.
 */
#include "idle/agents/AFKPageAgentSupport.h"

#include "engine/core/Log.h"
#include "engine/flow/Waits.h"
#include "engine/scene/Node.h"
#include "idle/AFKManager.h"
#include "story/guides/GuideMgr.h"
#include "ui/view/UIManager.h"

namespace sprout::AFKPageAgentSupport {

PlantV3StrategySet CurrentStrategySet() {
  return AFKManager::Instance()->GetPlantV3StrategySet();
}

bool HasTransientOverlayOpen() {
  return IsPanelOpen(UIPanel::AchievementTip);
}

bool IsPanelOpen(std::string_view panel) {
  return UIManager::Instance()->IsOpenedView(panel);
}

bool ShouldAbortWait() {
  // The yield is tried last, so it is not attempted without a session or while a guide runs.
  if (!AFKManager::Instance()->HasActiveSession()) return true;
  if (GuideMgr::Instance()->CurGuideNode()) return true;
  return AFKManager::Instance()->TryYieldBySystemGate();
}

Task<> WaitUntilOrAbortAsync(std::function<bool()> predicate, CancellationToken token) {
  // The predicate goes first: in a frame where it holds, the robot is not made to yield.
  return WaitUntil([predicate = std::move(predicate)] { return predicate() || ShouldAbortWait(); }, std::move(token));
}

Task<std::optional<AFKStepResult>> TryMoveCursorToTargetAsync(Ref<Node> target, std::string targetDescription,
                                                              CancellationToken token) {
  if (!target) {
    Log::Warning("[AFK] Cursor target is missing: {}", targetDescription);
    co_return AFKStepResult::Blocked;
  }
  if (co_await AFKManager::Instance()->MoveCursorToAsync(target, token)) co_return std::nullopt;
  co_return AbortOr(AFKStepResult::Blocked);
}

AFKStepResult AbortOr(AFKStepResult otherwise) {
  return ShouldAbortWait() ? AFKStepResult::Wait : otherwise;
}

}  // namespace sprout::AFKPageAgentSupport
