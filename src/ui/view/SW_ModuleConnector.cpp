/*
 * Runs a panel's modules one after another for opening and closing, and lets a module pause the
 * row. BeginSequence names the sequence and resets the counters, RunModules steps through the
 * modules, and Continue goes on where a pause left off. When the last module is done, opening ends
 * in OnOpened and closing in _directClose. The init, focus and destroy hooks go through
 * ForEachModule, which does not pause.
 */
#include "ui/view/SW_ModuleConnector.h"

#include "ui/view/SW_AbstractModule.h"

namespace sprout {

const SW_ViewData* SW_ModuleConnector::GetMsg(std::string_view code) const {
  // The pointer holds at most until the next opening clears the bags. The DefaultCode bag is kept
  // apart and is not found here.
  const auto found = values.find(code);
  return found == values.end() ? nullptr : &found->second;
}

void SW_ModuleConnector::Continue() {
  if (!std::exchange(isAwait, false)) return;
  if (awaitType == RunType::OnOpen) {
    OnOpenModel();
  } else if (awaitType == RunType::OnClose) {
    OnCloseModel();
  }
}

void SW_ModuleConnector::BindEvent(int code, UIEventHandler handler) {
  Bus().BindEvent(code, handler);
  // Kept so that OnDestroyView can unbind it from the bus.
  eventDict.emplace(code, std::move(handler));
}

void SW_ModuleConnector::OnInitView() {
  SW_AbstractView::OnInitView();
  gameViewAbstractModules = GetNode().GetComponents<SW_AbstractModule>();
  std::ranges::stable_sort(gameViewAbstractModules, {}, [](const auto& module) { return module->prioritylevel; });
  // Every module gets its connector before the first OnInitView runs. The stable sort keeps
  // modules of equal priority in component order.
  for (const Ref<SW_AbstractModule>& module : gameViewAbstractModules) {
    module->ViewConnector = this;
  }
  ForEachModule(&SW_AbstractModule::OnInitView);
}

void SW_ModuleConnector::OnOpenView(std::vector<SW_ViewData> args) {
  values.clear();
  defaultMsg.reset();
  for (SW_ViewData& bag : args) {
    if (bag.code == SW_ViewData::DefaultCode) {
      defaultMsg = std::make_shared<SW_ViewData>(std::move(bag));
    } else {
      // Of two bags with the same code, the later one wins.
      SW_ViewData& slot = values[bag.code];
      slot = std::move(bag);
    }
  }
  BeginSequence(RunType::OnOpen);
  OnOpenModel();
}

void SW_ModuleConnector::OnCloseView() {
  BeginSequence(RunType::OnClose);
  OnCloseModel();
}

// Closes the modules without _directClose, so the node stays active and neither the close callback
// nor OnViewClosed runs.
void SW_ModuleConnector::OnHardCloseView() {
  // No sequence is named while the modules run, so that a Continue from one of them resumes nothing.
  BeginSequence(RunType::OnInit);
  ForEachModule(&SW_AbstractModule::OnCloseView);
  BeginSequence(RunType::OnClose);
}

void SW_ModuleConnector::OnDestroyView() {
  BeginSequence(RunType::OnInit);
  for (const auto& [code, handler] : std::exchange(eventDict, {})) {
    if (ViewManager()) Bus().UnBindEvent(code, handler);
  }
  ForEachModule(&SW_AbstractModule::OnDestroyView);
}

void SW_ModuleConnector::OnFocus(bool isFocus) {
  ForEachModule(isFocus ? &SW_AbstractModule::OnFocusActive : &SW_AbstractModule::OnFocusInactive);
}

void SW_ModuleConnector::BeginSequence(RunType type) {
  awaitType = type;
  awaitCount = 0;
  isAwait = false;
  // A RunModules loop that is still on the stack sees the new number and stops.
  ++_runVersion;
}

void SW_ModuleConnector::OnOpenModel() {
  // Held here, because a module may open the view again while it is still reading this bag.
  const auto bag = defaultMsg ? defaultMsg : std::make_shared<const SW_ViewData>();
  std::exception_ptr failure;
  // The later modules still open, or the panel would stay unseen and in the way. Their own failures are only logged.
  const bool isFinished = RunModules([&](SW_AbstractModule& module) {
    try {
      module.OnOpenView(*bag);
    } catch (...) {
      if (failure) throw;
      failure = std::current_exception();
    }
  });
  // Goes to SW_Controller::OpenView, or after a pause to the caller of Continue; OnOpened is not
  // run.
  if (failure) std::rethrow_exception(failure);
  if (isFinished) OnOpened();
}

void SW_ModuleConnector::OnCloseModel() {
  if (RunModules([](SW_AbstractModule& module) { module.OnCloseView(); })) _directClose();
}

bool SW_ModuleConnector::RunModules(const std::function<void(SW_AbstractModule&)>& step) {
  const unsigned version = ++_runVersion;
  while (awaitCount < gameViewAbstractModules.size()) {
    // The count moves on before the step: when the second of three modules pauses, it is 2, and
    // Continue starts with the third.
    const Ref<SW_AbstractModule> module = gameViewAbstractModules[awaitCount++];
    if (module) Guarded(Table(), [&] { step(*module); });
    // Also stops when the step began another sequence, whose count this loop must leave alone.
    if (isAwait || version != _runVersion) return false;
  }
  awaitCount = 0;
  return true;
}

void SW_ModuleConnector::ForEachModule(void (SW_AbstractModule::*hook)()) {
  for (const Ref<SW_AbstractModule>& module : gameViewAbstractModules) {
    if (module) Guarded(Table(), [&] { (module.Get()->*hook)(); });
  }
}

}  // namespace sprout
