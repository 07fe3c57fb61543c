/*
 * Spreads many items over a small pool of cells. When the scroller reports a move, UpdateCells
 * asks it for the visible slots, grows the pool to match and gives every cell a slot or hides it.
 * A cell's content is filled in again just when its slot changed, it was hidden or a refresh asks
 * for it, while its position is passed on each time. New items and lengths go through Relayout,
 * which hands the scroller its metrics before the cells are refreshed.
 */
#include "ui/scroll/slots/SlotList.h"

namespace sprout {
namespace {

// Keeps slots from shrinking to nothing, which would call for endless cells. At this interval
// about a hundred span the viewport.
constexpr float SmallestCellInterval = 0.01f;

}  // namespace

void SlotList::Initialize() {
  if (!Scroll) Scroll = GetNode().GetOrAddComponent<SlotScroller>();
  Scroll->OnValueChanged({this, &SlotList::UpdatePosition});
  Scroll->OnViewportResized({this, &SlotList::Relayout});
}

SlotScroller& SlotList::Scroller() {
  // Marked before the call, so that Initialize can use Scroller without starting over.
  if (!std::exchange(_isInitialized, true)) Initialize();
  return *Scroll;
}

void SlotList::UpdateContents(std::vector<ScrollItem> items) {
  _items = std::move(items);
  // The scroller needs the new count first, because Relayout ends by asking it for the visible
  // slots.
  Scroller().SetTotalCount(SlotCount());
  Relayout();
}

void SlotList::Refresh() {
  UpdateCells(/*showAgain=*/true);
}

void SlotList::Relayout() {
  Scroller().SetDraggable(Scrollable());
  // This reports no move, so the cells depend on the Refresh below to follow.
  Scroller().SetMetrics(Measure());
  Refresh();
}

void SlotList::RefreshCells(const ScrollItem& data) {
  // Walks a copy, since a cell's own code may make the pool grow.
  for (const Ref<SlotCell>& cell : std::vector(_pool)) {
    if (cell->IsVisible()) cell->RefreshCell(data);
  }
}

// The paddings leave room for just one slot, so that every slot can come to rest at the scroll offset.
SlotMetrics SlotList::Measure() const {
  const float viewport = Scroll->ViewportSize();
  const float size = std::max(_cellInterval, SmallestCellInterval) * viewport;
  // A viewport of 500 with an interval of 0.2 and an offset of 0.5 gives a size of 100 and
  // paddings of 200 and 200.
  const float head = _scrollOffset * viewport - size / 2;
  return {.Size = size, .PaddingHead = head, .PaddingTail = viewport - head - size};
}

Ref<SlotCell> SlotList::CreateCell() {
  const Ref<Node> cellTemplate = CellTemplate();
  if (!cellTemplate || !cellTemplate->GetComponent<SlotCell>()) return {};
  const Ref<SlotCell> cell = cellTemplate->Clone(_container)->GetComponent<SlotCell>();
  cell->Join(SharedContext());
  return cell;
}

void SlotList::ShowSlot(SlotCell& cell) {
  // A copy, since the cell's own code may change the items.
  cell.UpdateContent(ScrollItem(_items[cell.Index]));
}

void SlotList::UpdateCells(bool showAgain) {
  const QScrollRange range = Scroller().VisibleSlots();
  const int needed = range.IsValid() ? range.Last - range.First + 1 : 0;
  // The pool only grows. A new number of cells can assign a cell to another slot, which UpdateCell
  // notices by its index.
  while (std::ssize(_pool) < needed) {
    const Ref<SlotCell> cell = CreateCell();
    if (!cell) return Log::Error("[SlotList] {} has no template with a cell on it", GetNode().Path());
    _pool.push_back(cell);
  }
  const int count = int(_pool.size());
  const int first = std::max(range.First, 0);
  // Visits each cell once. With 4 cells and slots 6 to 8 visible, these go to cells 2, 3 and 0,
  // and slot 9 leads to cell 1, which is hidden.
  for (int slot = first; slot < first + count; ++slot) {
    SlotCell& cell = *_pool[slot % count];
    if (range.Contains(slot) && slot < SlotCount()) {
      UpdateCell(cell, slot, showAgain);
    } else if (cell.IsVisible()) {
      cell.SetVisible(false);
    }
  }
}

void SlotList::UpdateCell(SlotCell& cell, int slot, bool showAgain) {
  if (showAgain || cell.Index != slot || !cell.IsVisible()) {
    cell.Index = slot;
    if (!cell.IsVisible()) cell.SetVisible(true);
    Guarded("showing a cell", [&] { ShowSlot(cell); });
  }
  const float position = Scroll->MiddleOf(slot);
  cell.UpdatePosition(position, ToLocalPosition(position));
}

SlotMetrics SlotRectList::Measure() const {
  if (!_adjustCellIntervalAndScrollOffset) return SlotList::Measure();
  return {.Size = CellSize(), .Spacing = _spacing, .PaddingHead = _paddingHead, .PaddingTail = _paddingTail};
}

float SlotRectList::ToLocalPosition(float position) const {
  if (!_hasRect) return 0;
  const float fromMiddle = (position - 0.5f) * Scroll->ViewportSize();
  // In a viewport of 400, position 0.25 is a y of 100 or an x of -100.
  return Scroll->Direction() == QScrollDirection::Vertical ? -fromMiddle : fromMiddle;
}

void SlotRectList::ChangeLength(float& length, float value) {
  length = value;
  Relayout();
}

}  // namespace sprout
