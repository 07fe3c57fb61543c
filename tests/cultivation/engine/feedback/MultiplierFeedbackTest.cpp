/*
 * Checks how a change between two snapshots becomes the multiplier message on screen. The resolver
 * takes the player's action, the totals before and after it and the protocol's result, and fills
 * in a kind, texts, a tone and a shake level. The tests follow natural, precision and extreme play
 * in turn and then call the smaller builders directly. Several tests alter one shared result
 * between calls, so the order of their lines matters.
 */
#include <memory>

#include "cultivation/engine/feedback/PlantV3ProtocolMultiplierFeedbackResolver.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

namespace Resolver = PlantV3ProtocolMultiplierFeedbackResolver;
using Action = PlantV3ProtocolFeedbackAction;
using Kind = PlantV3MultiplierChangeKind;
using Shake = PlantV3FeedbackShakeLevel;
using Tone = PlantV3ProtocolFeedbackTone;
using Snapshot = PlantV3ProtocolFeedbackSnapshot;

class MultiplierFeedbackTest : public EngineTest {
 protected:
  // The result starts as successful and finished, with no win, loss or tags. Tests set just the
  // fields that their situation needs.
  static std::shared_ptr<ProtocolResult> Result(ProtocolType type, bool finished = true) {
    auto result = std::make_shared<ProtocolResult>();
    result->ProtocolType = type;
    result->Finished = finished;
    return result;
  }

  // The total is also used as the protocol's multiplier, and the trait is not multiplied in.
  // Totals(3, 1.5f) means a total of 3, not 4.5.
  static Snapshot Totals(float total, float trait = 1, int score = 0) {
    return {.ProtocolMultiplier = total, .TraitMultiplier = trait, .TotalMultiplier = total, .ScorePreview = score};
  }

  static PlantV3ProtocolMultiplierHudData Resolve(Action action, const Snapshot& before, const Snapshot& after,
                                                  const std::shared_ptr<ProtocolResult>& result) {
    PlantV3ProtocolMultiplierHudData data;
    const bool shown = Resolver::TryResolve(action, before, after, result, data);
    // Tests that go through this helper also prove that the returned flag agrees with the text, so
    // callers may rely on either.
    EXPECT_EQ(shown, data.HasText());
    return data;
  }
};

TEST_F(MultiplierFeedbackTest, ANaturalPeekIsAPreview) {
  // The result is unfinished, so the gain of 0.3 is only a prospect: it warns and shakes a little,
  // where a committed gain would count as won.
  const auto data = Resolve(Action::Inspect, Totals(1.5f), Totals(1.8f), Result(ProtocolType::Natural, false));
  EXPECT_EQ(data.Kind, Kind::Preview);
  EXPECT_EQ(data.MainText, "翻牌获得");
  EXPECT_EQ(data.Tone, Tone::Warn);
  EXPECT_EQ(data.ShakeLevel, Shake::Small);
  EXPECT_TRUE(data.HasMultiplierChange());
}

TEST_F(MultiplierFeedbackTest, ANaturalLossIsRetainedOnlyWhenTheTotalsDiffer) {
  auto loss = Result(ProtocolType::Natural);
  loss->Lost = true;
  const auto data = Resolve(Action::Predict, Totals(2), Totals(1.5f), loss);
  // A lost prediction is not shown as a penalty. The drop of 0.5 would shake Large as a penalty,
  // but here the tone stays neutral and the shake Tiny.
  EXPECT_EQ(data.Kind, Kind::Retained);
  EXPECT_EQ(data.MainText, "本次未入账");
  EXPECT_EQ(data.Tone, Tone::Neutral);
  EXPECT_EQ(data.ShakeLevel, Shake::Tiny);
  EXPECT_FALSE(Resolve(Action::Predict, Totals(2), Totals(2), loss).HasText());
  // An action that is no prediction, on a table still in play, shows nothing.
  EXPECT_FALSE(Resolve(Action::Predict, Totals(2), Totals(3), Result(ProtocolType::Natural, false)).HasText());
}

TEST_F(MultiplierFeedbackTest, AnEqualWinCountsFromTheEqualPreview) {
  auto win = Result(ProtocolType::Natural);
  win->Won = true;
  win->Prediction = NaturalPrediction::Equal;
  // The protocol shows 2 of a total of 4, and the equal preview would have made it 3 of 6, at 100 points a unit.
  const Snapshot before{.ProtocolMultiplier = 2,
                        .TraitMultiplier = 1,
                        .TotalMultiplier = 4,
                        .ScorePreview = 400,
                        .EqualPreviewMultiplier = 3};
  const auto data = Resolve(Action::Predict, before, Totals(10, 1, 1000), win);
  // The factor comes from the total over the protocol's multiplier, 4 / 2 = 2, and not from the
  // trait, which is 1. So the preview counts as 3 * 2 = 6 and the gain as 10 - 6 = 4, where the
  // plain totals would give 6.
  EXPECT_FLOAT_EQ(data.BeforeValue, 6);
  EXPECT_EQ(data.BeforeScorePreview, 600);
  EXPECT_FLOAT_EQ(data.DeltaValue, 4);
  EXPECT_EQ(data.MainText, "平局命中");
  EXPECT_EQ(data.ShakeLevel, Shake::Large);
}

TEST_F(MultiplierFeedbackTest, NaturalWinsNameTheirSource) {
  auto win = Result(ProtocolType::Natural);
  win->Won = true;
  win->BonusTags = {{.Id = "blind"}, {.Id = "comeback-right"}};
  // The blind tag comes first in the list, but the comeback names the win. The choice follows a
  // ranking and not the order of the tags.
  EXPECT_EQ(Resolve(Action::Predict, Totals(1), Totals(2), win).MainText, "逆转奖励");
  win->BonusTags = {{.Id = "right-nine"}};
  // The trait rises from 1 to 1.5 along with the total, and the text then names the resonance as
  // well.
  EXPECT_EQ(Resolve(Action::Predict, Totals(1, 1), Totals(2, 1.5f), win).MainText, "九点奖励+共鸣");
}

TEST_F(MultiplierFeedbackTest, RuleReportedChanges) {
  // Retained while the trait rose with the total: a resonance gain.
  auto retained = Result(ProtocolType::Precision);
  // The kind reported by the rules is not final: with a risen trait the resolver turns Retained
  // into Committed.
  retained->ProtocolMultiplierKind = Kind::Retained;
  auto data = Resolve(Action::Stand, Totals(2, 1), Totals(3, 1.5f), retained);
  EXPECT_EQ(data.Kind, Kind::Committed);
  EXPECT_EQ(data.MainText, "特性共鸣倍率");

  // Retained with a reason of its own: that reason, and the new total.
  retained->ProtocolMultiplierReason = "保住了";
  // Equal totals can still show a message when the rules supply a reason. The sub text then gives
  // the total, since there is no change to print.
  data = Resolve(Action::Stand, Totals(2), Totals(2), retained);
  EXPECT_EQ(data.Kind, Kind::Retained);
  EXPECT_EQ(data.MainText, "保住了");
  EXPECT_NE(data.SubText.find("x2"), std::string::npos);
  EXPECT_FLOAT_EQ(data.DeltaValue, 0);

  // Committed by the rules but with equal totals: the protocol's own resolver decides.
  auto hit = Result(ProtocolType::Precision, false);
  hit->ProtocolMultiplierKind = Kind::Committed;
  hit->ProtocolMultiplierDelta = 0.5f;
  // The reported gain of 0.5 is not enough by itself. Nothing appears until the totals differ too.
  EXPECT_FALSE(Resolve(Action::Hit, Totals(2), Totals(2), hit).HasText());
  data = Resolve(Action::Hit, Totals(2), Totals(2.5f), hit);
  EXPECT_EQ(data.MainText, "抽牌获得");
  EXPECT_FLOAT_EQ(data.DeltaValue, 0.5f);

  // A stand whose rules report a gain names the tag that earned it.
  auto stand = Result(ProtocolType::Precision);
  // The kind is left unset here, so the reported gain alone marks the stand as a success.
  stand->ProtocolMultiplierDelta = 1;
  stand->BonusTags = {{.Id = "blackjack-21"}};
  EXPECT_EQ(Resolve(Action::Stand, Totals(2), Totals(3), stand).MainText, "临界奖励");
}

TEST_F(MultiplierFeedbackTest, AnExtremeCashOutLocksTheTotal) {
  auto cashOut = Result(ProtocolType::Extreme);
  auto data = Resolve(Action::CashOut, Totals(2), Totals(2.5f), cashOut);
  // Cashing out ends the risk, so the gain is Locked and not Committed. A tag changes the wording,
  // as the second call shows.
  EXPECT_EQ(data.Kind, Kind::Locked);
  EXPECT_EQ(data.MainText, "主动收手");
  EXPECT_NE(data.SubText.find("x2.5"), std::string::npos);
  EXPECT_EQ(data.Tone, Tone::Good);
  EXPECT_EQ(data.ShakeLevel, Shake::Medium);
  cashOut->BonusTags = {{.Id = "cash-out-bonus"}};
  EXPECT_EQ(Resolve(Action::CashOut, Totals(2), Totals(2.5f), cashOut).MainText, "收手奖励");

  auto equal = Result(ProtocolType::Extreme, false);
  equal->IsEqual = true;
  // An equal guess leaves the total at 3 but still gets a message, unlike a natural loss with
  // equal totals.
  data = Resolve(Action::Guess, Totals(3), Totals(3), equal);
  EXPECT_EQ(data.MainText, "保留倍率");
  EXPECT_EQ(data.Kind, Kind::Retained);

  auto stage = Result(ProtocolType::Extreme, false);
  stage->BonusTags = {{.Id = "stage-3"}};
  EXPECT_EQ(Resolve(Action::Guess, Totals(3), Totals(4), stage).MainText, "阶段奖励");
}

TEST_F(MultiplierFeedbackTest, APrecisionBustWithoutAReportedChangeIsRetained) {
  auto bust = Result(ProtocolType::Precision);
  // Lost is not set and no kind is reported, so the resolver has just the finished hit and a total
  // of 23 to go by. The fall from 2.5 to 2 must not appear as a penalty.
  bust->PlayerTotal = 23;
  const auto data = Resolve(Action::Hit, Totals(2.5f), Totals(2), bust);
  EXPECT_EQ(data.Kind, Kind::Retained);
  EXPECT_EQ(data.MainText, "本次未入账");
  EXPECT_EQ(data.Tone, Tone::Neutral);
}

TEST_F(MultiplierFeedbackTest, BuildersAndLevels) {
  EXPECT_EQ(Resolver::ResolveShakeLevel(Kind::Penalty, 0.4f), Shake::Medium);
  // The limit belongs to the higher level: 0.5 is already Large for a penalty. A committed change
  // is measured on a scale of its own.
  EXPECT_EQ(Resolver::ResolveShakeLevel(Kind::Penalty, 0.5f), Shake::Large);
  EXPECT_EQ(Resolver::ResolveShakeLevel(Kind::Committed, 0.8f), Shake::Large);
  EXPECT_EQ(Resolver::ResolveShakeLevel(Kind::Committed, 0.09f), Shake::Tiny);
  EXPECT_EQ(Resolver::ResolveTone(Kind::Preview, -0.2f), Tone::Bad);
  EXPECT_EQ(Resolver::BuildMainText(Kind::Committed, -1, ""), "倍率调整");
  // A reason made of spaces counts as none, and the wording then follows the kind and the sign of
  // the change.
  EXPECT_EQ(Resolver::BuildMainText(Kind::Locked, 1, " "), "倍率锁定");
  EXPECT_EQ(Resolver::FormatValue(2.50f), "2.5");
  EXPECT_EQ(Resolver::FormatValue(3), "3");
  // A difference of 0.00005 counts as no change, so rounding noise in the totals raises no
  // message.
  EXPECT_FALSE(Resolver::BuildData(Kind::Committed, 2, 2.00005f, 0, 0, "x").HasText());

  const auto penalty = Resolver::BuildData(Kind::Penalty, 3, 2.5f, 300, 250, "");
  EXPECT_EQ(penalty.MainText, "倍率调整");
  EXPECT_EQ(penalty.ScoreDelta(), -50);
  EXPECT_NE(penalty.SubText.find("x2.5"), std::string::npos);

  PlantV3ProtocolMultiplierHudData data;
  // These calls bypass the helper so that one object passes through all three refusals. Its kind
  // is still None at the end, so a refusal leaves the output as it was.
  EXPECT_FALSE(Resolver::TryResolve(Action::Hit, Totals(1), Totals(2), nullptr, data));
  auto failed = Result(ProtocolType::Precision);
  failed->Success = false;
  EXPECT_FALSE(Resolver::TryResolve(Action::Hit, Totals(1), Totals(2), failed, data));
  EXPECT_FALSE(Resolver::TryResolve(Action::Hit, Totals(1), Totals(2), Result(ProtocolType::None), data));
  EXPECT_EQ(data.Kind, Kind::None);
}

}  // namespace
}  // namespace sprout
