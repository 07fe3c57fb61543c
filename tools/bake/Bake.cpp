/*
 * Bakes the content folder into a package, running again only what has changed since the last
 * bake. Each step's sources become jobs; those whose stamps, inputs or outputs no longer match the
 * saved state run in parallel, and then the gatherings, which read the jobs' work folders. Without
 * errors a manifest is made, the package is checked and files that are no longer listed are
 * removed. The state is saved even when jobs fail, so finished work is kept for the next bake.
 */
#include "bake/Bake.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/Checks.h"
#include "bake/Parallel.h"
#include "engine/assets/Configuration.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view StateFileName = "state.json";
constexpr size_t VersionLength = 12;

// What one bake leaves for the next.
struct BakeState {
  // A failed job leaves no record, which is why it runs again next time.
  std::vector<JobRecord> Jobs;
  // The program and the package version that last passed the checks.
  std::string Checked;
  FIELDS(BakeState, Jobs, Checked)
};

// A job before it is known whether it must run.
struct Work {
  // The path below the content folder or, for a gathering, the folder of its step. Records of the
  // last bake are looked up by it.
  std::string Source;
  std::string StepStamp;
  std::function<void(BakeJob&)> Run;
};

// A step whose folder is missing has no sources. The list is sorted because folders are read in no
// fixed order, and a gathering's stamp depends on the order.
std::vector<std::string> FindSources(const fs::path& content, const BakeStep& step) {
  std::vector<std::string> sources;
  if (!fs::is_directory(content / step.Folder)) return sources;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(content / step.Folder)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.starts_with('.') || !name.ends_with(step.Extension)) continue;
    sources.push_back(entry.path().lexically_relative(content).string());
  }
  std::ranges::sort(sources);
  return sources;
}

// A missing file counts as changed, even when the new text is empty. An unchanged one is not
// touched and keeps its time.
void WriteIfChanged(const fs::path& file, const std::string& text) {
  if (Files::Read(file) != text) Files::WriteAtomically(file, text);
}

// One run of the bake.
class Baker {
 public:
  Baker(const BakeFolders& folders, const BakePlan& plan, const std::string& programStamp)
      : _folders(folders), _plan(plan), _programStamp(programStamp) {}

  // Can be called once for each Baker, since it moves the result out. Gatherings wait for jobs
  // without errors because they read what those jobs have written.
  BakeResult Run() {
    ClaimOutputFolder();
    LoadState();
    std::vector<Work> jobs;
    std::vector<Work> gatherings;
    for (const BakeStep& step : _plan.Steps) {
      PlanStep(step, jobs, gatherings);
    }
    RunAll(jobs);
    if (_result.Errors.empty()) RunAll(gatherings);
    if (_result.Errors.empty()) Publish();
    // Reached with errors too. It must come after Publish, which notes the passed check and drops
    // the records of clashing sources.
    WriteIfChanged(_folders.Cache / StateFileName, WritePlainJson(_state));
    DropRepeatedErrors();
    return std::move(_result);
  }

 private:
  // Whatever the manifest does not list is removed from the output folder, so that must be the bake's own.
  void ClaimOutputFolder() const {
    // The version file marks the folder as the bake's own. It is written before any job runs, so a
    // first bake that fails leaves a folder that the next one still accepts.
    const fs::path mark = _folders.Output / Manifest::VersionFileName;
    if (fs::exists(mark)) return;
    if (fs::exists(_folders.Output) && !fs::is_empty(_folders.Output)) {
      throw std::runtime_error(fmt::format("{} holds something other than a package", _folders.Output.string()));
    }
    WriteBakedFile(mark, {});
  }

  void LoadState() {
    const std::optional<std::string> text = Files::Read(_folders.Cache / StateFileName);
    if (!text) return;
    try {
      // Read into a local first, so that a file that cannot be read leaves both the state and the
      // earlier records empty.
      BakeState earlier = ReadPlainJson<BakeState>(*text, std::string(StateFileName));
      _state.Checked = earlier.Checked;
      for (JobRecord& record : earlier.Jobs) {
        _earlier[record.Source] = std::move(record);
      }
    } catch (const ContentError&) {
      // Only a cache: everything is baked afresh.
    }
  }

  void PlanStep(const BakeStep& step, std::vector<Work>& jobs, std::vector<Work>& gatherings) const {
    // A new program reruns only the steps that depend on it; for the others the version alone
    // decides.
    const std::string stamp = fmt::format("{} {}", step.Version, step.DependsOnProgram ? _programStamp : "");
    const std::vector<std::string> sources = FindSources(_folders.Content, step);
    std::vector<fs::path> workFolders;
    for (const std::string& source : sources) {
      jobs.push_back({source, stamp, step.Run});
      if (step.Gather) workFolders.push_back(BakeJob::WorkFolderOf(_folders, source));
    }
    if (workFolders.empty()) return;
    // The list of sources is part of the stamp, so removing one reruns the gathering. Its inputs
    // would not show this, as the work folder of a removed source is still there until the end of
    // the bake.
    const std::string gatherStamp = stamp + Digest::Md5Hex(fmt::format("{}", fmt::join(sources, "\n")));
    // The step is held by reference and belongs to the plan, which outlives the run; the folders
    // are copied, as the local list is gone by then.
    gatherings.push_back({step.Folder, gatherStamp, [&step, workFolders](BakeJob& job) {
                            for (const fs::path& folder : workFolders) {
                              job.DependOn(folder);
                            }
                            step.Gather(job, workFolders);
                          }});
  }

  bool IsUpToDate(const JobRecord& record, const Work& work) const {
    const auto isUnchanged = [](const JobRecord::Input& input) { return StampOf(input.File) == input.Stamp; };
    const auto isThere = [&](const ManifestEntry& output) {
      std::error_code absent;
      // An inline output has no file to look for. For a missing file the call gives an error value
      // instead of throwing, and that matches no size.
      return output.Inline || fs::file_size(_folders.Output / output.Path, absent) == output.Size;
    };
    return record.StepStamp == work.StepStamp && std::ranges::all_of(record.Inputs, isUnchanged) &&
           std::ranges::all_of(record.Outputs, isThere);
  }

  JobRecord RunJob(const Work& work) const {
    BakeJob job(_folders, work.Source);
    // A gathering's source is a folder, so it names its inputs itself.
    if (fs::is_regular_file(job.SourceFile())) job.DependOn(job.SourceFile());
    try {
      work.Run(job);
    } catch (const ContentError&) {
      // Passed on as it is, since it already tells where the mistake lies; any other exception
      // goes through Fail, so that it is reported for this source.
      throw;
    } catch (const std::exception& error) {
      job.Fail(0, error.what());
    }
    JobRecord record = job.Record();
    record.StepStamp = work.StepStamp;
    return record;
  }

  // Fills one slot for each work, either from the earlier record or by running the job, and then
  // adds records and errors to the results in the order of the works.
  void RunAll(const std::vector<Work>& works) {
    std::vector<std::optional<JobRecord>> records(works.size());
    std::vector<size_t> stale;
    for (size_t index = 0; index < works.size(); ++index) {
      const auto earlier = _earlier.find(works[index].Source);
      if (earlier != _earlier.end() && IsUpToDate(earlier->second, works[index])) {
        records[index] = earlier->second;
      } else {
        stale.push_back(index);
      }
    }

    std::vector<std::optional<ContentError>> errors(works.size());
    // Every turn writes only to the slots of its own index, so no lock is needed, and the order in
    // which jobs finish does not show in the result.
    RunInParallel(stale.size(), [&](size_t turn) {
      const size_t index = stale[turn];
      try {
        records[index] = RunJob(works[index]);
      } catch (const ContentError& error) {
        errors[index] = error;
      }
    });
    _result.JobsRun += int(stale.size());
    for (size_t index = 0; index < works.size(); ++index) {
      if (records[index]) _state.Jobs.push_back(std::move(*records[index]));
      if (errors[index]) _result.Errors.push_back(*errors[index]);
    }
  }

  Manifest MakeManifest() {
    Manifest manifest;
    // Its keys and pointers refer to the records in the state, so these must not be moved or
    // removed while the map is in use.
    std::map<std::string_view, const ManifestEntry*> byLocation;
    for (const JobRecord& job : _state.Jobs) {
      for (const ManifestEntry& output : job.Outputs) {
        // Two outputs such as a.png and a.json in one folder clash, because the location leaves
        // the extension out.
        const auto [taken, isNew] = byLocation.emplace(WithoutExtension(output.Path), &output);
        if (!isNew) ReportClash(*taken->second, output);
        manifest.Entries.push_back(output);
      }
    }
    // Sorted so that the order of the steps does not affect the version, which is a digest of the
    // manifest's text taken while the version is still empty.
    std::ranges::sort(manifest.Entries, {}, &ManifestEntry::Path);
    manifest.Version = Digest::Sha256Hex(manifest.Format()).substr(0, VersionLength);
    return manifest;
  }

  void ReportClash(const ManifestEntry& first, const ManifestEntry& second) {
    _result.Errors.emplace_back(SourcePosition{second.Source},
                                fmt::format("{} has the same location as {}, from {}; an extension does not count",
                                            second.Path, first.Path, first.Source));
    // One may have overwritten the other's file, so neither record can be trusted next time.
    _clashing.insert({first.Source, second.Source});
  }

  void Publish() {
    const Manifest manifest = MakeManifest();
    _result.AssetCount = manifest.Entries.size();
    // Done before the return for errors, so that the saved state lacks these records and both
    // sources are baked again.
    std::erase_if(_state.Jobs, [&](const JobRecord& job) { return _clashing.contains("content/" + job.Source); });
    if (!_result.Errors.empty()) return;

    const std::string checked = _programStamp + " " + manifest.Version;
    // The check is skipped when the same program has already passed the same package version. A
    // failed check is not noted, so it is made again next time.
    _result.WasChecked = _state.Checked != checked;
    if (_result.WasChecked) {
      _result.Errors = CheckPackage(std::make_shared<Package>(manifest, _folders.Output), _plan, _folders.Content);
    }
    if (!_result.Errors.empty()) return;
    _state.Checked = checked;

    // The new manifest is in place before any file that it no longer lists is removed.
    WriteIfChanged(_folders.Output / Manifest::FileName, manifest.Format());
    WriteIfChanged(_folders.Output / Manifest::VersionFileName, manifest.Version);
    RemoveStaleOutputs(_folders.Output, manifest);
    RemoveStaleWork();
  }

  // Calls itself for each folder and removes the folder if nothing is left in it. Names are always
  // taken from the top output folder, as in the manifest.
  void RemoveStaleOutputs(const fs::path& folder, const Manifest& manifest) const {
    for (const fs::path& path : Files::List(folder)) {
      // The status is that of a link itself, so a link to a folder is handled like a file and
      // never followed.
      if (fs::is_directory(fs::symlink_status(path))) {
        RemoveStaleOutputs(path, manifest);
        if (fs::is_empty(path)) fs::remove(path);
        continue;
      }
      const std::string name = path.lexically_relative(_folders.Output).string();
      const ManifestEntry* entry = manifest.Find(name);
      // An inline entry needs no file, so one left from an earlier bake goes as well.
      const bool isKept = (entry && !entry->Inline) || name == Manifest::FileName || name == Manifest::VersionFileName;
      if (!isKept) fs::remove(path);
    }
  }

  // What remains of the earlier records belongs to sources that are gone. This uses the records
  // up, so nothing may look them up afterwards.
  void RemoveStaleWork() {
    for (const JobRecord& job : _state.Jobs) {
      _earlier.erase(job.Source);
    }
    for (const auto& [source, record] : _earlier) {
      fs::remove_all(BakeJob::WorkFolderOf(_folders, source));
    }
  }

  // A mistake in a shared file is met by everything that uses it.
  void DropRepeatedErrors() {
    std::set<std::string> seen;
    std::erase_if(_result.Errors, [&](const ContentError& error) {
      const std::string_view text = error.what();
      // The same mistake differs only in the place of use at its end. Without that part the whole
      // text is compared, and the first of equal errors stays.
      return !seen.emplace(text.substr(0, text.find(" (used at "))).second;
    });
  }

  // These refer to the arguments of Bake, which last as long as the one call that uses this
  // object.
  const BakeFolders& _folders;
  const BakePlan& _plan;
  const std::string& _programStamp;
  std::map<std::string, JobRecord> _earlier;
  // Sources as manifest entries name them, with "content/" in front, unlike those in the job
  // records.
  std::set<std::string> _clashing;
  BakeState _state;
  BakeResult _result;
};

}  // namespace

BakeResult Bake(const BakeFolders& folders, const BakePlan& plan, const std::string& programStamp) {
  return Baker(folders, plan, programStamp).Run();
}

}  // namespace sprout
