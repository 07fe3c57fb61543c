#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/flow/Task.h"
#include "engine/system/DateTime.h"
#include "framework/singletons/MgrMonoBase.h"

namespace sprout {

class SystemScript;

enum class VibratorScale { Small = 1, Normal = 2, Big = 4, SuperBig = 6 };
ENUM_NAMES(VibratorScale, Small, Normal, Big, SuperBig)

// Looks after the running game as a whole: the time of day, saving at pause and quit, vibration and the end of ads.
class GameManager : public MgrMonoBase<GameManager> {
 public:
  // As yyyymmdd.
  static int GetDayKey(DateTime time);

  // Starts the listener that pays gold, research points and experience.
  void ScriptRegist();
  void Inited();
  // Finds out the time, settles the absence and starts the clock, the auto-save and the game server's client.
  // `callback` runs after that whatever the network does, perhaps inside the call.
  void InitSystemTime(Callback<> callback);

  // The auto-save only keeps the game document current and dirty. It does not write.
  void StartAutoSave();
  void EndAutoSave();

  void Vibrator(VibratorScale scale);
  void OnAdMask(bool isOpen);
  // A finished video counts and heats before its caller hears of it; once the caller has paid, the game document is
  // written with both, so that a game ended afterwards has all or, ended before, none of it.
  void OnGlobalVideoAdComplete(bool isComplete);
  void OnGlobalVideoAdAnswered(bool isComplete);
  // As a rewarded video is asked for, so that it counts for that day even when it ends on the next.
  void OnGlobalVideoAdAsked(const std::string& placement, const std::string& scene);
  void ExitGame();

  // For the developer console: the time as if the trusted clock had just read it, and that day as the current one.
  void SetDebugTime(int64_t currentTime, int dayKey) {
    CurrentTime = currentTime;
    _lastDayKey = dayKey;
  }

  // The trusted time of this frame, in milliseconds; 0 until it is known.
  int64_t CurrentTime = 0;
  // Whether the absence before this run has been settled.
  bool HasCheckOffline = false;

 protected:
  void InitMgr() override;

 private:
  void StartClock(int64_t curTime);
  void UpdateOfflineTime();
  void StartTimeMonitor();
  void OnClockTick() { RefreshCurrentTime(true); }
  void RefreshCurrentTime(bool checkNewDay);
  void OnCrossDay(DateTime now);
  Task<> InitializeNimbo(Callback<> callback);

  void MarkProgress();
  void SaveProgress();
  void OnPauseChanged(bool paused);
  void OnQuitting();
  void TrackExitOnce(std::string_view exitType);

  std::shared_ptr<SystemScript> _script;
  bool _disableVibrator = false;
  bool _hasTrackedExitSnapshot = false;
  bool _hasStartedAutoSave = false;
  bool _hasStartedTimeMonitor = false;
  // As yyyymmdd; 0 until it is known.
  int _lastDayKey = 0;
};

}  // namespace sprout
