#include "ui/scroll/model/QScrollSelectionController.h"

namespace sprout {

void QScrollSelectionController::Select(int key) {
  if (IsSelected(key)) return;
  if (!_multiSelect) {
    for (const int other : GetSelectedKeys()) {
      Deselect(other);
    }
  }
  _selectedKeys.insert(key);
  OnSelectionChanged.Emit(key, true);
}

void QScrollSelectionController::Deselect(int key) {
  if (_selectedKeys.erase(key) > 0) OnSelectionChanged.Emit(key, false);
}

void QScrollSelectionController::Toggle(int key) {
  if (IsSelected(key)) {
    Deselect(key);
  } else {
    Select(key);
  }
}

void QScrollSelectionController::ClearSelection() {
  for (const int key : std::exchange(_selectedKeys, {})) {
    OnSelectionChanged.Emit(key, false);
  }
}

}  // namespace sprout
