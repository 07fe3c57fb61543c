/*
 * Sets up cells and places them along and across a list. A grid row is itself a cell: it clones
 * its cells from a template, gives each a lane and an item, and passes positions, hiding and
 * refreshes on to them. Fill comes before Arrange, which reaches just the cells that exist, and a
 * new lane takes effect at the next ShowItems.
 */
#include "ui/scroll/slots/SlotCell.h"

namespace sprout {

void SlotCell::Join(std::shared_ptr<IScrollContext> context) {
  // Stored first, so that Initialize can already use the context.
  _context = std::move(context);
  GetNode().SetActive(false);
  Guarded("setting up a cell", [this] { Initialize(); });
}

void SlotCell::AnchorAt(int axis, float fraction) {
  Placement placement = GetNode().GetPlacement();
  placement.AnchorMin[axis] = fraction;
  placement.AnchorMax[axis] = fraction;
  GetNode().SetPlacement(placement);
}

void SlotGridCell::SetLane(QScrollDirection direction, float distance) {
  _direction = direction;
  _lane = distance;
}

void SlotGridCell::SetGridPosition(int, int) {
  Vec2 position = GetNode().AnchoredPosition();
  // Columns run rightwards in a vertical list and downwards in a horizontal one, where y points
  // up.
  position[CrossAxis(_direction)] = _direction == QScrollDirection::Vertical ? _lane : -_lane;
  GetNode().SetAnchoredPosition(position);
}

void SlotGridCell::UpdatePosition(float, float localPosition) {
  Vec2 position = GetNode().AnchoredPosition();
  position[MainAxis(_direction)] = localPosition;
  GetNode().SetAnchoredPosition(position);
}

void SlotGridRow::Fill(const Node& cellTemplate, int columns) {
  for (int column = 0; column < columns; ++column) {
    const Ref<Node> node = cellTemplate.Clone(GetNode());
    // Just size and scale come from the template; the rest of the placement starts from its
    // defaults.
    node->SetPlacement({.SizeDelta = cellTemplate.Size(), .Scale = cellTemplate.LocalScale()});
    _cells.push_back(node->GetComponent<SlotGridCell>());
    _cells.back()->Join(Context());
  }
}

void SlotGridRow::Arrange(QScrollDirection direction, float pitch, bool hasRect) {
  _direction = direction;
  _hasRect = hasRect;
  const float middle = float(_cells.size() - 1) / 2;
  for (size_t column = 0; column < _cells.size(); ++column) {
    // Three columns with a pitch of 100 lie at -100, 0 and 100, and two at -50 and 50.
    _cells[column]->SetLane(direction, (float(column) - middle) * pitch);
  }
}

void SlotGridRow::ShowItems(const std::vector<ScrollItem>& items) {
  const int columns = int(_cells.size());
  for (int column = 0; column < columns; ++column) {
    SlotGridCell& cell = *_cells[column];
    // Row 2 of a grid with 3 columns takes items 6, 7 and 8. If there are just 8 items, its last
    // cell gets index 8 and is hidden.
    cell.Index = Index * columns + column;
    const bool hasItem = cell.Index < std::ssize(items);
    if (cell.IsVisible() != hasItem) cell.SetVisible(hasItem);
    if (!hasItem) continue;
    cell.SetGridPosition(Index, column);
    // A copy, since the cell's own code may change the grid's items.
    cell.UpdateContent(ScrollItem(items[cell.Index]));
  }
}

Ref<SlotGridCell> SlotGridRow::GetCell(int itemIndex) const {
  for (const Ref<SlotGridCell>& cell : _cells) {
    // A hidden cell keeps its last index, so the index alone proves nothing.
    if (cell->IsVisible() && cell->Index == itemIndex) return cell;
  }
  return {};
}

// Without local positions the cells stay in line with the row, which moves instead.
void SlotGridRow::UpdatePosition(float position, float localPosition) {
  // Positions count from the top and vertical anchors from the bottom, so 0.25 becomes 0.75.
  if (!_hasRect) AnchorAt(MainAxis(_direction), _direction == QScrollDirection::Vertical ? 1 - position : position);
  for (const Ref<SlotGridCell>& cell : _cells) {
    if (cell->IsVisible()) cell->UpdatePosition(position, localPosition);
  }
}

void SlotGridRow::SetVisible(bool visible) {
  for (const Ref<SlotGridCell>& cell : _cells) {
    // Showing a row does not show its cells, since ShowItems decides which of them have an item.
    if (!visible && cell->IsVisible()) cell->SetVisible(false);
  }
  SlotCell::SetVisible(visible);
}

void SlotGridRow::RefreshCell(const ScrollItem& data) {
  for (const Ref<SlotGridCell>& cell : _cells) {
    if (cell->IsVisible()) cell->RefreshCell(data);
  }
}

}  // namespace sprout
