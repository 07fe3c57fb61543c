#pragma once

#include <set>

#include "engine/core/OrderedMap.h"
#include "ui/scroll/cells/QScrollCell.h"
#include "ui/scroll/cells/QScrollCellEffects.h"
#include "ui/scroll/model/QScrollDataSource.h"
#include "ui/scroll/model/QScrollLayoutEngine.h"

namespace sprout {

// The cells of one list: it clones them from a template, binds and places those that are wanted and pools the rest.
// Every cell hangs by its top left corner from that of the content.
class QScrollRecyclerBase {
 public:
  using Cell = IQScrollAnyCell;

  QScrollRecyclerBase(Ref<Node> cellTemplate, Ref<Node> content)
      : _cellTemplate(std::move(cellTemplate)), _content(std::move(content)) {}
  virtual ~QScrollRecyclerBase() = default;

  // With the key, and for the first and the last the index too.
  Signal<int, int, Cell&> OnCellBind;
  Signal<int, Cell&> OnCellRecycle;
  Signal<int, int> OnCellClick;

  // Anchors a node by its top left corner without moving or resizing it.
  static void ForceStandardAnchor(const Ref<Node>& node);

  // These four take effect at the next refresh.
  void SetDirection(QScrollDirection direction) { _direction = direction; }
  void SetStretchMode(bool stretch) { _stretchCrossAxis = stretch; }
  void SetCellAlignment(QScrollCellAlignment alignment) { _cellAlignment = alignment; }
  void SetViewportCrossAxisSize(float size) { _viewportCrossAxisSize = size; }
  void SetCrossAxisPadding(float start, float end);

  void Initialize(int prewarmCount);
  // Destroys every cell, without recycling it.
  void Dispose();

  // Makes the active cells exactly those of the range, and places them.
  void RefreshVisibleRange(QScrollRange range, const IQScrollKeys& dataSource, const QScrollLayoutEngine& layoutEngine,
                           float scrollOffset, float viewportSize);
  // Shows one item, unless it is shown already.
  Ref<Cell> CreateCell(int key, int index, const IQScrollKeys& dataSource, const QScrollLayoutEngine& layoutEngine);
  // Binds the key's cell again, if it has one.
  void UpdateCellData(int key, int index, const IQScrollKeys& dataSource);
  void RecycleAll();
  void SyncSelectionState(const std::set<int>& selectedKeys);

  Ref<Cell> GetCell(int key) const { return _activeCells.contains(key) ? _activeCells.at(key) : nullptr; }
  const OrderedMap<int, Ref<Cell>>& GetActiveCells() const { return _activeCells; }
  std::span<const Ref<IQScrollCellEffect>> GetCellEffects(const Cell& cell) const;

 private:
  virtual Ref<Cell> FindCell(const Node& node) const = 0;
  virtual void BindItem(Cell& cell, int key, int index, const IQScrollKeys& dataSource) const = 0;

  Ref<Cell> MakeCell();
  Ref<Cell> AcquireCell(int key);
  void Bind(Cell& cell, int key, int index, const IQScrollKeys& dataSource);
  void BindInput(const Cell& cell, int key, int index) const;
  Ref<Cell> ShowItem(int key, int index, const IQScrollKeys& dataSource);
  void Recycle(int key);
  void Place(int key, Node& cell, float top, float size);
  float AlignedCrossPosition(int key, float crossSize);

  Ref<Node> _cellTemplate;
  Ref<Node> _content;
  QScrollDirection _direction = QScrollDirection::Vertical;
  bool _stretchCrossAxis = true;
  QScrollCellAlignment _cellAlignment = QScrollCellAlignment::None;
  float _viewportCrossAxisSize = 0;
  float _templateCrossPosition = 0;
  float _crossAxisPaddingStart = 0;
  float _crossAxisPaddingEnd = 0;
  OrderedMap<int, float> _cellCrossAxisCache;
  OrderedMap<int, Ref<Cell>> _activeCells;
  OrderedMap<int, int> _activeIndexByKey;
  std::vector<Ref<Cell>> _pool;
  // By the cell's instance id.
  std::unordered_map<int, std::vector<Ref<IQScrollCellEffect>>> _cellEffectsCache;
};

// The recycler for one type of item and cell. The data sources that it is given must hold such items.
template <class TItem, std::derived_from<IQScrollCell<TItem>> TCell>
class QScrollRecycler final : public QScrollRecyclerBase {
 public:
  using QScrollRecyclerBase::QScrollRecyclerBase;

 private:
  Ref<Cell> FindCell(const Node& node) const override { return node.GetComponent<TCell>(); }

  void BindItem(Cell& cell, int key, int index, const IQScrollKeys& dataSource) const override {
    const TItem item = dynamic_cast<const IQScrollDataSource<TItem>&>(dataSource).GetItemAt(index);
    static_cast<TCell&>(cell).OnBind(key, item, index);
  }
};

}  // namespace sprout
