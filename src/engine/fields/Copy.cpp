/*
 * Copies a value described by a TypeInfo by walking its structure. DeepCopy picks the way by kind,
 * and the helpers call back into DeepCopy for what they contain, passing remap along, until plain
 * values are assigned and references set.
 */
#include "engine/fields/Copy.h"

#include <fmt/core.h>

namespace sprout {
namespace {

void CopyRecord(const RecordType& type, void* target, const void* source, const ReferenceMap& remap) {
  for (const FieldInfo& field : type.Fields) {
    DeepCopy(field.Type(), field.Address(target), field.Address(source), remap);
  }
  for (const PropertyInfo& property : type.Properties) {
    // A property gives no address to copy at, so its value goes through two temporaries. Setters
    // run after this record's own fields are copied but before those of its base.
    const std::shared_ptr<void> original = property.Type().Create();
    const std::shared_ptr<void> copy = property.Type().Create();
    property.Get(source, original.get());
    DeepCopy(property.Type(), copy.get(), original.get(), remap);
    property.Set(target, copy.get());
  }
  if (type.Base) CopyRecord(*type.Base, type.ToBase(target), type.ToBase(source), remap);
}

void CopyNullable(const NullableType& type, void* target, const void* source, const ReferenceMap& remap) {
  const void* original = type.Get(source);
  if (!original) return type.Reset(target);
  void* copy = type.Emplace(target);
  if (!copy) throw std::logic_error(fmt::format("cannot copy a {}", type.Inner().Name));
  DeepCopy(type.Inner(), copy, original, remap);
}

// By way of a list of copies, because ForEach may pass temporaries.
void CopySequence(const SequenceType& type, void* target, const void* source, const ReferenceMap& remap) {
  const TypeInfo& element = type.Element();
  std::vector<std::shared_ptr<void>> copies;
  type.ForEach(source, [&](const void* original) {
    DeepCopy(element, copies.emplace_back(element.Create()).get(), original, remap);
  });
  type.Build(target, copies.size(), [&](size_t index, void* slot) { element.Assign(slot, copies[index].get()); });
}

void CopyMap(const MapType& type, void* target, const void* source, const ReferenceMap& remap) {
  // Emptied first so that no old key survives; target and source must therefore be different maps.
  // Keys are inserted as they are, and only values are copied deeply.
  type.Reset(target);
  type.ForEach(source, [&](const void* key, const void* value) {
    DeepCopy(type.Value(), type.Insert(target, key), value, remap);
  });
}

}  // namespace

void DeepCopy(const TypeInfo& type, void* target, const void* source, const ReferenceMap& remap) {
  switch (type.Kind) {
    case TypeKind::Record:
      return CopyRecord(type.As<RecordType>(), target, source, remap);
    case TypeKind::Nullable:
      return CopyNullable(type.As<NullableType>(), target, source, remap);
    case TypeKind::Sequence:
      return CopySequence(type.As<SequenceType>(), target, source, remap);
    case TypeKind::Map:
      return CopyMap(type.As<MapType>(), target, source, remap);
    case TypeKind::Reference: {
      Object* original = type.As<ReferenceType>().Get(source);
      // Without a remap the copy points at the same object as the original. A null reference stays
      // null, and remap is not asked.
      type.As<ReferenceType>().Set(target, remap && original ? remap(original) : original);
      return;
    }
    default:
      return type.Assign(target, source);
  }
}

}  // namespace sprout
