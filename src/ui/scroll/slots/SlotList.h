#pragma once

#include "ui/scroll/slots/SlotCell.h"
#include "ui/scroll/slots/SlotScroller.h"

namespace sprout {

// Shows items of one size with just enough cells to fill the viewport. It tells each cell where it is, and leaves the
// placing to the cell. It sets itself up when it is first used, awake or not.
class SlotList : public Component {
 public:
  // By default the one on its own node.
  Ref<SlotScroller> Scroll;

  int DataCount() const { return int(_items.size()); }
  // Shows its item again in every visible cell.
  void Refresh();
  // The same, after measuring anew.
  void Relayout();
  // Hands something to the OnRefresh of every visible cell.
  void RefreshCells(const ScrollItem& data = {});

 protected:
  virtual void Initialize();
  virtual std::shared_ptr<IScrollContext> SharedContext() const = 0;
  virtual Ref<Node> CellTemplate() const = 0;
  virtual bool Scrollable() const { return true; }
  virtual SlotMetrics Measure() const;
  virtual float ToLocalPosition(float) const { return 0; }
  // A grid overrides these three, as its slots are rows. CreateCell gives nothing if the template is of no use.
  virtual int SlotCount() const { return DataCount(); }
  virtual Ref<SlotCell> CreateCell();
  virtual void ShowSlot(SlotCell& cell);

  SlotScroller& Scroller();
  // Keeps the scroll position as far as it can.
  void UpdateContents(std::vector<ScrollItem> items);
  void UpdatePosition(float) { UpdateCells(/*showAgain=*/false); }
  const std::vector<ScrollItem>& Items() const { return _items; }
  const std::vector<Ref<SlotCell>>& Cells() const { return _pool; }
  Ref<Node> Container() const { return _container; }

 private:
  void UpdateCells(bool showAgain);
  void UpdateCell(SlotCell& cell, int slot, bool showAgain);

  // The cells' parent, which covers the viewport.
  Ref<Node> _container;
  // In viewport lengths: from the middle of one cell to the next, and where that of the current one rests.
  float _cellInterval = 0.2f;
  float _scrollOffset = 0.5f;

  std::vector<ScrollItem> _items;
  // Slot n is shown by cell n modulo their number.
  std::vector<Ref<SlotCell>> _pool;
  bool _isInitialized = false;

  FIELDS_DERIVED(SlotList, Component, Scroll, (_container, Required), _cellInterval, _scrollOffset)
};

// A SlotList whose cells have a real size, and lie between two paddings with a gap between them.
class SlotRectList : public SlotList {
 public:
  // The length of every cell along the list.
  virtual float CellSize() const = 0;

  float PaddingTop() const { return _paddingHead; }
  void SetPaddingTop(float padding) { ChangeLength(_paddingHead, padding); }
  float PaddingBottom() const { return _paddingTail; }
  void SetPaddingBottom(float padding) { ChangeLength(_paddingTail, padding); }
  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { ChangeLength(_spacing, spacing); }

 protected:
  explicit SlotRectList(bool hasRect) : _hasRect(hasRect) {}

  SlotMetrics Measure() const override;
  float ToLocalPosition(float position) const override;
  bool HasRect() const { return _hasRect; }
  void ChangeLength(float& length, float value);

 private:
  float _paddingHead = 0;
  float _paddingTail = 0;
  float _spacing = 0;
  // When false, the cell interval and scroll offset count in place of the size, the paddings and the spacing.
  bool _adjustCellIntervalAndScrollOffset = true;
  // Whether cells are told their local positions.
  bool _hasRect;

  FIELDS_DERIVED(SlotRectList, SlotList, _paddingHead, _paddingTail, _spacing, _adjustCellIntervalAndScrollOffset,
                 _hasRect)
};

}  // namespace sprout
