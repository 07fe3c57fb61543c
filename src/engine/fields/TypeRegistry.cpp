/*
 * Keeps one entry for each type name.
 */
#include "engine/fields/TypeRegistry.h"

#include <fmt/core.h>

#include "engine/core/Singletons.h"

namespace sprout {

TypeRegistry& TypeRegistry::Get() {
  return Singletons::Get<TypeRegistry>();
}

const TypeRegistry::Entry* TypeRegistry::Find(std::string_view name) const {
  const auto found = _entries.find(name);
  return found == _entries.end() ? nullptr : &found->second;
}

void TypeRegistry::Add(const Entry& entry) {
  // An entry already there is kept, so adding a type again changes nothing, while another type of
  // that name shows as a different address.
  const Entry& stored = _entries.emplace(entry.Type->Name, entry).first->second;
  if (stored.Type != entry.Type) throw std::logic_error(fmt::format("two types are named {}", entry.Type->Name));
}

}  // namespace sprout
