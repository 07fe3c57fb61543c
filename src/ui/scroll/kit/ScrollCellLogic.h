#pragma once

#include "ui/scroll/slots/SlotCell.h"

namespace sprout {

class ScrollController;

// The base of a screen's own code for a cell of a CommonScrollView, a CommonGridView or a ScrollController.
class ScrollCellLogic : public Component {
 public:
  int Index = 0;
  // In grids only.
  int CellRowIndex = 0;
  int CellColIndex = 0;

  // Once, when the cell is made. Keep the context, to read the selection and to report clicks.
  virtual void OnInit(const std::shared_ptr<IScrollContext>& context) = 0;
  // Also when the selection has changed.
  virtual void OnUpdateData(const ScrollItem& data, int index) = 0;
  // With what the screen gave to RefreshCells.
  virtual void OnRefresh(const ScrollItem& data) = 0;
  // As in SlotCell, but the local position is 0 outside grids.
  virtual void OnUpdatePosition(float, float) {}
  // True for a logic that places its cell itself.
  virtual bool IsCustomPositionAnim() const { return false; }
  // In grids only.
  virtual void OnSetVisible(bool) {}
};

// The context of a ScrollController.
class ScrollContext : public IScrollContext {
 public:
  ScrollItem CustomContent;
  Ref<ScrollController> Controller;

  int CurSelectedIndex() const override { return _selectedIndex; }
  void OnSelectedIndex(int index) { _selectedIndex = index; }

 private:
  const ScrollItem& CustomData() const override { return CustomContent; }

  int _selectedIndex = -1;
};

// The context of a list or grid whose cells can be clicked.
class CommonContextBase : public IScrollContext {
 public:
  int SelectedIndex = -1;
  Callback<ScrollCellLogic&> OnCellClicked;
  ScrollItem CustomObj;

  int CurSelectedIndex() const override { return SelectedIndex; }
  void CellClickedAction(ScrollCellLogic& cellLogic) const { OnCellClicked(cellLogic); }

 private:
  const ScrollItem& CustomData() const override { return CustomObj; }
};

// The context of a CommonScrollView.
class CommonContext : public CommonContextBase {};

// The context of a CommonGridView.
class CommonGridContext : public CommonContextBase {};

}  // namespace sprout
