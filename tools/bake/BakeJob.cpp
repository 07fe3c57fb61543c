/*
 * Does the file work of one source's bake and keeps its record. Reading notes the file and its
 * stamp through DependOn; writing notes size and digest through AddOutput, before the bytes go to
 * the output folder or the manifest. The constructor clears the work folder, whose name comes from
 * the source path alone, so it can be found again without the job.
 */
#include "bake/BakeJob.h"

#include <fstream>

#include <fmt/format.h>
#include <sys/stat.h>

#include "engine/assets/Package.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout {

namespace fs = std::filesystem;

// A missing file has a stamp too, so an input recorded as absent no longer matches once it
// appears.
std::string StampOf(const fs::path& file) {
  struct stat status{};
  if (stat(file.c_str(), &status) != 0) return "absent";
  return fmt::format("{}:{}:{}.{}", status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
}

void WriteBakedFile(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  // A running game may have the old file open or mapped.
  fs::remove(file);
  std::ofstream stream(file, std::ios::binary);
  stream.write(bytes.data(), std::ssize(bytes));
  // Closing flushes the buffer, so the test below also sees a write that fails only then, as on a
  // full disk.
  stream.close();
  if (!stream) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

BakeJob::BakeJob(const BakeFolders& folders, fs::path source) : _folders(folders), _source(std::move(source)) {
  _record.Source = _source.string();
  fs::remove_all(WorkFolderOf(_folders, _source));
}

std::string BakeJob::NameOf(const fs::path& file) const {
  // An absolute file replaces the content folder in the join. With content in /g/content,
  // "tables/a.csv" is named "content/tables/a.csv", while /g/fonts/a.ttf gives "../fonts/a.ttf"
  // and so keeps its own path.
  const fs::path relative = (_folders.Content / file).lexically_relative(_folders.Content);
  return *relative.begin() == ".." ? file.string() : ("content" / relative).string();
}

std::string BakeJob::Read(const fs::path& file) {
  // The stamp is taken before the bytes. If the file changes in between, the record holds the old
  // stamp and no longer matches; the other way round, the change would go unnoticed.
  DependOn(file);
  std::optional<std::string> bytes = Files::Read(_folders.Content / file);
  if (!bytes) throw std::runtime_error(fmt::format("there is no file {}", NameOf(file)));
  return std::move(*bytes);
}

void BakeJob::DependOn(const fs::path& file) {
  const fs::path whole = _folders.Content / file;
  _record.Inputs.push_back({whole.string(), StampOf(whole)});
}

std::string BakeJob::AssetPath(std::string_view extension) const {
  // Drops the first folder: "tables/Config/Rof/RofCrops.csv" leaves "Config/Rof/RofCrops.csv".
  const std::string below = _source.lexically_relative(*_source.begin()).string();
  return fmt::format("{}{}{}", below.starts_with(ResourceRoot) ? "" : AssetRoot, WithoutExtension(below), extension);
}

ManifestEntry& BakeJob::AddOutput(const std::string& assetPath, std::string_view bytes) {
  if (!IsPlainAssetPath(assetPath)) Fail(0, fmt::format("'{}' cannot be the path of an asset", assetPath));
  _record.Outputs.push_back({assetPath, SourceName(), bytes.size(), Digest::Sha256Hex(bytes)});
  // The reference points into the vector, so it holds only until the next output is added.
  return _record.Outputs.back();
}

void BakeJob::Write(const std::string& assetPath, std::string_view bytes) {
  AddOutput(assetPath, bytes);
  WriteBakedFile(_folders.Output / assetPath, bytes);
}

void BakeJob::WriteInline(const std::string& assetPath, std::string line, const std::string& sourceName) {
  if (line.find_first_of("\t\n") != std::string::npos) Fail(0, "an inline asset has no tab or line break");
  // Size and digest are taken here, while the line still has its text; the move below takes that
  // away.
  ManifestEntry& entry = AddOutput(assetPath, line);
  entry.Inline = std::move(line);
  if (!sourceName.empty()) entry.Source = sourceName;
}

fs::path BakeJob::WorkFolder() const {
  const fs::path folder = WorkFolderOf(_folders, _source);
  fs::create_directories(folder);
  return folder;
}

fs::path BakeJob::WorkFolderOf(const BakeFolders& folders, const fs::path& source) {
  return folders.Cache / "work" / Digest::Md5Hex(source.string());
}

}  // namespace sprout
