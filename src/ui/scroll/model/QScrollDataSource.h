#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"

namespace sprout {

// The order of a list's items, whatever their type. An item keeps its key while its index changes.
class IQScrollKeys {
 public:
  virtual ~IQScrollKeys() = default;

  // Each is raised after the change.
  Signal<> OnReset;
  // With the index and the key.
  Signal<int, int> OnInserted;
  Signal<int, int> OnRemoved;
  Signal<int, int> OnReplaced;
  // With the old index, the new index and the key.
  Signal<int, int, int> OnMoved;

  virtual int Count() const = 0;
  // These two answer -1 when there is none. GetIndexByKey is asked for every cell whenever the list moves.
  virtual int GetKeyAt(int index) const = 0;
  virtual int GetIndexByKey(int key) const = 0;
  virtual bool ContainsKey(int key) const = 0;
};

// What a QScrollView shows.
template <class TItem>
class IQScrollDataSource : public IQScrollKeys {
 public:
  virtual TItem GetItemAt(int index) const = 0;
  virtual TItem GetItemByKey(int key) const = 0;
};

// A data source that holds its items. A bad index or key is warned about and changes nothing.
template <class TItem>
class QScrollDataSource final : public IQScrollDataSource<TItem> {
 public:
  int Count() const override { return int(_keys.size()); }
  bool ContainsKey(int key) const override { return _items.contains(key); }

  int GetKeyAt(int index) const override {
    if (HasIndex(index)) return _keys[index];
    Log::Warning("[QScrollDataSource] GetKeyAt: 索引越界 index={}, count={}", index, Count());
    return -1;
  }

  int GetIndexByKey(int key) const override {
    const auto found = _items.find(key);
    return found == _items.end() ? -1 : found->second.Index;
  }

  TItem GetItemAt(int index) const override {
    if (HasIndex(index)) return _items.at(_keys[index]).Item;
    Log::Warning("[QScrollDataSource] GetItemAt: 索引越界 index={}, count={}", index, Count());
    return TItem();
  }

  TItem GetItemByKey(int key) const override { return CheckKey("GetItemByKey", key) ? _items.at(key).Item : TItem(); }

  // Hands out keys from 0 again.
  void SetData(std::vector<TItem> items) {
    _keys.clear();
    _items.clear();
    _items.reserve(items.size());
    for (_nextKey = 0; _nextKey < std::ssize(items); ++_nextKey) {
      _keys.push_back(_nextKey);
      _items.emplace(_nextKey, Entry{std::move(items[_nextKey]), _nextKey});
    }
    this->OnReset.Emit();
  }

  // Keys stay unique across it.
  void Clear() {
    _keys.clear();
    _items.clear();
    this->OnReset.Emit();
  }

  // These two give the new key.
  int Add(TItem item) { return Insert(Count(), std::move(item)); }

  int Insert(int index, TItem item) {
    const int key = _nextKey++;
    index = Clamp(index, 0, Count());
    _keys.insert(_keys.begin() + index, key);
    _items.emplace(key, Entry{std::move(item), index});
    Renumber(index, Count() - 1);
    this->OnInserted.Emit(index, key);
    return key;
  }

  bool RemoveAt(int index) {
    if (!CheckIndex("RemoveAt", index)) return false;
    const int key = _keys[index];
    _keys.erase(_keys.begin() + index);
    _items.erase(key);
    Renumber(index, Count() - 1);
    this->OnRemoved.Emit(index, key);
    return true;
  }

  bool RemoveByKey(int key) { return CheckKey("RemoveByKey", key) && RemoveAt(GetIndexByKey(key)); }

  bool Replace(int index, TItem item) {
    if (!CheckIndex("Replace", index)) return false;
    _items.at(_keys[index]).Item = std::move(item);
    this->OnReplaced.Emit(index, _keys[index]);
    return true;
  }

  bool ReplaceByKey(int key, TItem item) {
    return CheckKey("ReplaceByKey", key) && Replace(GetIndexByKey(key), std::move(item));
  }

  bool Move(int fromIndex, int toIndex) {
    if (!HasIndex(fromIndex)) {
      Log::Warning("[QScrollDataSource] Move: 原索引越界 fromIndex={}", fromIndex);
      return false;
    }
    toIndex = Clamp(toIndex, 0, Count() - 1);
    if (fromIndex == toIndex) return true;
    const int key = _keys[fromIndex];
    _keys.erase(_keys.begin() + fromIndex);
    _keys.insert(_keys.begin() + toIndex, key);
    Renumber(std::min(fromIndex, toIndex), std::max(fromIndex, toIndex));
    this->OnMoved.Emit(fromIndex, toIndex, key);
    return true;
  }

 private:
  struct Entry {
    TItem Item;
    int Index = 0;
  };

  bool HasIndex(int index) const { return index >= 0 && index < Count(); }

  bool CheckIndex(std::string_view operation, int index) const {
    if (HasIndex(index)) return true;
    Log::Warning("[QScrollDataSource] {}: 索引越界 index={}", operation, index);
    return false;
  }

  bool CheckKey(std::string_view operation, int key) const {
    if (ContainsKey(key)) return true;
    Log::Warning("[QScrollDataSource] {}: Key 不存在 key={}", operation, key);
    return false;
  }

  void Renumber(int first, int last) {
    for (int index = first; index <= last; ++index) {
      _items.at(_keys[index]).Index = index;
    }
  }

  std::vector<int> _keys;
  std::unordered_map<int, Entry> _items;
  int _nextKey = 0;
};

}  // namespace sprout
