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

// Never more than the clock can go back.
double SecondsSinceEpoch(DateTime now) {
  return std::max(0.0, (now - TimeDateExp::GetDateTime13(0)).TotalSeconds());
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
  const OfflineMgr& clock = *OfflineMgr::Instance();
  const DateTime now = OfflineMgr::NowLocalTime();
  if (now == DateTime()) return 0;
  const DateTime start = TimeDateExp::GetDateTime13(timeStamp);
  const double seconds = (now - start).TotalSeconds();
  if (seconds >= 0) return seconds;
  // What had passed when the clock last read a time after the start, before it was moved in this run or at the end of
  // the last run: so much is passed again from now.
  double passed = 0;
  const DateTime lastRun = clock.historyTimeNode.HasValid() ? clock.historyTimeNode.EndTime() : DateTime();
  for (const DateTime lastRead : {clock.ReadBeforeMove(), lastRun}) {
    if (lastRead <= start) continue;
    passed = std::min((lastRead - start).TotalSeconds(), SecondsSinceEpoch(now));
    break;
  }
  timeStamp = TimeDateExp::ToTimeStamp13(now.AddSeconds(-passed));
  // The moved start is kept: a later launch under the same clock starts from it, not again from its own now.
  MarkDocuments();
  return std::max(0.0, (now - TimeDateExp::GetDateTime13(timeStamp)).TotalSeconds());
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
