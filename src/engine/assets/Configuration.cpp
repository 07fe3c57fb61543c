/*
 * Converts between JSON and values described by field tables, in both directions. Reading parses
 * the text into a JsonTree, which JsonFieldReader walks alongside the TypeInfo of the target:
 * containers and records recurse through Read, and single values end in ParseFieldText. Its At
 * wrapper gives the file and line to mistakes on the way out. Writing goes the other way, with
 * ToTree building a JsonTree that is then formatted. OverrideConfiguration uses the same reader on
 * an asset that already exists, so only members present in the JSON are touched.
 */
#include "engine/assets/Configuration.h"

#include <fmt/format.h>

#include "engine/assets/reading/FieldText.h"
#include "engine/assets/reading/JsonTree.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

using Form = JsonTree::Form;

// Sets fields from a JSON document.
class JsonFieldReader {
 public:
  // The file name is kept by reference and must outlive the reader.
  JsonFieldReader(const std::string& fileName, ContentNames names, UnknownMembers unknown = UnknownMembers::Refuse)
      : _fileName(fileName), _names(std::move(names)), _unknown(unknown) {}

  void Read(const TypeInfo& type, void* value, const JsonTree& json) const {
    At(json, [&] { ReadValue(type, value, json); });
  }

  // `typeName` serves when the object names no type itself.
  std::shared_ptr<Asset> ReadAsset(const JsonTree& json, std::string_view typeName) const {
    const JsonTree* named = json.Find(ConfigurationTypeKey);
    std::shared_ptr<Asset> asset;
    // A mistake about the type is placed at the "$type" member if there is one, or else at the
    // object. Mistakes inside the fields already have their own line from Read.
    At(named ? *named : json, [&] {
      asset = MakeConfiguration(named ? named->Text : typeName,
                                [&](const RecordType& type, void* record) { Read(type, record, json); });
    });
    return asset;
  }

 private:
  // Gives the line of `json` to any mistake that has no place yet.
  template <class Work>
  void At(const JsonTree& json, const Work& work) const {
    try {
      // Calls nest as deep as the JSON does, and the innermost one knows the place best. A
      // ContentError therefore passes unchanged, so outer levels neither replace its line nor add
      // their keys.
      work();
    } catch (const ContentError&) {
      throw;
    } catch (const std::exception& error) {
      const std::string prefix = json.Key.empty() || json.Key == ConfigurationTypeKey ? "" : json.Key + ": ";
      throw ContentError({_fileName, json.Line}, prefix + error.what());
    }
  }

  static void Expect(bool fits, std::string_view what) {
    if (!fits) throw std::runtime_error(fmt::format("expected {}", what));
  }

  void ReadValue(const TypeInfo& declared, void* value, const JsonTree& json) const {
    const TypeInfo& type = AuthoredForm(declared);
    switch (type.Kind) {
      case TypeKind::Nullable:
        return ReadNullable(type.As<NullableType>(), value, json);
      case TypeKind::Sequence:
        return ReadSequence(type.As<SequenceType>(), value, json);
      case TypeKind::Map:
        return ReadMap(type.As<MapType>(), value, json);
      case TypeKind::Record:
        return ReadRecord(type.As<RecordType>(), value, json);
      case TypeKind::Reference:
        // Null is accepted and leaves the field as it was.
        return Expect(json.Kind == Form::Null, "null: only a layout can refer to a node");
      case TypeKind::Asset:
        // An object is an asset written in place, of the field's own type unless it names another.
        // Any other form goes on to the text parser below.
        if (json.Kind != Form::Members) break;
        return SetAssetField(type.As<AssetType>(), value, ReadAsset(json, type.As<AssetType>().TargetName));
      default:
        break;
    }
    ParseFieldText(type, value, TextOf(type.Kind, json), _names);
  }

  // Checks that the JSON form suits the kind of field, then returns the text for ParseFieldText.
  // The check comes first because a tree keeps only text: without it a quoted "5" would pass for a
  // number.
  static std::string TextOf(TypeKind kind, const JsonTree& json) {
    if (kind == TypeKind::Bool) {
      Expect(json.Kind == Form::Flag, "true or false");
    } else if (kind == TypeKind::Float || kind == TypeKind::Double || kind == TypeKind::Integer) {
      Expect(json.Kind == Form::Number, "a number");
    } else if (kind == TypeKind::Textual && json.Kind == Form::List) {
      std::vector<std::string> numbers;
      for (const JsonTree& child : json.Children) {
        // Lets a textual type be written as a list: [1, 2, 3] becomes "1,2,3". Each item is
        // checked as a float, so a text or a nested list among them is refused.
        numbers.push_back(TextOf(TypeKind::Float, child));
      }
      return fmt::format("{}", fmt::join(numbers, ","));
    } else if (kind == TypeKind::Enum || kind == TypeKind::Textual) {
      Expect(json.Kind == Form::Text || json.Kind == Form::Number, "a text or a number");
    } else {
      Expect(json.Kind == Form::Text || (kind == TypeKind::Asset && json.Kind == Form::Null), "a text");
    }
    return json.Text;
  }

  void ReadNullable(const NullableType& type, void* value, const JsonTree& json) const {
    if (json.Kind == Form::Null) return type.Reset(value);
    // A value that is already there is read into rather than replaced, so an override of one
    // member keeps the others. Where none can be made, null is the only form accepted.
    void* inner = type.Get(value);
    if (!inner) inner = type.Emplace(value);
    Expect(inner != nullptr, "null");
    ReadValue(type.Inner(), inner, json);
  }

  void ReadSequence(const SequenceType& type, void* value, const JsonTree& json) const {
    Expect(json.Kind == Form::List, "a list");
    type.Build(value, json.Children.size(),
               [&](size_t index, void* element) { Read(type.Element(), element, json.Children[index]); });
  }

  void ReadMap(const MapType& type, void* value, const JsonTree& json) const {
    Expect(json.Kind == Form::Members, "an object");
    // A map is emptied first, so an override replaces all its entries instead of merging with
    // them.
    type.Reset(value);
    for (const JsonTree& member : json.Children) {
      const std::shared_ptr<void> key = type.Key().Create();
      // Keys are texts in JSON and are parsed by the key's own type. At gives a bad key the line
      // of its member.
      At(member, [&] { ParseFieldText(type.Key(), key.get(), member.Key, _names); });
      Read(type.Value(), type.Insert(value, key.get()), member);
    }
  }

  void ReadRecord(const RecordType& type, void* record, const JsonTree& json) const {
    Expect(json.Kind == Form::Members, "an object");
    for (const JsonTree& member : json.Children) {
      // The type name sits among the fields but is none; ReadAsset has already used it.
      if (member.Key == ConfigurationTypeKey) continue;
      // Tested before At, so that a skipped member raises no error, whatever its value holds.
      if (_unknown == UnknownMembers::Skip && !FindField(type, record, member.Key)) continue;
      At(member, [&] {
        // Looked up inside At, so that a complaint about the name carries the member's line.
        // ReadValue then follows directly, since Read would only wrap it in At again.
        const BoundField field = RequireField(type, record, member.Key);
        ReadValue(field.Info->Type(), field.Value, member);
      });
    }
  }

  const std::string& _fileName;
  ContentNames _names;
  UnknownMembers _unknown;
};

// Declared early because ContainerToTree and ToTree call each other.
JsonTree ToTree(const TypeInfo& type, const void* value);

template <class Number>
JsonTree RealToTree(const void* value) {
  // Formatted in its own width: a float of 0.1 is written as 0.1, where widening it to double
  // first would give 0.10000000149011612.
  const Number number = *static_cast<const Number*>(value);
  if (!std::isfinite(number)) throw std::domain_error("JSON has no infinite or undefined numbers");
  return {Form::Number, fmt::format("{}", number)};
}

// An enumerator is written by name, and a value that has none as its number. The bits are read by
// the type's sign: 64 set bits are -1 if signed, and 18446744073709551615 if not.
JsonTree IntegerToTree(const IntegerType& type, const void* value) {
  const uint64_t bits = type.Load(value);
  const std::string_view name = type.Kind == TypeKind::Enum ? type.As<EnumType>().NameOf(int64_t(bits)) : "";
  if (!name.empty()) return {Form::Text, std::string(name)};
  return {Form::Number, type.IsSigned ? std::to_string(int64_t(bits)) : std::to_string(bits)};
}

JsonTree ContainerToTree(const TypeInfo& type, const void* value) {
  JsonTree tree{.Kind = type.Kind == TypeKind::Sequence ? Form::List : Form::Members};
  const auto add = [&](std::string_view key, const TypeInfo& childType, const void* child) {
    tree.Children.push_back(ToTree(childType, child));
    // ToTree knows nothing of the parent, so the key is set once the child is in the list.
    tree.Children.back().Key = key;
  };
  if (type.Kind == TypeKind::Sequence) {
    const auto& sequence = type.As<SequenceType>();
    sequence.ForEach(value, [&](const void* element) { add({}, sequence.Element(), element); });
  } else if (type.Kind == TypeKind::Map) {
    const auto& map = type.As<MapType>();
    // JSON keys must be texts, so the key goes through ToTree and only its text is kept: an
    // integer key 3 becomes "3".
    map.ForEach(value, [&](const void* key, const void* item) { add(ToTree(map.Key(), key).Text, map.Value(), item); });
  } else {
    type.As<RecordType>().ForEachField(
        value, [&](BoundField field) { add(field.Info->AuthoredName(), field.Info->Type(), field.Value); });
  }
  return tree;
}

JsonTree ToTree(const TypeInfo& declared, const void* value) {
  const TypeInfo& type = AuthoredForm(declared);
  switch (type.Kind) {
    case TypeKind::Bool:
      return {Form::Flag, *static_cast<const bool*>(value) ? "true" : "false"};
    case TypeKind::Float:
      return RealToTree<float>(value);
    case TypeKind::Double:
      return RealToTree<double>(value);
    case TypeKind::Char16:
      return {Form::Text, ToUtf8(*static_cast<const char16_t*>(value))};
    case TypeKind::Text:
      return {Form::Text, *static_cast<const std::string*>(value)};
    case TypeKind::Integer:
    case TypeKind::Enum:
      return IntegerToTree(type.As<IntegerType>(), value);
    case TypeKind::Textual:
      return {Form::Text, type.As<TextualType>().Format(value)};
    case TypeKind::Nullable: {
      const void* inner = type.As<NullableType>().Get(value);
      return inner ? ToTree(type.As<NullableType>().Inner(), inner) : JsonTree();
    }
    case TypeKind::Asset: {
      // Only the location is written, not the asset's fields.
      const std::shared_ptr<Asset> asset = type.As<AssetType>().Get(value);
      return asset ? JsonTree{Form::Text, asset->Location()} : JsonTree();
    }
    case TypeKind::Reference:
      return {};
    default:
      return ContainerToTree(type, value);
  }
}

// Finds the registered type by making a sample of each asset type and comparing dynamic types. The
// match is exact: an asset of a class derived from a registered one does not count. Null if there
// is no match. Each call builds samples anew, so it is not for frequent use.
const RecordType* RegisteredTypeOf(const Asset& asset) {
  for (const auto& [name, entry] : TypeRegistry::Get().Entries()) {
    if (!entry.CreateAsset) continue;
    const std::shared_ptr<Asset> sample = entry.CreateAsset();
    // typeid looks up the dynamic type through a reference to a polymorphic class; naming it first
    // keeps the expression free of side effects.
    const Asset& made = *sample;
    if (typeid(made) == typeid(asset)) return entry.Type;
  }
  return nullptr;
}

}  // namespace

std::shared_ptr<Asset> ParseConfiguration(std::string_view json, const std::string& fileName, Package& package) {
  return JsonFieldReader(fileName, ContentNames(package)).ReadAsset(JsonTree::Parse(json, fileName), {});
}

// Changes the asset in place, so everyone who holds it sees the new values. A mistake part of the
// way through leaves the members before it changed, and OnLoaded is not called.
void OverrideConfiguration(Asset& asset, std::string_view json, const std::string& fileName, Package& package) {
  const RecordType* type = RegisteredTypeOf(asset);
  if (!type) throw ContentError({fileName}, fmt::format("{} is no configuration", asset.Location()));
  const JsonFieldReader reader(fileName, ContentNames(package));
  // Casting to void* gives the address of the whole object, not of its Asset part; the two can
  // differ under multiple inheritance, and the fields are counted from the former.
  reader.Read(*type, dynamic_cast<void*>(&asset), JsonTree::Parse(json, fileName));
  asset.OnLoaded();
}

void ReadPlainJson(const TypeInfo& type, void* value, std::string_view json, const std::string& fileName,
                   UnknownMembers unknown) {
  JsonFieldReader(fileName, {}, unknown).Read(type, value, JsonTree::Parse(json, fileName));
}

std::string WritePlainJson(const TypeInfo& type, const void* value) {
  return ToTree(type, value).Format();
}

}  // namespace sprout
