#pragma once

#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {

// A list of any length that has cells only for the items in and near its viewport, and reuses them as it scrolls. A
// layout names a class derived from it; most use QCommonScrollView.
template <class TItem, class TCell>
class QScrollView : public QScrollViewBase {
 public:
  // With the key, the index and the cell.
  Signal<int, int, TCell&> OnCellBind;
  Signal<int, TCell&> OnCellRecycle;

  // Shows the caller's source in place of the view's own. The changes below are then made to that source directly.
  void Bind(std::shared_ptr<IQScrollDataSource<TItem>> dataSource) {
    if (!RequireInitialized() || !dataSource) return;
    _internalDataSource.reset();
    BindDataSource(std::move(dataSource));
  }

  // For these see QScrollDataSource.
  void SetData(std::vector<TItem> items) {
    if (const auto source = OwnSource("SetData，请直接操作数据源")) source->SetData(std::move(items));
  }
  int Add(TItem item) {
    const auto source = OwnSource("Add");
    return source ? source->Add(std::move(item)) : -1;
  }
  int Insert(int index, TItem item) {
    const auto source = OwnSource("Insert");
    return source ? source->Insert(index, std::move(item)) : -1;
  }
  bool RemoveAt(int index) {
    const auto source = OwnSource("RemoveAt");
    return source && source->RemoveAt(index);
  }
  bool RemoveByKey(int key) {
    const auto source = OwnSource("RemoveByKey");
    return source && source->RemoveByKey(key);
  }
  bool Replace(int index, TItem item) {
    const auto source = OwnSource("Replace");
    return source && source->Replace(index, std::move(item));
  }
  void Clear() {
    if (const auto source = OwnSource("Clear")) source->Clear();
  }

  // Empty unless the item is in or near the viewport.
  Ref<TCell> GetCellByKey(int key) const { return FindLiveCell(key).template As<TCell>(); }

 private:
  std::shared_ptr<IQScrollKeys> CreateInternalDataSource() override {
    return _internalDataSource = std::make_shared<QScrollDataSource<TItem>>();
  }
  std::unique_ptr<QScrollRecyclerBase> CreateRecycler(Ref<Node> cellTemplate, Ref<Node> content) override {
    return std::make_unique<QScrollRecycler<TItem, TCell>>(cellTemplate, content);
  }
  void RaiseCellBind(int key, int index, IQScrollAnyCell& cell) override {
    OnCellBind.Emit(key, index, static_cast<TCell&>(cell));
  }
  void RaiseCellRecycle(int key, IQScrollAnyCell& cell) override { OnCellRecycle.Emit(key, static_cast<TCell&>(cell)); }

  // Null, with an error, when there is none to change.
  std::shared_ptr<QScrollDataSource<TItem>> OwnSource(std::string_view operation) const {
    if (!RequireInitialized()) return nullptr;
    if (!_internalDataSource) Log::Error("[QScrollView] 使用自定义数据源时不能调用 {}", operation);
    return _internalDataSource;
  }

  std::shared_ptr<QScrollDataSource<TItem>> _internalDataSource;
};

}  // namespace sprout
