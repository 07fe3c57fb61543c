#pragma once

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/fields/Fields.h"

namespace sprout {

// A small map in insertion order: two parallel lists, searched from the front. A save holds it as those two lists, and
// configuration as a plain object. A damaged save may give it fewer values than keys; reaching a missing one throws
// std::out_of_range.
template <class TKey, class TValue>
class LiteDictionary {
 public:
  using ValueReference = typename std::vector<TValue>::reference;
  using ValueConstReference = typename std::vector<TValue>::const_reference;

  // Gives copies of the pairs and looks at the lists afresh at each step, so they may change during a walk: a removal
  // makes it pass over the next pair, and an added pair is still visited.
  class Enumerator {
   public:
    explicit Enumerator(const LiteDictionary& owner) : _owner(&owner) {}

    std::pair<TKey, TValue> operator*() const { return {_owner->Keys.at(_position), _owner->Values.at(_position)}; }
    void operator++() { ++_position; }
    bool operator==(std::default_sentinel_t) const { return _position >= _owner->Keys.size(); }

   private:
    const LiteDictionary* _owner;
    size_t _position = 0;
  };

  LiteDictionary() = default;
  LiteDictionary(std::initializer_list<std::pair<TKey, TValue>> pairs) { FormDictionary(pairs); }
  template <detail::IsMap Map>
  explicit LiteDictionary(const Map& map) {
    FormDictionary(map);
  }

  int Count() const { return int(Keys.size()); }
  // The position of the key, or -1.
  int ContainsKeyNum(const TKey& key) const {
    const auto found = std::find(Keys.begin(), Keys.end(), key);
    return found == Keys.end() ? -1 : int(found - Keys.begin());
  }
  bool ContainsKey(const TKey& key) const { return ContainsKeyNum(key) >= 0; }

  // Both throw std::out_of_range for an absent key: to add one, use Set.
  ValueReference operator[](const TKey& key) { return Values.at(PositionOf(key)); }
  ValueConstReference operator[](const TKey& key) const { return Values.at(PositionOf(key)); }
  // A default value for an absent key.
  TValue GetValue(const TKey& key) const { return ContainsKey(key) ? (*this)[key] : TValue(); }
  bool TryGetValue(const TKey& key, TValue& value) const {
    const int position = ContainsKeyNum(key);
    value = position < 0 ? TValue() : Values.at(size_t(position));
    return position >= 0;
  }

  // Replaces the value in its place, or appends the pair.
  void Set(TKey key, TValue value) {
    const int position = ContainsKeyNum(key);
    if (position < 0) return UnSafeAdd(std::move(key), std::move(value));
    Values.at(size_t(position)) = std::move(value);
  }
  void Add(TKey key, TValue value) {
    if (ContainsKey(key)) throw std::runtime_error("key重复添加");
    UnSafeAdd(std::move(key), std::move(value));
  }
  // Does not look whether the key is there already.
  void UnSafeAdd(TKey key, TValue value) {
    // With unequal lists the value would otherwise land beside another key.
    Values.resize(Keys.size());
    Keys.push_back(std::move(key));
    Values.push_back(std::move(value));
  }

  void Remove(const TKey& key) {
    const int position = ContainsKeyNum(key);
    if (position >= 0) RemoveAt(position);
  }
  void RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("The dictionary has no pair at that position");
    Keys.erase(Keys.begin() + index);
    if (size_t(index) < Values.size()) Values.erase(Values.begin() + index);
  }
  void Clear() {
    Keys.clear();
    Values.clear();
  }

  // Throws std::invalid_argument when a key occurs twice.
  OrderedMap<TKey, TValue> ToDictionary() const {
    OrderedMap<TKey, TValue> map;
    for (const auto& [key, value] : *this) {
      if (map.contains(key)) throw std::invalid_argument("The dictionary holds a key twice");
      map[key] = value;
    }
    return map;
  }
  // Replaces the content by that of any map.
  template <class Map>
  void FormDictionary(const Map& map) {
    LiteDictionary filled;
    for (const auto& [key, value] : map) {
      filled.UnSafeAdd(key, value);
    }
    *this = std::move(filled);
  }
  // Records behind pointers are shared, not copied.
  LiteDictionary Clone() const { return *this; }

  Enumerator begin() const { return Enumerator(*this); }
  std::default_sentinel_t end() const { return {}; }
  bool operator==(const LiteDictionary& other) const { return Keys == other.Keys && Values == other.Values; }

  static const MapType& MapView() {
    static const MapType view = DescribeAsMap();
    return view;
  }

  std::vector<TKey> Keys;
  std::vector<TValue> Values;
  FIELDS(LiteDictionary, Keys, Values)

 private:
  size_t PositionOf(const TKey& key) const {
    const int position = ContainsKeyNum(key);
    if (position < 0) throw std::out_of_range("The dictionary has no such key");
    return size_t(position);
  }

  static MapType DescribeAsMap() {
    auto type = detail::DescribeCommon<MapType, LiteDictionary>(TypeKind::Map);
    type.Key = detail::ErasedTypeOf<TKey>;
    type.Value = detail::ErasedTypeOf<TValue>;
    type.ForEach = [](const void* map, const std::function<void(const void*, const void*)>& visit) {
      for (const auto& [key, value] : detail::Cast<const LiteDictionary>(map)) {
        visit(&key, &value);
      }
    };
    // A list of booleans gives no addresses, so such a dictionary is written as its two lists everywhere.
    if constexpr (!std::is_same_v<TValue, bool>) {
      type.Insert = [](void* map, const void* erasedKey) -> void* {
        auto& dictionary = detail::Cast<LiteDictionary>(map);
        const auto& key = detail::Cast<const TKey>(erasedKey);
        if (!dictionary.ContainsKey(key)) dictionary.UnSafeAdd(key, TValue());
        return &dictionary[key];
      };
    }
    return type;
  }
};

}  // namespace sprout
