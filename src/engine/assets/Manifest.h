#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// One asset of a package.
struct ManifestEntry {
  std::string Path;
  // The content file it was baked from.
  std::string Source;
  uint64_t Size = 0;
  // In lower-case hexadecimal.
  std::string Sha256;
  // An asset of a few words, such as a sprite's place on its page, has no file: this is all of it.
  std::optional<std::string> Inline;

  FIELDS(ManifestEntry, Path, Source, Size, Sha256, Inline)
};

// Says what one version of a package consists of.
struct Manifest {
  static constexpr std::string_view FileName = "manifest.txt";
  // Holds the version alone, so that a server can be asked for it cheaply.
  static constexpr std::string_view VersionFileName = "version.txt";

  std::string Version;
  // In byte order of their paths.
  std::vector<ManifestEntry> Entries;

  // Throws ContentError, naming `fileName`, for damaged text and for a version or path that is not plain.
  static Manifest Parse(std::string_view text, const std::string& fileName);
  std::string Format() const;
  const ManifestEntry* Find(std::string_view path) const;
};

// Letters, digits, '.', '-' and '_', and not beginning with '.': safe as a part of an address or a file name.
bool IsPlainVersion(std::string_view version);
// Relative, with no part that is empty or begins with '.', and no character that means something in an address.
bool IsPlainAssetPath(std::string_view path);

}  // namespace sprout
