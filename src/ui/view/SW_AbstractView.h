#pragma once

#include "engine/scene/Component.h"
#include "ui/view/SW_ViewData.h"
#include "ui/view/events/SW_UIEventManager.h"

namespace sprout {

class SW_Controller;
class SW_IViewConfig;

// The root component of a panel: what a controller opens, places, focuses and closes.
class SW_AbstractView : public Component {
 public:
  const std::string& Table() const { return VIEWTABLE; }
  const std::string& Group() const { return _group; }
  // Only for comparing: the configuration may be gone.
  const SW_IViewConfig* ConfigId() const { return _configID; }
  // False as soon as a close begins, while the panel may still be seen leaving.
  bool IsOpen() const { return isOpen; }
  bool IsOnce() const { return isOnce; }
  bool HasFocusView() const { return hasFocusView; }
  bool IsFocused() const { return CurFocusState; }
  int OpenCount() const { return openCount; }
  // Which opening of its owner's this is: every opening of any panel gets a later one, so a panel closed and opened
  // again is told from the opening before.
  int64_t OpeningId() const { return _focusID; }
  int PanelLayer() const { return DefaultStory; }
  int SortOrder() const { return CurSortOrder; }
  Ref<Node> ViewRectTransform() const { return _viewRectTransform; }

  Ref<SW_Controller> ViewManager() const { return viewManager; }
  // Only the first owner counts.
  void SetViewManager(Ref<SW_Controller> controller);

  // On the owner's bus.
  template <class... Values>
  void SendEvent(int code, Values&&... values) const {
    Bus().SendEvent(code, std::forward<Values>(values)...);
  }

  void CloseView();
  // These open another panel of the same owner, and give nothing when there is no owner.
  Ref<SW_AbstractView> OpenView(std::string_view table, std::vector<SW_ViewData> values = {});
  Ref<SW_AbstractView> OpenView(std::string_view table, bool isCloseThis, std::vector<SW_ViewData> values);
  Ref<SW_AbstractView> OpenView(std::string_view table, bool isCloseThis, bool isSinge,
                                std::vector<SW_ViewData> values);

 protected:
  virtual void OnInitView() { _viewRectTransform = GetNode(); }
  virtual void OnOpenView(std::vector<SW_ViewData>) {}
  virtual void OnCloseView() {}
  // An open view is about to be opened again.
  virtual void OnHardCloseView() {}
  virtual void OnDestroyView() {}
  virtual void OnFocus(bool) {}
  // False when the view will call _directClose itself.
  virtual bool _closeHook() { return true; }

  void OnDestroy() override { OnDestroyView(); }

  SW_UIEventManager& Bus() const;
  void OnOpened();
  void OnClosed();
  // Ends a close: hides or destroys the view and tells the owner.
  void _directClose();

 private:
  friend class SW_Controller;

  std::string VIEWTABLE;
  std::string _group;
  const SW_IViewConfig* _configID = nullptr;
  int openCount = 0;
  int CurSortOrder = 0;
  bool hasFocusView = true;
  int64_t _focusID = 0;
  bool CurFocusState = false;
  Callback<> onOpened;
  Callback<> onClosed;
  bool isOpen = false;
  bool isOnce = false;
  int DefaultStory = 0;
  Ref<Node> _viewRectTransform;
  Ref<SW_Controller> viewManager;

  FIELDS_DERIVED(SW_AbstractView, Component, hasFocusView, DefaultStory)
};

}  // namespace sprout
