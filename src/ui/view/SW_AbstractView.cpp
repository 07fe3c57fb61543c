/*
 * Carries a panel's own requests to its controller and finishes its closing. CloseView goes to the
 * controller, which marks the view closed and runs its hooks; _directClose then runs the close
 * callback, hides or destroys the node and reports back. Events and further openings go through
 * viewManager too.
 */
#include "ui/view/SW_AbstractView.h"

#include "ui/view/SW_Controller.h"

namespace sprout {

void SW_AbstractView::SetViewManager(Ref<SW_Controller> controller) {
  if (!viewManager) viewManager = controller;
}

SW_UIEventManager& SW_AbstractView::Bus() const {
  return *viewManager->EventManager();
}

void SW_AbstractView::CloseView() {
  viewManager->CloseViewFromView(this);
}

Ref<SW_AbstractView> SW_AbstractView::OpenView(std::string_view table, std::vector<SW_ViewData> values) {
  return OpenView(table, /*isCloseThis=*/false, std::move(values));
}

Ref<SW_AbstractView> SW_AbstractView::OpenView(std::string_view table, bool isCloseThis,
                                               std::vector<SW_ViewData> values) {
  return OpenView(table, isCloseThis, /*isSinge=*/true, std::move(values));
}

Ref<SW_AbstractView> SW_AbstractView::OpenView(std::string_view table, bool isCloseThis, bool isSinge,
                                               std::vector<SW_ViewData> values) {
  if (!viewManager) return {};
  if (isCloseThis) CloseView();
  return viewManager->OpenView(table, {.IsSinge = isSinge}, std::move(values));
}

void SW_AbstractView::OnOpened() {
  // Taken out of the field before it runs, so it runs once, and a callback stored meanwhile is
  // kept.
  Guarded("a view's open callback", std::exchange(onOpened, nullptr));
}

void SW_AbstractView::OnClosed() {
  Guarded("a view's close callback", std::exchange(onClosed, nullptr));
}

void SW_AbstractView::_directClose() {
  OnClosed();
  // The callback may have opened this very view again, or torn the whole layer down.
  if (isOpen || !viewManager) return;
  if (isOnce) {
    viewManager->DestroyViewAtHash(InstanceId());
  } else {
    GetNode().SetActive(false);
    GetNode().SetAsFirstSibling();
  }
  const Ref<SW_Controller> owner = viewManager;
  // The focus moves first, so listeners of OnViewClosed see the new one. Hooks run by this may
  // take the owner away, hence the test after it.
  owner->UpdateFocusView();
  if (owner) owner->OnViewClosed.Emit(this);
}

}  // namespace sprout
