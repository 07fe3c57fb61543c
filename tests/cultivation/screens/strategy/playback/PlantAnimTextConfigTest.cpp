/*
 * Checks how a line of text is picked for a change: rules are matched by sign, size, colour, phase
 * and level, one of the matches is drawn, and then one of its lines that isn't blank. A small
 * hand-made rule set with a deliberate gap and a blank rule covers the matching and the fallback
 * with its logged errors. The last test runs the shipped rules over a wide grid and accepts no
 * fallback.
 */
#include <climits>

#include "cultivation/screens/strategy/playback/PlantAnimTextConfig.h"
#include "game/startup/assets/AssetManager.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using Protocol = PlantAnimTextConfig::ProtocolType;
using Magnitude = PlantAnimTextConfig::Magnitude;

// A maximum of -1 leaves the size open at the top. Phase and level bounds keep their defaults, so
// rules made here don't narrow by them unless a test sets them.
FlavorRule Rule(std::string note, bool positive, int minAbs, int maxAbs, std::vector<std::string> lines,
                Protocol protocol = Protocol::Any, Magnitude intensity = Magnitude::Small) {
  FlavorRule rule;
  rule.Note = std::move(note);
  rule.Positive = positive;
  rule.MinAbsDelta = minAbs;
  rule.MaxAbsDelta = maxAbs;
  rule.Lines = std::move(lines);
  rule.Protocol = protocol;
  rule.Intensity = intensity;
  return rule;
}

// The context takes the phase before the protocol, the other way round from this helper's own
// parameters.
BarrageRequest Ask(int delta, int protocol = 0, int phase = 1, int level = 5) {
  return {std::make_shared<PlantAnimContext>(phase, protocol, level), delta, false};
}

class PlantAnimTextConfigTest : public EngineTest {
 protected:
  PlantAnimTextConfigTest() {
    // Falls from 1 to 9 exist only for blue, so a small fall of another colour finds no rule.
    // Falls from 10 up do match, but only a rule whose lines are all blank; the wide ideographic
    // space counts as blank too.
    config.FlavorRules = {
        Rule("zero", true, 0, 0, {"不动"}),
        Rule("rise", true, 1, -1, {"上升"}),
        Rule("big rise", true, 50, -1, {"暴涨"}, Protocol::Green, Magnitude::Large),
        Rule("fall", false, 1, 9, {"下降"}, Protocol::Blue, Magnitude::Medium),
        Rule("blank", false, 10, -1, {" ", "", "\u3000"}),
    };
  }

  PlantAnimTextConfig config;
};

TEST_F(PlantAnimTextConfigTest, RulesMatchBySignSizeAndColour) {
  struct Case {
    int Delta;
    int Protocol;
    std::vector<std::string> Allowed;
    // An intensity of -1 means it is not checked, since with two matching rules either may be
    // drawn.
    int Intensity;
  };
  // Protocol 0 is green and 1 is blue. That is why 50 in green may draw either rise, while 5000 in
  // blue has only the plain one.
  for (const Case& c : {
           // A change of 0 is a rise, and only a bound of 0 or none takes it.
           Case{0, 0, {"不动"}, 0},
           Case{1, 0, {"上升"}, 0},
           Case{49, 0, {"上升"}, 0},
           Case{50, 0, {"上升", "暴涨"}, -1},
           Case{5000, 1, {"上升"}, 0},
           Case{-3, 1, {"下降"}, 1},
       }) {
    const BarrageStyle style = config.PickBarrage(Ask(c.Delta, c.Protocol));
    EXPECT_THAT(c.Allowed, testing::Contains(style.Text)) << c.Delta;
    if (c.Intensity >= 0) EXPECT_EQ(style.Intensity, c.Intensity) << c.Delta;
    EXPECT_TRUE(style.IsValid());
  }
  bool sawLarge = false;
  // Which rule is drawn is random, so the draw is repeated until the large one turns up; 64 misses
  // in a row would mean it is never picked.
  for (int draw = 0; draw < 64 && !sawLarge; ++draw) {
    const BarrageStyle style = config.PickBarrage(Ask(80, 0));
    if (style.Text == "暴涨") {
      sawLarge = true;
      // The large magnitude becomes intensity 2 and marks the text as critical, which the small
      // one does not.
      EXPECT_EQ(style.Intensity, 2);
      EXPECT_TRUE(style.IsCritical);
    } else {
      EXPECT_FALSE(style.IsCritical);
    }
  }
  EXPECT_TRUE(sawLarge) << "both matching rules are drawn";
}

TEST_F(PlantAnimTextConfigTest, PhaseAndLevelBoundsAreInclusive) {
  FlavorRule rule = Rule("late", true, 0, -1, {"晚期"});
  rule.MinPhase = 2;
  rule.MaxPhase = 3;
  rule.MinLevel = 3;
  rule.MaxLevel = 7;
  // The first two rows sit right on the bounds. The others are each off by one in a single value:
  // phase 1, level 2 and level 8.
  for (const auto& [phase, level, matches] :
       {std::tuple(2, 3, true), {3, 7, true}, {1, 5, false}, {2, 2, false}, {3, 8, false}}) {
    EXPECT_EQ(rule.Matches(true, 4, PlantAnimContext(phase, 0, level)), matches) << phase << " " << level;
  }
}

TEST_F(PlantAnimTextConfigTest, AGapOrABlankRuleGivesTheFallbackAndAnError) {
  // The expected error is announced before the call that logs it. Green has no rule for a fall of
  // 5, so this is the gap.
  ExpectError("[PlantAnimTextConfig] No matching text rule. absDelta=5, positive=false, protocol=0, phase=1, level=5");
  const BarrageStyle gap = config.PickBarrage(Ask(-5, 0));
  EXPECT_EQ(gap.Text, "...");
  EXPECT_EQ(gap.Intensity, 0);

  // This time a rule does match, and the error names it by its note, so that a blank rule can be
  // told from a missing one.
  ExpectError("[PlantAnimTextConfig] Matched rule but got empty text. RuleNote=blank, absDelta=12, positive=false");
  EXPECT_EQ(config.PickBarrage(Ask(-12, 2)).Text, "...");
}

TEST_F(PlantAnimTextConfigTest, AnUnknownProtocolMatchesOnlyRulesForAny) {
  ExpectError("No matching text rule. absDelta=4, positive=false, protocol=-1");
  // The only rule for a fall of 4 asks for blue, so a protocol of -1 gets nothing. The rise below
  // is open to any colour and still matches.
  EXPECT_EQ(config.PickBarrage(Ask(-4, -1)).Text, "...");
  EXPECT_EQ(config.PickBarrage(Ask(4, -1)).Text, "上升");
}

TEST_F(PlantAnimTextConfigTest, TheLargestFallHasASize) {
  ExpectError("Matched rule but got empty text. RuleNote=blank, absDelta=2147483647");
  // The size of INT_MIN doesn't fit an int, so it is held at 2147483647. That still falls into the
  // open range of the blank rule.
  EXPECT_EQ(config.PickBarrage(Ask(INT_MIN, 1)).Text, "...");
}

TEST(RandomNonEmptyElementTest, SkipsBlankLinesAndFindsTheOnlyOne) {
  RandomStream random(3);
  // Null stands for no usable line, both for an empty list and for one with nothing but blanks.
  EXPECT_EQ(PlantAnimTextConfigExt::RandomNonEmptyElement({}, random), nullptr);
  EXPECT_EQ(PlantAnimTextConfigExt::RandomNonEmptyElement({"", " ", "\t"}, random), nullptr);
  // One filled line among twelve blank ones: a draw that lands on a blank has to move on to it
  // instead of giving up.
  const std::vector<std::string> lines = {"", " ", "", "", "", "", "", "", "", "", "", "唯一", ""};
  for (int draw = 0; draw < 20; ++draw) {
    const std::string* line = PlantAnimTextConfigExt::RandomNonEmptyElement(lines, random);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(*line, "唯一");
  }
}

TEST(ShowTextHudMsgTest, CreateTakesTheSignFromTheChange) {
  const BarrageStyle style{"好", 1, false};
  const ShowTextHudMsg zero = ShowTextHudMsg::Create("好", {3, 4}, style, 2, 0, 4);
  // A change of 0 is positive, in step with the way the rules are matched.
  EXPECT_TRUE(zero.IsPositive);
  EXPECT_EQ(zero.Intensity, 1);
  EXPECT_EQ(zero.ProtocolType, 2);
  EXPECT_EQ(zero.AttrIndex, 4);
  EXPECT_EQ(zero.ScreenPos, Vec2(3, 4));
  EXPECT_FALSE(ShowTextHudMsg::Create("坏", {}, style, 0, -1, 0).IsPositive);
}

// The shipped rules leave no gap: every colour, stage and level, rising and falling, small to huge, and levels far
// outside the strategies' 0 to 10.
class ShippedFlavourRulesTest : public EngineTest {};

TEST_F(ShippedFlavourRulesTest, CoverEveryChangeAtEveryStageLevelAndColour) {
  LoadAccount();
  const auto rules = AssetManager::Instance()->LoadAsset<PlantAnimTextConfig>("AlwaysRes/Config/PlantAnimTextConfig3");
  ASSERT_TRUE(rules);
  const std::vector<int> sizes = {0, 1, 2, 3, 5, 9, 10, 15, 19, 20, 29, 30, 45, 99, 100, 700, 100000, INT_MAX};
  // The -1 stands for an unknown colour, which only rules open to any colour can serve. So those
  // rules alone must already cover the whole grid.
  for (int protocol = -1; protocol <= 2; ++protocol) {
    for (int phase = 1; phase <= 3; ++phase) {
      for (const int level : {INT_MIN, -1, 0, 1, 2, 3, 5, 7, 8, 9, 10, 11, 15, 30, 31, 1000, INT_MAX}) {
        for (const int size : sizes) {
          for (const int delta : {size, -size}) {
            if (delta == 0 && size != 0) continue;
            const BarrageStyle style = rules->PickBarrage(Ask(delta, protocol, phase, level));
            // The fallback text shows up both for a gap and for a rule with only blank lines, so
            // one check covers both. The message gives the four values needed to find the hole.
            ASSERT_NE(style.Text, "...") << delta << " " << protocol << " " << phase << " " << level;
          }
        }
      }
    }
  }
  // A fallback would also have logged an error, so the log must stay empty of them.
  EXPECT_EQ(CountLogged("PlantAnimTextConfig"), 0);
}

}  // namespace
}  // namespace sprout
