#pragma once

#include <map>

#include "ui/view/SW_AbstractView.h"

namespace sprout {

class SW_AbstractModule;

// The view at the root of every panel's layout. It passes each call on to the modules beside it, lowest priority level
// first, and lets any of them hold an open or a close until an animation is over.
class SW_ModuleConnector : public SW_AbstractView {
 public:
  // The bags of the current open; null when it had none of that kind.
  const SW_ViewData* DefaultMsg() const { return defaultMsg.get(); }
  const SW_ViewData* GetMsg(std::string_view code) const;

  template <class T>
  Ref<T> GetViewModule() const {
    for (const auto& module : gameViewAbstractModules) {
      if (const Ref<T> match = module.template As<T>()) return match;
    }
    return {};
  }
  // Only those whose class is exactly T.
  template <class T>
  std::vector<Ref<T>> GetViewModuleList() const {
    std::vector<Ref<T>> found;
    for (const auto& module : gameViewAbstractModules) {
      const Ref<T> match = module.template As<T>();
      if (match && &match->GetType() == &TypeOf<T>()) found.push_back(match);
    }
    return found;
  }

  // Within a module's OnOpenView or OnCloseView: the modules after it, and the callback, wait for Continue.
  void Await() { isAwait = true; }
  void Continue();

  // On the owner's bus, until the view is destroyed.
  void BindEvent(int code, UIEventHandler handler);

 protected:
  void OnInitView() override;
  void OnOpenView(std::vector<SW_ViewData> args) override;
  void OnCloseView() override;
  void OnHardCloseView() override;
  void OnDestroyView() override;
  void OnFocus(bool isFocus) override;
  bool _closeHook() override { return false; }

 private:
  enum class RunType { OnInit, OnOpen, OnClose };

  void BeginSequence(RunType type);
  void OnOpenModel();
  void OnCloseModel();
  // True when every module has had its turn; false when one waits, or another run has taken over.
  bool RunModules(const std::function<void(SW_AbstractModule&)>& step);
  void ForEachModule(void (SW_AbstractModule::*hook)());

  std::vector<Ref<SW_AbstractModule>> gameViewAbstractModules;
  std::multimap<int, UIEventHandler> eventDict;
  RunType awaitType = RunType::OnInit;
  size_t awaitCount = 0;
  bool isAwait = false;
  unsigned _runVersion = 0;
  std::map<std::string, SW_ViewData, std::less<>> values;
  std::shared_ptr<const SW_ViewData> defaultMsg;
};

}  // namespace sprout
