#pragma once

#include <span>

#include "engine/core/OrderedMap.h"
#include "ui/view/SW_ModuleConnector.h"
#include "ui/view/config/SW_ViewConfigGroup.h"

namespace sprout {

class Canvas;
class CanvasNode;

// The less usual ways to open a panel.
struct OpenViewOptions {
  static constexpr int PanelsOwnLayer = -1;

  // For CloseViewWithGroup.
  std::string Group;
  int SortingLayer = PanelsOwnLayer;
  // When false, a panel that is showing already gets a second instance.
  bool IsSinge = true;
  // Runs once every module has opened.
  Callback<> OnOpened;
};

// Owns the panels of one layer: makes them by table name, orders them on its canvases, gives one the focus, and hides
// or destroys them when they close. The focus is on the open, focusable view that was opened last.
//
//   UIManager::Instance()->OpenView(UIPanel::ShopPanel, SW_ViewData(tab));
class SW_Controller final : public Object {
 public:
  using ViewRef = Ref<SW_AbstractView>;
  using Config = std::shared_ptr<SW_IViewConfig>;

  static std::shared_ptr<SW_Controller> InstantiateViewManager(Config config, Ref<Node> parent);

  Signal<ViewRef> OnViewOpened;
  Signal<ViewRef> OnViewClosed;
  Signal<ViewRef> OnViewFocusChanged;

  // These start afresh, with a new bus. The configuration may be null.
  void Init(Config config, Ref<Node> baseRoot);
  void Init(Config config, std::span<const Ref<CanvasNode>> nodes);
  // In ascending order of OrderRange.
  void BindCanvas(const CanvasNode& node);
  void AddConfig(Config config);
  // Closes the views made from it.
  void RemoveConfig(Config config);

  const std::shared_ptr<SW_UIEventManager>& EventManager() const { return _eventManager; }
  // After the last focusable view has closed, it is still named here.
  ViewRef CurFocusView() const { return _curFocusView; }
  // The view that would have the focus if the views of `table` took none: what lies in front beneath an overlay.
  ViewRef FocusViewBeneath(std::string_view table) const;

  // An unknown table is a warning, and gives nothing. A panel that is open is closed in place and opened again.
  // What a module throws while opening reaches the caller; the panel is open all the same, but OnOpened is dropped.
  ViewRef OpenView(std::string_view table) { return OpenView(table, OpenViewOptions()); }
  ViewRef OpenView(std::string_view table, SW_ViewData values);
  ViewRef OpenView(std::string_view table, OpenViewOptions options, std::vector<SW_ViewData> values = {});
  ViewRef OpenViewAndCloseOther(std::string_view table, bool isSinge = true, std::vector<SW_ViewData> values = {});

  // The first of that table; unless `isSinge`, the first whose node's active flag is `objectType`. -1 for none.
  int getViewIndex(std::string_view table, bool isSinge, bool objectType) const;
  bool ContainsKeyView(std::string_view table) const { return bool(FindView(table)); }
  // Whether a configuration knows the table, so that OpenView could make its view.
  bool HasViewTable(std::string_view table) { return _config.TryContainsKeyConfig(table) != nullptr; }
  bool IsOpenedView(std::string_view table) const { return bool(FindOpenView(table)); }
  // Back to front.
  std::vector<ViewRef> OpenViews() const;
  // Throws std::bad_cast for a view of another type.
  template <class T = SW_AbstractView>
  Ref<T> GetView(std::string_view table) const {
    const ViewRef view = FindView(table);
    return view ? Ref<T>(dynamic_cast<T&>(*view)) : Ref<T>();
  }
  template <class T>
  Ref<T> GetViewModule(std::string_view table) const {
    const Ref<SW_ModuleConnector> connector = GetView<SW_ModuleConnector>(table);
    return connector ? connector->GetViewModule<T>() : Ref<T>();
  }
  Ref<Node> GetCanvasParent(int order) const;
  Ref<Canvas> GetCanvas(const SW_AbstractView& connector) const;

  // These make views ahead of time, hidden. Only the form for one table does not mind if it has a view already.
  void CacheView(std::span<const std::string> tables);
  void CacheView(std::string_view table);
  void PerLoadView() { CacheView(_config.GetCacheTables()); }

  // `onClosed` is dropped when the panel is not showing.
  void CloseView(std::string_view table, Callback<> onClosed = {});
  void CloseViewFromView(ViewRef view);
  void CloseTableViews(std::string_view table);
  void CloseViewWithGroup(std::string_view group);
  void CloseViewWithConfigId(const SW_IViewConfig& config);
  void CloseAllView();

  // Above every showing view of the same or a lower layer, and below the others.
  void SetSortOrder(SW_AbstractView& view, int sortingLayer);
  void UpdateFocusView();

  // By the view's InstanceId. None of these three closes anything first.
  void DestroyViewAtHash(int id);
  void ClearAll();
  void Dispose();

 private:
  ViewRef FindView(std::string_view table) const;
  ViewRef FindOpenView(std::string_view table) const;
  Ref<Canvas> FindCanvas(int order) const;
  ViewRef CreateView(SW_IViewConfig& config, std::string_view table, std::string group);
  ViewRef TakeView(std::string_view table, const OpenViewOptions& options);
  void CloseLastToFirst(const std::function<bool(const SW_AbstractView&)>& isWanted);
  void _closeView(ViewRef view, Callback<> onClosed);
  void _closeViewBefore(SW_AbstractView& view);
  ViewRef _getFocusView(std::string_view skippedTable = {}) const;

  SW_ViewConfigGroup _config;
  // In the order they were made. One may have been destroyed with its scene.
  std::vector<ViewRef> _viewPool;
  Ref<Node> BaseRoot;
  OrderedMap<int, Ref<Canvas>> Canvases;
  int64_t _curFocusID = 0;
  ViewRef _curFocusView;
  std::shared_ptr<SW_UIEventManager> _eventManager = std::make_shared<SW_UIEventManager>();
};

}  // namespace sprout
