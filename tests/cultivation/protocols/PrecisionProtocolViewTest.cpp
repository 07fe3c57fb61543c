/*
 * Checks the Precision table: its previews and point counts, the cards dealt and turned by a hit,
 * and the shake of a hand of 21. A test lays cards in Table, which by itself changes nothing on
 * screen; the view learns of them through RefreshDisplay or one of the animated calls, each given
 * a fresh copy from Run(). For a hit, the new card goes into Table first, and the view is told the
 * hand size and the dealer's open cards from before, so it can work out what to animate.
 */
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/protocols/PrecisionProtocol.h"
#include "cultivation/protocols/PrecisionProtocolView.h"
#include "cultivation/protocols/ProtocolStageFixture.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"

namespace sprout {
namespace {

class PrecisionProtocolViewTest : public ProtocolStageTest {
 protected:
  // The stage and the view exist by now, since the base class and the members are built before
  // this body. Setting both bonuses here keeps the expected previews independent of the game's own
  // configuration.
  PrecisionProtocolViewTest() {
    Table.CurrentPhase = PlantV3Phase::Protocol;
    Table.SelectedProtocol = ProtocolType::Precision;
    Config.protocols.precision.hitBonus = 0.5f;
    Config.protocols.precision.hitBonusGrowth = 0.5f;
    stage->SetActiveProtocol(ProtocolType::Precision, true);
  }

  // dealerOpen is the number of dealer cards lying open, counted from the first: {9, 8} with 1
  // shows the 9 and hides the 8. The player's cards are all open.
  void Lay(const std::vector<int>& dealer, int dealerOpen, const std::vector<int>& player) {
    Table.PrecisionDealerCards = Cards(dealer, dealerOpen);
    Table.PrecisionPlayerCards = Cards(player, int(player.size()));
  }
  void Refresh() { view->RefreshDisplay(Run(), nullptr, &Config); }
  int JellyLoops() const {
    int loops = 0;
    for (const Ref<CardEntity>& card : view->PlayerCardTarget()->CardEntityList()) {
      const Ref<CardJellyShakeEffect> jelly = card->GetNode().GetComponentInChildren<CardJellyShakeEffect>();
      // Adds 1 for a card whose effect is looping and 0 for a card that has no effect at all.
      loops += jelly && jelly->IsLoopShaking();
    }
    return loops;
  }

  const Ref<PrecisionProtocolView> view = stage->PrecisionView();
};

TEST_F(PrecisionProtocolViewTest, TheHitPreviewGrowsWithTheHandAndTheStandPreviewNeverFalls) {
  Lay({9, 8}, 1, {5, 6});
  Refresh();
  EXPECT_EQ(ValueOf("Precision/Actions/Hit"),
            "<color=#9EA3AA>安全 " + PlantV3LabelHelper::FormatSignedMultiplierText(0.5f) + "</color>");
  // Four cards raise the preview from 0.5 to 1 although the points drop from 11 to 9, so it is not
  // the sum that drives it.
  Lay({9, 8}, 1, {2, 3, 2, 2});
  Refresh();
  EXPECT_EQ(ValueOf("Precision/Actions/Hit"),
            "<color=#9EA3AA>安全 " + PlantV3LabelHelper::FormatSignedMultiplierText(1) + "</color>");

  // A multiplier of 50 is more than this hand can win, and the preview stops at 0 instead of
  // showing a loss.
  Table.ProtocolMultiplier = 50;
  Refresh();
  EXPECT_EQ(ValueOf("Precision/Actions/Stand"),
            "<color=#9EA3AA>赢后 " + PlantV3LabelHelper::FormatSignedMultiplierText(0) + "</color>");
  Table.ProtocolMultiplier = 1;
  Refresh();
  const float potential = PrecisionProtocol::GetPotentialMultiplier(Config, Table.PrecisionPlayerCards);
  EXPECT_EQ(ValueOf("Precision/Actions/Stand"),
            "<color=#9EA3AA>赢后 " + PlantV3LabelHelper::FormatSignedMultiplierText(potential - 1) + "</color>");
  EXPECT_EQ(Button("Precision/Actions/Hit")->GetText(), "抽卡");
}

TEST_F(PrecisionProtocolViewTest, TheDealerCountsOnlyItsOpenCardsUntilTheGameIsOver) {
  Lay({9, 8}, 1, {5, 6});
  Refresh();
  EXPECT_EQ(TextOf("Precision/Table/DealerStatus/Text"), "对手（当前9点）");
  EXPECT_EQ(TextOf("Precision/Table/PlayerStatus/Text"), "玩家（11 点）");
  // The 8 is still face down in the data, yet a finished game counts it: 9 + 8 = 17.
  Table.PrecisionFinished = true;
  Refresh();
  EXPECT_EQ(TextOf("Precision/Table/DealerStatus/Text"), "对手（当前17点）");
  EXPECT_FALSE(Find("Precision/Actions/Hit").IsActiveSelf() || Find("Precision/Actions/Stand").IsActiveSelf());
}

TEST_F(PrecisionProtocolViewTest, ASafeHitDealsOneCardAndABustAlsoTurnsTheDealersCards) {
  Lay({9, 8}, 1, {5, 6});
  ASSERT_TRUE(Settle(view->ShowEnterAsync(nullptr, Run())));
  // Taken before the hits, it reads open, closed. It is passed to both of them as the state the
  // dealer's row is turned from.
  const std::vector<bool> dealerBefore = FaceUp(Table.PrecisionDealerCards);

  Table.PrecisionPlayerCards.push_back(Cards({3}, 1)[0]);
  auto safe = std::make_shared<ProtocolResult>();
  ASSERT_TRUE(Settle(view->ShowHitResultAsync(safe, Run(), 2, dealerBefore)));
  EXPECT_EQ(Faces(*view->PlayerCardTarget()), "^^^");
  EXPECT_EQ(Faces(*view->DealerCardTarget()), "^v");
  EXPECT_EQ(CardObjectsUnder(*view->PlayerCardTarget()), 3);

  Table.PrecisionPlayerCards.push_back(Cards({13}, 1)[0]);
  // The run now has this card open while dealerBefore still has it closed; that difference is what
  // the bust has to turn over.
  Table.PrecisionDealerCards[1].SetFaceUp(true);
  auto bust = std::make_shared<ProtocolResult>();
  bust->Finished = true;
  ASSERT_TRUE(Settle(view->ShowHitResultAsync(bust, Run(), 3, dealerBefore)));
  EXPECT_EQ(Faces(*view->PlayerCardTarget()), "^^^^");
  EXPECT_EQ(Faces(*view->DealerCardTarget()), "^^");
}

TEST_F(PrecisionProtocolViewTest, AHitOutOfStepWithTheRunLaysBothRowsAgain) {
  // The run already holds three cards but the view has laid none, so the claimed two cards before
  // the hit do not match the row.
  Lay({9, 8}, 1, {5, 6, 3});
  const Task<> hit =
      view->ShowHitResultAsync(std::make_shared<ProtocolResult>(), Run(), 2, FaceUp(Table.PrecisionDealerCards));
  ASSERT_TRUE(Settle(hit));
  EXPECT_EQ(view->DealerCardTarget()->Count(), 2);
  EXPECT_EQ(view->PlayerCardTarget()->Count(), 3);
  EXPECT_EQ(CardObjectsUnder(*view->PlayerCardTarget()), 3) << "no stray card";
}

// Were the buttons live while a reopened table is laid out, a hit would lay both rows out again over cards that are
// dealt but not yet in their row.
TEST_F(PrecisionProtocolViewTest, AHitDuringTheRecoveryLayoutLeavesNoStrayCard) {
  Lay({9, 8}, 1, {5, 6});
  const Task<> recovery = stage->RestoreForRecovery(Run(), &Config);
  RunFrames(2);
  // Makes sure the hit really lands in the middle of the layout. The recovery works from its own
  // copy of the run, which has two player cards, while the hit brings three.
  ASSERT_TRUE(recovery.IsPending());
  Table.PrecisionPlayerCards.push_back(Cards({3}, 1)[0]);
  ASSERT_TRUE(Settle(
      view->ShowHitResultAsync(std::make_shared<ProtocolResult>(), Run(), 2, FaceUp(Table.PrecisionDealerCards))));
  // Gives whatever is left of the recovery time to play out; a late card from it would show up in
  // the counts below, which include cards missing from the row's list.
  RunSeconds(1);
  EXPECT_EQ(CardObjectsUnder(*view->DealerCardTarget()), 2);
  EXPECT_EQ(CardObjectsUnder(*view->PlayerCardTarget()), 3);
  EXPECT_EQ(Faces(*view->PlayerCardTarget()), "^^^");
}

TEST_F(PrecisionProtocolViewTest, TheShakeOfTwentyOneFollowsTheHandAndStopsWhenHidden) {
  Lay({9, 8}, 1, {10, 6});
  ASSERT_TRUE(Settle(stage->RestoreForRecovery(Run(), &Config)));
  // An opening hand of 21 would not shake: only a hit does.
  const int countBefore = 2;
  // Read before the new card is added: 10 + 6 = 16, and the 5 then makes 21.
  const int totalBefore = PlantV3ProtocolRoot::GetPrecisionPlayerTotal(&Table.PrecisionPlayerCards);
  Table.PrecisionPlayerCards.push_back(Cards({5}, 1)[0]);
  ASSERT_TRUE(Settle(view->ShowHitResultAsync(std::make_shared<ProtocolResult>(), Run(), countBefore,
                                              FaceUp(Table.PrecisionDealerCards))));
  stage->TryStartPrecisionTwentyOnePlayerShakeAfterHit(Run(), true, countBefore, totalBefore, 1);
  EXPECT_TRUE(stage->IsPrecisionTwentyOnePlayerShakeActive());
  EXPECT_EQ(JellyLoops(), 3);

  // A repeated call that reports 21 as the total before the hit must not end a shake already
  // running.
  stage->TryStartPrecisionTwentyOnePlayerShakeAfterHit(Run(), true, 3, 21, 1);
  stage->SyncPrecisionTwentyOnePlayerShakeState(Run(), true);
  EXPECT_TRUE(stage->IsPrecisionTwentyOnePlayerShakeActive()) << "still 21";

  // Hiding the table has to stop the loops on the cards at once, without waiting for the next
  // sync.
  stage->SetActiveProtocol(ProtocolType::Precision, false);
  EXPECT_EQ(JellyLoops(), 0);
  // A finished game ends the shake even though the hand still adds up to 21.
  Table.PrecisionFinished = true;
  stage->SyncPrecisionTwentyOnePlayerShakeState(Run(), true);
  EXPECT_FALSE(stage->IsPrecisionTwentyOnePlayerShakeActive());
}

}  // namespace
}  // namespace sprout
