#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/saves/SaveManager.h"
#include "game/startup/account/RefusedFiles.h"

namespace sprout {

// One file that a load has tried.
struct AttemptInfo {
  std::string ToReportString() const;

  // "main", "main.tmp" or "main.bak".
  std::string Source;
  std::string FullPath;
  bool Exists = false;
  int64_t Length = 0;
  bool ReadSuccess = false;
  bool DeserializeSuccess = false;
  bool BusinessInvalid = false;
  // -1 for a document that has no version.
  int SaveVersion = 0;
  std::string Sha256Prefix;
  std::string RawTextPrefix;
  std::string FailureReason;
  std::string ExceptionType;
  std::string ExceptionMessage;
  std::string StackTrace;
};

// How the load of one table went.
struct LoadOutcome {
  bool UsedBackupFile() const { return Success && SelectedSource != "main"; }
  std::string ToReportString() const;

  std::string SaveKind;
  std::string Table;
  // "Main" or "Last".
  std::string TableRole;
  std::string RootPath;
  std::string HashName;
  std::vector<AttemptInfo> Attempts;
  bool Success = false;
  // Whether a file was read and then failed the document's check.
  bool BusinessInvalid = false;
  std::string BusinessInvalidReason;
  std::string SelectedSource;
  std::string SelectedPath;
  int SelectedVersion = 0;
};

// The same, with the document that was accepted, or null.
template <class T>
struct LoadResult : LoadOutcome {
  std::shared_ptr<T> Data;
};

// Loads a table from its main file or else from a side file, and records every attempt. It reads the files itself,
// because the save's handler takes whatever it can read for good.
class AccountSaveLoadDiagnostics {
 public:
  static constexpr size_t RawTextPreviewLength = 512;

  // `isBusinessInvalid` may be empty. Every file that may have content and is not accepted is added to `refused`.
  template <class T>
  static LoadResult<T> Load(SaveData saveData, const std::string& table, const std::string& tableRole,
                            const std::function<bool(const T&)>& isBusinessInvalid,
                            const std::string& businessInvalidReason, RefusedFiles& refused) {
    LoadResult<T> result;
    LoadTable(result, saveData, table, tableRole, refused, [&](const std::string& bytes, AttemptInfo& attempt) {
      const std::shared_ptr<T> data = SaveSerializerCommonJson().Deserialize<T>(bytes);
      if (!data) return;
      attempt.DeserializeSuccess = true;
      attempt.SaveVersion = VersionOf(*data);
      attempt.BusinessInvalid = isBusinessInvalid && isBusinessInvalid(*data);
      if (attempt.BusinessInvalid) {
        attempt.FailureReason = businessInvalidReason;
      } else {
        result.Data = data;
      }
    });
    return result;
  }

  // Copies a side file over the main one. A failure is ignored, since the document is written again at once.
  static void RestoreMainFile(const std::string& mainPath, const std::string& selectedPath);

 private:
  // Notes in the attempt what the bytes have turned out to be. Throws when they are no document.
  using Parser = std::function<void(const std::string& bytes, AttemptInfo& attempt)>;

  template <class T>
  static int VersionOf(const T& data) {
    if constexpr (requires { data.SaveVersion; }) return data.SaveVersion;
    return -1;
  }

  static void LoadTable(LoadOutcome& result, SaveData saveData, const std::string& table, const std::string& tableRole,
                        RefusedFiles& refused, const Parser& parse);
  static bool TryLoadCandidate(LoadOutcome& result, std::string source, std::string path, const Parser& parse);
};

}  // namespace sprout
