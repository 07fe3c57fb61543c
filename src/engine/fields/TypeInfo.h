#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sprout {

class Asset;
class Object;

// Which class a TypeInfo really is, and so what its values are.
enum class TypeKind {
  Bool,       // bool
  Float,      // float
  Double,     // double
  Char16,     // char16_t
  Text,       // std::string
  Integer,    // IntegerType
  Enum,       // EnumType
  Textual,    // TextualType
  Nullable,   // NullableType
  Sequence,   // SequenceType
  Map,        // MapType
  Record,     // RecordType
  Reference,  // ReferenceType
  Asset,      // AssetType
};

// Describes a type at run time, so that each reader and writer (saves, configuration, layouts, cloning) is written and
// compiled once for all types. Values are passed as untyped addresses. TypeOf<T>() in Fields.h gives the description.
struct TypeInfo {
  TypeKind Kind{};
  std::string_view Name;
  // A default-made value. Null for a type that cannot be made so.
  std::shared_ptr<void> (*Create)() = nullptr;
  // Assigns a default-made value. Null for a type that cannot be assigned.
  void (*Reset)(void* value) = nullptr;
  // Plain assignment. Null for a type that cannot be copied.
  void (*Assign)(void* target, const void* source) = nullptr;

  template <class Derived>
  const Derived& As() const {
    return static_cast<const Derived&>(*this);
  }
};

// Types name one another through functions, because a record may contain a list of itself.
using TypeGetter = const TypeInfo& (*)();

struct IntegerType : TypeInfo {
  int Bits = 0;
  bool IsSigned = false;
  // The value's two's-complement bits, sign-extended if it is signed.
  uint64_t (*Load)(const void* value) = nullptr;
  void (*Store)(void* value, uint64_t bits) = nullptr;

  int64_t Lowest() const { return IsSigned ? INT64_MIN >> (64 - Bits) : 0; }
  uint64_t Highest() const { return UINT64_MAX >> (64 - Bits + IsSigned); }
};

// An enumeration, seen as its underlying integer. It has names only if ENUM_NAMES lists them.
struct EnumType : IntegerType {
  struct Enumerator {
    std::string_view Name;
    int64_t Value = 0;
  };
  std::vector<Enumerator> Enumerators;

  std::optional<int64_t> ValueOf(std::string_view name) const;
  // Empty for a value with no name.
  std::string_view NameOf(int64_t value) const;
};

// A small value that is written as one piece of text, such as "10,20" or "#FFF6E0". See TextForm.
struct TextualType : TypeInfo {
  bool (*Parse)(std::string_view text, void* value) = nullptr;
  std::string (*Format)(const void* value) = nullptr;
};

// std::optional, or a std::shared_ptr to a record.
struct NullableType : TypeInfo {
  TypeGetter Inner = nullptr;
  bool IsPointer = false;
  // The inner value, or null.
  void* (*Get)(const void* value) = nullptr;
  // Replaces the content by a default-made inner value and gives that; gives null if the type cannot be made.
  void* (*Emplace)(void* value) = nullptr;
};

// A list, array, queue, stack or set.
struct SequenceType : TypeInfo {
  TypeGetter Element = nullptr;
  bool IsFixed = false;
  size_t (*Count)(const void* value) = nullptr;
  // In order; a queue from its head and a stack from its top.
  void (*ForEach)(const void* value, const std::function<void(const void* element)>& visit) = nullptr;
  // Replaces the content by `count` default-made elements, each passed to `fill`, in the order of ForEach. Throws
  // std::length_error when a fixed array is given another count.
  void (*Build)(void* value, size_t count, const std::function<void(size_t index, void* element)>& fill) = nullptr;
};

struct MapType : TypeInfo {
  TypeGetter Key = nullptr;
  TypeGetter Value = nullptr;
  void (*ForEach)(const void* map, const std::function<void(const void* key, const void* value)>& visit) = nullptr;
  // The value stored under `key`, default-made if there was none.
  void* (*Insert)(void* map, const void* key) = nullptr;
};

// A Ref to a node or a component.
struct ReferenceType : TypeInfo {
  std::string_view TargetName;
  Object* (*Get)(const void* value) = nullptr;
  // Answers false, and changes nothing, when `target` is of the wrong type.
  bool (*Set)(void* value, Object* target) = nullptr;
};

// A std::shared_ptr to an Asset.
struct AssetType : TypeInfo {
  std::string_view TargetName;
  std::shared_ptr<Asset> (*Get)(const void* value) = nullptr;
  // Answers false, and changes nothing, when `asset` is of the wrong type.
  bool (*Set)(void* value, std::shared_ptr<Asset> asset) = nullptr;
};

// What may be said of a member in FIELDS, as in (Items, NotNull | NonPublic).
namespace FieldMark {
enum : unsigned {
  // Reading a save replaces a null here by a default-made value.
  NotNull = 1,
  // Not part of the public face of the type, which decides its place in a save. Implied by a leading underscore.
  NonPublic = 2,
  // Read from a save that has it, but never written to one.
  NotWritten = 4,
  // A layout or configuration that leaves it empty does not bake.
  Required = 8,
};
}

struct FieldInfo {
  std::string_view Name;
  TypeGetter Type = nullptr;
  unsigned Marks = 0;
  // The member's address within a record of the class that declares it.
  void* (*Address)(const void* record) = nullptr;

  bool Has(unsigned mark) const { return (Marks & mark) != 0; }
  // Layouts and configuration write a name without its leading underscore.
  std::string_view AuthoredName() const { return Name.substr(Name.starts_with('_')); }
};

// A value reached through a getter and a setter. Only saves use these.
struct PropertyInfo {
  std::string_view Name;
  TypeGetter Type = nullptr;
  unsigned Marks = 0;
  void (*Get)(const void* record, void* value) = nullptr;
  void (*Set)(void* record, const void* value) = nullptr;
};

// One member of one record.
struct BoundField {
  const FieldInfo* Info = nullptr;
  void* Value = nullptr;

  explicit operator bool() const { return Info != nullptr; }
};

// A class with a field table.
struct RecordType : TypeInfo {
  // Its own members, in order; the inherited ones are in Base.
  std::vector<FieldInfo> Fields;
  std::vector<PropertyInfo> Properties;
  const RecordType* Base = nullptr;
  void* (*ToBase)(const void* record) = nullptr;
  // Whether a save holds the non-public fields of Base too: true unless the class says otherwise with a constant
  // `QSerializeBaseClass`.
  bool SavesWholeBase = true;
  // Made of numbers only, as opposed to a class that owns texts or lists.
  bool IsPlainValue = false;
  // For a record that is a map in all but its saved form, which says so with a function `MapView`: that map.
  const MapType& (*MapView)() = nullptr;

  // Its own fields first, then those of each base, nearest first.
  void ForEachField(const void* record, const std::function<void(BoundField)>& visit) const;
  BoundField FindAuthored(void* record, std::string_view authoredName) const;
};

// The type as layouts and configuration write it: a record's map view if it has one that can be filled.
inline const TypeInfo& AuthoredForm(const TypeInfo& type) {
  if (type.Kind != TypeKind::Record) return type;
  const auto view = type.As<RecordType>().MapView;
  return view && view().Insert ? view() : type;
}

}  // namespace sprout
