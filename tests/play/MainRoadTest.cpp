#include "support/RoadTest.h"

namespace sprout {
namespace {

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
  for (int spins = 0; spins < 12 && !spin.Won; ++spins) {
    spin = SpinSeed();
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
}

// The road without restarts, at the pace of a first-time reader who reads every line and thinks before each choice.
TEST_P(MainRoadTest, AFirstTimeReaderReachesTheFirstAssessmentWithinFiveMinutes) {
  SetPace(Pace::Reading);
  Start();
  PlayComic();
  ChooseProtocol(GetParam().Choice);
  AcceptProtocolCard();
  OpenSeedDraw();
  for (int spins = 0; spins < 12 && !SpinSeed().Won; ++spins) {
  }
  StartGrowing();
  LearnCards();
  PlaySeedling();
  SpinRoulette();
  PlayProtocol(GetParam().Protocol);
  RecordProperty("PlayedSeconds", std::to_string(PlayedSeconds()));
  EXPECT_LT(PlayedSeconds(), 5 * 60);
}

INSTANTIATE_TEST_SUITE_P(EachOpeningChoice, MainRoadTest,
                         testing::Values(Opening{0, "自然协议", "Natural"}, Opening{1, "精密协议", "Precision"},
                                         Opening{2, "极限协议", "Extreme"}),
                         NameOf);

}  // namespace
}  // namespace sprout
