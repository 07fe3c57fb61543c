/*
 * Moves a list's cells between a map of active ones, by key, and a pool of hidden ones. A refresh
 * first recycles the keys that have left the range, then finds or takes a cell for each index in
 * it, binds it and places it. Binding and signals run outside code that may refresh the list
 * again, so the maps are filled before a binding and consulted again after it. Initialize comes
 * before the first refresh, because it reads the template's cross position.
 */
#include "ui/scroll/cells/QScrollRecycler.h"

namespace sprout {
namespace {

constexpr Vec2 TopLeft{0, 1};

// Between an anchored position and the distances to the right of and below the top left corner.
Vec2 FlipY(Vec2 point) {
  return {point.x, -point.y};
}

}  // namespace

void QScrollRecyclerBase::ForceStandardAnchor(const Ref<Node>& node) {
  if (!node) return;
  // Size and world position are read before the anchors and pivot change, because those decide
  // what the size delta and anchored position mean.
  const Vec2 size = node->Size();
  const Vec3 position = node->WorldPosition();
  node->SetAnchors(TopLeft, TopLeft);
  node->SetPivot(TopLeft);
  node->SetSizeDelta(size);
  node->SetWorldPosition(position);
}

void QScrollRecyclerBase::SetCrossAxisPadding(float start, float end) {
  _crossAxisPaddingStart = std::max(start, 0.0f);
  _crossAxisPaddingEnd = std::max(end, 0.0f);
  // Stretched cells are placed again at once, with their main axis position and size read back
  // from the node. Otherwise the padding waits for the next refresh.
  if (!_stretchCrossAxis) return;
  const int axis = MainAxis(_direction);
  for (const auto& [key, cell] : _activeCells) {
    Node& node = cell->GetNode();
    Place(key, node, FlipY(node.AnchoredPosition())[axis], node.Size()[axis]);
  }
}

void QScrollRecyclerBase::Initialize(int prewarmCount) {
  if (!_cellTemplate) return Log::Error("[QScrollRecycler] Cell 预制体为空");
  if (!FindCell(*_cellTemplate)) return Log::Error("[QScrollRecycler] Cell 预制体未挂载指定的 Cell 组件");
  // Kept as the cross position of cells that have no alignment.
  _templateCrossPosition = FlipY(_cellTemplate->AnchoredPosition())[CrossAxis(_direction)];
  for (int count = 0; count < prewarmCount; ++count) {
    _pool.push_back(MakeCell());
    _pool.back()->GetNode().SetActive(false);
  }
}

void QScrollRecyclerBase::Dispose() {
  for (const auto& [key, cell] : std::exchange(_activeCells, {})) {
    if (cell) cell->GetNode().Destroy();
  }
  for (const Ref<Cell>& cell : std::exchange(_pool, {})) {
    if (cell) cell->GetNode().Destroy();
  }
  _activeIndexByKey.clear();
  _cellCrossAxisCache.clear();
  _cellEffectsCache.clear();
}

void QScrollRecyclerBase::RefreshVisibleRange(QScrollRange range, const IQScrollKeys& dataSource,
                                              const QScrollLayoutEngine& layoutEngine, float scrollOffset,
                                              float viewportSize) {
  if (!range.IsValid()) return RecycleAll();
  // Collected first, because Recycle erases from the map that this loop walks.
  std::vector<int> leaving;
  for (const auto& [key, cell] : _activeCells) {
    if (!range.Contains(dataSource.GetIndexByKey(key))) leaving.push_back(key);
  }
  for (const int key : leaving) {
    Recycle(key);
  }
  for (int index = range.First; index <= range.Last; ++index) {
    const int key = dataSource.GetKeyAt(index);
    // A negative key marks an index without a cell to show, and ShowItem may also return none.
    const Ref<Cell> cell = key < 0 ? nullptr : ShowItem(key, index, dataSource);
    if (!cell) continue;
    // Read after ShowItem, since binding can change the cell's size and with it the layout.
    const float top = layoutEngine.GetItemTop(index);
    Place(key, cell->GetNode(), top, layoutEngine.GetSize(key));
    if (viewportSize <= 0) continue;
    for (const Ref<IQScrollCellEffect>& effect : GetCellEffects(*cell)) {
      // An item at 250 with a scroll offset of 200 and a viewport of 500 is at 0.1.
      effect->OnPositionUpdate((top - scrollOffset) / viewportSize);
    }
  }
}

Ref<IQScrollAnyCell> QScrollRecyclerBase::CreateCell(int key, int index, const IQScrollKeys& dataSource,
                                                     const QScrollLayoutEngine& layoutEngine) {
  if (const Ref<Cell> shown = GetCell(key)) return shown;
  const Ref<Cell> cell = AcquireCell(key);
  if (!cell) return {};
  Bind(*cell, key, index, dataSource);
  cell->GetNode().SetActive(true);
  Place(key, cell->GetNode(), layoutEngine.GetItemTop(index), layoutEngine.GetSize(key));
  OnCellBind.Emit(key, index, *cell);
  return cell;
}

void QScrollRecyclerBase::UpdateCellData(int key, int index, const IQScrollKeys& dataSource) {
  const Ref<Cell> cell = GetCell(key);
  if (!cell) return;
  Bind(*cell, key, index, dataSource);
  OnCellBind.Emit(key, index, *cell);
}

void QScrollRecyclerBase::RecycleAll() {
  // Walks a copy, because Recycle erases from the map.
  for (const auto& [key, cell] : OrderedMap(_activeCells)) {
    Recycle(key);
  }
}

void QScrollRecyclerBase::SyncSelectionState(const std::set<int>& selectedKeys) {
  // A copy again, since SetSelected runs the cell's own code, which may change the active cells.
  for (const auto& [key, cell] : OrderedMap(_activeCells)) {
    cell->SetSelected(selectedKeys.contains(key));
  }
}

std::span<const Ref<IQScrollCellEffect>> QScrollRecyclerBase::GetCellEffects(const Cell& cell) const {
  const auto found = _cellEffectsCache.find(cell.InstanceId());
  if (found == _cellEffectsCache.end()) return {};
  return found->second;
}

// Empty if the template is of no use, which Initialize has reported.
Ref<IQScrollAnyCell> QScrollRecyclerBase::MakeCell() {
  if (!_cellTemplate || !FindCell(*_cellTemplate)) return {};
  const Ref<Node> node = _cellTemplate->Clone(_content);
  node->SetAnchors(TopLeft, TopLeft);
  node->SetPivot(TopLeft);
  node->SetSizeDelta(_cellTemplate->Size());
  node->GetOrAddComponent<QScrollCellInput>();

  const Ref<Cell> cell = FindCell(*node);
  std::vector effects = node->GetComponents<IQScrollCellEffect>();
  for (const Ref<IQScrollCellEffect>& effect : effects) {
    effect->Initialize(node, cell->GetAlphaGroup());
  }
  // Stored by instance and not by key, so the effects stay with the cell through pooling and reuse
  // under other keys.
  if (!effects.empty()) _cellEffectsCache[cell->InstanceId()] = std::move(effects);
  return cell;
}

Ref<IQScrollAnyCell> QScrollRecyclerBase::AcquireCell(int key) {
  Ref<Cell> cell;
  if (_pool.empty()) {
    cell = MakeCell();
  } else {
    cell = _pool.back();
    _pool.pop_back();
  }
  // Registered before binding, so a refresh made during the binding finds this cell instead of
  // taking a second one for the key.
  if (cell) _activeCells[key] = cell;
  return cell;
}

// The index is stored first, since a cell may ask for its size, and so refresh the list, while it is being bound.
void QScrollRecyclerBase::Bind(Cell& cell, int key, int index, const IQScrollKeys& dataSource) {
  _activeIndexByKey[key] = index;
  Guarded("binding a cell", [&] { BindItem(cell, key, index, dataSource); });
  BindInput(cell, key, index);
}

void QScrollRecyclerBase::BindInput(const Cell& cell, int key, int index) const {
  if (auto* input = cell.GetNode().FindComponent<QScrollCellInput>()) input->Bind(key, index, OnCellClick);
}

Ref<IQScrollAnyCell> QScrollRecyclerBase::ShowItem(int key, int index, const IQScrollKeys& dataSource) {
  if (const Ref<Cell> shown = GetCell(key)) {
    // A cell already shown at this index only has its click input renewed. Changed data under the
    // same key and index needs UpdateCellData.
    if (_activeIndexByKey.at(key) == index) {
      BindInput(*shown, key, index);
    } else {
      UpdateCellData(key, index, dataSource);
    }
  } else if (const Ref<Cell> cell = AcquireCell(key)) {
    Bind(*cell, key, index, dataSource);
    // A refresh during the binding may have recycled the key. The cell then lies in the pool and
    // must not be activated.
    if (GetCell(key) != cell) return {};
    cell->GetNode().SetActive(true);
    OnCellBind.Emit(key, index, *cell);
  }
  // Looked up again, because a listener of OnCellBind may have recycled the cell.
  return GetCell(key);
}

void QScrollRecyclerBase::Recycle(int key) {
  const Ref<Cell> cell = GetCell(key);
  if (!cell) return;
  Guarded("recycling a cell", [&] { cell->OnRecycle(); });
  for (const Ref<IQScrollCellEffect>& effect : GetCellEffects(*cell)) {
    effect->OnRecycle();
  }
  if (auto* input = cell->GetNode().FindComponent<QScrollCellInput>()) input->Clear();
  cell->GetNode().SetActive(false);
  _pool.push_back(cell);
  _activeCells.erase(key);
  _activeIndexByKey.erase(key);
  _cellCrossAxisCache.erase(key);
  // Emitted last, when the key has left the maps and the cell is already in the pool, so a
  // listener that refreshes the list may see it reused.
  OnCellRecycle.Emit(key, *cell);
}

void QScrollRecyclerBase::Place(int key, Node& cell, float top, float size) {
  const int across = CrossAxis(_direction);
  // Both components get the main axis value here, and the cross one is replaced below. Stretched
  // in a viewport 300 across with paddings 10 and 20, a cell starts at 10 and is 270 across.
  Vec2 corner(top);
  Vec2 extent(size);
  if (_stretchCrossAxis) {
    extent[across] = _viewportCrossAxisSize - _crossAxisPaddingStart - _crossAxisPaddingEnd;
    corner[across] = _crossAxisPaddingStart;
  } else {
    extent[across] = _cellTemplate->Size()[across];
    corner[across] = AlignedCrossPosition(key, extent[across]);
  }
  cell.SetSizeDelta(extent);
  cell.SetAnchoredPosition(FlipY(corner));
}

float QScrollRecyclerBase::AlignedCrossPosition(int key, float crossSize) {
  // With a viewport of 300, paddings 10 and 20 and a cell of 100, the room is 170: Start gives 10,
  // Center 95 and End 180.
  const float room = _viewportCrossAxisSize - _crossAxisPaddingStart - _crossAxisPaddingEnd - crossSize;
  switch (_cellAlignment) {
    case QScrollCellAlignment::Start:
      return _cellCrossAxisCache[key] = _crossAxisPaddingStart;
    case QScrollCellAlignment::Center:
      return _cellCrossAxisCache[key] = _crossAxisPaddingStart + room / 2;
    case QScrollCellAlignment::End:
      return _cellCrossAxisCache[key] = _crossAxisPaddingStart + room;
    default:
      // A key placed earlier under another alignment keeps that position until it is recycled;
      // others take the template's.
      return _cellCrossAxisCache.contains(key) ? _cellCrossAxisCache.at(key) : _templateCrossPosition;
  }
}

}  // namespace sprout
