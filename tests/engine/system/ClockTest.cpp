/*
 * Pins down calendar arithmetic, parsing, day changes and time zones by comparing results with
 * known instants. The DateTime tests need no engine, since they work on plain values. ClockTest
 * moves a virtual clock by running frames, while SummerTimeTest leaves the clock on real time and
 * changes the zone of the whole process, which it must put back afterwards.
 */
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using ClockTest = EngineTest;

TEST(DateTimeTest, KnowsTheCalendar) {
  EXPECT_EQ(DateTime(1, 1, 1), DateTime());
  EXPECT_EQ(DateTime::UnixEpoch().Ticks(), 621'355'968'000'000'000);
  EXPECT_EQ(DateTime::Latest().Format("yyyy-MM-ddTHH:mm:ss.fffffffZ"), "9999-12-31T23:59:59.9999999Z");
  // 23:00 plus an hour and a half is 0:30 on the next day, which is 29 February because 2024 is a
  // leap year.
  EXPECT_EQ(DateTime(2024, 2, 28, 23).AddHours(1.5).Format("yyyy/M/d H:mm"), "2024/2/29 0:30");
  EXPECT_EQ(DateTime(2026, 3, 1).DayOfWeek(), 0);
  const DateTime time = DateTime::UnixEpoch().AddMilliseconds(1'774'036'546'051);
  EXPECT_EQ(time.Format("yyyyMMdd_HHmmss_fff"), "20260320_195546_051");
  EXPECT_EQ((time - DateTime::UnixEpoch()).TotalMilliseconds(), 1'774'036'546'051);
  EXPECT_EQ(time.Date(), DateTime(2026, 3, 20));
  // One millisecond before the epoch belongs to second -1: the division rounds down, not towards
  // zero.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(-1).UnixSeconds(), -1);
}

TEST(DateTimeTest, RefusesToLeaveItsRange) {
  // 2100 is divisible by 100 but not by 400, so it has no 29 February.
  EXPECT_THROW(DateTime(2100, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime::Latest() + TimeSpan{INT64_MAX}, std::out_of_range);
  EXPECT_THROW(DateTime::FromUnixSeconds(INT64_MIN), std::out_of_range);
  EXPECT_THROW(TimeSpan::FromDays(std::nan("")), std::out_of_range);
}

TEST(DateTimeTest, ParsesOnlyWhatFits) {
  const DateTime time(2026, 3, 2, 9, 5);
  EXPECT_EQ(DateTime::Parse("2026-03-02 09:05", "yyyy-MM-dd HH:mm"), time);
  // With a pattern, MM demands two digits; the freer forms below are accepted only when no pattern
  // is given.
  EXPECT_EQ(DateTime::Parse("2026-3-02 09:05", "yyyy-MM-dd HH:mm"), std::nullopt);
  for (const char* text : {"2026/3/2 9:5", "2026-03-02T09:05:00", "2026年3月2日 9:05", "2026.3.2 9:05:00.0"}) {
    EXPECT_EQ(DateTime::Parse(text), time) << text;
  }
  // The digits after the point are a fraction, so .25 means 250 milliseconds, not 25.
  EXPECT_EQ(DateTime::Parse("2026-03-02 09:05:00.25"), time.AddMilliseconds(250));
  for (const char* text : {"", "2026/2/30", "2026/3/2 24:00", "2026/3/2x", "26/3/2", "2026/3/2 1:1:1.", "2026/3/-2"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTimeTest, ADayTurnsOnlyForwardAndGivesWayToADayFarAhead) {
  struct Case {
    std::optional<DateTime> Stored;
    DateTime Now;
    bool Turned;
  };
  const DateTime day(2026, 3, 2, 23, 59);
  // Whole dates are compared, not hours. One day back, as from 2 March to 1 March, does not count
  // as a turn, but two days back to 28 February does, and so does a missing date.
  for (const Case& test :
       {Case{day, {2026, 3, 2}, false}, Case{day, {2026, 3, 3}, true}, Case{day, {2026, 3, 1, 0, 1}, false},
        Case{day, {2026, 2, 28, 23, 59}, true}, Case{day, {2027, 3, 2}, true}, Case{day, {2025, 3, 2, 12}, true},
        Case{day, {2025, 12, 31}, true}, Case{std::nullopt, {2026, 3, 2}, true},
        Case{DateTime(2027, 1, 1), {2026, 12, 31, 8}, false}}) {
    const std::string stored = test.Stored ? test.Stored->Format("yyyy-MM-dd") : "none";
    EXPECT_EQ(HasDayTurned(test.Stored, test.Now), test.Turned)
        << stored << " at " << test.Now.Format("yyyy-MM-dd HH:mm");
  }
  EXPECT_EQ(DateOfDayNumber(20260302), DateTime(2026, 3, 2));
  // The last number would be month 0 of the year 10000; the ones before it have no such month or
  // day, or are not positive.
  for (const int number : {0, -20260302, 20260230, 20261302, 20260300, 100000000}) {
    EXPECT_EQ(DateOfDayNumber(number), std::nullopt) << number;
  }
}

TEST_F(ClockTest, VirtualTimeFollowsUnscaledFramesAndJumps) {
  RunFrames(7);
  Clock::StartVirtual(DateTime(2026, 3, 2, 7, 59, 58));
  Time::SetScale(0);
  RunSeconds(1.5);
  Clock::Jump(86'400);
  // The seven frames before StartVirtual do not count: 1.5 seconds of frames and a jump of 86,400
  // make 86,401.5, although the time scale is 0.
  EXPECT_NEAR(Clock::RealSeconds(), 86'401.5, 1e-4);
  EXPECT_EQ(Clock::Now().Format("M/d HH:mm:ss"), "3/3 07:59:59");
  EXPECT_EQ(Clock::UtcNow().Format("M/d HH:mm:ss"), "3/2 23:59:59");
  // Local time is eight hours ahead here, so the earliest instant has no UTC counterpart in range
  // and stays where it is.
  EXPECT_EQ(Clock::ToUtc(DateTime()), DateTime());
}

// Puts the process into a zone with summer time.
class SummerTimeTest : public testing::Test {
 protected:
  SummerTimeTest() {
    // The value is copied because the setenv below may invalidate the pointer that getenv gave.
    if (const char* zone = getenv("TZ")) _oldZone = zone;
    // In this notation 5 means five hours behind UTC. Summer time runs from the second Sunday of
    // March to the first Sunday of November.
    setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
    tzset();
  }
  ~SummerTimeTest() override {
    _oldZone ? setenv("TZ", _oldZone->c_str(), 1) : unsetenv("TZ");
    tzset();
    ShutDownEngine();
  }

 private:
  std::optional<std::string> _oldZone;
};

TEST_F(SummerTimeTest, TheRealZoneHasAnOffsetForEachInstant) {
  EXPECT_EQ(Clock::ZoneOffsetAt(DateTime::UnixEpoch()).TotalHours(), -5);
  // The change comes at 2:00 local time, which is 7:00 UTC, so at 7:30 UTC the offset is already
  // -4 hours. 1:30 local time, below, still has -5.
  EXPECT_EQ(Clock::ToLocal(DateTime(2026, 3, 8, 7, 30)), DateTime(2026, 3, 8, 3, 30));
  EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 8, 3, 30)), DateTime(2026, 3, 8, 7, 30));
  EXPECT_EQ(Clock::ToUtc(DateTime(2026, 3, 8, 1, 30)), DateTime(2026, 3, 8, 6, 30));
  EXPECT_NEAR(double(Clock::UtcNow().UnixSeconds()), double(std::time(nullptr)), 60);
}

}  // namespace
}  // namespace sprout
