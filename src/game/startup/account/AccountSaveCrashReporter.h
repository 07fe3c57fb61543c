#pragma once

#include <string>
#include <string_view>

namespace sprout {

// Tells the log and the crash-report service of every load that did not go the usual way.
class AccountSaveCrashReporter {
 public:
  using Text = std::string_view;

  // In UTF-16 units.
  static constexpr size_t MaxSceneValueLength = 900;
  static constexpr size_t MaxMessageLength = 6000;
  static constexpr size_t MaxStackLength = 4000;

  static void ReportLoadRecovered(Text saveKind, Text saveToken, Text localId, Text detail);
  static void ReportLoadFallback(Text saveKind, Text saveToken, Text localId, Text detail);
  static void ReportLoadFailed(Text saveKind, Text saveToken, Text localId, Text detail);
  static void ReportUnexpectedClear(Text saveToken, Text localId, Text gameVersion, Text systemVersion,
                                    Text clearReason, Text detail);
  // A failure of the service is only logged. With no `stackTrace` it sends the present one.
  static void ReportSaveIssue(Text name, Text message, Text stackTrace, Text localId);

  static std::string BuildMessage(Text saveKind, Text saveToken, Text localId, Text detail);
  // Enough of an identifier to tell it from others, and too little to use it.
  static std::string MaskToken(Text value);
  static std::string Trim(Text value, size_t max);
};

}  // namespace sprout
