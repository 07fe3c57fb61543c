#pragma once

#include "engine/fields/TypeOf.h"

// Lists the members of a class, once and in order, for everything that reads, writes or copies it:
//
//   struct Harvest {
//     int Count = 0;
//     std::shared_ptr<Basket> Basket;
//     FIELDS(Harvest, Count, (Basket, NotNull))
//   };
//
// It goes last in the class, may name private members, and leaves the section public. A member in parentheses carries
// marks from FieldMark; (Name, GetName, SetName, marks) lists a property.
#define FIELDS(Type, ...) FIELDS_DERIVED(Type, void, __VA_ARGS__)

// The same for a class whose base has a table of its own. One that adds no members needs neither macro.
#define FIELDS_DERIVED(Type, BaseType, ...)                 \
 public:                                                    \
  using FieldOwner = Type;                                  \
  using FieldBase = BaseType;                               \
  template <class Self>                                     \
  static void DescribeFields(::sprout::RecordType& table) { \
    using namespace ::sprout::FieldMark;                    \
    static_cast<void>(table);                               \
    SPROUT_FOR_EACH(SPROUT_FIELD, __VA_ARGS__)              \
  }

// Names the values of an enumeration, for layouts, configuration and EnumName. It goes after the enumeration, in the
// same namespace; for one inside a class, after the class.
#define ENUM_NAMES(Type, ...)                                              \
  inline void DescribeEnum(Type*, ::sprout::EnumType& table) {             \
    using Self = Type;                                                     \
    table.Enumerators = {SPROUT_FOR_EACH(SPROUT_ENUMERATOR, __VA_ARGS__)}; \
  }

// The rest is machinery.
#define SPROUT_ENUMERATOR(name) {#name, static_cast<int64_t>(Self::name)},

#define SPROUT_FIELD(entry) SPROUT_APPLY(SPROUT_FIELD_BY_COUNT, SPROUT_UNWRAP(entry))
#define SPROUT_FIELD_BY_COUNT(...) \
  SPROUT_FIFTH(__VA_ARGS__, SPROUT_PROPERTY, SPROUT_PLAIN_PROPERTY, SPROUT_MEMBER, SPROUT_PLAIN_MEMBER, )(__VA_ARGS__)
#define SPROUT_PLAIN_MEMBER(name) SPROUT_MEMBER(name, 0)
#define SPROUT_MEMBER(name, marks) ::sprout::detail::AddField<Self, &Self::name>(table, #name, marks);
#define SPROUT_PLAIN_PROPERTY(name, getter, setter) SPROUT_PROPERTY(name, getter, setter, 0)
#define SPROUT_PROPERTY(name, getter, setter, marks) \
  ::sprout::detail::AddProperty<Self, &Self::getter, &Self::setter>(table, #name, marks);

#define SPROUT_APPLY(macro, ...) macro(__VA_ARGS__)
#define SPROUT_FIFTH(a, b, c, d, e, ...) e

// Gives `a` for `a`, and `a, b` for `(a, b)`.
#define SPROUT_UNWRAP(entry) SPROUT_UNWRAP_JOIN(SPROUT_WRAPPED entry)
#define SPROUT_WRAPPED(...) SPROUT_WRAPPED __VA_ARGS__
#define SPROUT_UNWRAP_JOIN(...) SPROUT_UNWRAP_PASTE(__VA_ARGS__)
#define SPROUT_UNWRAP_PASTE(...) SPROUT_DROP_##__VA_ARGS__
#define SPROUT_DROP_SPROUT_WRAPPED

// Applies a macro to each of up to 160 arguments: four for each time that SPROUT_RESCAN has the text scanned again.
#define SPROUT_FOR_EACH(macro, ...) __VA_OPT__(SPROUT_RESCAN(SPROUT_EACH_1(macro, __VA_ARGS__)))
#define SPROUT_EACH_1(macro, first, ...) macro(first) __VA_OPT__(SPROUT_EACH_2(macro, __VA_ARGS__))
#define SPROUT_EACH_2(macro, first, ...) macro(first) __VA_OPT__(SPROUT_EACH_3(macro, __VA_ARGS__))
#define SPROUT_EACH_3(macro, first, ...) macro(first) __VA_OPT__(SPROUT_EACH_4(macro, __VA_ARGS__))
#define SPROUT_EACH_4(macro, first, ...) macro(first) __VA_OPT__(SPROUT_EACH_AGAIN SPROUT_PARENS(macro, __VA_ARGS__))
#define SPROUT_EACH_AGAIN() SPROUT_EACH_1
#define SPROUT_PARENS ()
#define SPROUT_RESCAN(...) SPROUT_RESCAN_1(SPROUT_RESCAN_1(SPROUT_RESCAN_1(__VA_ARGS__)))
#define SPROUT_RESCAN_1(...) SPROUT_RESCAN_2(SPROUT_RESCAN_2(SPROUT_RESCAN_2(__VA_ARGS__)))
#define SPROUT_RESCAN_2(...) SPROUT_RESCAN_3(SPROUT_RESCAN_3(SPROUT_RESCAN_3(__VA_ARGS__)))
#define SPROUT_RESCAN_3(...) __VA_ARGS__
