#include "ui/scroll/view/QScrollViewBase.h"

namespace sprout {

void QScrollViewBase::BindScrollbar() {
  if (!_verticalScrollbar) return;
  _verticalScrollbar->Changed.Add(this, &QScrollViewBase::OnScrollbarValueChanged);
  UpdateScrollbarVisibility();
}

void QScrollViewBase::UnbindScrollbar() {
  if (_verticalScrollbar) _verticalScrollbar->Changed.Remove({this, &QScrollViewBase::OnScrollbarValueChanged});
}

void QScrollViewBase::OnScrollbarValueChanged(float value) {
  if (_isScrollbarDragging || !_isInitialized) return;
  _isScrollbarDragging = true;
  FinishEntrance();
  if (const float range = MaxScrollOffset() - MinScrollOffset(); range > 0) {
    StopMotion();
    MoveTo(MinScrollOffset() + (1 - value) * range);
    SetState(QScrollState::Idle);
  }
  _isScrollbarDragging = false;
}

void QScrollViewBase::UpdateScrollbar() {
  if (!_verticalScrollbar || _isScrollbarDragging) return;
  const bool scrolls = MaxScrollOffset() > MinScrollOffset();
  _isScrollbarDragging = true;
  _verticalScrollbar->SetShare(scrolls ? Clamp01(ViewportSize() / ContentSize()) : 1);
  _verticalScrollbar->SetValue(1 - InverseLerp(MinScrollOffset(), MaxScrollOffset(), _scrollOffset));
  _isScrollbarDragging = false;
  UpdateScrollbarVisibility();
}

void QScrollViewBase::UpdateScrollbarVisibility() {
  const bool isPermanent = _scrollbarVisibility == ScrollbarVisibility::Permanent;
  _verticalScrollbar->GetNode().SetActive(isPermanent || ContentSize() > ViewportSize());
}

}  // namespace sprout
