#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Package.h"
#include "engine/assets/Theme.h"
#include "engine/fields/TypeRegistry.h"

// What layouts and configuration share in setting fields. Mistakes are thrown as std::runtime_error, for the reader to
// give them their place.
namespace sprout {

// What the names in a value refer to. Without a package, there are no assets and no named colours.
struct ContentNames {
  ContentNames() = default;
  explicit ContentNames(Package& package) : Assets(&package), Colors(Theme::Of(package)) {}

  Package* Assets = nullptr;
  std::shared_ptr<const Theme> Colors = std::make_shared<Theme>();
};

// Reads a flag, number, character, text, enumerator, textual value or asset.
void ParseFieldText(const TypeInfo& type, void* value, std::string_view text, const ContentNames& names);

// By authored name; the case of the first letter matters only where it tells two fields apart.
BoundField FindField(const RecordType& type, void* record, std::string_view name);
// The same, but throws with a list of the fields that there are.
BoundField RequireField(const RecordType& type, void* record, std::string_view name);
// Throws when a field marked Required is empty, at any depth.
void CheckRequiredFields(const RecordType& type, const void* record);

// Makes a configuration asset of a registered type, and has `fill` set its fields.
std::shared_ptr<Asset> MakeConfiguration(std::string_view typeName,
                                         const std::function<void(const RecordType& type, void* record)>& fill);
// Throws when the asset is of the wrong type for the field.
void SetAssetField(const AssetType& type, void* value, const std::shared_ptr<Asset>& asset);

}  // namespace sprout
