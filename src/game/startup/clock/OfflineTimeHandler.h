#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/system/DateTime.h"
#include "framework/json/SavedRecord.h"

namespace sprout {

// A saved countdown on the game's own time, which runs on while the game is closed. With no duration it is a
// stopwatch. It never has more left than its length, whatever the clock did: see `SecondsSince`. One that has ended
// stays ended.
class OfflineTimeHandler {
 public:
  // One that starts now. All durations are seconds.
  static std::shared_ptr<OfflineTimeHandler> CreateHandler(float duration);
  // The seconds from `timeStamp`, in milliseconds of the game's own time (`OfflineMgr::LivedNow`), to now, never below
  // 0. A start ahead of now (a file written after the record of the last run, a damaged one, or a record of the run
  // that was dropped) moves to now, and
  // marks the account's documents: what counts down from it starts again, never with more than its length, and runs
  // down as play goes. Nothing moves, and 0 has passed, before the clock has started.
  static double SecondsSince(int64_t& timeStamp);

  OfflineTimeHandler() = default;
  OfflineTimeHandler(int64_t timeStamp, float duration) : _timeStamp(timeStamp), _duration(duration) {}
  OfflineTimeHandler(int64_t timeStamp, float duration, float extraTime)
      : _timeStamp(timeStamp), _duration(duration), _extraTime(extraTime) {}

  DateTime StartTime() const;
  // The start, in milliseconds of the game's own time.
  int64_t TimeStamp() const { return _timeStamp; }
  float Duration() const { return _duration; }
  // The time that has passed, with the extra time. A start ahead of now moves to now (see `SecondsSince`).
  double CurDuration() const;
  // Never more than the duration less the extra time. Once it has reached 0 it stays there, even if the clock is set
  // back afterwards: the extra time is then the whole duration, which the stored form keeps.
  float RemainingTime() const;
  // A stopwatch always is.
  bool HasCountComplete() const { return RemainingTime() <= 0; }
  // Shortens the wait.
  void AddExtraTime(float seconds) { _extraTime += seconds; }
  float ExtraTime() const { return _extraTime; }
  // The remaining time, for the player.
  std::string ToString() const;

 private:
  // Both change as the countdown is read (see above).
  mutable int64_t _timeStamp = 0;
  float _duration = 0;
  mutable float _extraTime = 0;
  mutable DateTime _startTime;

  FIELDS(OfflineTimeHandler, _timeStamp, _duration, _extraTime)
};

}  // namespace sprout
