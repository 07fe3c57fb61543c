#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Callback.h"
#include "engine/fields/Fields.h"

namespace sprout {

// How crash reporting is started: the resource "CrashConfig".
class CrashConfig : public Asset {
 public:
  static constexpr std::string_view ResourceName = "CrashConfig";
  // The preference that keeps the player's id for the reports from run to run.
  static constexpr const char* CrashGUIDKey = "CrashReportUserId";

  // Null while there is no such resource.
  static std::shared_ptr<CrashConfig> Instance();
  // Once the game has loaded: starts reporting when the resource asks for it.
  static void OnEnableCrashReport();

  void InitCrash();
  bool HasInit() const { return _hasInit; }
  void OnLogCallBack(const std::string& condition, const std::string& stackTrace, int logType);

  std::string CrashAppID;
  std::string CrashChannel;
  bool HasDebugMode = false;
  bool EnableCrashReport = false;
  // Each report that the reporter hands back.
  Signal<const std::string&, const std::string&, int> LogCallbackEvent;

 private:
  bool _hasInit = false;

  FIELDS(CrashConfig, CrashAppID, CrashChannel, HasDebugMode, EnableCrashReport)
};

}  // namespace sprout
