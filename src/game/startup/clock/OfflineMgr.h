#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "framework/numbers/ENumber.h"
#include "framework/singletons/MgrBase.h"
#include "game/startup/clock/OfflineTimeHandler.h"

namespace sprout {

// The trusted clock: the start of this run plus the real time since launch, which setting the device's clock does not
// move. It reads the end of the previous run from the game document once, when it is made.
//
// Beside it runs the game's own time, for all that lasts (countdowns, stopwatches and the absence at a launch): the
// trusted clock plus an offset, which only a launch or a moved clock changes. It never runs back, so a clock set back
// gives nothing back; and after a clock that read behind the latest time the game ever read passes that time again
// (set back, then right), it moves on by no more than the time since that reading less what the game has lived since,
// so nothing is taken away or counted twice, but for what a moved clock can still do (docs/architecture.md). The
// records of days read the trusted clock itself.
class OfflineMgr : public MgrBase<OfflineMgr> {
 public:
  // One run of the game.
  struct TimeNode {
    bool HasValid() const { return timestamp.Read() > 0; }
    // The earliest date while there is no stamp.
    DateTime StartTime() const;
    DateTime EndTime() const { return StartTime().AddSeconds(duration); }
    std::string ToString() const;

    // In milliseconds and in seconds.
    ENumber64 timestamp;
    float duration = 0;
    // How many seconds the game's own time runs ahead of the clock.
    double lived = 0;
    // The latest time that the clock has read, in milliseconds, and the offset that the game's own time had when a
    // launch or a move last found the clock past it. Both are 0 in a record from before they were kept, which is taken
    // as a clock never moved. In play the clock may pass the latest reading with the offset raised by a clock set back:
    // what the game has lived beyond the clock stays owed until the next launch or move, as when that one passes it.
    int64_t latest = 0;
    double livedAtLatest = 0;

    FIELDS(TimeNode, timestamp, duration, lived, latest, livedAtLatest)
  };

  // The earliest date until the clock has been started. It moves once a frame.
  static DateTime NowLocalTime();
  // The game's own time, which countdowns and the absence read: the earliest date until the clock has been started.
  static DateTime LivedNow();
  // Moves the clock to this instant, as the next frame would: for a reading that cannot wait for it, such as the first
  // one after the game comes back from the background.
  void CatchUp();
  // The game's own time that passed from the end of the previous run to the start of this one, or by the last move of
  // the clock in this run: zero unless both runs are known, and never negative.
  TimeSpan OfflineTimeSpan() const { return _absence; }

  // Starts the clock at the stamp, or moves it there (as the developer console does), and tells `callback` whether it
  // did: the stamp must be positive. The game's own time moves on as the class comment says.
  void InitStartTime(Callback<bool> callback, int64_t stamp);
  // Records this run in the game document, without marking it dirty.
  void UpdateHistoryTime() const;
  std::shared_ptr<OfflineTimeHandler> CreateTimeHandler(float duration) const;

  TimeNode startTimeNode;
  TimeNode historyTimeNode;

 protected:
  void OnCreateMge() override;

 private:
  // Once a frame.
  void DoUpdate();

  // The game's own time moves on from what it was when the clock read `from` to the clock's now.
  void MoveOn(DateTime from, double livedThen);
  // The latest reading, with the clock's now.
  int64_t LatestReading() const;

  Callback<bool> initCallback;
  // As in the record.
  double _lived = 0;
  int64_t _latest = 0;
  double _livedAtLatest = 0;
  TimeSpan _absence;
};

}  // namespace sprout
