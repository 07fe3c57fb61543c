#include "game/startup/clock/OfflineTimeHandler.h"

#include <algorithm>

#include "framework/text/NumberShowText.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/account/Account.h"
#include "game/startup/clock/OfflineMgr.h"

namespace sprout {
namespace {

// A countdown does not know which document holds it: all are written at the next write point.
void MarkDocuments() {
  if (Account::IsLoaded()) Account::Instance()->Save();
}

}  // namespace

std::shared_ptr<OfflineTimeHandler> OfflineTimeHandler::CreateHandler(float duration) {
  return OfflineMgr::Instance()->CreateTimeHandler(duration);
}

DateTime OfflineTimeHandler::StartTime() const {
  if (_startTime == DateTime()) _startTime = TimeDateExp::GetDateTime13(_timeStamp);
  return _startTime;
}

double OfflineTimeHandler::SecondsSince(int64_t& timeStamp) {
  // Without the game, as when a file is only read or written, there is no clock.
  if (!OfflineMgr::HasInstance()) return 0;
  const DateTime now = OfflineMgr::LivedNow();
  if (now == DateTime()) return 0;
  const double seconds = (now - TimeDateExp::GetDateTime13(timeStamp)).TotalSeconds();
  if (seconds >= 0) return seconds;
  // The game's own time never runs back, so only a start that the record of the last run does not know of (a file
  // written after the game document could be, a damaged one, or a record of the run that was dropped) lies ahead of
  // it: it starts again from now, and the new start is kept.
  timeStamp = TimeDateExp::ToTimeStamp13(now);
  MarkDocuments();
  return 0;
}

double OfflineTimeHandler::CurDuration() const {
  const int64_t before = _timeStamp;
  const double seconds = SecondsSince(_timeStamp);
  if (_timeStamp != before) _startTime = DateTime();
  return seconds + _extraTime;
}

float OfflineTimeHandler::RemainingTime() const {
  if (_duration <= 0) return 0;
  const double left = _duration - CurDuration();
  if (left > 0) return float(left);
  // Ended, perhaps by a clock that was ahead: the device cannot tell that from time that really passed, so a clock set
  // back afterwards finds nothing left to start again.
  if (_extraTime < _duration) {
    _extraTime = _duration;
    MarkDocuments();
  }
  return 0;
}

std::string OfflineTimeHandler::ToString() const {
  return NumberShowText::ShowSecondsTime(RemainingTime());
}

}  // namespace sprout
