#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/Manifest.h"

namespace sprout {

// Where a bake reads and writes.
struct BakeFolders {
  std::filesystem::path Content;
  std::filesystem::path Output;
  // What the bake remembers between runs.
  std::filesystem::path Cache;
};

// What a job read and wrote. While none of it has changed, the job is not run again.
struct JobRecord {
  struct Input {
    std::string File;
    std::string Stamp;
    FIELDS(Input, File, Stamp)
  };

  std::string Source;
  std::string StepStamp;
  std::vector<Input> Inputs;
  std::vector<ManifestEntry> Outputs;
  FIELDS(JobRecord, Source, StepStamp, Inputs, Outputs)
};

// Differs once the file has been written, replaced or removed.
std::string StampOf(const std::filesystem::path& file);
// Makes the folder if need be. Unlike the player's files, what a bake writes need not survive a power cut.
void WriteBakedFile(const std::filesystem::path& file, std::string_view bytes);

// The baking of one source file. Jobs run on several threads at once, so a step leaves the singletons alone, except to
// read the TypeRegistry.
class BakeJob {
 public:
  // `source` is relative to the content folder.
  BakeJob(const BakeFolders& folders, std::filesystem::path source);

  const std::filesystem::path& ContentFolder() const { return _folders.Content; }
  std::filesystem::path SourceFile() const { return _folders.Content / _source; }
  // As messages give it: "content/tables/Config/Rof/RofCrops.csv".
  std::string SourceName() const { return NameOf(SourceFile()); }
  std::string NameOf(const std::filesystem::path& file) const;
  std::string ReadSource() { return Read(SourceFile()); }
  // Reads another file, absolute or relative to the content folder, and bakes again whenever that changes.
  std::string Read(const std::filesystem::path& file);
  // The same for a file that another program reads, or that does not exist yet.
  void DependOn(const std::filesystem::path& file);

  // The source's path below its kind's folder, put below the asset root, with this extension in place of its own:
  // "Assets/GameRes/Config/Rof/RofCrops.bytes". A path that begins with "Resources/" gets no root.
  std::string AssetPath(std::string_view extension) const;
  // Puts a file into the package.
  void Write(const std::string& assetPath, std::string_view bytes);
  // Puts an asset of one short line into the manifest itself, as coming from `sourceName` if that is given.
  void WriteInline(const std::string& assetPath, std::string line, const std::string& sourceName = {});
  // A folder of this job's own for the files of other programs. It is empty when the job begins.
  std::filesystem::path WorkFolder() const;
  static std::filesystem::path WorkFolderOf(const BakeFolders& folders, const std::filesystem::path& source);

  // Stops the job. Any other exception does too, and is reported against the source file.
  [[noreturn]] void Fail(int line, std::string message, int column = 0) const {
    throw ContentError({SourceName(), line, column}, std::move(message));
  }

  const JobRecord& Record() const { return _record; }

 private:
  ManifestEntry& AddOutput(const std::string& assetPath, std::string_view bytes);

  const BakeFolders& _folders;
  std::filesystem::path _source;
  JobRecord _record;
};

}  // namespace sprout
