#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/scene/Component.h"
#include "ui/scroll/model/QScrollTypes.h"
#include "ui/scroll/model/ScrollItem.h"

namespace sprout {

// What the cells of one list know of it.
class IScrollContext {
 public:
  virtual ~IScrollContext() = default;

  // -1 for none.
  virtual int CurSelectedIndex() const = 0;

  // What the screen left for its cells, or the default of T. Throws if that is of another type.
  template <class T>
  T GetCustomData() const {
    return CustomData().Get<T>();
  }

 private:
  virtual const ScrollItem& CustomData() const = 0;
};

// A cell of a SlotList.
class SlotCell : public Component {
 public:
  int Index = -1;

  bool IsVisible() const { return GetNode().IsActiveSelf(); }
  const std::shared_ptr<IScrollContext>& Context() const { return _context; }
  // Once, when the list has made it. It starts hidden.
  void Join(std::shared_ptr<IScrollContext> context);

  virtual void UpdateContent(const ScrollItem&) {}
  // `position` is that of the cell's middle: 0 at the viewport's start, 1 at its end, and beyond while partly hidden.
  // `localPosition` is the same as an x or a y from the viewport's middle, or 0 in a list without hasRect.
  virtual void UpdatePosition(float position, float localPosition) = 0;
  virtual void SetVisible(bool visible) { GetNode().SetActive(visible); }
  virtual void RefreshCell(const ScrollItem&) {}

 protected:
  virtual void Initialize() {}
  // Sets both anchors on one axis.
  void AnchorAt(int axis, float fraction);

 private:
  std::shared_ptr<IScrollContext> _context;
};

// A cell within a row of a grid.
class SlotGridCell : public SlotCell {
 public:
  // Where its column lies: the distance from the middle of the row.
  void SetLane(QScrollDirection direction, float distance);

  virtual void SetGridPosition(int row, int column);
  void UpdatePosition(float position, float localPosition) override;

 private:
  QScrollDirection _direction = QScrollDirection::Vertical;
  float _lane = 0;
};

// A row of a grid, which to the list is one cell.
class SlotGridRow : public SlotCell {
 public:
  void Fill(const Node& cellTemplate, int columns);
  // Centres the row's cells side by side.
  void Arrange(QScrollDirection direction, float pitch, bool hasRect);
  // Shows this row's share of all the grid's items.
  void ShowItems(const std::vector<ScrollItem>& items);
  // Empty unless one of its cells shows that item.
  Ref<SlotGridCell> GetCell(int itemIndex) const;

  void UpdatePosition(float position, float localPosition) override;
  void SetVisible(bool visible) override;
  void RefreshCell(const ScrollItem& data) override;

 private:
  std::vector<Ref<SlotGridCell>> _cells;
  QScrollDirection _direction = QScrollDirection::Vertical;
  bool _hasRect = true;
};

}  // namespace sprout
