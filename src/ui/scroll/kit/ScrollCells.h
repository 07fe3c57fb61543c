#pragma once

#include "ui/scroll/kit/ScrollCellLogic.h"

namespace sprout {

// The cell of a ScrollController. It hands its events to its logic, if it has one, and places itself by its anchors, so
// its template should have a central pivot and no offset along the list.
class ScrollCell : public SlotCell {
 public:
  Ref<ScrollCellLogic> CellLogic() const { return _cellLogic; }

  void UpdateContent(const ScrollItem& item) override;
  void UpdatePosition(float position, float localPosition) override;

 protected:
  void Initialize() override;

 private:
  // These shift and stretch the way that the anchors travel.
  float _positionOffset = 0;
  float _scaleOffset = 1;
  bool _isHorizontal = false;
  Ref<ScrollCellLogic> _cellLogic;

  FIELDS_DERIVED(ScrollCell, Component, _positionOffset, _scaleOffset, _isHorizontal, _cellLogic)
};

// The cell of a CommonScrollView.
class CommonScrollCell : public ScrollCell {
 public:
  bool HasSelected() const { return _hasSelected; }

  void UpdateContent(const ScrollItem& item) override;
  void RefreshCell(const ScrollItem& data) override;

 private:
  bool _hasSelected = false;
};

// The cell of a CommonGridView.
class CommonGridCell : public SlotGridCell {
 public:
  Ref<ScrollCellLogic> CellLogic() const { return _cellLogic; }
  bool HasSelected() const { return _hasSelected; }

  void UpdateContent(const ScrollItem& item) override;
  void SetGridPosition(int row, int column) override;
  void UpdatePosition(float position, float localPosition) override;
  void SetVisible(bool visible) override;
  void RefreshCell(const ScrollItem& data) override { _cellLogic->OnRefresh(data); }

 protected:
  void Initialize() override { _cellLogic->OnInit(Context()); }

 private:
  Ref<ScrollCellLogic> _cellLogic;
  bool _hasSelected = false;

  FIELDS_DERIVED(CommonGridCell, Component, (_cellLogic, Required))
};

// A row of a CommonGridView, which makes them itself.
class CommonGridCellGroup : public SlotGridRow {};

}  // namespace sprout
