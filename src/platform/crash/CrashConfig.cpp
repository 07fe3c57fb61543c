/*
 * Starts crash reporting from a shared config resource and passes the reporter's log lines on.
 * OnEnableCrashReport() fetches the config through Instance() and goes on to InitCrash() only when
 * the resource exists and enables it. InitCrash() settles the user id, then sets up the reporter,
 * whose callback leads through OnLogCallBack() to LogCallbackEvent.
 */
#include "platform/crash/CrashConfig.h"

#include <fmt/format.h>

#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "framework/settings/GameGlobalConfig.h"
#include "platform/crash/CrashReportService.h"

namespace sprout {
namespace {

struct LoadedCrashConfig {
  std::shared_ptr<CrashConfig> Config;
};

}  // namespace

std::shared_ptr<CrashConfig> CrashConfig::Instance() {
  std::shared_ptr<CrashConfig>& kept = Singletons::Get<LoadedCrashConfig>().Config;
  // A null result isn't remembered as final, so a later call tries the load again.
  if (!kept) kept = LoadResource<CrashConfig>(ResourceName, IfMissing::Ignore);
  return kept;
}

void CrashConfig::OnEnableCrashReport() {
  const std::shared_ptr<CrashConfig> config = Instance();
  if (config && config->EnableCrashReport) config->InitCrash();
}

void CrashConfig::InitCrash() {
  if (std::exchange(_hasInit, true)) return;
  Preferences& preferences = Preferences::Get();
  const std::string userId = preferences.Has(CrashGUIDKey) ? preferences.GetString(CrashGUIDKey) : Random::Guid();
  preferences.SetString(CrashGUIDKey, userId);

  CrashReportService& reporter = Singletons::Get<CrashReportService>();
  if (HasDebugMode) reporter.EnableDebugMode(true);
  reporter.SetLogCallback([this](const std::string& condition, const std::string& stackTrace, int logType) {
    OnLogCallBack(condition, stackTrace, logType);
  });
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  const std::string version = settings ? fmt::format("{}", settings->ClientBuildID) : std::string();
  reporter.ConfigDefault(CrashChannel, version, userId, 0);
  reporter.Init(CrashAppID);
  // Comes last because it copies the report header for fatal signals, and ConfigDefault() and
  // Init() don't refresh that copy.
  reporter.EnableUncaughtExceptionHandler();
}

void CrashConfig::OnLogCallBack(const std::string& condition, const std::string& stackTrace, int logType) {
  LogCallbackEvent.Emit(condition, stackTrace, logType);
}

}  // namespace sprout
