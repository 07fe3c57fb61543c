#include "framework/text/TimeDateExp.h"

#include <cstdlib>

#include "engine/core/Numbers.h"
#include "engine/system/Clock.h"

namespace sprout::TimeDateExp {
namespace {

DateTime LocalEpoch() {
  return Clock::ToLocal(DateTime::UnixEpoch());
}

// In integers, because a double cannot tell every tick of a distant date apart.
int64_t UnitsSinceEpoch(DateTime dateTime, int64_t ticksPerUnit) {
  const int64_t ticks = (dateTime - LocalEpoch()).Ticks;
  const int64_t whole = std::abs(ticks) / ticksPerUnit;
  const int64_t twiceRest = std::abs(ticks) % ticksPerUnit * 2;
  const int64_t rounded = whole + (twiceRest > ticksPerUnit || (twiceRest == ticksPerUnit && whole % 2 != 0));
  return ticks < 0 ? -rounded : rounded;
}

}  // namespace

int64_t ToTimeStamp13(DateTime dateTime) {
  return UnitsSinceEpoch(dateTime, TimeSpan::TicksPerMillisecond);
}

int ToTimeStamp(DateTime dateTime) {
  return SaturatingCast<int>(UnitsSinceEpoch(dateTime, TimeSpan::TicksPerSecond));
}

DateTime GetDateTime13(int64_t timestamp) {
  return LocalEpoch().AddMilliseconds(double(timestamp));
}

}  // namespace sprout::TimeDateExp
