/*
 * Shows a notice in place of the one kept in LiveToast. The default Toasts passes its text to
 * ToastView, which builds the view from the layout and has it destroyed when its animation ends.
 */
#include "platform/device/AndroidUtils.h"

#include "engine/assets/Layout.h"
#include "engine/assets/Packages.h"
#include "engine/core/Log.h"
#include "engine/core/Singletons.h"

namespace sprout {
namespace {

struct LiveToast {
  Ref<ToastView> View;
};

}  // namespace

Toasts& Toasts::Get() {
  Toasts* chosen = Singletons::Find<Toasts>();
  return chosen ? *chosen : Singletons::Put<Toasts>(std::make_shared<Toasts>());
}

void Toasts::Show(const std::string& text) {
  ToastView::Show(text);
}

void ToastView::Show(const std::string& text) {
  Log::Info("[Toast] {}", text);
  Ref<ToastView>& live = Singletons::Get<LiveToast>().View;
  if (live) live->GetNode().DestroyNow();
  // With no layout the text is only logged, and the previous notice is already gone.
  const std::shared_ptr<Layout> layout = LoadResource<Layout>(LayoutName);
  if (!layout) return;
  const Ref<ToastView> view = layout->Instantiate()->GetComponent<ToastView>();
  live = view;
  view->_text->SetText(text);
  view->_animator->StartAnim({view.Get(), [view] { view->GetNode().Destroy(); }});
}

}  // namespace sprout
