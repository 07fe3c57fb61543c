#pragma once

#include <string>

namespace sprout {

// Takes reports of errors that the game has survived. The one in use is among the Singletons.
class CrashReportService {
 public:
  virtual ~CrashReportService() = default;

  // Both go with every later report.
  virtual void SetUserId(const std::string& userId);
  virtual void SetCustomKey(const std::string& key, const std::string& value);
  virtual void ReportHandledError(const std::string& name, const std::string& message, const std::string& stackTrace);
};

}  // namespace sprout
