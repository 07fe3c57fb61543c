/*
 * Bakes a short settings file into a font asset: a header with the bold and fallback settings,
 * followed by the bytes of an installed font file. The settings name the file, which is looked up
 * in the machine's font folders, and a family, which picks one face when the file is a collection.
 * After the bake, a package check loads each baked font, because the step itself does not follow
 * the links to other fonts.
 */
#include "bake/fonts/FontStep.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/text/Font.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

// One "key = value" line of a source.
struct Setting {
  std::string Value;
  int Line = 0;
};

using Settings = std::map<std::string, Setting>;

Settings ReadSettings(BakeJob& job) {
  Settings settings{{"file", {}}, {"family", {}}, {"bold", {}}, {"fallback", {}}};
  int number = 0;
  for (const std::string& line : Split(job.ReadSource(), '\n')) {
    ++number;
    if (IsBlank(line) || line.starts_with('#')) continue;
    const std::vector<std::string> sides = Split(line, '=');
    const auto found = settings.find(std::string(Trim(sides[0])));
    // Exactly one '=' is accepted, so a value cannot contain one itself.
    if (sides.size() != 2 || found == settings.end()) {
      job.Fail(number, "expected 'file', 'family', 'bold' or 'fallback', then '=' and a value");
    }
    found->second = {std::string(Trim(sides[1])), number};
  }
  return settings;
}

// The first match wins, with the system folders searched before the one in the home folder. The
// name must match exactly, including its case and extension.
std::optional<fs::path> FindInstalled(const std::string& fileName) {
  std::vector<fs::path> folders{"/usr/share/fonts", "/usr/local/share/fonts"};
  if (const char* home = std::getenv("HOME")) folders.push_back(fs::path(home) / ".local/share/fonts");
  for (const fs::path& folder : folders) {
    // With an error code, a folder that does not exist gives an empty range instead of an
    // exception.
    std::error_code absent;
    for (const auto& entry :
         fs::recursive_directory_iterator(folder, fs::directory_options::skip_permission_denied, absent)) {
      if (entry.path().filename() == fileName) return entry.path();
    }
  }
  return std::nullopt;
}

// Takes up to four bytes, highest first: 01 02 gives 1 * 256 + 2 = 258. A position past the end
// makes at() throw, so a file that is cut short is not read beyond its bytes.
uint32_t ReadBigEndian(std::string_view bytes, size_t position, size_t length) {
  uint32_t value = 0;
  for (size_t index = 0; index < length; ++index) {
    value = value << 8 | uint8_t(bytes.at(position + index));
  }
  return value;
}

// Copies one face of an OpenType collection, whose faces share their tables, into a font file of its own.
std::string ExtractFace(std::string_view collection, int index) {
  constexpr size_t Word = 4;
  constexpr size_t FaceListAt = 12;
  constexpr size_t TableCountAt = 4;
  constexpr size_t TableListAt = 12;
  constexpr size_t TableEntrySize = 16;
  constexpr size_t OffsetInEntry = 8;

  // The header's 12 bytes are followed by one four-byte offset per face, so that of face 2 is at
  // 12 + 4 * 2 = 20.
  const size_t start = ReadBigEndian(collection, FaceListAt + Word * index, Word);
  // The end of the table list, counted from the start of the face: with 10 tables it is 12 + 16 *
  // 10 = 172.
  const size_t listEnd = TableListAt + TableEntrySize * ReadBigEndian(collection, start + TableCountAt, 2);
  std::string face(collection.substr(start, listEnd));
  for (size_t offsetAt = TableListAt + OffsetInEntry; offsetAt < listEnd; offsetAt += TableEntrySize) {
    // Offsets count from the start of the whole collection, so the table is fetched from there and
    // its entry needs a new offset. The old one has to be read before the loop below overwrites
    // it.
    const size_t offset = ReadBigEndian(face, offsetAt, Word);
    const size_t length = ReadBigEndian(face, offsetAt + Word, Word);
    for (size_t byte = 0; byte < Word; ++byte) {
      // The table is about to be appended, so its new offset is the present size, written highest
      // byte first.
      face[offsetAt + byte] = char(face.size() >> 8 * (Word - 1 - byte));
    }
    face += collection.substr(offset, length);
    // Tables start at multiples of four bytes: a size of 173 is filled up with zeros to 176.
    face.resize((face.size() + Word - 1) / Word * Word);
  }
  return face;
}

void BakeFont(BakeJob& job) {
  const Settings settings = ReadSettings(job);
  const Setting& file = settings.at("file");
  const std::optional<fs::path> installed = FindInstalled(file.Value);
  if (!installed) job.Fail(file.Line, fmt::format("no font file '{}' is installed", file.Value));

  std::string bytes = job.Read(*installed);
  // A file with a single font is taken whole, and its family setting is not looked at.
  if (bytes.starts_with("ttcf")) {
    const Setting& family = settings.at("family");
    const std::optional<int> index = FontFace::FindFamily(bytes, family.Value);
    if (!index) job.Fail(family.Line, fmt::format("{} has no family '{}'", file.Value, family.Value));
    bytes = ExtractFace(bytes, *index);
  }
  const FontHeader header{.Bold = settings.at("bold").Value, .Fallback = settings.at("fallback").Value};
  job.Write(job.AssetPath(Font::Extension), header.Format() + bytes);
}

// Loading a font finds a damaged file, a misspelt name and a chain that runs in a circle.
void CheckFontsLoad(Package& package, std::vector<ContentError>& errors) {
  for (const ManifestEntry& entry : package.GetManifest().Entries) {
    // Caught for each entry, so that one bake reports every font that fails to load.
    try {
      if (entry.Path.ends_with(Font::Extension)) package.Require(entry);
    } catch (const std::exception& error) {
      errors.emplace_back(SourcePosition{entry.Source}, error.what());
    }
  }
}

}  // namespace

void AddFontStep(BakePlan& plan) {
  plan.Steps.push_back({"fonts", std::string(Font::Extension), BakeFont});
  plan.PackageChecks.push_back(CheckFontsLoad);
}

}  // namespace sprout
