/*
 * Gives page agents a typed way to reach their panel, plus short forwards to the shared waiting
 * and cursor helpers. CanAttach and the agents' steps go through GetPanel, which may return empty,
 * so a step asks again after a wait instead of trusting an earlier Ref.
 */
#pragma once

#include <memory>

#include "engine/scene/SceneTree.h"
#include "idle/agents/AFKPageAgentSupport.h"
#include "ui/view/SW_ModuleConnector.h"
#include "ui/view/UIManager.h"

namespace sprout {

// A page agent for the panel whose module is a TPanel. It finds the panel through the focus first, and otherwise
// remembers the last one it found while that stays usable.
template <class TPanel>
class AFKPageAgentBase : public IAFKPageAgent, public std::enable_shared_from_this<AFKPageAgentBase<TPanel>> {
 public:
  bool CanAttach() override { return bool(GetPanel()); }

 protected:
  virtual Ref<TPanel> GetPanel() {
    const Ref<SW_AbstractView> focused = UIManager::Instance()->CurFocusView();
    if (focused && focused->Table() == PageKey()) {
      const Ref<SW_ModuleConnector> connector = focused.template As<SW_ModuleConnector>();
      // A focused view that is no connector empties the cache, so an older panel is not returned
      // in its place.
      _cachedPanel = connector ? connector->template GetViewModule<TPanel>() : Ref<TPanel>();
      return _cachedPanel;
    }
    return GetOpenedPanel();
  }

  Ref<TPanel> GetOpenedPanel() {
    // Checked before the cache, since a remembered panel can still be active after its view
    // stopped counting as open.
    if (!UIManager::Instance()->IsOpenedView(PageKey())) return {};
    // The scene is searched only when the cache is unusable. What is found must pass the same
    // test, so a disabled panel counts as none.
    if (!IsCachedPanelUsable()) _cachedPanel = SceneTree::Get().FindComponent<TPanel>();
    return IsCachedPanelUsable() ? _cachedPanel : Ref<TPanel>();
  }

  bool IsCachedPanelUsable() const { return _cachedPanel && _cachedPanel->IsActiveAndEnabled(); }

  static bool HasTransientOverlayOpen() { return AFKPageAgentSupport::HasTransientOverlayOpen(); }
  static bool ShouldAbortWait() { return AFKPageAgentSupport::ShouldAbortWait(); }
  static Task<> WaitUntilOrAbortAsync(std::function<bool()> predicate, CancellationToken token) {
    return AFKPageAgentSupport::WaitUntilOrAbortAsync(std::move(predicate), token);
  }
  static Task<std::optional<AFKStepResult>> TryMoveCursorToTargetAsync(Ref<Node> target, std::string description,
                                                                       CancellationToken token) {
    return AFKPageAgentSupport::TryMoveCursorToTargetAsync(std::move(target), std::move(description), token);
  }

  // The last panel found.
  Ref<TPanel> _cachedPanel;
};

}  // namespace sprout
