#include "engine/assets/Manifest.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/ContentError.h"
#include "engine/assets/reading/Words.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

// The first line is this heading and the version. Each further line is an entry, its columns separated by tabs.
constexpr std::string_view Heading = "sproutlab-package-1 ";
enum Column { PathColumn, SourceColumn, SizeColumn, DigestColumn, InlineColumn };
constexpr size_t DigestLength = 64;
constexpr size_t LongestVersion = 64;

bool IsDigest(std::string_view text) {
  return text.size() == DigestLength && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

ManifestEntry ParseEntry(std::string_view line) {
  const std::vector<std::string> columns = Split(line, '\t');
  if (columns.size() != InlineColumn && columns.size() != InlineColumn + 1) throw std::runtime_error("damaged entry");
  const std::optional<uint64_t> size = ParseUnsignedLong(columns[SizeColumn]);
  if (!size || !IsDigest(columns[DigestColumn])) throw std::runtime_error("damaged size or digest");
  if (!IsPlainAssetPath(columns[PathColumn])) throw std::runtime_error("the path is not plain");

  ManifestEntry entry{
      .Path = columns[PathColumn], .Source = columns[SourceColumn], .Size = *size, .Sha256 = columns[DigestColumn]};
  if (columns.size() > InlineColumn) entry.Inline = columns[InlineColumn];
  return entry;
}

}  // namespace

Manifest Manifest::Parse(std::string_view text, const std::string& fileName) {
  if (!text.starts_with(Heading) || !text.ends_with('\n')) throw ContentError({fileName}, "not a whole manifest");
  text.remove_suffix(1);
  const std::vector<std::string> lines = Split(text, '\n');

  Manifest manifest{.Version = lines.front().substr(Heading.size())};
  if (!IsPlainVersion(manifest.Version)) throw ContentError({fileName, 1}, "the version is not plain");
  manifest.Entries.reserve(lines.size());
  for (size_t index = 1; index < lines.size(); ++index) {
    try {
      ManifestEntry entry = ParseEntry(lines[index]);
      if (index > 1 && entry.Path <= manifest.Entries.back().Path) throw std::runtime_error("entry out of order");
      manifest.Entries.push_back(std::move(entry));
    } catch (const std::runtime_error& error) {
      throw ContentError({fileName, int(index) + 1}, error.what());
    }
  }
  return manifest;
}

std::string Manifest::Format() const {
  std::string text = fmt::format("{}{}\n", Heading, Version);
  for (const ManifestEntry& entry : Entries) {
    text += fmt::format("{}\t{}\t{}\t{}", entry.Path, entry.Source, entry.Size, entry.Sha256);
    if (entry.Inline) text += "\t" + *entry.Inline;
    text += '\n';
  }
  return text;
}

const ManifestEntry* Manifest::Find(std::string_view path) const {
  const auto found = std::ranges::lower_bound(Entries, path, std::less<>(), &ManifestEntry::Path);
  return found != Entries.end() && found->Path == path ? &*found : nullptr;
}

bool IsPlainVersion(std::string_view version) {
  const auto isPlain = [](char letter) { return IsWordLetter(letter) || letter == '.' || letter == '-'; };
  return !version.empty() && version.size() <= LongestVersion && version.front() != '.' &&
         std::ranges::all_of(version, isPlain);
}

bool IsPlainAssetPath(std::string_view path) {
  if (path.empty() || path.front() == '/' || path.front() == '.' || path.back() == '/') return false;
  if (path.find("//") != std::string_view::npos || path.find("/.") != std::string_view::npos) return false;
  const auto isControl = [](unsigned char letter) { return letter < ' ' || letter == 0x7F; };
  return path.find_first_of("\\:?#%&*\"<>|") == std::string_view::npos && std::ranges::none_of(path, isControl);
}

}  // namespace sprout
