#pragma once

#include <algorithm>
#include <deque>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/scene/Component.h"

namespace sprout {
namespace detail {

// The copies of one template: those that wait, oldest first, and those handed out.
template <class T>
struct PooledCopies {
  void SetPrefab(const Ref<T>& prefab, const Ref<Node>& hideParent) {
    Prefab = prefab;
    Hide(prefab, hideParent);
  }

  Ref<T> Create(const Ref<Node>& parent) {
    Ref<T> copy;
    while (!copy && !FreePool.empty()) {
      copy = FreePool.front();
      FreePool.pop_front();
    }
    if (copy) {
      copy->GetNode().SetParent(parent, Keep::WorldPose);
      // It may have waited under that very parent.
      copy->GetNode().SetAsLastSibling();
    } else {
      copy = Prefab->GetNode().Clone(parent)->template GetComponent<T>();
    }
    copy->GetNode().SetActive(true);
    ActivePool.push_back(copy);
    return copy;
  }

  // False when it is not handed out.
  bool Destroy(Ref<T> copy, const Ref<Node>& hideParent) {
    if (std::erase(ActivePool, copy) == 0) return false;
    PutAway(copy, hideParent);
    return true;
  }

  // By value, since it may be given ActivePool itself.
  void DestroyList(std::vector<Ref<T>> copies, const Ref<Node>& hideParent) {
    for (auto copy = copies.rbegin(); copy != copies.rend(); ++copy) {
      const bool wasActive = std::erase(ActivePool, *copy) > 0;
      if (wasActive || std::ranges::count(FreePool, *copy) == 0) PutAway(*copy, hideParent);
    }
  }

  void Release() {
    ActivePool.insert(ActivePool.begin(), FreePool.begin(), FreePool.end());
    FreePool.clear();
    for (const Ref<T>& copy : std::exchange(ActivePool, {})) {
      if (copy) copy->GetNode().Destroy();
    }
  }

  Ref<T> Prefab;
  std::deque<Ref<T>> FreePool;
  std::vector<Ref<T>> ActivePool;

 private:
  static void Hide(const Ref<T>& object, const Ref<Node>& hideParent) {
    Node& node = object->GetNode();
    node.SetActive(false);
    if (hideParent && node.Parent() != hideParent) node.SetParent(hideParent, Keep::WorldPose);
  }

  void PutAway(const Ref<T>& copy, const Ref<Node>& hideParent) {
    if (!copy) return;
    Hide(copy, hideParent);
    // A hook that ran meanwhile may have returned it already.
    if (std::ranges::count(FreePool, copy) == 0) FreePool.push_back(copy);
  }
};

}  // namespace detail

// Recycles copies of one node of its owner's, named by a component on it. The owner calls ReleasePool when it goes.
template <class T>
class MiniGameObjectPool {
 public:
  MiniGameObjectPool() = default;
  explicit MiniGameObjectPool(Ref<T> prefab) { InitPool(prefab); }

  // Hides the template. Copies appear, and wait, beside it unless other parents are given.
  MiniGameObjectPool& InitPool(Ref<T> prefab) { return InitPool(prefab, prefab->GetNode().Parent()); }
  MiniGameObjectPool& InitPool(Ref<T> prefab, Ref<Node> hidePrent) {
    return InitPool(prefab, hidePrent, prefab->GetNode().Parent());
  }
  MiniGameObjectPool& InitPool(Ref<T> prefab, Ref<Node> hidePrent, Ref<Node> controllerTransform) {
    FreePrent = hidePrent;
    _defaultActivePrent = controllerTransform;
    _copies = {};
    _copies.SetPrefab(prefab, hidePrent);
    return *this;
  }
  void SetActivePrent(Ref<Node> prent) { _defaultActivePrent = prent; }
  void SetHideParent(Ref<Node> prent) { FreePrent = prent; }

  // An active copy, as the parent's last child.
  Ref<T> Create() { return Create(_defaultActivePrent); }
  Ref<T> Create(Ref<Node> parent) { return _copies.Create(parent); }

  // These return copies to the pool. Only DestroyList takes one that the pool did not hand out.
  void Destroy(Ref<T> instantiate) { _copies.Destroy(instantiate, FreePrent); }
  void DestroyList(const std::vector<Ref<T>>& instantiateList) { _copies.DestroyList(instantiateList, FreePrent); }
  void DestroyAll() { DestroyList(_copies.ActivePool); }
  // Destroys every copy. The pool can still make new ones.
  void ReleasePool() { _copies.Release(); }

  const std::deque<Ref<T>>& FreePool() const { return _copies.FreePool; }
  const std::vector<Ref<T>>& ActivePool() const { return _copies.ActivePool; }

  // Where free copies wait; without one they stay where they are.
  Ref<Node> FreePrent;

 private:
  detail::PooledCopies<T> _copies;
  Ref<Node> _defaultActivePrent;
};

// The same with one template for each key. An unknown key gives nothing and takes nothing back.
template <class TKey, class T>
class MiniMultiGameObjectPool {
 public:
  // It grows beyond `capacity` as needed.
  explicit MiniMultiGameObjectPool(int capacity) {
    if (capacity < 1) throw std::invalid_argument("A pool needs room for at least one template");
    _pools.reserve(size_t(capacity));
  }

  MiniMultiGameObjectPool& Init(Ref<Node> hidePrent, Ref<Node> activePrent) {
    FreePrent = hidePrent;
    _defaultActivePrent = activePrent;
    return *this;
  }
  // Of two templates with one key the first is used.
  MiniMultiGameObjectPool& RegisterPrefab(TKey key, Ref<T> prefab) {
    const auto entry = std::make_shared<PoolEntry>();
    entry->Key = std::move(key);
    entry->SetPrefab(prefab, FreePrent);
    _pools.push_back(entry);
    return *this;
  }
  void SetActivePrent(Ref<Node> prent) { _defaultActivePrent = prent; }
  void SetHideParent(Ref<Node> prent) { FreePrent = prent; }

  Ref<T> Create(const TKey& key) { return Create(key, _defaultActivePrent); }
  Ref<T> Create(const TKey& key, Ref<Node> parent) {
    const auto entry = Find(key);
    return entry ? entry->Create(parent) : nullptr;
  }

  void Destroy(const TKey& key, Ref<T> instance) {
    if (const auto entry = Find(key)) entry->Destroy(instance, FreePrent);
  }
  void Destroy(Ref<T> instance) {
    for (const auto& entry : Entries(_pools)) {
      if (entry->Destroy(instance, FreePrent)) return;
    }
  }
  void DestroyList(const TKey& key, const std::vector<Ref<T>>& list) {
    if (const auto entry = Find(key)) entry->DestroyList(list, FreePrent);
  }
  void DestroyAll(const TKey& key) {
    if (const auto entry = Find(key)) entry->DestroyList(entry->ActivePool, FreePrent);
  }
  void DestroyAll() {
    for (const auto& entry : Entries(_pools)) {
      entry->DestroyList(entry->ActivePool, FreePrent);
    }
  }
  // Destroys every copy and forgets every key.
  void ReleasePool() {
    for (const auto& entry : std::exchange(_pools, {})) {
      entry->Release();
    }
  }

  const std::vector<Ref<T>>* GetActivePool(const TKey& key) const {
    const auto entry = Find(key);
    return entry ? &entry->ActivePool : nullptr;
  }
  const std::deque<Ref<T>>* GetFreePool(const TKey& key) const {
    const auto entry = Find(key);
    return entry ? &entry->FreePool : nullptr;
  }
  bool ContainsKey(const TKey& key) const { return FindPoolIndex(key) >= 0; }
  // In the order of registration, or -1.
  int FindPoolIndex(const TKey& key) const {
    const auto found = std::ranges::find_if(_pools, [&](const auto& entry) { return entry->Key == key; });
    return found == _pools.end() ? -1 : int(found - _pools.begin());
  }

  Ref<Node> FreePrent;

 private:
  struct PoolEntry : detail::PooledCopies<T> {
    TKey Key{};
  };
  // Shared, so that an entry outlives a hook that releases the pool.
  using Entries = std::vector<std::shared_ptr<PoolEntry>>;

  std::shared_ptr<PoolEntry> Find(const TKey& key) const {
    const int index = FindPoolIndex(key);
    return index < 0 ? nullptr : _pools[size_t(index)];
  }

  Entries _pools;
  Ref<Node> _defaultActivePrent;
};

}  // namespace sprout
