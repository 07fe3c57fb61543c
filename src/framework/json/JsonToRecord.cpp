/*
 * Fills C++ values from JSON nodes, guided by the TypeInfo of the target. Read is the recursive
 * centre: it settles what counts as null, then passes objects to ReadObject, arrays to ReadArray
 * and the rest to ReadSingleValue. Records, maps and sequences call Read again for their parts,
 * handing down field marks that decide how nulls are treated. JsonObject and JsonArray enter below
 * Read, so that an existing record is filled and not reset, while JsonValue::ConvertTo goes
 * through Read and replaces its target.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Utf.h"
#include "framework/json/JsonMapping.h"
#include "framework/json/JsonNodes.h"
#include "framework/json/SavedRecord.h"

namespace sprout {
namespace JsonMapping {
namespace {

using detail::Cast;

constexpr size_t LongestQuotedValue = 40;

void Read(const JsonValue& json, const TypeInfo& type, void* target, unsigned marks);

[[noreturn]] void ThrowCannotRead(std::string_view found, const TypeInfo& type) {
  throw DataException(fmt::format("{} cannot be read as {}", found, type.Name));
}

[[noreturn]] void ThrowMismatch(const JsonValue& json, const TypeInfo& type) {
  if (json.IsNull()) ThrowCannotRead("null", type);
  const std::string quoted = fmt::format("\"{}\"", Utf16Prefix(json.ToText(), LongestQuotedValue));
  ThrowCannotRead(quoted, type);
}

// Recurses, so that several layers of Nullable are all taken off.
const TypeInfo& WithoutNull(const TypeInfo& type) {
  return type.Kind == TypeKind::Nullable ? WithoutNull(type.As<NullableType>().Inner()) : type;
}

// A JsonValue target does not count here, so an array meant for one reads as null.
bool TakesArray(const TypeInfo& type) {
  return WithoutNull(type).Kind == TypeKind::Sequence || Is<JsonArray>(WithoutNull(type));
}

// Besides null itself: an object without members, and an array where no sequence is wanted.
bool ReadsAsNull(const JsonValue& json, const TypeInfo& type) {
  // This applies whatever the target is, so {} given to a map or a JsonObject leads to a reset and
  // not to a fill.
  if (const auto* object = json.GetIf<std::shared_ptr<JsonObject>>()) return (*object)->Count() == 0;
  if (json.GetIf<std::shared_ptr<JsonArray>>()) return !TakesArray(type);
  return json.IsNull();
}

// Numbers and plain structs have no value that could stand for null.
bool TakesNull(const TypeInfo& type) {
  switch (type.Kind) {
    case TypeKind::Text:
    case TypeKind::Nullable:
    case TypeKind::Sequence:
    case TypeKind::Map:
      return true;
    case TypeKind::Record:
      return !type.As<RecordType>().IsPlainValue;
    default:
      return Is<JsonValue>(type) || Is<JsonObject>(type) || Is<JsonArray>(type);
  }
}

void Reset(const TypeInfo& type, void* target) {
  if (!type.Reset) throw DataException(fmt::format("A {} cannot be made anew", type.Name));
  type.Reset(target);
}

// Throws when the inner type cannot be made, so callers may use the result without a check.
// CreateDefaultInstance makes do without this and just answers false.
void* Emplace(const NullableType& type, void* target) {
  void* inner = type.Emplace(target);
  if (!inner) throw DataException(fmt::format("A {} cannot be made without arguments", type.Inner().Name));
  return inner;
}

// Without a value the target stays as it was, and the false answer becomes a mismatch error in
// Read.
template <class T>
bool Store(const std::optional<T>& value, void* target) {
  if (value) Cast<T>(target) = *value;
  return value.has_value();
}

// Values too large for int64_t are tried as unsigned. A negative number is compared with Lowest
// while still signed, since as bits -1 would be 2^64 - 1 and exceed every smaller Highest. With
// limits of -128 and 127, -129 fails the first comparison and 200 the second. Store then receives
// the 64-bit pattern, and only after the range check has passed.
bool ReadInteger(const JsonValue& json, const IntegerType& type, void* target) {
  const std::optional<int64_t> number = json.ToLong();
  const bool negative = number && *number < 0;
  const std::optional<uint64_t> bits = number ? std::optional(uint64_t(*number)) : json.ToUnsignedLong();
  if (!bits || (negative ? *number < type.Lowest() : *bits > type.Highest())) return false;
  type.Store(target, *bits);
  return true;
}

bool ReadSingleValue(const JsonValue& json, const TypeInfo& type, void* target) {
  switch (type.Kind) {
    case TypeKind::Bool:
      return Store(json.ToBool(), target);
    case TypeKind::Float:
      return Store(json.ToFloat(), target);
    case TypeKind::Double:
      return Store(json.ToDouble(), target);
    case TypeKind::Char16:
      return Store(json.ToChar16(), target);
    case TypeKind::Text:
      Cast<std::string>(target) = json.ToText();
      return true;
    case TypeKind::Integer:
    case TypeKind::Enum:
      return ReadInteger(json, type.As<IntegerType>(), target);
    case TypeKind::Textual:
      if (Is<Decimal>(type)) return Store(json.ToDecimal(), target);
      // Among textual types TakesNull holds just for the JSON node types, which must not be parsed
      // from a plain text here.
      return !TakesNull(type) && type.As<TextualType>().Parse(json.ToText(), target);
    default:
      return false;
  }
}

// Handles nulls itself, more strictly than Read does for a list: {} in a list of integers is a
// mismatch here, whereas Read would reset the integer. Where null is acceptable, or the array is
// fixed, the element stays as Build supplied it.
void DeserializeElement(const JsonValue& json, const SequenceType& sequence, void* element, unsigned marks) {
  const TypeInfo& type = sequence.Element();
  if (!ReadsAsNull(json, type)) {
    Read(json, type, element, marks);
  } else if (DropsNulls(type, marks)) {
    // Only a fixed array comes here, which cannot leave an element out.
    Emplace(type.As<NullableType>(), element);
  } else if (!sequence.IsFixed && !TakesNull(type)) {
    ThrowMismatch(json, type);
  }
}

void ReadSequence(const JsonArray& array, const SequenceType& type, void* target, unsigned marks) {
  const bool dropsNulls = !type.IsFixed && DropsNulls(type.Element(), marks);
  // Nulls are sorted out first because Build needs the final count. If they are dropped,
  // [1,null,2] gives two pointers, and index 1 stands for the 2. The pointers refer into the
  // array, which outlives the call to Build.
  std::vector<const JsonValue*> kept;
  for (const JsonValue& element : array) {
    if (!dropsNulls || !ReadsAsNull(element, type.Element())) kept.push_back(&element);
  }
  try {
    type.Build(target, kept.size(),
               [&](size_t index, void* element) { DeserializeElement(*kept[index], type, element, marks); });
  } catch (const std::exception& error) {
    Log::Info("A JSON array could not be read: {}", error.what());
    throw DataException(error.what());
  }
}

void ReadMap(const JsonObject& object, const MapType& type, void* target, unsigned marks) {
  // Checked before the reset, so a map with unsuitable keys is refused with its content intact.
  if (type.Key().Kind != TypeKind::Text) {
    throw DataException(fmt::format("{} cannot be read, because its keys are not texts", type.Name));
  }
  Reset(type, target);
  const TypeInfo& valueType = type.Value();
  for (const auto& [key, value] : object) {
    // The test has to come before Insert, which would otherwise leave an entry for a dropped
    // value.
    if (DropsNulls(valueType, marks) && ReadsAsNull(value, valueType)) continue;
    // Of the map's marks only KeepsNulls reaches its values. NotNull describes the map itself, so
    // it does not allow a null for a value type that takes none.
    Read(value, valueType, type.Insert(target, &key), marks & FieldMark::KeepsNulls);
  }
}

// The object of a LiteDictionary without the keys whose values its second list is going to leave out.
JsonObject WithoutKeysOfNulls(const JsonObject& object, const TypeInfo& valueType) {
  if (!object.IsJsonArray("Keys") || !object.IsJsonArray("Values")) return object;
  const JsonArray& keys = *object.GetJsonArray("Keys");
  const JsonArray& values = *object.GetJsonArray("Values");
  auto kept = std::make_shared<JsonArray>();
  for (int index = 0; index < keys.Count(); ++index) {
    if (index >= values.Count() || !ReadsAsNull(values[index], valueType)) kept->Add(keys[index]);
  }
  JsonObject result = object;
  result.Put("Keys", kept);
  return result;
}

// Fields are read in place, whereas properties go through a temporary that is handed to the
// setter. Each nesting level puts its member's name before the message: a null for an integer b
// inside a gives "a: b: null cannot be read as ...".
void ReadMembers(const JsonObject& object, const RecordType& type, void* record, unsigned passedOn) {
  const auto read = [&](const auto& member, void* target) {
    const JsonValue* json = object.Find(member.Name);
    try {
      if (json) Read(*json, member.Type(), target, member.Marks | passedOn);
    } catch (const DataException& error) {
      throw DataException(fmt::format("{}: {}", member.Name, error.what()));
    }
  };
  ForEachMember(type, record, read, [&](const PropertyInfo& property, void* part) {
    // Without this early return, a property that the JSON does not name would be overwritten with
    // a freshly created value.
    if (!object.ContainsKey(property.Name)) return;
    const std::shared_ptr<void> value = property.Type().Create();
    read(property, value.get());
    property.Set(part, value.get());
  });
  // Has to follow the reading, which may itself have left a NotNull member null.
  InitializeNotNullFields(type, record, OnPropertyFailure::Throw);
}

void ReadRecord(const JsonObject& object, const RecordType& type, void* record, unsigned marks) {
  // The map view is looked up on the outermost base, so a derived dictionary record is treated
  // like the dictionary itself.
  const RecordType* root = &type;
  while (root->Base) {
    root = root->Base;
  }
  const unsigned passedOn = MarksPassedOn(type, marks);
  if (root->MapView && DropsNulls(root->MapView().Value(), passedOn)) {
    ReadMembers(WithoutKeysOfNulls(object, root->MapView().Value()), type, record, passedOn);
  } else {
    ReadMembers(object, type, record, passedOn);
  }
}

// Saves once held an enumeration as {"value__":2}.
void ReadOldEnum(const JsonObject& object, const TypeInfo& type, void* target) {
  const JsonValue* number = object.Find("value__");
  // Going through Read applies the enum's range check. An object with members but without this key
  // gives 0.
  Read(number ? *number : JsonValue(0), type, target, 0);
}

// A record is filled; everything else is replaced.
void ReadObject(const JsonObject& object, const TypeInfo& type, void* target, unsigned marks) {
  if (type.Kind == TypeKind::Record) return ReadRecord(object, type.As<RecordType>(), target, marks);
  if (type.Kind == TypeKind::Map) return ReadMap(object, type.As<MapType>(), target, marks);
  if (type.Kind == TypeKind::Enum) return ReadOldEnum(object, type, target);
  if (type.Kind == TypeKind::Nullable) {
    const auto& nullable = type.As<NullableType>();
    // Reached from JsonObject::Deserialization, as Read unwraps a Nullable before it gets here. An
    // existing inner value is reused so that a record keeps the members the JSON does not name.
    void* inner = nullable.Get(target);
    return ReadObject(object, nullable.Inner(), inner ? inner : Emplace(nullable, target), marks);
  }
  if (Is<JsonValue>(type)) {
    // The node is copied, but nodes nested in it stay shared with the source.
    Cast<JsonValue>(target) = std::make_shared<JsonObject>(object);
  } else if (Is<JsonObject>(type)) {
    Cast<JsonObject>(target) = object;
  } else {
    ThrowCannotRead("An object", type);
  }
}

void ReadArray(const JsonArray& array, const TypeInfo& type, void* target, unsigned marks) {
  if (type.Kind == TypeKind::Sequence) return ReadSequence(array, type.As<SequenceType>(), target, marks);
  if (type.Kind == TypeKind::Nullable) {
    return ReadArray(array, type.As<NullableType>().Inner(), Emplace(type.As<NullableType>(), target), marks);
  }
  // The cast is unchecked. It relies on both callers having ruled out types that TakesArray
  // refuses, which leaves JsonArray as the only possibility.
  Cast<JsonArray>(target) = array;
}

// Replaces the value at `target`.
void Read(const JsonValue& json, const TypeInfo& type, void* target, unsigned marks) {
  if (ReadsAsNull(json, type)) {
    const bool isMadeAnyway = type.Kind == TypeKind::Record && (marks & FieldMark::NotNull);
    // Only a literal null is refused. An empty object or an unwanted array resets even a number,
    // and a record marked NotNull is made anew from null.
    if (json.IsNull() && !TakesNull(type) && !isMadeAnyway) ThrowMismatch(json, type);
    Reset(type, target);
  } else if (type.Kind == TypeKind::Nullable) {
    Read(json, type.As<NullableType>().Inner(), Emplace(type.As<NullableType>(), target), marks);
  } else if (const auto object = json.AsObject()) {
    // A nested record starts from its default state, so members missing from the JSON do not keep
    // old values, unlike in a direct Deserialization.
    if (type.Kind == TypeKind::Record && type.Reset) type.Reset(target);
    ReadObject(*object, type, target, marks);
  } else if (const auto array = json.AsArray()) {
    ReadArray(*array, type, target, marks);
  } else if (Is<JsonValue>(type)) {
    Cast<JsonValue>(target) = json;
  } else if (!ReadSingleValue(json, type, target)) {
    ThrowMismatch(json, type);
  }
}

bool WantsDefaultInstance(const TypeInfo& type, unsigned marks) {
  // A nullable text stays null even when it is marked NotNull.
  return (marks & FieldMark::NotNull) && type.Kind == TypeKind::Nullable && WithoutNull(type).Kind != TypeKind::Text;
}

// Says whether it made one.
bool CreateDefaultInstance(const TypeInfo& type, void* value) {
  const auto& nullable = type.As<NullableType>();
  return !nullable.Get(value) && nullable.Emplace(value);
}

}  // namespace

// Gives each NotNull member that is still null a default instance. A property is read into a
// temporary, and its setter runs only if an instance was made. Under OnPropertyFailure::Throw a
// failing property ends the walk; otherwise it is skipped and the next member follows.
void InitializeNotNullFields(const RecordType& type, void* record, OnPropertyFailure onFailure) {
  const auto onField = [](const FieldInfo& field, void* value) {
    if (WantsDefaultInstance(field.Type(), field.Marks)) CreateDefaultInstance(field.Type(), value);
  };
  ForEachMember(type, record, onField, [onFailure](const PropertyInfo& property, void* part) {
    if (!WantsDefaultInstance(property.Type(), property.Marks)) return;
    try {
      const std::shared_ptr<void> value = property.Type().Create();
      property.Get(part, value.get());
      if (CreateDefaultInstance(property.Type(), value.get())) property.Set(part, value.get());
    } catch (const std::exception&) {
      if (onFailure == OnPropertyFailure::Throw) throw;
    }
  });
}

}  // namespace JsonMapping

void JsonValue::ConvertTo(const TypeInfo& type, void* target) const {
  // Read would quietly reset a number given {} or an array, so a direct conversion refuses these
  // nodes first.
  if (AsNode() && !JsonMapping::TakesNull(type) && JsonMapping::ReadsAsNull(*this, type)) {
    JsonMapping::ThrowMismatch(*this, type);
  }
  JsonMapping::Read(*this, type, target, 0);
}

bool JsonObject::Deserialization(const TypeInfo& objectType, void* obj) const {
  if (Count() == 0) return false;
  // Calls ReadObject and not Read, because Read would reset a record before filling it.
  JsonMapping::ReadObject(*this, objectType, obj, 0);
  return true;
}

bool JsonArray::Deserialization(const TypeInfo& objectType, void* obj) const {
  if (!JsonMapping::TakesArray(objectType)) return false;
  JsonMapping::ReadArray(*this, objectType, obj, 0);
  return true;
}

}  // namespace sprout
