#pragma once

#include <functional>
#include <map>
#include <string>

namespace sprout {

// The crash reporter. The one in use is among the Singletons; this one is the desktop's, which sends nothing and
// writes each report to a file of its own in the data folder's "crash" folder, for whoever looks.
class CrashReportService {
 public:
  static constexpr std::string_view FolderName = "crash";
  // A line handed back for each report, with its stack trace.
  using LogCallback = std::function<void(const std::string& condition, const std::string& stackTrace, int logType)>;

  virtual ~CrashReportService() = default;

  // Both go with every later report.
  virtual void SetUserId(const std::string& userId);
  virtual void SetCustomKey(const std::string& key, const std::string& value);
  virtual void ReportHandledError(const std::string& name, const std::string& message, const std::string& stackTrace);

  // Starting the reporter: debug mode, the log callback, the defaults, the id of the app, and the catching of crashes.
  virtual void EnableDebugMode(bool on) { _debugMode = on; }
  virtual void SetLogCallback(LogCallback callback) { _logCallback = std::move(callback); }
  virtual void ConfigDefault(const std::string& channel, const std::string& version, const std::string& user,
                             int delay);
  virtual void Init(const std::string& appId);
  // From now on a crash of the game, by an uncaught exception or a fatal signal, leaves a report with its stack.
  virtual void EnableUncaughtExceptionHandler();

 private:
  std::string Header() const;
  void RefreshFatalHeader() const;
  void WriteReport(const std::string& kind, const std::string& name, const std::string& body);

  bool _debugMode = false;
  bool _catchesCrashes = false;
  LogCallback _logCallback;
  std::string _appId, _channel, _version, _userId;
  std::map<std::string, std::string> _customKeys;
};

}  // namespace sprout
