/*
 * Checks how skip time is granted, spent and renewed, how a level finds its row of settings, and
 * how a change of multiplier is cut into steps. The fixture loads an account and starts the clock
 * before a test body runs. The tests then move time by jumping the clock and running frames, and
 * read the effect back from the service.
 */
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipConfig.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipPresentation.h"
#include "cultivation/engine/autoskip/PlantV3ProtocolAutoSkipTimeService.h"
#include "cultivation/engine/records/ProtocolResult.h"
#include "engine/system/Clock.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace Builder = PlantV3ProtocolAutoSkipPresentationBuilder;

class AutoSkipTest : public EngineTest {
 protected:
  AutoSkipTest() { LoadAccountAndStartClock(); }

  static void Wait(double seconds) {
    Clock::Jump(seconds);
    RunFrames();
  }

  PlantV3ProtocolAutoSkipConfig Config;
  PlantV3ProtocolAutoSkipTimeService Service;
};

TEST_F(AutoSkipTest, AGrantReplacesOrStacksUpToTheCap) {
  struct Case {
    bool Stacks;
    float Cap, Granted, Total;
  };
  // With the default settings the first grant replaces what the row before left by 60 seconds, and
  // the wait leaves 50. Stacking then gives 50 + 60 = 110, and a cap of 100 cuts the second grant
  // to 50. A cap of 0 sets no limit.
  for (const Case test : {Case{false, 0, 60, 60}, {false, 30, 30, 30}, {true, 0, 60, 110}, {true, 100, 50, 100}}) {
    Config = {};
    Service.GrantAdTime(&Config);
    Wait(10);
    Config.stackAdDuration = test.Stacks;
    Config.maxDurationSeconds = test.Cap;
    EXPECT_NEAR(Service.GrantAdTime(&Config), test.Granted, 0.1);
    EXPECT_NEAR(Service.TotalSeconds(), test.Total, 0.1);
  }
}

TEST_F(AutoSkipTest, TheTimeRunsOnWhileTheGameIsClosed) {
  EXPECT_FALSE(Service.HasActiveTime());
  Service.GrantAdTime(&Config);
  ASSERT_TRUE(Account::Instance()->FlushIfDirty());
  Restart();
  // The jump comes before the account is loaded, so these 45 seconds pass outside the running
  // game: 60 - 45 leaves 15.
  Clock::Jump(45);
  LoadAccountAndStartClock();
  EXPECT_NEAR(Service.RemainingSeconds(), 15, 0.1);
  Wait(16);
  EXPECT_FALSE(Service.HasActiveTime());
}

TEST_F(AutoSkipTest, TheFreeGrantComesBackAtMidnight) {
  EXPECT_EQ(Service.GrantDailyFreeTime(nullptr), 0);
  // This stops 30 seconds before midnight. The refused request comes 10 seconds before it and the
  // last check 10 seconds after. The null call above has not used up the day's grant.
  Wait((StartTime().Date().AddDays(1) - StartTime()).TotalSeconds() - 30);
  EXPECT_EQ(Service.GrantDailyFreeTime(&Config), 60);
  Wait(20);
  EXPECT_EQ(Service.GrantDailyFreeTime(&Config), 0);
  EXPECT_NEAR(Service.RemainingSeconds(), 40, 0.1);
  Wait(20);
  EXPECT_TRUE(Service.IsDailyFreeGrantAvailable());
}

TEST_F(AutoSkipTest, ARowMustMatchTheLevelExactly) {
  Config.precisionLevels = {{.level = -1, .ratioMin = 0.7f, .ratioMax = 0.4f}, {.level = 2}};
  // The row with level -1 answers for level 0, and its reversed ratios come back in order. Level 1
  // has no row and gets null, not a neighbour.
  const ProtocolAutoSkipLevelConfig* row = Config.TryGetLevelConfig(ProtocolType::Precision, 0);
  ASSERT_TRUE(row);
  EXPECT_EQ(row->RatioMin(), 0.4f);
  EXPECT_EQ(row->RatioMax(), 0.7f);
  EXPECT_FALSE(Config.TryGetLevelConfig(ProtocolType::Precision, 1));
  EXPECT_FALSE(Config.TryGetLevelConfig(ProtocolType::Natural, 0));
}

TEST_F(AutoSkipTest, SegmentsJoinUpAndEndOnTheFinalValue) {
  struct Case {
    float Start, End, Roll;
    size_t Count;
  };
  for (const Case test :
       {Case{1, 1.00005f, 1, 1}, {1, 4, 0.9f, 5}, {1, 4, 0.25f, 3}, {1, 4, 0.5f, 4}, {2, 1.7f, 0, 3}, {1, 90, 0, 5}}) {
    const ProtocolResult result{.AutoSkipRoll01 = test.Roll};
    const auto segments = Builder::Build(test.Start, test.End, &result).Segments;
    ASSERT_EQ(segments.size(), test.Count);
    EXPECT_EQ(segments.front().BeforeMultiplier, test.Start);
    EXPECT_EQ(segments.back().AfterMultiplier, test.End);
    for (size_t index = 1; index < segments.size(); ++index) {
      EXPECT_EQ(segments[index].BeforeMultiplier, segments[index - 1].AfterMultiplier);
      // Two falling steps also have a positive quotient, so this one check proves in both
      // directions that steps grow towards the end.
      EXPECT_GT(segments[index].DeltaMultiplier / segments[index - 1].DeltaMultiplier, 1);
    }
  }
  // They fall by 0.25, 0.33 and 0.42.
  const auto falling = Builder::Build(2, 1, nullptr).Segments;
  EXPECT_EQ(falling[1].ShakeGrade, PlantV3ProtocolPassShakeGrade::MediumSmall);
  EXPECT_EQ(falling[2].ShakeGrade, PlantV3ProtocolPassShakeGrade::Medium);
}

}  // namespace
}  // namespace sprout
