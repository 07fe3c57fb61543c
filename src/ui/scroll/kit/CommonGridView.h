#pragma once

#include "ui/scroll/kit/CommonViewBase.h"
#include "ui/scroll/kit/ScrollCells.h"

namespace sprout {

// A grid of equal cells with one selected index. Its context is a CommonGridContext.
class CommonGridView : public CommonViewBase {
 public:
  CommonGridView() : CommonViewBase(std::make_shared<CommonGridContext>(), /*hasRect=*/true) {}

  void Init() { _cell->GetNode().SetActive(false); }
  template <std::ranges::input_range Items>
  void UpdateScroll(const Items& items) {
    UpdateContents(ToScrollItems(items));
  }
  // Empty when nothing is selected, or its row is out of sight.
  Ref<CommonGridCell> GetCurSelectionCell() const;

  float CellSize() const override;
  // Between rows, and between the cells of a row.
  float SpacingY() const { return Spacing(); }
  void SetSpacingY(float spacing) { SetSpacing(spacing); }
  float SpacingX() const { return _columnSpacing; }
  void SetSpacingX(float spacing) { ChangeLength(_columnSpacing, spacing); }

 protected:
  Ref<Node> CellTemplate() const override { return _cell->GetNode(); }
  int SlotCount() const override { return (DataCount() + Columns() - 1) / Columns(); }
  int SlotOf(int index) const override { return index / Columns(); }
  Ref<SlotCell> CreateCell() override;
  void ShowSlot(SlotCell& cell) override;

 private:
  int Columns() const { return std::max(_columns, 1); }

  // The template.
  Ref<CommonGridCell> _cell;
  int _columns = 4;
  float _columnSpacing = 0;

  FIELDS_DERIVED(CommonGridView, SlotRectList, (_cell, Required), _columns, _columnSpacing)
};

}  // namespace sprout
