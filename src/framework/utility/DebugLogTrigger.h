#pragma once

#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/system/DateTime.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

// Records the log, from StartLog on, in a file named after the moment when the recorder was made.
class DebugLogTrigger : public MgrMonoBase<DebugLogTrigger> {
 public:
  std::string LogName;
  // Seconds between flushes.
  float MaxUnit = 1;

  void StartLog();
  std::string FullPath() const;
  // Appends what is queued to the file. Throws FileError, keeping the entries that were not written.
  void SaveLog();
  void OnQuit() { SaveLog(); }
  void ClearLog() {}

 private:
  void InitMgr() override;
  void Update() override;
  void OnDestroy() override;

  void Record(LogLevel level, std::string_view message);
  void NoteTime();
  std::optional<std::string> OldestEntry();

  float _curTime = 0;
  // Guards the next three, because any thread may log. The clock is the main thread's, hence the copy of its time.
  std::mutex _mutex;
  std::deque<std::string> tempLog;
  bool _isLog = false;
  DateTime _now;
  std::optional<LogSubscription> _subscription;

  FIELDS_DERIVED(DebugLogTrigger, Component, MaxUnit)
};

}  // namespace sprout
