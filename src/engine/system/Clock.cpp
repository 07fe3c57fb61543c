/*
 * Answers for wall time, real time and zone offset, either from the machine's clocks or from a
 * virtual start moved on by the frame loop's unscaled time. The functions share one ClockState:
 * StartVirtual replaces it, and Jump adds to a shift that counts in both modes. Local time is
 * derived from UTC through ZoneOffsetAt.
 */
#include "engine/system/Clock.h"

#include <algorithm>
#include <ctime>
#include <optional>

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"

namespace sprout::Clock {
namespace {

constexpr int64_t NanosecondsPerTick = 100;

TimeSpan ReadSystemClock(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  // For 1 s and 500'000'000 ns this gives 10'000'000 + 5'000'000 = 15'000'000 ticks.
  return {time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / NanosecondsPerTick};
}

struct VirtualStart {
  DateTime Utc;
  TimeSpan ZoneOffset;
  double FrameTime = 0;
};

struct ClockState {
  TimeSpan Started = ReadSystemClock(CLOCK_BOOTTIME);
  TimeSpan Jumped;
  std::optional<VirtualStart> Virtual;
};

ClockState& State() {
  return Singletons::Get<ClockState>();
}

TimeSpan Elapsed() {
  const ClockState& state = State();
  if (!state.Virtual) return ReadSystemClock(CLOCK_BOOTTIME) - state.Started + state.Jumped;
  return TimeSpan::FromSeconds(FrameLoop::Get().Unscaled() - state.Virtual->FrameTime) + state.Jumped;
}

DateTime ShiftWithinCalendar(DateTime time, TimeSpan shift) {
  // Adds bare ticks, because DateTime's own operators throw at the ends of the calendar where this
  // has to stop.
  return DateTime::FromTicks(std::clamp<int64_t>(time.Ticks() + shift.Ticks, 0, DateTime::Latest().Ticks()));
}

}  // namespace

DateTime Now() {
  return ToLocal(UtcNow());
}

DateTime UtcNow() {
  const ClockState& state = State();
  if (state.Virtual) return state.Virtual->Utc + Elapsed();
  return DateTime::UnixEpoch() + ReadSystemClock(CLOCK_REALTIME) + state.Jumped;
}

double RealSeconds() {
  return Elapsed().TotalSeconds();
}

double ThreadProcessorMilliseconds() {
  return ReadSystemClock(CLOCK_THREAD_CPUTIME_ID).TotalMilliseconds();
}

TimeSpan ZoneOffsetAt(DateTime utc) {
  if (IsVirtual()) return State().Virtual->ZoneOffset;
  const time_t instant = utc.UnixSeconds();
  tm local{};
  localtime_r(&instant, &local);
  return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

DateTime ToLocal(DateTime utc) {
  return ShiftWithinCalendar(utc, ZoneOffsetAt(utc));
}

DateTime ToUtc(DateTime local) {
  // The offset depends on the answer, so a first guess has to find the right side of a change to summer time.
  const DateTime guess = ShiftWithinCalendar(local, -ZoneOffsetAt(local));
  // Say the offset goes from +1 to +2 at 01:00 UTC. Local 01:30 is first looked up as if it were
  // UTC and gets +2; the guess, 23:30 the day before, gets +1, and the answer is 00:30 UTC.
  return ShiftWithinCalendar(local, -ZoneOffsetAt(guess));
}

void StartVirtual(DateTime localNow, TimeSpan zoneOffset) {
  // Replaces the whole state, so earlier jumps are dropped and RealSeconds starts again from zero.
  State() = {.Virtual = VirtualStart{localNow - zoneOffset, zoneOffset, FrameLoop::Get().Unscaled()}};
}

bool IsVirtual() {
  return State().Virtual.has_value();
}

void Jump(double seconds) {
  State().Jumped = State().Jumped + TimeSpan::FromSeconds(seconds);
}

}  // namespace sprout::Clock
