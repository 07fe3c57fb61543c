#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sprout {

// A hash map that is walked in the order in which its keys were added. It reads like a standard map, but as with a
// vector, adding or erasing an entry moves the others.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) {
      (*this)[key] = value;
    }
  }

  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  auto find(KeyView key) { return begin() + PositionOf(key); }
  auto find(KeyView key) const { return begin() + PositionOf(key); }
  bool contains(KeyView key) const { return PositionOf(key) < size(); }
  Value& at(KeyView key) { return _entries.at(PositionOf(key)).second; }
  const Value& at(KeyView key) const { return _entries.at(PositionOf(key)).second; }

  Value& operator[](KeyView key) {
    const size_t position = PositionOf(key);
    if (position == size()) Append(key);
    return _entries[position].second;
  }

  bool erase(KeyView key) {
    const auto found = find(key);
    if (found == end()) return false;
    _entries.erase(found);
    Reindex();
    return true;
  }

  void reserve(size_t count) { _entries.reserve(count); }

  void clear() {
    _entries.clear();
    _slots.clear();
  }

  bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

 private:
  // So few keys are quicker to compare than to hash.
  static constexpr size_t LargestUnindexed = 16;
  static constexpr uint32_t FreeSlot = UINT32_MAX;

  // size() when there is none.
  size_t PositionOf(KeyView key) const {
    if (_slots.empty()) return std::ranges::find(_entries, key, &value_type::first) - _entries.begin();
    return std::min<size_t>(_slots[SlotOf(key)], size());
  }

  // The slot that holds the key, or the free one where it belongs.
  size_t SlotOf(KeyView key) const {
    const size_t mask = _slots.size() - 1;
    size_t slot = std::hash<KeyView>()(key) & mask;
    while (_slots[slot] != FreeSlot && _entries[_slots[slot]].first != key) {
      slot = (slot + 1) & mask;
    }
    return slot;
  }

  void Append(KeyView key) {
    _entries.emplace_back(Key(key), Value());
    if (size() * 2 > _slots.size()) {
      Reindex();
    } else {
      _slots[SlotOf(_entries.back().first)] = uint32_t(size() - 1);
    }
  }

  void Reindex() {
    _slots.clear();
    if (size() <= LargestUnindexed) return;
    _slots.resize(std::bit_ceil(size() * 3), FreeSlot);
    for (uint32_t position = 0; position < size(); ++position) {
      _slots[SlotOf(_entries[position].first)] = position;
    }
  }

  std::vector<value_type> _entries;
  // Positions in _entries, by open addressing. At most half are taken.
  std::vector<uint32_t> _slots;
};

}  // namespace sprout
