#include "support/RoadTest.h"

namespace sprout {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

struct Opening {
  int Choice;
  // What the choice's caption and the protocol's entry on the run screen call it.
  std::string_view Protocol;
  std::string_view TestName;
};

std::string NameOf(const testing::TestParamInfo<Opening>& info) {
  return std::string(info.param.TestName);
}

class MainRoadTest : public RoadTest, public testing::WithParamInterface<Opening> {};

// A new player plays the road by taps alone, and the game is closed and opened again after every step of it: each
// finds the player where they were, and nothing is paid twice or lost.
TEST_P(MainRoadTest, ANewPlayerPlaysTheRoadWithARestartAfterEveryStep) {
  const Opening opening = GetParam();
  Start();
  const std::vector<std::string> comic = PlayComic();
  EXPECT_GE(comic.size(), 5u);
  ExpectSoundScreen();
  Restart();
  EXPECT_FALSE(IsOpen(Look(), "CGPlayerPanel")) << "the comic plays once";

  const std::vector<std::string> stories = ReadStory("这里就是协议库");
  ASSERT_GE(stories.size(), 5u);
  EXPECT_THAT(stories.front(), HasSubstr("清晨"));
  Restart();
  EXPECT_EQ(Gold(), 0);

  EXPECT_THAT(ChooseProtocol(opening.Choice), HasSubstr(opening.Protocol));
  EXPECT_EQ(Gold(), 200);
  Restart();
  EXPECT_EQ(Gold(), 200) << "the choice pays once";

  EXPECT_THAT(AcceptProtocolCard(), HasSubstr(opening.Protocol));
  Restart();

  OpenSeedDraw();
  Restart();
  // A spin, lost or won, is followed by a restart too.
  Spin spin;
  int lost = 0;
  for (int spins = 0; spins < 12 && !spin.Won; ++spins) {
    spin = SpinSeed();
    lost += !spin.Won;
    ExpectSoundScreen();
    Restart();
  }
  ASSERT_TRUE(spin.Won);
  EXPECT_THAT(spin.Seed, Not(IsEmpty()));

  StartGrowing();
  const std::vector<std::string> tips = LearnCards();
  EXPECT_GE(tips.size(), 3u);
  Restart();

  const Strip seedling = PlaySeedling();
  EXPECT_GT(seedling.BaseScore, 0);
  EXPECT_EQ(seedling.BaseScore, seedling.Root + seedling.Leaf + seedling.Fruit);
  const int64_t goldAfterSeedling = Gold();
  Restart();
  EXPECT_EQ(Gold(), goldAfterSeedling);

  EXPECT_THAT(SpinRoulette(), Not(IsEmpty()));
  Restart();

  const int64_t goldBefore = Gold();
  const Protocol protocol = PlayProtocol(opening.Protocol);
  EXPECT_THAT(protocol.Moves, Not(IsEmpty()));
  EXPECT_LT(Gold(), goldBefore) << "the protocol is paid for";
  const int64_t goldAfter = Gold();
  ExpectSoundScreen();
  Restart();
  EXPECT_EQ(Gold(), goldAfter);

  // The settlement plays out and offers the assessment; a restart finds the settled run, and pays nothing twice.
  const Settlement settlement = Settle();
  EXPECT_THAT(settlement.Exits, Contains(HasSubstr("提交评定")));
  ExpectSoundScreen();
  const int64_t settledGold = Gold();
  Restart();
  EXPECT_EQ(Gold(), settledGold);

  const Assessment assessment = Assess();
  EXPECT_THAT(assessment.Rank, Not(IsEmpty()));
  EXPECT_GT(assessment.GoldAfter, assessment.GoldBefore);
  Restart();
  EXPECT_EQ(Gold(), assessment.GoldAfter) << "the assessment pays once";

  // The closing story, and the next chapter that it leads into; each plays once.
  const std::vector<std::string> closing = ReadStory("几天后");
  EXPECT_THAT(closing, Not(IsEmpty()));
  Restart();
  const std::vector<std::string> chapter = ReadStory();
  ASSERT_THAT(chapter, Not(IsEmpty()));
  EXPECT_THAT(chapter.front(), HasSubstr("几天后"));
  Restart();
  EXPECT_THAT(ReadStory(), IsEmpty());

  // The second run, from the home's button, with no lesson this time.
  OpenSeedDraw();
  Restart();
  for (Spin next; !next.Won;) {
    next = SpinSeed();
    lost += !next.Won;
    ASSERT_LT(lost, 12);
    Restart();
  }
  RecordProperty("LostSpins", lost);
  EXPECT_GT(lost, 0) << "no spin was lost, so none was followed by a restart";
  StartGrowing();
  EXPECT_FALSE(IsOpen(Look(), "CardPanel")) << "the lesson on cards is given once";
  PlaySeedling();
  Restart();
  SpinRoulette();
  Restart();
  EXPECT_THAT(PlayProtocol(opening.Protocol).Moves, Not(IsEmpty()));
  Restart();
  Settle();
  Restart();
  const Assessment second = Assess();
  EXPECT_THAT(second.Rank, Not(IsEmpty()));
  Restart();
  EXPECT_EQ(Gold(), second.GoldAfter);
}

// The road without restarts, at the pace of a first-time reader who reads every line and thinks before each choice.
TEST_P(MainRoadTest, AFirstTimeReaderHasTheFirstPlantAssessedWithinFiveMinutes) {
  SetPace(Pace::Reading);
  // Each step's end is kept with the test's result (--gtest_output), to show where the time goes.
  const auto step = [&](const std::string& name) { RecordProperty(name, fmt::format("{:.1f}", PlayedSeconds())); };
  Start();
  step("start");
  PlayComic();
  step("comic");
  ChooseProtocol(GetParam().Choice);
  step("stories");
  AcceptProtocolCard();
  step("card");
  OpenSeedDraw();
  for (int spins = 0; spins < 12 && !SpinSeed().Won; ++spins) {
  }
  step("seed");
  StartGrowing();
  LearnCards();
  step("lesson");
  PlaySeedling();
  step("seedling");
  SpinRoulette();
  step("roulette");
  PlayProtocol(GetParam().Protocol);
  step("protocol");
  Settle();
  step("settlement");
  const Assessment assessment = Assess();
  RecordProperty("assessed", fmt::format("{:.1f}", assessment.GivenAt));
  EXPECT_LT(assessment.GivenAt, 5 * 60);
}

INSTANTIATE_TEST_SUITE_P(EachOpeningChoice, MainRoadTest,
                         testing::Values(Opening{0, "自然协议", "Natural"}, Opening{1, "精密协议", "Precision"},
                                         Opening{2, "极限协议", "Extreme"}),
                         NameOf);

}  // namespace
}  // namespace sprout
