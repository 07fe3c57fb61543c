#include <fmt/format.h>

#include "engine/core/Log.h"
#include "framework/json/JsonMapping.h"
#include "framework/json/JsonNodes.h"
#include "framework/json/SavedRecord.h"

namespace sprout::JsonMapping {
namespace {

using detail::Cast;

// Where in the document a value is being written.
struct Place {
  int Depth = 0;
  unsigned Marks = 0;
  std::string_view Member;

  Place Below() const { return {Deeper(Depth), Marks, Member}; }
};

JsonValue Write(const TypeInfo& type, const void* value, const Place& place);

JsonValue WriteInteger(const IntegerType& type, const void* value) {
  const uint64_t bits = type.Load(value);
  return type.IsSigned ? JsonValue(int64_t(bits)) : JsonValue(bits);
}

JsonValue WriteEntry(const TypeInfo& type, const void* value, const Place& place) {
  JsonValue json = Write(type, value, place);
  if (json.IsNull() && DropsNulls(type, place.Marks) && !place.Member.empty()) {
    Log::Warning("A null in \"{}\" will not be read back unless that is marked KeepsNulls", place.Member);
  }
  return json;
}

JsonValue CreateJsonArray(const SequenceType& type, const void* sequence, const Place& place) {
  auto array = std::make_shared<JsonArray>();
  array->ArrayObject.reserve(type.Count(sequence));
  const TypeInfo& elementType = type.Element();
  type.ForEach(sequence, [&](const void* element) { array->Add(WriteEntry(elementType, element, place)); });
  return array;
}

std::string KeyText(const TypeInfo& type, const void* key) {
  if (type.Kind == TypeKind::Enum) {
    const auto& enumeration = type.As<EnumType>();
    const std::string_view name = enumeration.NameOf(int64_t(enumeration.Load(key)));
    if (!name.empty()) return std::string(name);
  }
  return ToValue(type, key).ToText();
}

JsonValue CreateJsonObject(const MapType& type, const void* map, const Place& place) {
  auto object = std::make_shared<JsonObject>();
  type.ForEach(map, [&](const void* key, const void* value) {
    object->Put(KeyText(type.Key(), key), WriteEntry(type.Value(), value, place));
  });
  return object;
}

JsonValue CreateJsonObject(const RecordType& type, const void* record, const Place& place) {
  auto object = std::make_shared<JsonObject>();
  object->ObjectDict.reserve(type.Fields.size());
  const auto put = [&](const auto& member, const void* value) {
    if (member.Marks & FieldMark::NotWritten) return;
    const Place inside{place.Depth, member.Marks | MarksPassedOn(type, place.Marks),
                       type.MapView ? place.Member : member.Name};
    object->Put(member.Name, Write(member.Type(), value, inside));
  };
  ForEachMember(type, record, put, [&](const PropertyInfo& property, const void* part) {
    const std::shared_ptr<void> value = property.Type().Create();
    property.Get(part, value.get());
    put(property, value.get());
  });
  return object;
}

JsonValue CopyNode(const JsonObject& source, const Place& place) {
  auto object = std::make_shared<JsonObject>();
  for (const auto& [key, value] : source) {
    object->Put(key, Write(TypeOf<JsonValue>(), &value, place));
  }
  return object;
}

JsonValue CopyNode(const JsonArray& source, const Place& place) {
  return CreateJsonArray(TypeOf<std::vector<JsonValue>>(), &source.ArrayObject, place);
}

JsonValue WriteTextual(const TextualType& type, const void* value, const Place& place) {
  if (Is<JsonValue>(type)) {
    const auto& any = Cast<const JsonValue>(value);
    if (const auto object = any.AsObject()) return CopyNode(*object, place.Below());
    if (const auto array = any.AsArray()) return CopyNode(*array, place.Below());
    return any;
  }
  if (Is<JsonObject>(type)) return CopyNode(Cast<JsonObject>(value), place.Below());
  if (Is<JsonArray>(type)) return CopyNode(Cast<JsonArray>(value), place.Below());
  if (Is<Decimal>(type)) return Cast<Decimal>(value);
  return type.Format(value);
}

JsonValue Write(const TypeInfo& type, const void* value, const Place& place) {
  switch (type.Kind) {
    case TypeKind::Bool:
      return Cast<bool>(value);
    case TypeKind::Float:
      return Cast<float>(value);
    case TypeKind::Double:
      return Cast<double>(value);
    case TypeKind::Char16:
      return Cast<char16_t>(value);
    case TypeKind::Text:
      return Cast<std::string>(value);
    case TypeKind::Integer:
    case TypeKind::Enum:
      return WriteInteger(type.As<IntegerType>(), value);
    case TypeKind::Textual:
      return WriteTextual(type.As<TextualType>(), value, place);
    case TypeKind::Nullable: {
      const void* inner = type.As<NullableType>().Get(value);
      return inner ? Write(type.As<NullableType>().Inner(), inner, place) : nullptr;
    }
    case TypeKind::Sequence:
      return CreateJsonArray(type.As<SequenceType>(), value, place.Below());
    case TypeKind::Map:
      return CreateJsonObject(type.As<MapType>(), value, place.Below());
    case TypeKind::Record:
      return CreateJsonObject(type.As<RecordType>(), value, place.Below());
    default:
      throw DataException(fmt::format("A {} cannot be written as JSON", type.Name));
  }
}

}  // namespace

JsonValue ToValue(const TypeInfo& type, const void* value) {
  return Write(type, value, {});
}

int Deeper(int depth) {
  if (depth >= MaxJsonDepth) throw DataException(fmt::format("JSON is nested more than {} deep", MaxJsonDepth));
  return depth + 1;
}

bool DropsNulls(const TypeInfo& element, unsigned marks) {
  return element.Kind == TypeKind::Nullable && element.As<NullableType>().IsPointer && !(marks & FieldMark::KeepsNulls);
}

unsigned MarksPassedOn(const RecordType& type, unsigned marks) {
  return type.MapView ? marks & FieldMark::KeepsNulls : 0;
}

}  // namespace sprout::JsonMapping
