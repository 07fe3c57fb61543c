/*
 * Loads one table of a save by trying its main file, then the temporary one, then the backup,
 * until one yields a valid document. Each try leaves an AttemptInfo in the result, from which the
 * report text is made. Files with content that were refused are noted in RefusedFiles, and a main
 * file is put back from a side file only once the refused one has been set aside.
 */
#include "game/startup/account/AccountSaveLoadDiagnostics.h"

#include "engine/core/NumberText.h"
#include "engine/core/Utf.h"
#include "engine/system/CallStack.h"
#include "engine/system/Digest.h"
#include "engine/system/Files.h"

namespace sprout {
namespace {

// LoadTable compares against EmptyFile to tell an empty file from one whose content was refused.
constexpr std::string_view FileMissing = "FileMissing";
constexpr std::string_view EmptyFile = "EmptyFile";

void NoteError(AttemptInfo& attempt, std::string reason, const std::exception& error) {
  attempt.FailureReason = std::move(reason);
  attempt.ExceptionType = TypeName(typeid(error));
  attempt.ExceptionMessage = error.what();
  // Called from a catch block, so this is the stack of the handler, not of the throw.
  attempt.StackTrace = CurrentCallStack();
}

std::string Sha256Prefix(std::string_view bytes) {
  constexpr size_t Digits = 16;
  try {
    // Sixteen hex digits stand for the first 8 bytes of the digest. If hashing fails, only this
    // entry of the report suffers, not the load.
    return Digest::Sha256Hex(bytes).substr(0, Digits);
  } catch (const std::exception&) {
    return "sha_failed";
  }
}

bool IsControl(char32_t character) {
  // Covers the C0 controls, DEL and the C1 range, line breaks among them, so the preview stays on
  // one line.
  return character < U' ' || (character >= 0x7f && character <= 0x9f);
}

std::string RawTextPrefix(std::string_view bytes) {
  // The file may be damaged, so its bytes are made valid UTF-8 before anything else. The
  // replacement works on UTF-32, where a C1 control is one element and not two bytes.
  const std::string text = ToValidUtf8(bytes);
  std::u32string prefix = ToUtf32(Utf16Prefix(text, AccountSaveLoadDiagnostics::RawTextPreviewLength));
  std::ranges::replace_if(prefix, IsControl, U' ');
  return ToUtf8(prefix);
}

// Nothing, with the reason in the attempt, unless the file has content.
SaveBytes ReadCandidate(AttemptInfo& attempt) {
  SaveBytes bytes;
  try {
    // A size of 0 may only mean that the system will not tell, so the file is read even then.
    attempt.Length = int64_t(Files::Size(attempt.FullPath));
    bytes = Files::Read(attempt.FullPath);
  } catch (const FileError& error) {
    // A file that cannot be queried or read counts as existing, so that LoadTable notes it as
    // refused instead of taking it for missing.
    attempt.Exists = true;
    NoteError(attempt, attempt.Length > 0 ? "ReadBytesFailed" : "FileInfoFailed", error);
    return std::nullopt;
  }
  // No value means that there is no file; an empty value means a file without content.
  attempt.Exists = bytes.has_value();
  if (!bytes || bytes->empty()) {
    attempt.FailureReason = bytes ? EmptyFile : FileMissing;
    return std::nullopt;
  }
  attempt.ReadSuccess = true;
  attempt.Sha256Prefix = Sha256Prefix(*bytes);
  attempt.RawTextPrefix = RawTextPrefix(*bytes);
  return bytes;
}

}  // namespace

// The full path and the call stack are left out of this text.
std::string AttemptInfo::ToReportString() const {
  return fmt::format("source={0}, exists={1}, length={2}, read={3}, deserialize={4}, ", Source, BoolToText(Exists),
                     Length, BoolToText(ReadSuccess), BoolToText(DeserializeSuccess)) +
         fmt::format("businessInvalid={0}, version={1}, sha256={2}, reason={3}, ", BoolToText(BusinessInvalid),
                     SaveVersion, Sha256Prefix, FailureReason) +
         fmt::format("exception={}, message={}, rawPrefix={}", ExceptionType, ExceptionMessage, RawTextPrefix);
}

std::string LoadOutcome::ToReportString() const {
  std::string report = fmt::format(
      "saveKind={}, tableRole={}, hashName={}, success={}, selectedSource={}, selectedVersion={}\n", SaveKind,
      TableRole, HashName, BoolToText(Success), Success ? SelectedSource : "null", SelectedVersion);
  for (const AttemptInfo& attempt : Attempts) {
    report += attempt.ToReportString() + "\n";
  }
  if (BusinessInvalid) report += "businessInvalid=" + BusinessInvalidReason + "\n";
  return report;
}

void AccountSaveLoadDiagnostics::LoadTable(LoadOutcome& result, SaveData saveData, const std::string& table,
                                           const std::string& tableRole, RefusedFiles& refused, const Parser& parse) {
  using Handler = SaveHandlerBackupFileStream;
  const SaveControl<SaveData>& store = *SaveManager::Instance();
  result.SaveKind = EnumName(saveData);
  result.Table = table;
  result.TableRole = tableRole;
  result.RootPath = store.GetConfig(saveData).RootPath;
  result.HashName = store.HashName(saveData, table);

  const std::string mainPath = store.PathOf(saveData, table);
  // The order is the preference, and the first success ends the search. If the main file does not
  // parse, the temporary one is missing and the backup is good, there are three attempts and only
  // the main file is noted as refused.
  for (const std::string_view suffix : {std::string_view(), Handler::TempSuffix, Handler::BackupSuffix}) {
    if (TryLoadCandidate(result, "main" + std::string(suffix), mainPath + std::string(suffix), parse)) break;
    const AttemptInfo& attempt = result.Attempts.back();
    if (attempt.Exists && attempt.FailureReason != EmptyFile) refused.Add(mainPath, attempt.FullPath);
  }
  // SetAside must succeed first, because the copy would otherwise overwrite the refused main file.
  if (result.UsedBackupFile() && refused.SetAside(mainPath)) RestoreMainFile(mainPath, result.SelectedPath);
}

bool AccountSaveLoadDiagnostics::TryLoadCandidate(LoadOutcome& result, std::string source, std::string path,
                                                  const Parser& parse) {
  // A reference into the vector: nothing may add to Attempts while it is in use, as growth would
  // move the elements. The attempt is added before anything can fail, so LoadTable can rely on
  // `back()`.
  AttemptInfo& attempt = result.Attempts.emplace_back();
  attempt.Source = std::move(source);
  attempt.FullPath = std::move(path);
  const SaveBytes bytes = ReadCandidate(attempt);
  if (!bytes) return false;
  try {
    parse(*bytes, attempt);
  } catch (const std::exception& error) {
    NoteError(attempt, "DeserializeException", error);
    return false;
  }
  // The parser may return without throwing and still have no document, which counts as a failure
  // like any other.
  if (!attempt.DeserializeSuccess) {
    attempt.FailureReason = "DeserializeNull";
    return false;
  }
  if (attempt.BusinessInvalid) {
    // Stays set when a later candidate succeeds, so a report can show success together with the
    // reason why an earlier file was invalid.
    result.BusinessInvalid = true;
    result.BusinessInvalidReason = attempt.FailureReason;
    return false;
  }
  result.Success = true;
  result.SelectedSource = attempt.Source;
  result.SelectedPath = attempt.FullPath;
  result.SelectedVersion = attempt.SaveVersion;
  return true;
}

void AccountSaveLoadDiagnostics::RestoreMainFile(const std::string& mainPath, const std::string& selectedPath) {
  if (selectedPath.empty() || selectedPath == mainPath) return;
  try {
    // A copy and not a move, so the good side file survives if writing the main file fails.
    Files::Copy(selectedPath, mainPath);
  } catch (const FileError&) {
    // The side file is still there, and its document is in memory.
  }
}

}  // namespace sprout
