#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/graphics/AlphaGroup.h"

namespace sprout {

// What a QScrollView asks of a cell, whatever its items. The cell's rectangle is its node.
class IQScrollAnyCell : public Component {
 public:
  virtual void OnRecycle() = 0;
  virtual void SetSelected(bool selected) = 0;

  // The one on the cell's own node, if any.
  Ref<AlphaGroup> GetAlphaGroup() {
    if (!_alphaGroup) _alphaGroup = GetComponent<AlphaGroup>();
    return _alphaGroup;
  }

 private:
  Ref<AlphaGroup> _alphaGroup;
};

// A cell that shows items of one type. It is bound before it is activated, so its first binding precedes its Awake.
template <class TItem>
class IQScrollCell : public IQScrollAnyCell {
 public:
  virtual void OnBind(int key, const TItem& item, int index) = 0;
};

// A cell that remembers what it shows and whether that is selected.
template <class TItem>
class QScrollCellBase : public IQScrollCell<TItem> {
 public:
  int CurrentKey() const { return _currentKey; }
  int CurrentIndex() const { return _currentIndex; }
  bool IsSelected() const { return _isSelected; }

  void OnBind(int key, const TItem& item, int index) override {
    _currentKey = key;
    _currentIndex = index;
    OnBindData(item, index);
  }

  void OnRecycle() override {
    _isSelected = false;
    OnRecycleCell();
  }

  void SetSelected(bool selected) override {
    if (std::exchange(_isSelected, selected) != selected) OnSelectedChanged(selected);
  }

 protected:
  virtual void OnBindData(const TItem& item, int index) = 0;
  // Recycling deselects without OnSelectedChanged: undo the selected look here.
  virtual void OnRecycleCell() {}
  virtual void OnSelectedChanged(bool) {}

 private:
  int _currentKey = 0;
  int _currentIndex = 0;
  bool _isSelected = false;
};

// Tells the list of a click on its cell. The recycler adds it.
class QScrollCellInput : public Component, public ClickHandler {
 public:
  int Key() const { return _key; }
  int Index() const { return _index; }

  void Bind(int key, int index, const Signal<int, int>& onClick) {
    _key = key;
    _index = index;
    _onClick = onClick;
  }
  void Clear() { _onClick.Clear(); }

  void OnClick(const PointerEvent&) override { _onClick.Emit(_key, _index); }

 private:
  int _key = 0;
  int _index = 0;
  Signal<int, int> _onClick;
};

}  // namespace sprout
