#pragma once

#include "engine/fields/TypeInfo.h"
#include "framework/json/JsonValue.h"

// What the JSON library does with field tables, compiled once for all types. Others use QJsonUtility.
namespace sprout::JsonMapping {

// Records and maps become new objects, sequences new arrays, and enumerations their numbers.
JsonValue ToValue(const TypeInfo& type, const void* value);

enum class OnPropertyFailure { Throw, Ignore };

// Makes every member of the record that is null although it is marked QJsonNotNull. It does not descend.
void InitializeNotNullFields(const RecordType& type, void* record, OnPropertyFailure onFailure);

// Gives depth + 1, or throws DataException when that is beyond MaxJsonDepth.
int Deeper(int depth);

template <class T>
bool Is(const TypeInfo& type) {
  return &type == &TypeOf<T>();
}

// Visits the saved members in the order in which they are written.
template <class OnField, class OnProperty>
void ForEachMember(const RecordType& type, const void* record, OnField onField, OnProperty onProperty) {
  const auto forEachClass = [&](auto visit) {
    void* part = const_cast<void*>(record);
    for (const RecordType* level = &type; visit(*level, part) && level->Base; level = level->Base) {
      part = level->ToBase(part);
    }
  };
  const auto comesLast = [&](const RecordType& level, const FieldInfo& field) {
    return &level != &type && field.Has(FieldMark::NonPublic);
  };

  forEachClass([&](const RecordType& level, void* part) {
    for (const FieldInfo& field : level.Fields) {
      if (!comesLast(level, field)) onField(field, field.Address(part));
    }
    return true;
  });
  forEachClass([&](const RecordType& level, void* part) {
    for (const PropertyInfo& property : level.Properties) {
      onProperty(property, part);
    }
    return true;
  });
  forEachClass([&](const RecordType& level, void* part) {
    for (const FieldInfo& field : level.Fields) {
      if (comesLast(level, field)) onField(field, field.Address(part));
    }
    return level.SavesWholeBase;
  });
}

// Whether reading leaves out the null entries of a container of these. See KeepsNulls.
bool DropsNulls(const TypeInfo& element, unsigned marks);

// The marks of a member that its record's own members take on: a LiteDictionary passes its marks to its lists.
unsigned MarksPassedOn(const RecordType& type, unsigned marks);

}  // namespace sprout::JsonMapping
