/*
 * Turns a C++ type into its run-time description. TypeOf selects a TypeDescriber by exact type or
 * by concept, and its Describe fills in function pointers that cast an untyped address back to the
 * type. Elements, keys, values and fields are named through ErasedTypeOf and looked up later; only
 * a record's base is described at once. A description is built on first use and then shared, so
 * its address can stand for the type.
 */
#pragma once

#include <array>
#include <concepts>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Object.h"
#include "engine/core/TypeName.h"
#include "engine/fields/TextForm.h"
#include "engine/fields/TypeInfo.h"

namespace sprout {

// Builds the description of T in a static function Describe. Specialise it to teach the tables a new container.
template <class T>
struct TypeDescriber;

// The description of T, as the most derived kind of TypeInfo that fits it.
template <class T>
const auto& TypeOf() {
  // The deduced return type keeps the derived class, such as EnumType, so callers that know T need
  // no As. The object lives until the program ends, so pointers to it may be kept.
  static const auto description = TypeDescriber<T>::Describe();
  return description;
}

// The name that ENUM_NAMES gave the value, or else its number.
template <class Enum>
std::string EnumName(Enum value) {
  const std::string_view name = TypeOf<Enum>().NameOf(static_cast<int64_t>(value));
  return name.empty() ? std::to_string(static_cast<int64_t>(value)) : std::string(name);
}

namespace detail {

// Has the one signature that TypeGetter needs, whereas TypeOf returns a different class for
// different types. Taking its address builds nothing, so a record that contains a list of itself
// does not re-enter its own static initialisation.
template <class T>
const TypeInfo& ErasedTypeOf() {
  return TypeOf<T>();
}

// Removes const along with the missing type, since Address and Get take a const address and give a
// writable one. The address must really be that of a T: nothing checks it.
template <class T>
T& Cast(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

// The part of a description that every type has.
template <class Description, class T>
Description DescribeCommon(TypeKind kind) {
  Description type;
  type.Kind = kind;
  type.Name = TypeName<T>();
  if constexpr (std::is_default_constructible_v<T>) {
    type.Create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    // Needs both a default constructor and assignment, hence the nested condition. The object
    // stays where it is and only takes on a new value.
    if constexpr (std::is_move_assignable_v<T>) type.Reset = [](void* value) { Cast<T>(value) = T(); };
  }
  if constexpr (std::is_copy_assignable_v<T>) {
    type.Assign = [](void* target, const void* source) { Cast<T>(target) = Cast<T>(source); };
  }
  return type;
}

template <class Description, class T, class Integer>
Description DescribeInteger(TypeKind kind) {
  auto type = DescribeCommon<Description, T>(kind);
  // For int16_t this gives 16 and signed, from which Lowest works out as -32768 and Highest as
  // 32767.
  type.Bits = sizeof(Integer) * 8;
  type.IsSigned = std::is_signed_v<Integer>;
  // The step through Integer makes the widening follow its sign: an int8_t of -1 loads as 64 set
  // bits, a uint8_t of 255 as plain 255.
  type.Load = [](const void* value) { return static_cast<uint64_t>(static_cast<Integer>(Cast<T>(value))); };
  // Only the low bits survive: 300 stored in a uint8_t becomes 44. A caller that wants
  // out-of-range numbers refused must compare with Lowest and Highest first.
  type.Store = [](void* value, uint64_t bits) { Cast<T>(value) = static_cast<T>(static_cast<Integer>(bits)); };
  return type;
}

template <class T, TypeKind Kind>
struct PlainDescriber {
  static TypeInfo Describe() { return DescribeCommon<TypeInfo, T>(Kind); }
};

// For any container with size, clear, iteration and insertion at its end.
template <class Container>
SequenceType DescribeSequence() {
  using Element = typename Container::value_type;
  auto type = DescribeCommon<SequenceType, Container>(TypeKind::Sequence);
  type.Element = ErasedTypeOf<Element>;
  // A container without clear, such as std::array, counts as fixed, and Build then assigns by
  // index instead of inserting.
  type.IsFixed = !requires(Container container) { container.clear(); };
  type.Count = [](const void* value) -> size_t { return Cast<Container>(value).size(); };
  type.ForEach = [](const void* value, const std::function<void(const void*)>& visit) {
    // With std::vector<bool> the element is a temporary copy, so a visitor must not keep the
    // address after it returns.
    for (const Element& element : Cast<const Container>(value)) {
      visit(&element);
    }
  };
  type.Build = [](void* value, size_t count, const std::function<void(size_t, void*)>& fill) {
    // The new content is built apart and moved in last, so an exception from the count check or
    // from fill leaves the old value as it was.
    Container built{};
    constexpr bool Grows = requires { built.clear(); };
    if (!Grows && count != built.size()) throw std::length_error("wrong number of elements for a fixed array");
    for (size_t index = 0; index < count; ++index) {
      // Filled before insertion, because an element already in a set cannot be changed. A std::set
      // drops duplicates, so filling in 1, 1, 2 leaves two elements although count was 3.
      Element element{};
      fill(index, &element);
      if constexpr (Grows) {
        built.insert(built.end(), std::move(element));
      } else {
        built[index] = std::move(element);
      }
    }
    Cast<Container>(value) = std::move(built);
  };
  return type;
}

// FieldOwner is found by inheritance too, so a class without a table of its own qualifies through
// its base.
template <class T>
concept HasFields = requires { typename T::FieldOwner; };

template <class T>
concept HasTextForm = requires { &TextForm<T>::Parse; };

template <class T>
concept IsMap = !HasFields<T> && requires { typename T::mapped_type; };

// The exclusions keep one type from matching several describers, which would be ambiguous. A class
// with a field table is a record even if it can also be iterated.
template <class T>
concept IsSequence = !HasFields<T> && !HasTextForm<T> && !IsMap<T> && requires(T container) {
  typename T::value_type;
  container.begin();
};

template <class Record, auto Member>
void AddField(RecordType& table, std::string_view name, unsigned marks) {
  using Value = std::remove_reference_t<decltype(std::declval<Record&>().*Member)>;
  if (name.starts_with('_')) marks |= FieldMark::NonPublic;
  // Member is a template argument, so the lambda captures nothing and can become a plain function
  // pointer.
  const auto address = [](const void* record) -> void* { return &(Cast<Record>(record).*Member); };
  table.Fields.push_back({name, ErasedTypeOf<Value>, marks, address});
}

template <class Record, auto Getter, auto Setter>
void AddProperty(RecordType& table, std::string_view name, unsigned marks) {
  using Value = std::remove_cvref_t<decltype((std::declval<Record&>().*Getter)())>;
  // Assigns to the target, so the caller must pass an already constructed Value.
  const auto get = [](const void* record, void* value) { Cast<Value>(value) = (Cast<Record>(record).*Getter)(); };
  const auto set = [](void* record, const void* value) { (Cast<Record>(record).*Setter)(Cast<Value>(value)); };
  table.Properties.push_back({name, ErasedTypeOf<Value>, marks, get, set});
}

}  // namespace detail

// Full specialisations win over the constrained ones below. Without them bool and char16_t would
// be described as integers.
template <>
struct TypeDescriber<bool> : detail::PlainDescriber<bool, TypeKind::Bool> {};
template <>
struct TypeDescriber<float> : detail::PlainDescriber<float, TypeKind::Float> {};
template <>
struct TypeDescriber<double> : detail::PlainDescriber<double, TypeKind::Double> {};
template <>
struct TypeDescriber<char16_t> : detail::PlainDescriber<char16_t, TypeKind::Char16> {};
template <>
struct TypeDescriber<std::string> : detail::PlainDescriber<std::string, TypeKind::Text> {};

template <std::integral T>
struct TypeDescriber<T> {
  static IntegerType Describe() { return detail::DescribeInteger<IntegerType, T, T>(TypeKind::Integer); }
};

template <class T>
  requires std::is_enum_v<T>
struct TypeDescriber<T> {
  static EnumType Describe() {
    auto type = detail::DescribeInteger<EnumType, T, std::underlying_type_t<T>>(TypeKind::Enum);
    // The null pointer only selects the overload by its type and must not be read through. Without
    // a DescribeEnum for the type, Enumerators stays empty and EnumName gives numbers.
    if constexpr (requires(T* tag) { DescribeEnum(tag, type); }) DescribeEnum(static_cast<T*>(nullptr), type);
    return type;
  }
};

template <detail::HasTextForm T>
struct TypeDescriber<T> {
  static TextualType Describe() {
    auto type = detail::DescribeCommon<TextualType, T>(TypeKind::Textual);
    type.Parse = [](std::string_view text, void* value) {
      std::optional<T> parsed = TextForm<T>::Parse(text);
      // Text that does not parse leaves the old value in place.
      if (parsed) detail::Cast<T>(value) = std::move(*parsed);
      return parsed.has_value();
    };
    type.Format = [](const void* value) { return TextForm<T>::Format(detail::Cast<T>(value)); };
    return type;
  }
};

namespace detail {

// A record that holds many others, such as a whole saved document, may have its table built in one source only, so
// that each source that reads or writes it neither builds it again nor includes every record in it. Its header then
// follows the class with
//
//   template <>
//   struct TypeDescriber<Document> {
//     static RecordType Describe();
//   };
//
// and that one source, which includes the header of each type in it, defines Describe as DescribeRecord<Document>().
template <HasFields T>
RecordType DescribeRecord() {
  // If only A has a table and B derives from A, B::FieldOwner is A. B then gets no fields of its
  // own and A as its Base.
  constexpr bool HasOwnTable = std::same_as<typename T::FieldOwner, T>;
  using Base = std::conditional_t<HasOwnTable, typename T::FieldBase, typename T::FieldOwner>;
  auto type = DescribeCommon<RecordType, T>(TypeKind::Record);
  type.IsPlainValue = std::is_trivially_copyable_v<T>;
  if constexpr (requires { T::QSerializeBaseClass; }) type.SavesWholeBase = T::QSerializeBaseClass;
  if constexpr (HasOwnTable) T::template DescribeFields<T>(type);
  // MapView is inherited like other members. Without the first two conditions a derived class
  // would pass for its base's map, and AuthoredForm would lose the derived fields.
  if constexpr (HasOwnTable && std::is_void_v<Base> && requires { &T::MapView; }) type.MapView = &T::MapView;
  if constexpr (!std::is_void_v<Base>) {
    // Describes the base while this description is still being built, which cannot loop because
    // inheritance has no cycles.
    type.Base = &TypeOf<Base>();
    type.ToBase = [](const void* record) -> void* { return static_cast<Base*>(&Cast<T>(record)); };
  }
  return type;
}

}  // namespace detail

template <detail::HasFields T>
struct TypeDescriber<T> {
  static RecordType Describe() { return detail::DescribeRecord<T>(); }
};

template <detail::IsSequence T>
struct TypeDescriber<T> {
  static SequenceType Describe() { return detail::DescribeSequence<T>(); }
};

template <detail::IsMap T>
struct TypeDescriber<T> {
  static MapType Describe() {
    using Key = typename T::key_type;
    auto type = detail::DescribeCommon<MapType, T>(TypeKind::Map);
    type.Key = detail::ErasedTypeOf<Key>;
    type.Value = detail::ErasedTypeOf<typename T::mapped_type>;
    type.ForEach = [](const void* map, const std::function<void(const void*, const void*)>& visit) {
      for (const auto& [key, value] : detail::Cast<const T>(map)) {
        visit(&key, &value);
      }
    };
    // A key that is already present keeps its value, so inserting it twice gives the same address.
    type.Insert = [](void* map, const void* key) -> void* { return &detail::Cast<T>(map)[detail::Cast<Key>(key)]; };
    return type;
  }
};

template <class T>
struct TypeDescriber<std::optional<T>> {
  static NullableType Describe() {
    using Holder = std::optional<T>;
    auto type = detail::DescribeCommon<NullableType, Holder>(TypeKind::Nullable);
    type.Inner = detail::ErasedTypeOf<T>;
    type.Get = [](const void* value) -> void* {
      Holder& holder = detail::Cast<Holder>(value);
      return holder ? &*holder : nullptr;
    };
    type.Emplace = [](void* value) -> void* { return &detail::Cast<Holder>(value).emplace(); };
    return type;
  }
};

template <class T>
struct TypeDescriber<std::shared_ptr<T>> {
  using Holder = std::shared_ptr<T>;

  static NullableType Describe()
    requires(!std::derived_from<T, Asset>)
  {
    static_assert(sizeof(T) > 0, "include the header of every field's type where the table is used");
    auto type = detail::DescribeCommon<NullableType, Holder>(TypeKind::Nullable);
    type.Inner = detail::ErasedTypeOf<T>;
    type.IsPointer = true;
    type.Get = [](const void* value) -> void* { return detail::Cast<Holder>(value).get(); };
    type.Emplace = [](void* value) -> void* {
      Holder& holder = detail::Cast<Holder>(value);
      // Released first, so that a T that cannot be default-made gives null and not the old object.
      // Other holders of the old object keep it unchanged.
      holder.reset();
      if constexpr (std::is_default_constructible_v<T>) holder = std::make_shared<T>();
      return holder.get();
    };
    return type;
  }

  static AssetType Describe()
    requires std::derived_from<T, Asset>
  {
    auto type = detail::DescribeCommon<AssetType, Holder>(TypeKind::Asset);
    type.TargetName = TypeName<T>();
    type.Get = [](const void* value) -> std::shared_ptr<Asset> { return detail::Cast<Holder>(value); };
    type.Set = [](void* value, std::shared_ptr<Asset> asset) {
      Holder typed = std::dynamic_pointer_cast<T>(asset);
      // The cast gives null both for a null asset and for a wrong type. Only the second is
      // refused; a null asset clears the pointer.
      if (asset && !typed) return false;
      detail::Cast<Holder>(value) = std::move(typed);
      return true;
    };
    return type;
  }
};

template <class T>
struct TypeDescriber<Ref<T>> {
  static ReferenceType Describe() {
    auto type = detail::DescribeCommon<ReferenceType, Ref<T>>(TypeKind::Reference);
    type.TargetName = TypeName<T>();
    type.Get = [](const void* value) { return detail::Cast<Ref<T>>(value).GetObject(); };
    type.Set = [](void* value, Object* target) {
      T* typed = dynamic_cast<T*>(target);
      // A null target is accepted and assigned, as for assets.
      if (target && !typed) return false;
      detail::Cast<Ref<T>>(value) = typed;
      return true;
    };
    return type;
  }
};

}  // namespace sprout
