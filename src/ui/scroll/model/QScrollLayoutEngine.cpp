#include "ui/scroll/model/QScrollLayoutEngine.h"

#include <numeric>
#include <span>

#include "ui/scroll/model/QScrollDataSource.h"

namespace sprout {

void QScrollLayoutEngine::ConfigureDirection(QScrollDirection direction, bool rebuild) {
  _direction = direction;
  RecomputeIf(rebuild);
}

void QScrollLayoutEngine::ConfigurePadding(float start, float end, bool rebuild) {
  _paddingStart = start;
  _paddingEnd = end;
  RecomputeIf(rebuild);
}

void QScrollLayoutEngine::ConfigureSpacing(float spacing, bool rebuild) {
  _spacing = spacing;
  RecomputeIf(rebuild);
}

void QScrollLayoutEngine::ConfigureDefaultItemSize(float defaultSize, bool rebuild) {
  _defaultItemSize = defaultSize;
  RecomputeIf(rebuild);
}

void QScrollLayoutEngine::Rebuild(const IQScrollKeys& dataSource) {
  _keys.resize(dataSource.Count());
  for (int index = 0; index < Count(); ++index) {
    _keys[index] = dataSource.GetKeyAt(index);
  }
  Recompute();
}

void QScrollLayoutEngine::Rebuild(int count) {
  _keys.resize(count);
  std::iota(_keys.begin(), _keys.end(), 0);
  Recompute();
}

void QScrollLayoutEngine::NotifyInserted(int index, int key) {
  _keys.insert(_keys.begin() + Clamp(index, 0, Count()), key);
  Recompute();
}

void QScrollLayoutEngine::NotifyRemoved(int index, int key) {
  if (HasIndex(index)) _keys.erase(_keys.begin() + index);
  _sizeByKey.erase(key);
  Recompute();
}

void QScrollLayoutEngine::NotifyMoved(int fromIndex, int toIndex) {
  if (!HasIndex(fromIndex)) return;
  const int key = _keys[fromIndex];
  _keys.erase(_keys.begin() + fromIndex);
  NotifyInserted(toIndex, key);
}

float QScrollLayoutEngine::GetSize(int key) const {
  const auto found = _sizeByKey.find(key);
  return found == _sizeByKey.end() ? _defaultItemSize : found->second;
}

void QScrollLayoutEngine::SetSize(int key, float size) {
  _sizeByKey[key] = size;
  Recompute();
}

void QScrollLayoutEngine::ClearSizes() {
  _sizeByKey.clear();
  Recompute();
}

float QScrollLayoutEngine::GetItemTop(int index) const {
  return HasIndex(index) ? _paddingStart + _prefixSums[index] : _paddingStart;
}

float QScrollLayoutEngine::GetItemBottom(int index) const {
  return HasIndex(index) ? GetItemTop(index) + GetSize(_keys[index]) : _paddingStart;
}

float QScrollLayoutEngine::GetItemTopByKey(int key) const {
  const auto found = std::ranges::find(_keys, key);
  return found == _keys.end() ? -1 : GetItemTop(int(found - _keys.begin()));
}

int QScrollLayoutEngine::FindFirstVisibleIndex(float position) const {
  if (_keys.empty()) return -1;
  int low = 0;
  int high = Count() - 1;
  while (low < high) {
    const int middle = std::midpoint(low, high);
    if (position >= GetItemBottom(middle)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

// A tie goes to the lower index.
int QScrollLayoutEngine::FindNearestIndex(float scrollOffset, float available, float anchorOffset) const {
  if (_keys.empty()) return -1;
  const float target = scrollOffset + available * anchorOffset;
  const std::span starts(_prefixSums.data(), _keys.size());
  auto nearest = std::ranges::lower_bound(starts, target);
  if (nearest == starts.end() || (nearest != starts.begin() && target - nearest[-1] <= *nearest - target)) {
    nearest = std::ranges::lower_bound(starts, nearest[-1]);
  }
  return int(nearest - starts.begin());
}

QScrollRange QScrollLayoutEngine::GetVisibleRange(float scrollOffset, float available, int buffer) const {
  if (_keys.empty()) return {};
  const float start = _paddingStart + scrollOffset;
  const int first = FindFirstVisibleIndex(start);
  int last = first;
  while (last + 1 < Count() && GetItemTop(last + 1) < start + available) {
    ++last;
  }
  return {std::max(0, first - buffer), std::min(Count() - 1, last + buffer)};
}

float QScrollLayoutEngine::GetMinScrollOffset(float available, float anchorOffset) const {
  return GetScrollOffsetForItem(0, available, anchorOffset);
}

float QScrollLayoutEngine::GetMaxScrollOffset(float available, float anchorOffset, bool enableEndLimit,
                                              float endAnchorOffset) const {
  if (_keys.empty()) return 0;
  const float end = enableEndLimit ? PureContentSize() - available * endAnchorOffset
                                   : GetScrollOffsetForItem(Count() - 1, available, anchorOffset);
  return std::max(end, GetMinScrollOffset(available, anchorOffset));
}

float QScrollLayoutEngine::GetScrollOffsetForItem(int index, float available, float anchorOffset) const {
  return HasIndex(index) ? _prefixSums[index] - available * anchorOffset : 0;
}

void QScrollLayoutEngine::RecomputeIf(bool rebuild) {
  if (rebuild && !_keys.empty()) Recompute();
}

void QScrollLayoutEngine::Recompute() {
  _prefixSums.resize(_keys.size() + 1);
  for (int index = 0; index < Count(); ++index) {
    const float gap = index < Count() - 1 ? _spacing : 0;
    _prefixSums[index + 1] = _prefixSums[index] + GetSize(_keys[index]) + gap;
  }
  _contentSize = PureContentSize() + _paddingStart + _paddingEnd;
}

}  // namespace sprout
