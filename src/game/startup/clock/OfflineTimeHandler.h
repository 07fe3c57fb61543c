#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/system/DateTime.h"
#include "framework/json/SavedRecord.h"

namespace sprout {

// A saved countdown on the trusted clock, which runs on while the game is closed. With no duration it is a stopwatch.
class OfflineTimeHandler {
 public:
  // One that starts now. All durations are seconds.
  static std::shared_ptr<OfflineTimeHandler> CreateHandler(float duration);

  OfflineTimeHandler() = default;
  OfflineTimeHandler(int64_t timeStamp, float duration) : _timeStamp(timeStamp), _duration(duration) {}
  OfflineTimeHandler(int64_t timeStamp, float duration, float extraTime)
      : _timeStamp(timeStamp), _duration(duration), _extraTime(extraTime) {}

  DateTime StartTime() const;
  // The start, in milliseconds of the trusted clock.
  int64_t TimeStamp() const { return _timeStamp; }
  float Duration() const { return _duration; }
  // The time that has passed, with the extra time.
  double CurDuration() const;
  float RemainingTime() const;
  // A stopwatch always is.
  bool HasCountComplete() const { return RemainingTime() <= 0; }
  // Shortens the wait.
  void AddExtraTime(float seconds) { _extraTime += seconds; }
  float ExtraTime() const { return _extraTime; }
  // The remaining time, for the player.
  std::string ToString() const;

 private:
  int64_t _timeStamp = 0;
  float _duration = 0;
  float _extraTime = 0;
  mutable DateTime _startTime;

  FIELDS(OfflineTimeHandler, _timeStamp, _duration, _extraTime)
};

}  // namespace sprout
