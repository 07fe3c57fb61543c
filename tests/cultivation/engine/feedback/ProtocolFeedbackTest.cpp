/*
 * Checks which line of speech, tone and scale a protocol's result gets. The resolver picks the
 * first situation that fits the result and, where given, the run data. It then looks up that
 * situation's key in the settings and falls back to a built-in text and scale. The settings are
 * reached through the global constants, so a test installs its own before it resolves anything.
 */
#include <memory>

#include "cultivation/engine/config/PlantV3ProtocolFeedbackConfig.h"
#include "cultivation/engine/feedback/PlantV3ProtocolFeedbackResolver.h"
#include "engine/core/Singletons.h"
#include "game/startup/assets/GameConstConfig.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace Resolver = PlantV3ProtocolFeedbackResolver;
using Rule = PlantV3ProtocolFeedbackConfig::TextRule;
using Tone = PlantV3ProtocolFeedbackTone;

class ProtocolFeedbackTest : public EngineTest {
 protected:
  // Settings that the main constants hand out, as the shipped ones are.
  std::shared_ptr<PlantV3ProtocolFeedbackConfig> UseConfig() {
    auto constants = std::make_shared<GameConstConfig>();
    constants->PlantV3ProtocolFeedbackConfig = std::make_shared<PlantV3ProtocolFeedbackConfig>();
    Singletons::Get<std::shared_ptr<GameConstConfig>>() = constants;
    return constants->PlantV3ProtocolFeedbackConfig;
  }

  static std::shared_ptr<ProtocolResult> Result(ProtocolType type, bool finished = true) {
    auto result = std::make_shared<ProtocolResult>();
    result->ProtocolType = type;
    result->Finished = finished;
    return result;
  }

  // Adds to the tags already there and does not replace them.
  static void Tag(ProtocolResult& result, std::initializer_list<const char*> ids) {
    for (const char* id : ids)
      result.BonusTags.push_back({.Id = id});
  }
};

TEST_F(ProtocolFeedbackTest, WithoutSettingsEverySituationHasItsBuiltInTextAndScale) {
  auto win = Result(ProtocolType::Natural);
  win->Won = true;
  PlantV3ProtocolFeedbackData data = Resolver::ResolveFinalResultHud(win, nullptr);
  EXPECT_EQ(data.Text, "选中了！");
  EXPECT_EQ(data.Tone, Tone::Good);
  EXPECT_FLOAT_EQ(data.Scale, 1.5f);

  UseConfig();  // empty lists change nothing
  auto bust = Result(ProtocolType::Precision);
  bust->Lost = true;
  bust->PlayerTotal = 24;
  data = Resolver::ResolveFinalResultHud(bust, nullptr);
  EXPECT_EQ(data.Text, "我超限了！");
  EXPECT_EQ(data.Tone, Tone::Bad);
  EXPECT_FLOAT_EQ(data.Scale, 1.35f);
  // The colour in the markup follows from the tone, here Bad.
  EXPECT_EQ(data.ColoredText(), "<color=#FF5252>我超限了！</color>");

  data = Resolver::ResolvePrecisionStandHud(Result(ProtocolType::Precision));
  EXPECT_EQ(data.Text, "够了，开");
  EXPECT_FLOAT_EQ(data.Scale, 1.2f);
}

TEST_F(ProtocolFeedbackTest, TheFirstRuleOfAKeyGivesItsTextAndScale) {
  const auto config = UseConfig();
  // Ids may repeat within a list, and the first match wins. The stand rules hold one line each, so
  // the random choice among lines cannot affect the result.
  config->PrecisionActionRules = {
      Rule{.Id = "precision_stand", .Scale = 0, .Lines = {"停！"}},
      Rule{.Id = "precision_stand", .Scale = 3, .Lines = {"不会用到"}},
      Rule{.Id = "precision_hit_safe", .Scale = 2, .Lines = {"", "  "}},
  };
  PlantV3ProtocolFeedbackData stand = Resolver::ResolvePrecisionStandHud(Result(ProtocolType::Precision));
  EXPECT_EQ(stand.Text, "停！");
  EXPECT_FLOAT_EQ(stand.Scale, 1.2f);  // 0 keeps the situation's own

  // Blank lines fall back to the built-in text, but the rule's scale stands.
  PlantV3ProtocolFeedbackData hit = Resolver::ResolvePrecisionHitHud(Result(ProtocolType::Precision, false));
  EXPECT_EQ(hit.Text, "卡多不慌");
  EXPECT_FLOAT_EQ(hit.Scale, 2);

  // A key is looked up only in its own list.
  config->NaturalResultRules = {Rule{.Id = "precision_hit_safe", .Lines = {"错的表"}}};
  // The key matches, but it sits in the list for natural results, so a precision hit does not find
  // it and keeps the built-in text.
  EXPECT_EQ(Resolver::ResolvePrecisionHitHud(Result(ProtocolType::Precision, false)).Text, "卡多不慌");
}

TEST_F(ProtocolFeedbackTest, ALineThatIsNotBlankIsFoundWhateverTheDraws) {
  // The line is drawn at random and two of the three are blank. Fifty attempts make it all but
  // certain that some first draw hits a blank, which must not end the search.
  for (int attempt = 0; attempt < 50; ++attempt) {
    EXPECT_EQ(PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement({"", "  ", "好"}), "好");
  }
  EXPECT_EQ(PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement({"", " "}), "");
  EXPECT_EQ(PlantV3ProtocolFeedbackConfig::RandomNonEmptyElement({}), "");
  // An empty key finds nothing, even where a rule has an empty id too. Otherwise an unfilled rule
  // could answer for a missing key.
  EXPECT_EQ(PlantV3ProtocolFeedbackConfig::FindRule({Rule{.Id = ""}}, ""), nullptr);
}

TEST_F(ProtocolFeedbackTest, NaturalResultsTakeTheFirstSituationThatApplies) {
  PlantV3RunData run;
  struct Case {
    bool Won;
    NaturalPrediction Prediction;
    std::initializer_list<const char*> Tags;
    bool Blind;
    int Peeks;
    const char* Text;
  };
  // The rows pin down the ranking. A comeback beats the natural tag, and an equal win beats a
  // blind one. The third and fourth rows carry the same tags, so only the run's blind flag decides
  // between them. Among losses a blind choice comes before the number of peeks.
  const Case cases[] = {
      {true, NaturalPrediction::Left, {"natural", "comeback-left"}, false, 0, "大局逆转！"},
      {true, NaturalPrediction::Equal, {"blind"}, true, 0, "天选之子！"},
      {true, NaturalPrediction::Left, {"blind", "natural"}, true, 0, "直觉命中！"},
      {true, NaturalPrediction::Left, {"blind", "natural"}, false, 0, "天卡开门！"},
      {true, NaturalPrediction::Right, {"equal-nine"}, false, 0, "三卡九点！"},
      {true, NaturalPrediction::Right, {"double-draw"}, false, 0, "双补同点！"},
      {false, NaturalPrediction::Right, {}, true, 2, "就不想看！"},
      {false, NaturalPrediction::Right, {}, false, 2, "看完也错"},
      {false, NaturalPrediction::Right, {}, false, 1, "选错边了"},
  };
  for (const Case& test : cases) {
    auto result = Result(ProtocolType::Natural);
    result->Won = test.Won;
    result->Lost = !test.Won;
    result->Prediction = test.Prediction;
    Tag(*result, test.Tags);
    // One run object serves all rows, so both fields must be written each time or a row would
    // inherit the values of the one before.
    run.NaturalBlindChosen = test.Blind;
    run.NaturalPeekCountWhenResolve = test.Peeks;
    EXPECT_EQ(Resolver::ResolveFinalResultHud(result, &run).Text, test.Text) << test.Text;
  }
}

TEST_F(ProtocolFeedbackTest, PrecisionAndExtremeSituations) {
  auto hit = Result(ProtocolType::Precision, false);
  hit->PlayerTotal = 21;
  hit->PlayerCards.resize(5);
  // Five cards and a total of 21 both apply, and the 21 wins. At 19 the five cards get their turn.
  EXPECT_EQ(Resolver::ResolvePrecisionHitHud(hit).Text, "就差这张");
  hit->PlayerTotal = 19;
  EXPECT_EQ(Resolver::ResolvePrecisionHitHud(hit).Text, "五卡也稳");

  auto tie = Result(ProtocolType::Precision);
  tie->Lost = true;
  // A loss at 21 is not over the limit, so it gets a line of its own and not the one for a bust,
  // as at 24.
  tie->PlayerTotal = 21;
  EXPECT_EQ(Resolver::ResolveFinalResultHud(tie, nullptr).Text, "纳里！！");

  auto guess = Result(ProtocolType::Extreme, false);
  guess->IsEqual = true;
  // Equal and won are both set, and equal goes first: the tone is neutral although the guess
  // counts as a win.
  guess->Won = true;
  PlantV3ProtocolFeedbackData equal = Resolver::ResolveExtremeGuessHud(guess, nullptr);
  EXPECT_EQ(equal.Text, "怎么平了？");
  EXPECT_EQ(equal.Tone, Tone::Neutral);
  EXPECT_FLOAT_EQ(equal.Scale, 1.5f);

  guess->IsEqual = false;
  guess->CurrentRound = 3;
  EXPECT_EQ(Resolver::ResolveExtremeGuessHud(guess, nullptr).Text, "三连 - 全场屏息");
  PlantV3RunData run;
  // The run's round takes precedence over the result's: 7 counts here, not 3. Seven rounds still
  // get the line for five, so the steps are lower bounds and not exact matches.
  run.ExtremeCurrentRound = 7;
  EXPECT_EQ(Resolver::ResolveExtremeGuessHud(guess, &run).Text, "五连 - 极限锁定");
  guess->Won = false;
  // A guess that is neither equal nor won has no line here.
  EXPECT_FALSE(Resolver::ResolveExtremeGuessHud(guess, &run).HasText());

  auto cashOut = Result(ProtocolType::Extreme);
  Tag(*cashOut, {"perfect-clear"});
  run.ExtremeUsedCashOut = true;
  // The cash-out is known only from the run, and there it beats the tag for a perfect clear.
  // Without a run the tag decides.
  EXPECT_EQ(Resolver::ResolveFinalResultHud(cashOut, &run).Text, "收！");
  EXPECT_EQ(Resolver::ResolveFinalResultHud(cashOut, nullptr).Text, "一命通关！");
}

TEST_F(ProtocolFeedbackTest, ResultsOutsideTheirSituationGiveNothing) {
  auto unfinished = Result(ProtocolType::Natural, false);
  EXPECT_FALSE(Resolver::ResolveFinalResultHud(unfinished, nullptr).HasText());
  EXPECT_FALSE(Resolver::ResolveNaturalPredictionHud(unfinished).HasText());
  // Peeking happens while the protocol is still open, so this resolver accepts an unfinished
  // result where the two above refuse it.
  EXPECT_EQ(Resolver::ResolveNaturalInspectHud(unfinished).Text, "我看一眼");
  unfinished->PeekCount = 2;
  EXPECT_EQ(Resolver::ResolveNaturalInspectHud(unfinished).Text, "再看就收");

  auto failed = Result(ProtocolType::Precision);
  failed->Success = false;
  EXPECT_FALSE(Resolver::ResolvePrecisionHitHud(failed).HasText());
  EXPECT_FALSE(Resolver::ResolvePrecisionHitHud(nullptr).HasText());
  EXPECT_FALSE(Resolver::ResolveFinalResultHud(Result(ProtocolType::None), nullptr).HasText());
  // Each resolver also checks the protocol, so a natural result handed to the precision stand
  // gives no text.
  EXPECT_FALSE(Resolver::ResolvePrecisionStandHud(Result(ProtocolType::Natural)).HasText());

  auto prediction = Result(ProtocolType::Natural);
  prediction->Prediction = NaturalPrediction::None;
  PlantV3ProtocolFeedbackData left = Resolver::ResolveNaturalPredictionHud(prediction);
  // A prediction of None is not refused: it takes the line for the left side.
  EXPECT_EQ(left.Text, "左边有戏");
  EXPECT_EQ(left.Tone, Tone::Warn);

  // Blank text comes back unchanged, without colour markup, so it still counts as blank
  // afterwards.
  EXPECT_EQ(Resolver::BuildColoredText("  ", Tone::Good), "  ");
  // The cast makes a tone by number, to reach the colour used when no tone matches.
  EXPECT_EQ(Resolver::GetColorHex(PlantV3ProtocolFeedbackTone(9)), "#DDE6FF");
}

}  // namespace
}  // namespace sprout
