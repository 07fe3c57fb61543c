/*
 * Checks how the Extreme stage displays a run: the gain offered for a guess, the cash-out button,
 * and the cards that turn. Tests change the shared table or configuration and call Refresh, or
 * await one of the view's animations, and then read the texts and faces on the stage. The view
 * shows the state it is given, so the table has to be changed before the matching call.
 */
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/protocols/ExtremeProtocol.h"
#include "cultivation/protocols/ExtremeProtocolView.h"
#include "cultivation/protocols/ProtocolStageFixture.h"

namespace sprout {
namespace {

class ExtremeProtocolViewTest : public ProtocolStageTest {
 protected:
  ExtremeProtocolViewTest() {
    Table.CurrentPhase = PlantV3Phase::Protocol;
    Table.SelectedProtocol = ProtocolType::Extreme;
    // Four cards with the first face up leave three to guess, which matches the three rounds set
    // below.
    Table.ExtremeCards = Cards({7, 2, 11, 5}, 1);
    Config.protocols.extreme.stepMultiplier = 1.5f;
    Config.protocols.extreme.stageBonuses = {0.5f, 1};
    Config.protocols.extreme.perfectClearBonus = 3;
    Config.protocols.extreme.maxRounds = 3;
    Config.protocols.extreme.cashoutMinRounds = 2;
    stage->SetActiveProtocol(ProtocolType::Extreme, true);
  }

  // Changes to Table or Config become visible only through this call, so it follows each of them.
  void Refresh() { view->RefreshDisplay(Run(), nullptr, &Config); }
  // Builds the expected caption with the same formatter as the view, so the tests depend on the
  // amount and not on its notation.
  static std::string Guess(float gain) {
    return "<color=#9EA3AA>猜对 " + PlantV3LabelHelper::FormatSignedMultiplierText(gain) + "</color>";
  }

  const Ref<ExtremeProtocolView> view = stage->ExtremeView();
};

TEST_F(ExtremeProtocolViewTest, TheGuessPreviewAddsTheStageBonusAndOnTheLastRoundThePerfectClear) {
  Table.ExtremeCurrentRound = 0;
  Table.ExtremeCurrentMultiplier = 1;
  Refresh();
  // The 0.5 is the gain of the step: 1 x 1.5 - 1. The stage bonus of the round about to be won
  // comes on top.
  const float first = ExtremeProtocol::GetStageBonus(Config, 1) + 0.5f;
  EXPECT_EQ(ValueOf("Extreme/Actions/Higher"), Guess(first));
  EXPECT_EQ(ValueOf("Extreme/Actions/Lower"), Guess(first));

  Table.ExtremeCurrentRound = 2;
  Table.ExtremeCurrentMultiplier = 4;
  Refresh();
  // The round in play is the third and last, so the perfect clear adds 3. The step itself gives 4
  // x 1.5 - 4 = 2.
  EXPECT_EQ(ValueOf("Extreme/Actions/Higher"), Guess(ExtremeProtocol::GetStageBonus(Config, 3) + 3 + 2));

  Config.protocols.extreme.stepMultiplier = 0.5f;
  Config.protocols.extreme.stageBonuses = {};
  Config.protocols.extreme.perfectClearBonus = 0;
  Refresh();
  // The step would now give 4 x 0.5 - 4 = -2, which is held at 0.
  EXPECT_EQ(ValueOf("Extreme/Actions/Higher"), Guess(0)) << "a loss is never offered as a gain";
}

TEST_F(ExtremeProtocolViewTest, CashingOutNeedsTheCoreSkillAndEnoughRoundsAndShowsOnlyASubsidy) {
  struct Case {
    bool Core;
    int Round;
    float PerRound, Cap;
    bool Shown;
    std::string Value;
  };
  // The first two cases lack the skill or the second round. Two rounds at 0.2 give 0.4, while
  // three at 0.5 would give 1.5 and are capped at 1. Without a subsidy the button is shown but has
  // no value to name.
  const std::vector<Case> cases{
      {false, 2, 0.2f, 1, false, ""},
      {true, 1, 0.2f, 1, false, ""},
      {true, 2, 0, 1, true, ""},
      {true, 2, 0.2f, 1, true, PlantV3LabelHelper::FormatSignedMultiplierText(0.4f)},
      {true, 3, 0.5f, 1, true, PlantV3LabelHelper::FormatSignedMultiplierText(1)},
  };
  for (const Case& c : cases) {
    Table.SkillSnapshot.RunLv3CoreUnlocked = c.Core;
    Table.ExtremeCurrentRound = c.Round;
    Table.SkillSnapshot.RunCashoutBonusPerRound = c.PerRound;
    Table.SkillSnapshot.RunCashoutBonusCap = c.Cap;
    Refresh();
    EXPECT_EQ(Find("Extreme/Actions/CashOut").IsActiveSelf(), c.Shown) << c.Round;
    EXPECT_EQ(ValueOf("Extreme/Actions/CashOut"), c.Value) << c.Round;
  }
  // The last case left the cash-out available, so it is the finished flag alone that hides the
  // buttons here.
  Table.ExtremeFinished = true;
  Refresh();
  EXPECT_FALSE(Find("Extreme/Actions/Higher").IsActiveSelf() || Find("Extreme/Actions/CashOut").IsActiveSelf());
}

TEST_F(ExtremeProtocolViewTest, AfterAReloadAGuessTurnsItsCardWithoutDealingAgain) {
  ASSERT_TRUE(Settle(stage->RestoreForRecovery(Run(), &Config)));
  const Ref<CardEntity> second = view->CardTarget()->CardEntityList()[1];
  // The table is turned first, because the animation only brings the card on the stage in line
  // with it.
  Table.ExtremeCards[1].SetFaceUp(true);
  auto guess = std::make_shared<ProtocolResult>();
  guess->CurrentIndex = 1;
  ASSERT_TRUE(Settle(view->ShowGuessResultAsync(guess, Run(), 0)));
  EXPECT_EQ(Faces(*view->CardTarget()), "^^vv");
  // Comparing the objects shows that the card was turned in place. A new deal could show the same
  // faces with other objects.
  EXPECT_EQ(view->CardTarget()->CardEntityList()[1], second) << "the same card object";

  // An index beyond the four cards turns nothing, but the task must still finish.
  guess->CurrentIndex = 9;
  ASSERT_TRUE(Settle(view->ShowGuessResultAsync(guess, Run(), 1)));
  EXPECT_EQ(Faces(*view->CardTarget()), "^^vv");
}

TEST_F(ExtremeProtocolViewTest, TheCashOutPausesOnTheFinalRowForGameTime) {
  ASSERT_TRUE(Settle(view->ShowEnterAsync(nullptr, Run())));
  const Task<> cashOut = view->ShowCashOutAsync(nullptr, Run());
  // The pause ends between 1.4 s and 1.6 s of simulated time.
  RunSeconds(1.4);
  EXPECT_TRUE(cashOut.IsPending());
  RunSeconds(0.2);
  EXPECT_TRUE(cashOut.IsDone());
  Vec2 point;
  EXPECT_TRUE(stage->TryGetExtremeCardScreenPosition(3, point));
  EXPECT_FALSE(stage->TryGetExtremeCardScreenPosition(4, point));
  EXPECT_FALSE(stage->TryGetExtremeCardScreenPosition(-1, point));
  // After a failed lookup the point is zero and does not keep the position found for card 3.
  EXPECT_EQ(point, Vec2(0));
}

}  // namespace
}  // namespace sprout
