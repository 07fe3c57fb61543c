#include "ui/scroll/kit/ScrollController.h"

namespace sprout {

void ScrollController::Initialize() {
  _context->Controller = this;
  SlotList::Initialize();
}

void ScrollController::Init() {
  Cell->SetActive(false);
  Scroller().OnValueChanged({this, &ScrollController::UpdatePosition});
  Scroller().OnSelectionChanged({this, &ScrollController::OnSelectItem});
}

void ScrollController::OnSelectItem(int index) {
  _context->OnSelectedIndex(index);
  OnSelectCell(index);
}

}  // namespace sprout
