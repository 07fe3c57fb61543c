#pragma once

#include "ui/scroll/kit/ScrollCellLogic.h"
#include "ui/scroll/slots/SlotList.h"

namespace sprout {

// A list whose cells are spaced by a share of the viewport and rest at one point of it, as in a carousel.
class ScrollController : public SlotList {
 public:
  // The template, which carries a ScrollCell.
  Ref<Node> Cell;
  Callback<int> OnSelectCell;

  ScrollContext& Context() const { return *_context; }

  void Init();
  // Goes back to the first item.
  template <std::ranges::input_range Items>
  void UpdateScroll(const Items& items) {
    UpdateContents(ToScrollItems(items));
    Scroller().JumpTo(0);
  }
  void OnSelectItem(int index);
  // Scrolls there without selecting.
  void JumpTo(int index, float duration) { Scroller().ScrollTo(index, duration, Ease::OutCubic); }

 protected:
  void Initialize() override;
  std::shared_ptr<IScrollContext> SharedContext() const override { return _context; }
  Ref<Node> CellTemplate() const override { return Cell; }

 private:
  std::shared_ptr<ScrollContext> _context = std::make_shared<ScrollContext>();

  FIELDS_DERIVED(ScrollController, SlotList, (Cell, Required))
};

}  // namespace sprout
