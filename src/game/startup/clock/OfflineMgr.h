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

    FIELDS(TimeNode, timestamp, duration)
  };

  // The earliest date until the clock has been started. It moves once a frame.
  static DateTime NowLocalTime();
  // Moves the clock to this instant, as the next frame would: for a reading that cannot wait for it, such as the first
  // one after the game comes back from the background.
  void CatchUp();
  // From the end of the previous run to the start of this one: zero unless both are known, and perhaps negative.
  TimeSpan OfflineTimeSpan() const;

  // Starts or moves the clock, and tells `callback` whether it did: the stamp must be positive.
  void InitStartTime(Callback<bool> callback, int64_t stamp);
  // What the clock read last before it was moved in this run (as the developer console does), or the earliest date.
  DateTime ReadBeforeMove() const { return _readBeforeMove; }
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

  Callback<bool> initCallback;
  DateTime _readBeforeMove;
};

}  // namespace sprout
