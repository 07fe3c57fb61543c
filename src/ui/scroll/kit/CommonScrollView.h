#pragma once

#include "ui/scroll/kit/CommonViewBase.h"

namespace sprout {

// A list of equal cells with one selected index. Its context is a CommonContext.
class CommonScrollView : public CommonViewBase {
 public:
  CommonScrollView() : CommonViewBase(std::make_shared<CommonContext>(), /*hasRect=*/false) {}

  // Takes effect with the next items.
  bool HasDrag = true;
  // When a snap has picked an item.
  Callback<int> OnSelectCell;

  void Init();
  template <std::ranges::input_range Items>
  void UpdateData(const Items& items) {
    MeasureCell();
    UpdateContents(ToScrollItems(items));
  }
  template <std::ranges::input_range Items>
  void UpdateScroll(const Items& items) {
    UpdateData(items);
  }
  // Does not show the cells again.
  void OnSelectItem(int index);

  float CellSize() const override { return _cellSize; }
  bool Scrollable() const override { return HasDrag; }

 protected:
  Ref<Node> CellTemplate() const override { return _cell; }

 private:
  void MeasureCell();

  // Serves for a template that has no size.
  float _cellSize = 100;
  // The template, which carries a CommonScrollCell.
  Ref<Node> _cell;

  FIELDS_DERIVED(CommonScrollView, SlotRectList, _cellSize, _cell, HasDrag)
};

}  // namespace sprout
