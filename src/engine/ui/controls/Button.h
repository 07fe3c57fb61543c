#pragma once

#include "engine/ui/controls/Control.h"

namespace sprout {

// A control that says when it is clicked.
class Button : public Control, public ClickHandler {
 public:
  Signal<> Clicked;

  void OnClick(const PointerEvent&) override {
    if (TakeTap()) Clicked.Emit();
  }
};

}  // namespace sprout
