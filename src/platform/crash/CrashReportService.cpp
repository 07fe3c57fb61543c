#include "platform/crash/CrashReportService.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void CrashReportService::SetUserId(const std::string& /*userId*/) {
  NotBuilt();
}

void CrashReportService::SetCustomKey(const std::string& /*key*/, const std::string& /*value*/) {
  NotBuilt();
}

void CrashReportService::ReportHandledError(const std::string& /*name*/, const std::string& /*message*/,
                                            const std::string& /*stackTrace*/) {
  NotBuilt();
}

}  // namespace sprout
