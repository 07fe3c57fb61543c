#include "framework/utility/DebugLogTrigger.h"

#include "engine/core/Numbers.h"
#include "engine/core/Time.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/utility/FileHelper.h"

namespace sprout {
namespace {

// The engine's log carries none.
constexpr std::string_view StackTrace = "";

std::string_view KindName(LogLevel level, std::string_view message) {
  if (level == LogLevel::Info) return "Log";
  if (level == LogLevel::Warning) return "Warning";
  return message.starts_with("Exception in ") ? "Exception" : "Error";
}

}  // namespace

void DebugLogTrigger::StartLog() {
  NoteTime();
  const std::lock_guard lock(_mutex);
  _isLog = true;
}

std::string DebugLogTrigger::FullPath() const {
  return FileHelper::RootPath() + "/log/" + LogName;
}

void DebugLogTrigger::SaveLog() {
  if (!FileHelper::CheckPath(FullPath())) Files::WriteAtomically(FullPath(), "");
  while (const std::optional<std::string> entry = OldestEntry()) {
    try {
      Files::Append(FullPath(), *entry);
    } catch (const FileError& error) {
      Log::Info("The log recorder cannot write: {}", error.what());
      throw;
    }
    const std::lock_guard lock(_mutex);
    tempLog.pop_front();
  }
}

void DebugLogTrigger::InitMgr() {
  LogName = std::to_string(RoundToLong((Clock::UtcNow() - DateTime::UnixEpoch()).TotalMilliseconds()));
  _subscription.emplace([this](LogLevel level, std::string_view message) { Record(level, message); });
}

void DebugLogTrigger::Update() {
  if (!_subscription) return;
  NoteTime();
  _curTime += Time::Delta();
  if (_curTime < MaxUnit) return;
  _curTime = 0;
  SaveLog();
}

void DebugLogTrigger::OnDestroy() {
  if (!_subscription) return;
  _subscription.reset();
  SaveLog();
}

void DebugLogTrigger::Record(LogLevel level, std::string_view message) {
  const std::lock_guard lock(_mutex);
  if (!_isLog) return;
  const std::string time = _now.Format("yyyy/M/d H:mm:ss");
  tempLog.push_back(
      fmt::format("[ {0} {1}] : {2} \n    -【{3}】\n", KindName(level, message), time, message, StackTrace));
}

void DebugLogTrigger::NoteTime() {
  const DateTime now = Clock::Now();
  const std::lock_guard lock(_mutex);
  _now = now;
}

std::optional<std::string> DebugLogTrigger::OldestEntry() {
  const std::lock_guard lock(_mutex);
  if (tempLog.empty()) return std::nullopt;
  return tempLog.front();
}

}  // namespace sprout
