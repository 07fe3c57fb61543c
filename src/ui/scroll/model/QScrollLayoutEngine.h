#pragma once

#include <unordered_map>
#include <vector>

#include "ui/scroll/model/QScrollTypes.h"

namespace sprout {

class IQScrollKeys;

// Where every item of a list lies along its axis. Tops and bottoms are measured from the start of the content, padding
// included; a scroll offset is measured from the first item. `available` is the viewport's length less both paddings,
// and an anchor is a line at that fraction of it.
class QScrollLayoutEngine {
 public:
  // With `rebuild` these recompute, unless there are no items.
  void ConfigureDirection(QScrollDirection direction, bool rebuild);
  void ConfigurePadding(float start, float end, bool rebuild);
  void ConfigureSpacing(float spacing, bool rebuild);
  void ConfigureDefaultItemSize(float defaultSize, bool rebuild);

  // Sizes by key outlast it.
  void Rebuild(const IQScrollKeys& dataSource);
  // For a list without keys: each item's is its index.
  void Rebuild(int count);
  void NotifyInserted(int index, int key);
  void NotifyRemoved(int index, int key);
  void NotifyMoved(int fromIndex, int toIndex);

  float GetSize(int key) const;
  void SetSize(int key, float size);
  void ClearSizes();

  int Count() const { return int(_keys.size()); }
  QScrollDirection Direction() const { return _direction; }
  float PaddingStart() const { return _paddingStart; }
  float PaddingEnd() const { return _paddingEnd; }
  float ContentSize() const { return _contentSize; }
  // Without the paddings.
  float PureContentSize() const { return _prefixSums.empty() ? 0 : _prefixSums.back(); }

  // The start padding for an index outside the list.
  float GetItemTop(int index) const;
  float GetItemBottom(int index) const;
  // These four answer -1 when there is none.
  float GetItemTopByKey(int key) const;
  int GetKeyAt(int index) const { return HasIndex(index) ? _keys[index] : -1; }
  int FindFirstVisibleIndex(float position) const;
  int FindNearestIndex(float scrollOffset, float available, float anchorOffset) const;

  QScrollRange GetVisibleRange(float scrollOffset, float available, int buffer) const;
  float GetMinScrollOffset(float available, float anchorOffset) const;
  float GetMaxScrollOffset(float available, float anchorOffset, bool enableEndLimit, float endAnchorOffset) const;
  // The offset that puts the item's leading edge on the anchor.
  float GetScrollOffsetForItem(int index, float available, float anchorOffset) const;

 private:
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }
  void RecomputeIf(bool rebuild);
  void Recompute();

  float _paddingStart = 0;
  float _paddingEnd = 0;
  float _spacing = 0;
  float _defaultItemSize = 0;
  QScrollDirection _direction = QScrollDirection::Vertical;
  std::unordered_map<int, float> _sizeByKey;
  // Where each item begins, and lastly where the last one ends.
  std::vector<float> _prefixSums;
  std::vector<int> _keys;
  float _contentSize = 0;
};

}  // namespace sprout
