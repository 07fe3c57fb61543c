/*
 * Searches the tables of a type description in order, and goes from a record to its bases by
 * recursion.
 */
#include "engine/fields/TypeInfo.h"

#include <algorithm>

namespace sprout {

std::optional<int64_t> EnumType::ValueOf(std::string_view name) const {
  const auto found = std::ranges::find(Enumerators, name, &Enumerator::Name);
  return found == Enumerators.end() ? std::nullopt : std::optional(found->Value);
}

std::string_view EnumType::NameOf(int64_t value) const {
  // Of two enumerators with the same value, the first listed gives the name.
  const auto found = std::ranges::find(Enumerators, value, &Enumerator::Value);
  return found == Enumerators.end() ? std::string_view() : found->Name;
}

void RecordType::ForEachField(const void* record, const std::function<void(BoundField)>& visit) const {
  for (const FieldInfo& field : Fields) {
    visit({&field, field.Address(record)});
  }
  // A base part may start at another address than the record, and each Address expects its
  // declaring class.
  if (Base) Base->ForEachField(ToBase(record), visit);
}

BoundField RecordType::FindAuthored(void* record, std::string_view authoredName) const {
  // Own fields come first, so they hide inherited ones of the same authored name.
  const auto found = std::ranges::find(Fields, authoredName, &FieldInfo::AuthoredName);
  if (found != Fields.end()) return {&*found, found->Address(record)};
  return Base ? Base->FindAuthored(ToBase(record), authoredName) : BoundField();
}

}  // namespace sprout
