#pragma once

#include <set>
#include <vector>

#include "engine/core/Callback.h"

namespace sprout {

// Which items of a list are selected, by key.
class QScrollSelectionController {
 public:
  explicit QScrollSelectionController(bool multiSelect) : _multiSelect(multiSelect) {}

  // With the key, and whether it is now selected.
  Signal<int, bool> OnSelectionChanged;

  void Select(int key);
  void Deselect(int key);
  void Toggle(int key);
  void ClearSelection();
  // A click on the one selected item of a single-selection list leaves nothing selected.
  void HandleCellClick(int key) { Toggle(key); }

  bool IsSelected(int key) const { return _selectedKeys.contains(key); }
  int SelectionCount() const { return int(_selectedKeys.size()); }
  std::vector<int> GetSelectedKeys() const { return {_selectedKeys.begin(), _selectedKeys.end()}; }
  const std::set<int>& GetSelectedKeysSet() const { return _selectedKeys; }

 private:
  bool _multiSelect;
  std::set<int> _selectedKeys;
};

}  // namespace sprout
