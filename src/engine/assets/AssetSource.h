#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace sprout {

class Package;
struct ManifestEntry;

// What a loader makes an asset from. A loader is added with TypeRegistry::AddLoader, and reports failure by throwing.
class AssetSource {
 public:
  AssetSource(Package& package, const ManifestEntry& entry) : _package(package), _entry(entry) {}

  // For the assets that this one needs.
  Package& GetPackage() const { return _package; }
  // The full asset path.
  const std::string& Path() const;
  // The content file it was baked from, for messages.
  const std::string& SourceName() const;
  std::string ReadBytes() const;
  // The baked file, for an asset that streams or maps it.
  std::filesystem::path File() const;

 private:
  Package& _package;
  const ManifestEntry& _entry;
};

// A file as it is: ".bytes", ".json" or ".txt".
class RawAsset : public Asset {
 public:
  explicit RawAsset(std::string bytes) : Bytes(std::move(bytes)) {}

  const std::string Bytes;
};

}  // namespace sprout
