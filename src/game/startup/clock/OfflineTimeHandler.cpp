#include "game/startup/clock/OfflineTimeHandler.h"

#include <algorithm>

#include "framework/text/NumberShowText.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/clock/OfflineMgr.h"

namespace sprout {

std::shared_ptr<OfflineTimeHandler> OfflineTimeHandler::CreateHandler(float duration) {
  return OfflineMgr::Instance()->CreateTimeHandler(duration);
}

DateTime OfflineTimeHandler::StartTime() const {
  if (_startTime == DateTime()) _startTime = TimeDateExp::GetDateTime13(_timeStamp);
  return _startTime;
}

double OfflineTimeHandler::CurDuration() const {
  return (OfflineMgr::Instance()->startTimeNode.EndTime() - StartTime()).TotalSeconds() + _extraTime;
}

float OfflineTimeHandler::RemainingTime() const {
  return _duration <= 0 ? 0 : float(std::max(0.0, _duration - CurDuration()));
}

std::string OfflineTimeHandler::ToString() const {
  return NumberShowText::ShowSecondsTime(RemainingTime());
}

}  // namespace sprout
