/*
 * Checks the settlement screen from its pure rules up to its timed summary. The static helpers
 * decide from a run whether the summary is short, which multiplier applies and which cards are
 * shown; the view then turns the same run into labels, counting time, font size and material
 * intensity. ShowFinalSummaryAsync plays this over time and RestoreFinalSummaryImmediate sets it
 * at once, and both end with HasFinalSummaryShown true. The fixture gives the tests one finished
 * run, which they change through Run before calling the view.
 */
#include "cultivation/screens/settlement/SettlementView.h"
#include "engine/core/Screen.h"
#include "engine/render/Material.h"
#include "engine/scene/Node.h"
#include "engine/ui/controls/Button.h"
#include "support/RunTableTest.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

class SettlementViewTest : public RunTableTest {
 protected:
  SettlementViewTest() {
    Begin(5);
    Root = BuildPart("Settlement");
    View = Root->GetComponent<SettlementView>();
    View->Init(CardHelper, {});
    // The numbers fit together: 12 + 20 + 31 = 63 for the base, 1.5 * 2 * 1 = 3 for the
    // multiplier, and 63 * 3 = 189 for the score. The summary test relies on the 63 and the 3.
    PlantV3RunData& run = Run();
    run.CurrentPlantData.Root = 12;
    run.CurrentPlantData.Leaf = 20;
    run.CurrentPlantData.Fruit = 31;
    run.GrowthMultiplier = 1.5f;
    run.ProtocolMultiplier = 2;
    run.TraitMultiplier = 1;
    run.SettlementDisplayFinalScore = 189;
    run.ProtocolResult = std::make_shared<ProtocolResult>();
    run.ProtocolResult->Finished = true;
    RunFrames();
  }

  std::shared_ptr<PlantV3RunData> SharedRun() const { return Host.RunData(); }
  Ref<Label> Text(std::string_view name) const { return Root->FindDescendant(name)->GetComponent<Label>(); }

  Ref<Node> Root;
  Ref<SettlementView> View;
};

TEST_F(SettlementViewTest, TheScoreDecidesTheSummaryItsCountingTimeAndItsSize) {
  struct Case {
    float Score;
    bool Lost;
    bool Abbreviated;
    float Seconds;
    float FontSize;
  };
  // The short summary holds below 200, so 199.9 has it and 200 does not; a lost run has it even at
  // 50000. The font grows in a line from 120 at 600 to 240 at 10000: 3890 gives 120 + 120 * 3290 /
  // 9400 = 162. Outside that range size and time stay at their limits, and a negative score is
  // treated like a small one.
  const Case cases[] = {
      {-5, false, true, 0.35f, 120},    {199.9f, false, true, 0.35f, 120},    {200, false, false, 0.35f, 120},
      {600, false, false, 0.35f, 120},  {3890, false, false, 0.854f, 162.0f}, {5300, false, false, 1.3375f, 180.0f},
      {10000, false, false, 3.5f, 240}, {50000, true, true, 3.5f, 240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Score);
    Run().SettlementDisplayFinalScore = c.Score;
    Run().ProtocolResult->Lost = c.Lost;
    EXPECT_EQ(SettlementView::ShouldUseAbbreviatedSummary(&Run()), c.Abbreviated);
    EXPECT_NEAR(View->GetFinalScoreNumberAnimDuration(c.Score), c.Seconds, 1e-3f);
    EXPECT_NEAR(View->GetFinalScoreFontSize(c.Score), c.FontSize, 0.5f);
  }
  EXPECT_FALSE(SettlementView::ShouldUseAbbreviatedSummary(nullptr));
}

TEST_F(SettlementViewTest, TheTotalMultiplierIgnoresANegativeSkillBonus) {
  // The bonus is added to the product of the three multipliers, not multiplied in. Taken as it
  // stands, -2 would give 3 - 2 = 1; a negative bonus counts as 0 and leaves 3, while 0.5 gives
  // 3.5.
  Run().SettlementSkillMultiplierBonus = -2;
  EXPECT_FLOAT_EQ(SettlementView::GetSettlementTotalMultiplier(&Run()), 3);
  Run().SettlementSkillMultiplierBonus = 0.5f;
  EXPECT_FLOAT_EQ(SettlementView::GetSettlementTotalMultiplier(&Run()), 3.5f);
  // Without a run the multiplier is the neutral 1, not 0, which would wipe out a score.
  EXPECT_FLOAT_EQ(SettlementView::GetSettlementTotalMultiplier(nullptr), 1);
}

TEST_F(SettlementViewTest, AwardCardsAreTheSettlementsAndTheRevealedOnesStandIn) {
  ProtocolResult result;
  result.RevealedCards.resize(2);
  // The addresses are compared, so the helper must return the result's own list and not a copy.
  // The pointer lives no longer than the result.
  EXPECT_EQ(SettlementView::GetSettlementCards(&result), &result.RevealedCards);
  // One award card is enough to displace both revealed cards; the two lists are not merged.
  result.AwardCards.resize(1);
  EXPECT_EQ(SettlementView::GetSettlementCards(&result), &result.AwardCards);
  EXPECT_EQ(SettlementView::GetSettlementCards(nullptr), nullptr);

  // The fixture's result is already finished, so here the phase alone holds the cards back. The
  // last case turns this round: the phase is right and the result is unfinished.
  Run().CurrentPhase = PlantV3Phase::Protocol;
  EXPECT_FALSE(SettlementView::ShouldShowSettlementCards(&Run()));
  Run().CurrentPhase = PlantV3Phase::Submit;
  EXPECT_TRUE(SettlementView::ShouldShowSettlementCards(&Run()));
  Run().ProtocolResult->Finished = false;
  EXPECT_FALSE(SettlementView::ShouldShowSettlementCards(&Run()));
}

TEST_F(SettlementViewTest, TheFullSummaryCountsToTheRunAndThenShowsTheWaysOut) {
  Run().SettlementDisplayFinalScore = 4100;
  Task<> summary = View->ShowFinalSummaryAsync(SharedRun(), false);
  RunFrames();
  EXPECT_FALSE(View->HasFinalSummaryShown());
  EXPECT_FALSE(Root->FindDescendant("Actions")->IsActiveSelf());
  // Long enough for the entrances and the count together, whose length depends on the score.
  RunSeconds(4);
  ASSERT_TRUE(summary.IsDone());
  EXPECT_TRUE(View->HasFinalSummaryShown());
  EXPECT_TRUE(Root->FindDescendant("Actions")->IsActiveSelf());
  EXPECT_EQ(Text("RootValue")->Text(), "12");
  EXPECT_EQ(Text("BaseValue")->Text(), "63");
  EXPECT_EQ(Text("GrowthValue")->Text(), "1.5");
  EXPECT_EQ(Text("TotalMultiplierValue")->Text(), "3");
  EXPECT_EQ(Text("Score")->Text(), "4100");
  // The pearl has followed the score.
  ASSERT_TRUE(View->FinalScoreRuntimeMaterial());
  EXPECT_FLOAT_EQ(View->FinalScoreMaterialValue(), 4100);
  // The intensity runs over the same range as the font size, from 600 to 10000: 3500 / 9400 is
  // about 0.372.
  EXPECT_NEAR(View->FinalScoreRuntimeMaterial()->GetFloat("_EffectIntensity"), (4100 - 600) / 9400.0f, 1e-4f);
  EXPECT_FALSE(View->IsFinalScoreCounting());
}

TEST_F(SettlementViewTest, ADeferredScoreStaysBlankForTheCinematic) {
  Task<> summary = View->ShowFinalSummaryAsync(SharedRun(), true);
  RunSeconds(3);
  ASSERT_TRUE(summary.IsDone());
  EXPECT_TRUE(View->HasFinalSummaryShown());
  // Deferring leaves out the score alone. The other values are filled in, and the summary still
  // counts as shown.
  EXPECT_EQ(Text("Score")->Text(), "");
  EXPECT_EQ(Text("FruitValue")->Text(), "31");
}

TEST_F(SettlementViewTest, HidingTheViewDuringAnEntranceFreesTheSummary) {
  Run().SettlementDisplayFinalScore = 4100;
  Task<> summary = View->ShowFinalSummaryAsync(SharedRun(), false);
  // The three groups are entering: a hidden entrance never completes, so its wait must be let go.
  RunSeconds(0.25);
  ASSERT_FALSE(summary.IsDone());
  View->SetActive(false);
  RunFrames(2);
  EXPECT_TRUE(summary.IsDone());
  // A finished task does not mean a finished summary: an interrupted one completes with this flag
  // still false, so a caller has to ask for the flag as well.
  EXPECT_FALSE(View->HasFinalSummaryShown());

  // Shown again, the next summary plays to its end.
  View->SetActive(true);
  Task<> again = View->ShowFinalSummaryAsync(SharedRun(), false);
  RunSeconds(4);
  EXPECT_TRUE(again.IsDone());
  EXPECT_TRUE(View->HasFinalSummaryShown());
}

TEST_F(SettlementViewTest, ARestoredSummaryIsWholeAtOnceAndSilent) {
  // A score at the top of the range makes the result plain: the label must reach size 240 without
  // a count having led up to it.
  Run().SettlementDisplayFinalScore = 10000;
  View->RestoreFinalSummaryImmediate(SharedRun());
  EXPECT_TRUE(View->HasFinalSummaryShown());
  EXPECT_FALSE(View->IsFinalScoreCounting());
  EXPECT_EQ(Text("Score")->Text(), "10000");
  EXPECT_FLOAT_EQ(Text("Score")->FontSize(), 240);
  EXPECT_TRUE(Root->FindDescendant("Final")->IsActiveSelf());

  View->ResetViewState();
  EXPECT_FALSE(View->HasFinalSummaryShown());
  EXPECT_FALSE(Root->FindDescendant("Final")->IsActiveSelf());
  EXPECT_EQ(Text("Score")->Text(), "");
}

TEST_F(SettlementViewTest, FinalScoreRewardsFlyAsEffectsOnlyAndCardRewardsStayWithTheirCards) {
  std::vector<std::pair<int, bool>> flights;
  for (const int code : {GameEventCode::AddGoldByAnim, GameEventCode::AddRpByAnim}) {
    // The code is captured by value because each handler outlives its turn of the loop. The list
    // is captured by reference and collects from both handlers, which also records the order of
    // the flights.
    EventManager::Instance()->BindEvent(code, {Root.Get(), [&flights, code](const EventArg& event) {
                                                 // The size is checked before the reads at indexes 2
                                                 // and 3. A failure here returns from the handler,
                                                 // not from the test, and then leaves the flight out
                                                 // of the list compared below.
                                                 ASSERT_GE(event.values.size(), 4u);
                                                 EXPECT_FALSE(event[2].Get<bool>());
                                                 EXPECT_TRUE(event[3].Get<bool>());
                                                 flights.emplace_back(event.GetNumber<int>(0),
                                                                      code == GameEventCode::AddGoldByAnim);
                                               }});
  }
  using Currency = PlantV3RewardCurrencyType;
  // Two of the four entries must fly: 40 gold and 7 research points, in this order. The zero
  // amount has nothing to show, and the 90 gold is bound to a card and left to it.
  Run().SettlementRewardAnimEntries = {
      {.CurrencyType = Currency::Gold, .Amount = 40},
      {.CurrencyType = Currency::ResearchPoint, .Amount = 7},
      {.CurrencyType = Currency::Gold, .Amount = 0},
      {.CurrencyType = Currency::Gold, .Amount = 90, .SourceCardId = 3, .IsCardBound = true},
  };
  View->DispatchFinalScoreRewards(&Run());
  EXPECT_EQ(flights, (std::vector<std::pair<int, bool>>{{40, true}, {7, false}}));
}

TEST_F(SettlementViewTest, TheButtonsRaiseTheirEvents) {
  int assessments = 0;
  int collections = 0;
  View->OnAssessmentClicked.Add(Root.Get(), [&] { ++assessments; });
  View->OnCollectionClicked.Add(Root.Get(), [&] { ++collections; });
  // One click against two gives the counters different values, so events wired to the wrong button
  // would show.
  Root->FindDescendant("Assess")->GetComponent<Button>()->Clicked.Emit();
  Root->FindDescendant("Collect")->GetComponent<Button>()->Clicked.Emit();
  Root->FindDescendant("Collect")->GetComponent<Button>()->Clicked.Emit();
  EXPECT_EQ(assessments, 1);
  EXPECT_EQ(collections, 2);
}

TEST_F(SettlementViewTest, TheSourcesOfTheValueParticlesAreScreenPoints) {
  // The view fills the screen here: the middle source lies at its centre, 58% of the way up.
  const Vec2 screen = Screen::Get().Size();
  const Vec2 middle = View->GetSourceScreenPosition(1);
  EXPECT_NEAR(middle.x, screen.x / 2, 1);
  EXPECT_NEAR(middle.y, screen.y * 0.58f, 1);
  // The left source lies at 24% of the width. The share is taken of the screen's size, so the test
  // holds at other resolutions.
  EXPECT_NEAR(View->GetSourceScreenPosition(0).x, screen.x * 0.24f, 1);
}

}  // namespace
}  // namespace sprout
