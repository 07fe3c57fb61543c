/*
 * Pins down the limits, the dating and the stored form of the number holders, and the arithmetic
 * of the integer point. The daily counter is walked through a series of dates in one test, where a
 * check may move its stored date, so the order of those lines matters.
 */
#include <climits>

#include "framework/json/QJsonUtility.h"
#include "framework/numbers/PeriodicityNumber.h"
#include "framework/numbers/PointInt.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using NumberHoldersTest = EngineTest;

template <class Holder, class T>
T Sum(T start, T added) {
  Holder holder(start);
  holder.Add(added);
  return holder.Read();
}

TEST_F(NumberHoldersTest, AddStopsAtZeroAndAtTheLimit) {
  EXPECT_EQ(Sum<ENumber>(5, -7), 0);
  // Only the result is held at zero, not the start: -2 + 5 gives 3, where a start raised to zero
  // would give 5.
  EXPECT_EQ(Sum<ENumber>(-2, 5), 3);
  EXPECT_EQ(Sum<ENumber>(INT_MAX - 1, 5), INT_MAX);
  EXPECT_EQ(Sum<ENumber>(INT_MIN, -1), 0);
  EXPECT_EQ(Sum<ENumber64>(INT64_MAX, int64_t(1)), INT64_MAX);
  EXPECT_EQ(Sum<ESingeNumber>(0.5f, -0.75f), 0);
  EXPECT_EQ(Sum<ESingeNumber>(3e38f, 3e38f), std::numeric_limits<float>::max());
}

TEST_F(NumberHoldersTest, ADailyCounterResetsAtMidnightAndWaitsOutADateADayAhead) {
  PeriodicityNumber counter;
  EXPECT_FALSE(counter.IsToday(StartTime()));
  EXPECT_EQ(counter.LastTime(), StartTime().Date());
  EXPECT_TRUE(counter.CheckTime({2026, 12, 31, 23, 59}, 3));
  EXPECT_TRUE(counter.CheckTime({2027, 1, 1, 0, 1}, 3));
  counter.Add(-1);
  EXPECT_FALSE(counter.CheckTime({2027, 1, 1, 23}, 3));
  EXPECT_FALSE(counter.CheckTime({2026, 12, 31, 8}, 3)) << "a clock set back a day";
  EXPECT_EQ(counter.CheckTime({2026, 12, 31}), 0);
  // Without a value the check returns the days gone by, here from 1 to 3 January. It moves the
  // date but leaves the 2 that came from 3 - 1.
  EXPECT_EQ(counter.CheckTime({2027, 1, 3, 12}), 2);
  EXPECT_TRUE(counter.IsToday({2027, 1, 3, 1}));
  EXPECT_EQ(counter.Read(), 2);

  // A date that a clock a year ahead left gives way at once, as a new day: it holds nothing for that year.
  EXPECT_TRUE(counter.CheckTime({2026, 6, 1}, 3));
  EXPECT_TRUE(counter.IsToday({2026, 6, 1}));
  EXPECT_EQ(counter.CheckTime({2027, 6, 1}), 365);
  // The stored date is now 364 days ahead, so it is replaced and counted as one new day, not as
  // -364.
  EXPECT_EQ(counter.CheckTime({2026, 6, 2}), 1);
  EXPECT_TRUE(counter.IsToday({2026, 6, 2}));
  EXPECT_EQ(counter.Read(), 3);
}

TEST_F(NumberHoldersTest, KeepTheirStoredForm) {
  // This is 2^53 + 1, which a double cannot hold, so the value has to be written as an integer.
  EXPECT_EQ(QJsonUtility::ToJson(ENumber64(9'007'199'254'740'993)), R"({"_value":9007199254740993})");
  PeriodicityNumber counter;
  counter.CheckTime(StartTime(), 4);
  const std::string stored = R"({"_lastTimeStr":"2026/3/2","_value":4})";
  EXPECT_EQ(QJsonUtility::ToJson(counter), stored);
  EXPECT_FALSE(QJsonUtility::ToObject<PeriodicityNumber>(stored)->CheckTime(StartTime(), 9));
  const auto foreign = QJsonUtility::ToObject<PeriodicityNumber>(R"({"_lastTimeStr":"02.03.2026","_value":4})");
  EXPECT_EQ(foreign->Read(), 4);
  // The same day in another notation is not recognised: the value survives loading, but the
  // counter starts a new day.
  EXPECT_TRUE(foreign->CheckTime(StartTime(), 9));
}

TEST(PointIntTest, CalculatesAndShowsItself) {
  EXPECT_EQ(std::string(2 * PointInt(1, 1) * PointInt(1, -1) + 1), "(3,-1)");
  EXPECT_TRUE(glm::ivec2(3, -1) == PointInt(3, -1));
  EXPECT_EQ(PointInt(3, -1).GetHashCode(), -1192);
  EXPECT_EQ(PointInt::Distance(PointInt::Zero(), {3, 4}), 5);
  // The squares add up to 2,500,000,000, which is more than an int holds.
  EXPECT_EQ(PointInt::Distance(PointInt::Zero(), {30'000, 40'000}), 50'000);
}

}  // namespace
}  // namespace sprout
