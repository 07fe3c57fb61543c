#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields/TypeOf.h"

namespace sprout {

class AssetSource;
class Component;

// The types that content may name: components in layouts, and configuration assets. Each folder adds its own in its
// Register function.
class TypeRegistry {
 public:
  struct Entry {
    const RecordType* Type = nullptr;
    // One of the two is set.
    std::shared_ptr<Component> (*CreateComponent)() = nullptr;
    std::shared_ptr<Asset> (*CreateAsset)() = nullptr;
  };

  using Loader = std::shared_ptr<Asset> (*)(const AssetSource& source);

  static TypeRegistry& Get();

  template <class... Types>
  void Add() {
    (Add(MakeEntry<Types>()), ...);
  }

  // By class name; null when there is none.
  const Entry* Find(std::string_view name) const;
  const std::map<std::string_view, Entry>& Entries() const { return _entries; }

  // Says how baked files with this extension, such as ".ogg", become assets.
  void AddLoader(std::string extension, Loader loader) { _loaders[std::move(extension)] = loader; }
  // Null when there is none.
  Loader FindLoader(std::string_view extension) const {
    const auto found = _loaders.find(extension);
    return found == _loaders.end() ? nullptr : found->second;
  }

 private:
  template <class T>
  static Entry MakeEntry() {
    Entry entry{.Type = &TypeOf<T>()};
    if constexpr (std::derived_from<T, Asset>) {
      entry.CreateAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    } else {
      entry.CreateComponent = []() -> std::shared_ptr<Component> { return std::make_shared<T>(); };
    }
    return entry;
  }

  // Throws when another type has the same name.
  void Add(const Entry& entry);

  std::map<std::string_view, Entry> _entries;
  std::map<std::string, Loader, std::less<>> _loaders;
};

}  // namespace sprout
