/*
 * Keeps the views of a layer in _viewPool, open or hidden, and drives them through opening, focus
 * and closing. OpenView takes a view from the pool or clones a new one, places it among its
 * siblings, runs its hooks and then settles the focus. Closing marks the view first and then runs
 * its hooks; _directClose in the view ends it, by hiding it for reuse or through
 * DestroyViewAtHash. Hooks and signals may call back into the controller, which is why flags and
 * the pool are often updated before a call goes out.
 */
#include "ui/view/SW_Controller.h"

#include <ranges>

#include "ui/view/CanvasNode.h"

namespace sprout {

using ViewRef = SW_Controller::ViewRef;

std::shared_ptr<SW_Controller> SW_Controller::InstantiateViewManager(Config config, Ref<Node> parent) {
  const auto controller = std::make_shared<SW_Controller>();
  controller->Init(std::move(config), parent);
  return controller;
}

void SW_Controller::Init(Config config, Ref<Node> baseRoot) {
  _config.OnInit();
  BaseRoot = baseRoot;
  _eventManager = std::make_shared<SW_UIEventManager>();
  _viewPool.clear();
  Canvases.clear();
  _curFocusID = 0;
  AddConfig(std::move(config));
}

void SW_Controller::Init(Config config, std::span<const Ref<CanvasNode>> nodes) {
  // Clears the old canvases; the new ones are bound before the configuration's OnInit runs.
  Init(nullptr, Ref<Node>());
  for (const Ref<CanvasNode>& node : nodes) {
    BindCanvas(*node);
  }
  AddConfig(std::move(config));
}

void SW_Controller::BindCanvas(const CanvasNode& node) {
  // A later node with the same OrderRange replaces the earlier one.
  Canvases[node.OrderRange] = node.Canvas;
  if (node.IsBaseCanvas) BaseRoot = node.Canvas->GetNode();
}

void SW_Controller::AddConfig(Config config) {
  // OnInit runs just for a configuration that the group took in.
  if (config && _config.AddConfig(config)) config->OnInit();
}

void SW_Controller::RemoveConfig(Config config) {
  if (!config) return;
  // Closed while the configuration is still in the group, because a once-only view that ends now
  // is reported there through OnRemoveView.
  CloseViewWithConfigId(*config);
  _config.RemoveConfig(config);
}

ViewRef SW_Controller::OpenView(std::string_view table, SW_ViewData values) {
  return OpenView(table, OpenViewOptions(), {std::move(values)});
}

ViewRef SW_Controller::OpenView(std::string_view table, OpenViewOptions options, std::vector<SW_ViewData> values) {
  const ViewRef view = TakeView(table, options);
  if (!view) return {};
  view->_group = std::move(options.Group);
  view->isOpen = true;
  // Rising numbers make the focus order: A opens as 1 and B as 2, so B has the focus; opening A
  // again makes it 3 and brings the focus back to it.
  view->_focusID = ++_curFocusID;
  ++view->openCount;
  view->GetNode().SetActive(true);
  SetSortOrder(*view, options.SortingLayer);
  // Stored before the modules run, because they may finish inside OnOpenView or only later, after
  // a pause.
  view->onOpened = std::move(options.OnOpened);
  try {
    view->OnOpenView(std::move(values));
  } catch (...) {
    // The view stays open and can still take the focus, but OnViewOpened is not sent.
    view->onOpened = nullptr;
    UpdateFocusView();
    throw;
  }
  UpdateFocusView();
  OnViewOpened.Emit(view);
  return view;
}

ViewRef SW_Controller::TakeView(std::string_view table, const OpenViewOptions& options) {
  // Views destroyed with their scene leave empty references, which are dropped before an index is
  // taken.
  std::erase(_viewPool, ViewRef());
  // With IsSinge off, only a view whose node is inactive fits, so a new one is made just when the
  // existing ones are all showing.
  if (const int index = getViewIndex(table, options.IsSinge, false); index >= 0) {
    const ViewRef view = _viewPool[index];
    // A view that is still leaving has isOpen false already, so it is opened again without this
    // hook.
    if (view->isOpen) view->OnHardCloseView();
    return view;
  }
  const Config config = _config.TryContainsKeyConfig(table);
  if (!config) {
    Log::Warning("<color=yellow>SW_Controller : 打开view失败，未找到指定table --- {}</color>", table);
    return {};
  }
  const ViewRef view = CreateView(*config, table, options.Group);
  _viewPool.push_back(view);
  return view;
}

ViewRef SW_Controller::CreateView(SW_IViewConfig& config, std::string_view table, std::string group) {
  const SW_IViewInfo& info = config.OnAddView(table);
  // The new view is not in the pool yet, so this finds earlier ones only: a second instance is
  // destroyed when it closes, while the first is hidden and kept unless its info says once.
  const bool isOnce = info.IsOnce() || ContainsKeyView(table);
  const ViewRef view = info.GetView()->GetNode().Clone(BaseRoot)->GetComponent<SW_AbstractView>();
  view->VIEWTABLE = table;
  view->_group = std::move(group);
  view->_configID = &config;
  view->isOnce = isOnce;
  // The owner must be set before OnInitView, where modules may bind events on the owner's bus.
  view->SetViewManager(this);
  view->OnInitView();
  return view;
}

ViewRef SW_Controller::OpenViewAndCloseOther(std::string_view table, bool isSinge, std::vector<SW_ViewData> values) {
  // An empty name closes nothing.
  if (table.empty()) return {};
  CloseAllView();
  return OpenView(table, {.IsSinge = isSinge}, std::move(values));
}

int SW_Controller::getViewIndex(std::string_view table, bool isSinge, bool objectType) const {
  const auto found = std::ranges::find_if(_viewPool, [&](const ViewRef& view) {
    return view && view->VIEWTABLE == table && (isSinge || view->GetNode().IsActiveSelf() == objectType);
  });
  return found == _viewPool.end() ? -1 : int(found - _viewPool.begin());
}

ViewRef SW_Controller::FindView(std::string_view table) const {
  const int index = getViewIndex(table, true, false);
  return index < 0 ? ViewRef() : _viewPool[index];
}

ViewRef SW_Controller::FindOpenView(std::string_view table) const {
  const auto found = std::ranges::find_if(
      _viewPool, [&](const ViewRef& view) { return view && view->isOpen && view->VIEWTABLE == table; });
  return found == _viewPool.end() ? ViewRef() : *found;
}

std::vector<ViewRef> SW_Controller::OpenViews() const {
  std::vector<ViewRef> open;
  std::ranges::copy_if(_viewPool, std::back_inserter(open), [](const ViewRef& view) { return view && view->isOpen; });
  // The canvas decides first, and the sibling index orders views whose canvases have the same sort
  // order.
  std::ranges::sort(open, {}, [this](const ViewRef& view) {
    const Ref<Canvas> canvas = GetCanvas(*view);
    return std::pair(canvas ? canvas->SortOrder() : 0, view->GetNode().SiblingIndex());
  });
  return open;
}

Ref<Canvas> SW_Controller::FindCanvas(int order) const {
  // The keys ascend, so the first match is the nearest: with canvases at 100 and 200, order 150
  // gets the one at 200, while 250 gets none and the callers fall back to BaseRoot.
  for (const auto& [orderRange, canvas] : Canvases) {
    if (orderRange >= order) return canvas;
  }
  return {};
}

Ref<Node> SW_Controller::GetCanvasParent(int order) const {
  const Ref<Canvas> canvas = FindCanvas(order);
  return canvas ? Ref<Node>(canvas->GetNode()) : BaseRoot;
}

Ref<Canvas> SW_Controller::GetCanvas(const SW_AbstractView& connector) const {
  const Ref<Canvas> canvas = FindCanvas(connector.CurSortOrder);
  return canvas || !BaseRoot ? canvas : BaseRoot->GetComponent<Canvas>();
}

void SW_Controller::CacheView(std::span<const std::string> tables) {
  for (const std::string& table : tables) {
    if (!ContainsKeyView(table)) CacheView(table);
  }
}

void SW_Controller::CacheView(std::string_view table) {
  const Config config = _config.TryContainsKeyConfig(table);
  if (!config) return;
  // OnInitView runs now, but isOpen stays false, so a later OpenView takes this view from the pool
  // without a hard close.
  const ViewRef view = CreateView(*config, table, {});
  view->GetNode().SetActive(false);
  _viewPool.push_back(view);
}

void SW_Controller::CloseView(std::string_view table, Callback<> onClosed) {
  const ViewRef view = FindOpenView(table);
  if (!view) return;
  _closeView(view, std::move(onClosed));
  // _directClose does this too, but a view whose close hook returns false gets there later, and
  // the focus leaves it now.
  UpdateFocusView();
}

// Closes this very instance, where a table name could reach another one of the same table.
void SW_Controller::CloseViewFromView(ViewRef view) {
  _closeView(view, {});
  UpdateFocusView();
}

void SW_Controller::CloseTableViews(std::string_view table) {
  if (!table.empty()) CloseLastToFirst([&](const SW_AbstractView& view) { return view.VIEWTABLE == table; });
}

void SW_Controller::CloseViewWithGroup(std::string_view group) {
  if (!group.empty()) CloseLastToFirst([&](const SW_AbstractView& view) { return view._group == group; });
}

void SW_Controller::CloseViewWithConfigId(const SW_IViewConfig& config) {
  CloseLastToFirst([&](const SW_AbstractView& view) { return view._configID == &config; });
}

void SW_Controller::CloseAllView() {
  CloseLastToFirst([](const SW_AbstractView&) { return true; });
}

void SW_Controller::CloseLastToFirst(const std::function<bool(const SW_AbstractView&)>& isWanted) {
  // A copy, because closing takes views out of the pool and callbacks put others in.
  for (const ViewRef& view : std::vector(_viewPool.rbegin(), _viewPool.rend())) {
    if (view && isWanted(*view)) _closeView(view, {});
  }
  UpdateFocusView();
}

void SW_Controller::_closeView(ViewRef view, Callback<> onClosed) {
  // A second close while the view is leaving does nothing, and its callback is dropped.
  if (!view || !view->isOpen) return;
  _closeViewBefore(*view);
  view->openCount = 0;
  // Set before the hooks, so that the focus search passes over the view and a close from inside a
  // hook stops at the test above.
  view->isOpen = false;
  view->onClosed = std::move(onClosed);
  view->OnCloseView();
  // OnCloseView may have destroyed the view, so the reference is tested again.
  if (view && view->_closeHook()) view->_directClose();
}

void SW_Controller::_closeViewBefore(SW_AbstractView& view) {
  view.CurFocusState = false;
}

void SW_Controller::SetSortOrder(SW_AbstractView& view, int sortingLayer) {
  view.CurSortOrder = sortingLayer == OpenViewOptions::PanelsOwnLayer ? view.DefaultStory : sortingLayer;
  Node& node = view.GetNode();
  const Ref<Node> parent = GetCanvasParent(view.CurSortOrder);
  node.SetParent(parent);
  node.SetLocalScale(Vec3(1));
  node.SetLocalPosition(Vec3(0));
  node.SetLocalEulerAngles(Vec3(0));
  node.SetAsLastSibling();
  if (!parent) return;
  // The view is the last child, so the walk starts just before it. With showing siblings of layers
  // 0, 100, 100 and a view of layer 0, it moves to index 2, then to 1, and stops at the sibling of
  // layer 0.
  for (int index = parent->ChildCount() - 2; index >= 0; --index) {
    const Ref<Node> sibling = parent->Child(index);
    const ViewRef other = sibling->GetComponent<SW_AbstractView>();
    // Hidden views and nodes that are no views neither stop the walk nor move the view.
    if (!other || !sibling->IsActiveSelf()) continue;
    if (other->CurSortOrder <= view.CurSortOrder) break;
    node.SetSiblingIndex(index);
  }
}

ViewRef SW_Controller::_getFocusView(std::string_view skippedTable) const {
  ViewRef latest;
  for (const ViewRef& view : _viewPool) {
    if (!view || !view->isOpen || !view->hasFocusView) continue;
    if (!skippedTable.empty() && view->VIEWTABLE == skippedTable) continue;
    if (!latest || view->_focusID > latest->_focusID) latest = view;
  }
  return latest;
}

ViewRef SW_Controller::FocusViewBeneath(std::string_view table) const {
  return _getFocusView(table);
}

void SW_Controller::UpdateFocusView() {
  const ViewRef candidate = _getFocusView();
  // With nothing to focus, the last view stays in _curFocusView and no signal goes out.
  if (!candidate) return;
  const ViewRef previous = std::exchange(_curFocusView, candidate);
  if (previous) previous->CurFocusState = false;
  candidate->CurFocusState = true;
  // The same view gets its flag set again without a hook or a signal.
  if (candidate == previous) return;
  candidate->OnFocus(true);
  // The hook above may have moved the focus again. If B closes itself in OnFocus(true), the nested
  // call gives the focus back to A, whose flag is then true, so A is not told here that it lost
  // it.
  if (previous && !previous->CurFocusState) previous->OnFocus(false);
  OnViewFocusChanged.Emit(_curFocusView);
}

void SW_Controller::DestroyViewAtHash(int id) {
  const auto found =
      std::ranges::find_if(_viewPool, [id](const ViewRef& view) { return view && view->InstanceId() == id; });
  if (found == _viewPool.end()) return;
  // Copied first, because erasing ends the element that the iterator points to.
  const ViewRef view = *found;
  _viewPool.erase(found);
  _config.OnRemoveView(*view);
  // Its configuration may have been removed while it was still leaving.
  view->GetNode().Destroy();
}

void SW_Controller::ClearAll() {
  _curFocusView = nullptr;
  _curFocusID = 0;
  // The pool is emptied first, so code that runs during the destruction finds no views in it.
  for (const ViewRef& view : std::exchange(_viewPool, {})) {
    if (view) view->GetNode().Destroy();
  }
}

void SW_Controller::Dispose() {
  for (const Ref<Canvas>& canvas : Canvases | std::views::values) {
    if (canvas) canvas->GetNode().Destroy();
  }
  Canvases.clear();
  // Destroys the views that did not go with a canvas; the configurations are disposed of after
  // them.
  ClearAll();
  _config.OnDispose();
}

}  // namespace sprout
