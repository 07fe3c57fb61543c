#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/fields/TypeOf.h"

namespace sprout {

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

  static TypeRegistry& Get();

  template <class... Types>
  void Add() {
    (Add(MakeEntry<Types>()), ...);
  }

  // By class name; null when there is none.
  const Entry* Find(std::string_view name) const;
  const std::map<std::string_view, Entry>& Entries() const { return _entries; }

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
};

}  // namespace sprout
