/*
 * Turns unusual loads and clears of the account's saves into log lines and handled errors for the
 * crash-report service. Each public report builds a message with the save token masked, then goes
 * through ReportSaveIssue, which trims, logs and sends it. The load details serve both as the end
 * of the message and in place of a stack trace.
 */
#include "game/startup/account/AccountSaveCrashReporter.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Utf.h"
#include "engine/system/CallStack.h"
#include "engine/system/Clock.h"
#include "platform/crash/CrashReportService.h"

namespace sprout {

void AccountSaveCrashReporter::ReportLoadRecovered(Text saveKind, Text saveToken, Text localId, Text detail) {
  ReportSaveIssue("AccountSaveRecoveredFromBackupFile", BuildMessage(saveKind, saveToken, localId, detail), detail,
                  localId);
}

void AccountSaveCrashReporter::ReportLoadFallback(Text saveKind, Text saveToken, Text localId, Text detail) {
  ReportSaveIssue("AccountSaveLoadedFromLastBackup", BuildMessage(saveKind, saveToken, localId, detail), detail,
                  localId);
}

void AccountSaveCrashReporter::ReportLoadFailed(Text saveKind, Text saveToken, Text localId, Text detail) {
  ReportSaveIssue("AccountSaveLoadFailed", BuildMessage(saveKind, saveToken, localId, detail), detail, localId);
}

void AccountSaveCrashReporter::ReportUnexpectedClear(Text saveToken, Text localId, Text gameVersion, Text systemVersion,
                                                     Text clearReason, Text detail) {
  const std::string message =
      fmt::format("saveToken={}\nlocalId={}\ngameVersion={}\nsystemVersion={}\nclearReason={}\n{}",
                  MaskToken(saveToken), localId, gameVersion, systemVersion, clearReason, detail);
  ReportSaveIssue("AccountSaveUnexpectedClear", message, detail, localId);
}

void AccountSaveCrashReporter::ReportSaveIssue(Text name, Text message, Text stackTrace, Text localId) {
  const std::string trimmed = Trim(message, MaxMessageLength);
  const std::string stack = stackTrace.empty() ? CurrentCallStack() : Trim(stackTrace, MaxStackLength);
  // Logged before the service is touched, so the issue is on record even if sending fails.
  Log::Warning("[AccountSaveCrashReporter] {}\n{}", name, trimmed);
  try {
    // Fetched inside the try, so a failure to get the service is also only logged. An empty
    // `localId` leaves the service's user id as it was.
    CrashReportService& service = Singletons::Get<CrashReportService>();
    if (!localId.empty()) service.SetUserId(std::string(localId));
    service.SetCustomKey("AccountSaveIssue", std::string(name));
    service.SetCustomKey("AccountSaveIssueTime", Clock::UtcNow().Format("yyyy-MM-ddTHH:mm:ss.fffffffZ"));
    // Cuts the already trimmed message again, to the smaller limit for a custom key.
    service.SetCustomKey("AccountSaveIssueSummary", Trim(trimmed, MaxSceneValueLength));
    service.ReportHandledError(std::string(name), trimmed, stack);
  } catch (const std::exception& error) {
    Log::Warning("[AccountSaveCrashReporter] 上报失败：{}", error.what());
  }
}

std::string AccountSaveCrashReporter::BuildMessage(Text saveKind, Text saveToken, Text localId, Text detail) {
  return fmt::format("saveKind={}\nsaveToken={}\nlocalId={}\n{}", saveKind, MaskToken(saveToken), localId, detail);
}

std::string AccountSaveCrashReporter::MaskToken(Text value) {
  constexpr size_t KeptAtEachEnd = 4;
  if (value.empty()) return "null";
  const size_t length = Utf16Length(value);
  // Up to 8 units the two ends would show everything anyway, so the value is returned whole.
  // Twelve units such as "abcdefghijkl" become "abcd...ijkl".
  if (length <= 2 * KeptAtEachEnd) return std::string(value);
  // The size of the prefix in bytes is where the tail begins; a count of UTF-16 units would be the
  // wrong offset for text that is not ASCII.
  const Text end = value.substr(Utf16Prefix(value, length - KeptAtEachEnd).size());
  return fmt::format("{}...{}", Utf16Prefix(value, KeptAtEachEnd), end);
}

std::string AccountSaveCrashReporter::Trim(Text value, size_t max) {
  if (Utf16Length(value) <= max) return std::string(value);
  // The marker comes on top of `max` and adds 13 units, so a limit of 900 can give 913.
  return fmt::format("{}\n...[trimmed]", Utf16Prefix(value, max));
}

}  // namespace sprout
