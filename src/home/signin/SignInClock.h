#pragma once

#include "engine/system/DateTime.h"

namespace sprout::SignInClock {

// The trusted time, or the machine's until the trusted clock has started.
DateTime Now();
// Whole calendar days from that date to today's; negative when the clock was set back.
int DaysFrom(DateTime start);

}  // namespace sprout::SignInClock
