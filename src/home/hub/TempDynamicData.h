#pragma once

#include <algorithm>
#include <cstdint>
#include <deque>

namespace sprout {

// The part of a currency that the counter does not show yet, because its particles are still flying.
class TempDynamicData {
 public:
  int64_t TotalValue = 0;

  int64_t Enqueue(int64_t value) {
    TotalValue += value;
    _dataQueue.push_back(value);
    return TotalValue;
  }
  // The oldest amount, which need not be that of the flight that ended; all are exact again once all have landed.
  int64_t Dequeue() {
    if (_dataQueue.empty()) return 0;
    const int64_t value = _dataQueue.front();
    _dataQueue.pop_front();
    TotalValue -= value;
    return value;
  }
  void Hold(int64_t value) { TotalValue += value; }
  void Release(int64_t value) { TotalValue = std::max<int64_t>(0, TotalValue - value); }
  void Clear() {
    TotalValue = 0;
    _dataQueue.clear();
  }
  size_t QueuedCount() const { return _dataQueue.size(); }

 private:
  std::deque<int64_t> _dataQueue;
};

}  // namespace sprout
