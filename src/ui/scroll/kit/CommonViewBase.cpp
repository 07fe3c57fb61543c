#include "ui/scroll/kit/CommonViewBase.h"

namespace sprout {

float CommonViewBase::GetAlignment(Alignment alignment) {
  if (alignment == Alignment::Upper) return 0;
  return alignment == Alignment::Lower ? 1 : 0.5f;
}

void CommonViewBase::UpdateSelection(int index) {
  if (std::exchange(_context->SelectedIndex, index) != index) Refresh();
}

void CommonViewBase::ScrollTo(int index, float duration, Ease easing, Alignment alignment) {
  UpdateSelection(index);
  Scroller().ScrollTo(SlotOf(index), duration, easing, GetAlignment(alignment));
}

void CommonViewBase::JumpTo(int index, Alignment alignment) {
  UpdateSelection(index);
  Scroller().JumpTo(SlotOf(index), GetAlignment(alignment));
}

}  // namespace sprout
