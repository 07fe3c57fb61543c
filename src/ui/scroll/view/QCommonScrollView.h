#pragma once

#include "ui/scroll/cells/QCommonScrollCell.h"
#include "ui/scroll/view/QScrollView.h"

namespace sprout {

// The recycling list that screens use: its items are of any type, and a QScrollCellLogic on each cell draws them.
class QCommonScrollView : public QScrollView<ScrollItem, QCommonScrollCell> {
 public:
  using QScrollView::SetData;

  template <std::ranges::input_range Items>
  void SetData(const Items& items) {
    QScrollView::SetData(ToScrollItems(items));
  }
};

}  // namespace sprout
