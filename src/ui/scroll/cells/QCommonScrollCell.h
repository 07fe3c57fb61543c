#pragma once

#include "ui/scroll/cells/QScrollCell.h"
#include "ui/scroll/model/ScrollItem.h"

namespace sprout {

// The base of a screen's own code for a row of a QCommonScrollView.
class QScrollCellLogic : public Component {
 public:
  int Key = 0;
  int Index = 0;
  bool IsSelected = false;

  // Once, before the first binding.
  virtual void OnInit() {}
  virtual void OnBindData(const ScrollItem& data, int index) = 0;
  // Recycling deselects without OnSelectedChanged: undo the selected look here.
  virtual void OnRecycle() {}
  virtual void OnSelectedChanged(bool) {}
};

// The cell of a QCommonScrollView. It hands everything on to its logic, if it has one.
class QCommonScrollCell : public QScrollCellBase<ScrollItem> {
 public:
  Ref<QScrollCellLogic> CellLogic() const { return _cellLogic; }

 protected:
  void OnBindData(const ScrollItem& item, int index) override;
  void OnRecycleCell() override;
  void OnSelectedChanged(bool selected) override;

 private:
  Ref<QScrollCellLogic> _cellLogic;
  bool _isInitialized = false;

  FIELDS_DERIVED(QCommonScrollCell, Component, _cellLogic)
};

}  // namespace sprout
