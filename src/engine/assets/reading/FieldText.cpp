#include "engine/assets/reading/FieldText.h"

#include <fmt/format.h>

#include "engine/assets/reading/Words.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"

namespace sprout {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view expected) {
  throw std::runtime_error(fmt::format("'{}' is not {}", text, expected));
}

template <class Number>
Number RequireFinite(std::optional<Number> number, std::string_view text) {
  if (!number || !std::isfinite(*number)) Refuse(text, "a number");
  return *number;
}

uint64_t ParseInteger(const IntegerType& type, std::string_view text) {
  if (text.starts_with('-')) {
    const std::optional<int64_t> number = ParseLong(text);
    if (number && *number >= type.Lowest()) return uint64_t(*number);
  } else {
    const std::optional<uint64_t> number = ParseUnsignedLong(text);
    if (number && *number <= type.Highest()) return *number;
  }
  Refuse(text, fmt::format("a whole number from {} to {}", type.Lowest(), type.Highest()));
}

uint64_t ParseEnumerator(const EnumType& type, std::string_view text) {
  if (const std::optional<int64_t> exact = type.ValueOf(text)) return uint64_t(*exact);
  std::vector<std::string_view> names;
  for (const auto& [name, value] : type.Enumerators) {
    if (IsSameName(name, text)) return uint64_t(value);
    names.push_back(name);
  }
  if (names.empty() || ParseLong(text)) return ParseInteger(type, text);
  Refuse(text, fmt::format("one of {}", fmt::join(names, ", ")));
}

uint64_t ParseEnum(const EnumType& type, std::string_view text) {
  uint64_t bits = 0;
  for (const std::string& flag : Split(text, '|')) {
    bits |= ParseEnumerator(type, Trim(flag));
  }
  return bits;
}

char16_t ParseCharacter(std::string_view text) {
  const std::u16string units = ToUtf16(text);
  if (units.size() != 1) Refuse(text, "one character");
  return units.front();
}

void ParseTextual(const TextualType& type, void* value, std::string_view text, const Theme& theme) {
  if (&type == &TypeOf<Color>()) {
    const std::optional<Color> color = theme.ParseColor(text);
    if (!color) Refuse(text, "a colour");
    *static_cast<Color*>(value) = *color;
  } else if (!type.Parse(text, value) && !type.Parse(theme.SpellOutColors(text), value)) {
    Refuse(text, fmt::format("a valid {}", type.Name));
  }
}

void ParseAsset(const AssetType& type, void* value, std::string_view name, Package* package) {
  if (!name.empty() && !package) throw std::runtime_error("assets cannot be named here");
  SetAssetField(type, value, name.empty() ? nullptr : package->Require(name));
}

bool IsEmpty(const TypeInfo& declared, const void* value) {
  const TypeInfo& type = AuthoredForm(declared);
  switch (type.Kind) {
    case TypeKind::Text:
      return static_cast<const std::string*>(value)->empty();
    case TypeKind::Nullable:
      return !type.As<NullableType>().Get(value);
    case TypeKind::Sequence: {
      const auto& sequence = type.As<SequenceType>();
      const TypeInfo& element = sequence.Element();
      bool hasGap = false;
      sequence.ForEach(value, [&](const void* item) { hasGap |= IsEmpty(element, item); });
      return hasGap || sequence.Count(value) == 0;
    }
    case TypeKind::Map: {
      bool isEmpty = true;
      type.As<MapType>().ForEach(value, [&](const void*, const void*) { isEmpty = false; });
      return isEmpty;
    }
    case TypeKind::Reference:
      return !type.As<ReferenceType>().Get(value);
    case TypeKind::Asset:
      return !type.As<AssetType>().Get(value);
    default:
      return false;
  }
}

void CheckRequiredWithin(const TypeInfo& type, const void* value) {
  if (type.Kind == TypeKind::Record) {
    CheckRequiredFields(type.As<RecordType>(), value);
  } else if (type.Kind == TypeKind::Nullable) {
    const auto& nullable = type.As<NullableType>();
    if (const void* inner = nullable.Get(value)) CheckRequiredWithin(nullable.Inner(), inner);
  } else if (type.Kind == TypeKind::Sequence) {
    const auto& sequence = type.As<SequenceType>();
    sequence.ForEach(value, [&](const void* item) { CheckRequiredWithin(sequence.Element(), item); });
  } else if (type.Kind == TypeKind::Map) {
    const auto& map = type.As<MapType>();
    map.ForEach(value, [&](const void*, const void* item) { CheckRequiredWithin(map.Value(), item); });
  }
}

}  // namespace

void ParseFieldText(const TypeInfo& type, void* value, std::string_view text, const ContentNames& names) {
  switch (type.Kind) {
    case TypeKind::Bool:
      if (text != "true" && text != "false") Refuse(text, "true or false");
      *static_cast<bool*>(value) = text == "true";
      return;
    case TypeKind::Float:
      *static_cast<float*>(value) = RequireFinite(ParseFloat(text), text);
      return;
    case TypeKind::Double:
      *static_cast<double*>(value) = RequireFinite(ParseDouble(text), text);
      return;
    case TypeKind::Char16:
      *static_cast<char16_t*>(value) = ParseCharacter(text);
      return;
    case TypeKind::Text:
      *static_cast<std::string*>(value) = text;
      return;
    case TypeKind::Integer:
      return type.As<IntegerType>().Store(value, ParseInteger(type.As<IntegerType>(), text));
    case TypeKind::Enum:
      return type.As<EnumType>().Store(value, ParseEnum(type.As<EnumType>(), text));
    case TypeKind::Textual:
      return ParseTextual(type.As<TextualType>(), value, text, *names.Colors);
    case TypeKind::Asset:
      return ParseAsset(type.As<AssetType>(), value, text, names.Assets);
    default:
      throw std::runtime_error(fmt::format("a {} cannot be written as one piece of text", type.Name));
  }
}

BoundField FindField(const RecordType& type, void* record, std::string_view name) {
  BoundField found = type.FindAuthored(record, name);
  if (found) return found;
  type.ForEachField(record, [&](BoundField field) {
    if (!found && IsSameName(field.Info->AuthoredName(), name)) found = field;
  });
  return found;
}

BoundField RequireField(const RecordType& type, void* record, std::string_view name) {
  if (const BoundField found = FindField(type, record, name)) return found;
  std::vector<std::string_view> known;
  type.ForEachField(record, [&](BoundField field) { known.push_back(field.Info->AuthoredName()); });
  throw std::runtime_error(fmt::format("{} has no field '{}'; it has {}", type.Name, name, fmt::join(known, ", ")));
}

void CheckRequiredFields(const RecordType& type, const void* record) {
  type.ForEachField(record, [&](BoundField field) {
    if (field.Info->Has(FieldMark::Required) && IsEmpty(field.Info->Type(), field.Value)) {
      throw std::runtime_error(fmt::format("{} needs '{}'", type.Name, field.Info->AuthoredName()));
    }
    CheckRequiredWithin(field.Info->Type(), field.Value);
  });
}

std::shared_ptr<Asset> MakeConfiguration(std::string_view typeName,
                                         const std::function<void(const RecordType&, void*)>& fill) {
  const TypeRegistry::Entry* entry = TypeRegistry::Get().Find(typeName);
  if (!entry || !entry->CreateAsset) Refuse(typeName, "a registered type of configuration");
  const std::shared_ptr<Asset> asset = entry->CreateAsset();
  void* record = dynamic_cast<void*>(asset.get());
  fill(*entry->Type, record);
  CheckRequiredFields(*entry->Type, record);
  asset->OnLoaded();
  return asset;
}

void SetAssetField(const AssetType& type, void* value, const std::shared_ptr<Asset>& asset) {
  if (!type.Set(value, asset)) Refuse(asset->Location(), fmt::format("a {}", type.TargetName));
}

}  // namespace sprout
