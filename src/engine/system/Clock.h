#pragma once

#include "engine/system/DateTime.h"

// The wall clock, real time and the time zone: the machine's own, until StartVirtual. For frame time see Time.
namespace sprout::Clock {

// Local time.
DateTime Now();
DateTime UtcNow();
// Seconds since the clock was first used in this run. Goes on while the machine sleeps, and is not moved by setting
// the wall clock.
double RealSeconds();

// Processor time used by the calling thread: it counts only that thread's work, and the virtual clock does not move
// it. What the measuring of a stretch of work wants.
double ThreadProcessorMilliseconds();

// How far local time was ahead of UTC at that instant.
TimeSpan ZoneOffsetAt(DateTime utc);
// Both stop at the ends of the calendar.
DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

inline constexpr TimeSpan VirtualZoneOffset{8 * TimeSpan::TicksPerHour};

// From now on time passes only with the frames' unscaled time, in a zone whose offset never changes.
void StartVirtual(DateTime localNow, TimeSpan zoneOffset = VirtualZoneOffset);
bool IsVirtual();
// Moves the wall clock and real time ahead, as if the machine had slept.
void Jump(double seconds);

}  // namespace sprout::Clock
