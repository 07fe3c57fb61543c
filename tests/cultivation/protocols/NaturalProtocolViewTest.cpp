/*
 * Checks the Natural stage, where two hands are peeked at and the larger one is predicted. Static
 * functions derive from the table what may be peeked at and what a prediction would pay, and the
 * view shows this on buttons, tips and status texts. The animations compare the faces before a
 * peek with those of the table and turn only the difference. While one runs, IsFlowRunning is
 * true, so it has to be reset even when the cards are cleared halfway.
 */
#include "cultivation/cardkit/PlantV3LabelHelper.h"
#include "cultivation/engine/protocols/NaturalProtocol.h"
#include "cultivation/protocols/NaturalProtocolView.h"
#include "cultivation/protocols/ProtocolStageFixture.h"

namespace sprout {
namespace {

using State = NaturalProtocolView::NaturalViewRuntimeState;

// Selects the protocol on the table and on the stage. The hands stay empty, so a test that needs
// cards has to call Lay first.
class NaturalProtocolViewTest : public ProtocolStageTest {
 protected:
  NaturalProtocolViewTest() {
    Table.CurrentPhase = PlantV3Phase::Protocol;
    Table.SelectedProtocol = ProtocolType::Natural;
    stage->SetActiveProtocol(ProtocolType::Natural, true);
  }

  // Hands of these ranks, of which the first `open` cards lie face up.
  void Lay(const std::vector<int>& left, const std::vector<int>& right, int leftOpen = 1, int rightOpen = 1) {
    Table.NaturalLeftCards = Cards(left, leftOpen);
    Table.NaturalRightCards = Cards(right, rightOpen);
  }
  void Refresh() { view->RefreshDisplay(Run(), Table.ProtocolResult, &Config); }
  // Works from the table and the configuration alone, so it needs no Refresh, unlike the texts on
  // the stage.
  State StateNow() const { return NaturalProtocolView::BuildRuntimeState(Table, Config); }
  // Looks at the whole chain of parents, so an element inside a hidden group counts as hidden too.
  bool Shows(std::string_view path) const { return Find(path).IsActiveInHierarchy(); }

  const Ref<NaturalProtocolView> view = stage->NaturalView();
};

TEST_F(NaturalProtocolViewTest, APeekIsOpenForASecondCardAndForAThirdThatTheHandDraws) {
  struct Case {
    std::vector<int> Left;
    int LeftOpen;
    std::vector<ProtocolSide> History;
    bool CanPeekLeft;
  };
  // Two peeks are allowed in all. 1 + 5 is 6 and 3 + 5 is 8, and neither draws a third card. In
  // the last case the second card is still face down, but both peeks went to the other side.
  const std::vector<Case> cases{
      {{1, 3, 9}, 1, {}, true},
      // 1 + 3 is 4, so the hand draws its third card, which can be peeked at.
      {{1, 3, 9}, 2, {ProtocolSide::Left}, true},
      {{1, 5, 9}, 2, {ProtocolSide::Left}, false},
      {{3, 5, 9}, 2, {ProtocolSide::Left}, false},
      {{1, 3, 9}, 3, {ProtocolSide::Left, ProtocolSide::Left}, false},
      {{1, 3, 9}, 1, {ProtocolSide::Right, ProtocolSide::Right}, false},
  };
  for (const Case& c : cases) {
    Lay(c.Left, {2, 2, 2}, c.LeftOpen);
    Table.NaturalPeekHistory = c.History;
    EXPECT_EQ(NaturalProtocolView::CanPeekSide(Table, ProtocolSide::Left), c.CanPeekLeft)
        << ::testing::PrintToString(c.Left) << c.LeftOpen;
  }
  EXPECT_FALSE(NaturalProtocolView::CanPeekSide(Table, ProtocolSide::None));
  // The right hand is removed and the history emptied, so the missing hand is the only reason left
  // for the refusal.
  Table.NaturalRightCards.clear();
  Table.NaturalPeekHistory.clear();
  EXPECT_FALSE(NaturalProtocolView::CanPeekSide(Table, ProtocolSide::Left)) << "without both hands";
}

TEST_F(NaturalProtocolViewTest, AnOlderRunTellsItsPeeksByTheCardsOfTheSideItLookedAt) {
  // No history is recorded here, so it has to be worked out from the open cards. 2 + 2 is 4 and
  // draws a third card, so three open cards mean two peeks.
  Lay({2, 2, 7}, {5, 5, 5}, 3);
  Table.NaturalInspectedSide = ProtocolSide::Left;
  EXPECT_THAT(NaturalProtocolView::BuildPeekHistory(Table),
              testing::ElementsAre(ProtocolSide::Left, ProtocolSide::Left));
  // The third card is open here as well, but a hand of 8 does not draw it, so it does not count as
  // a peek.
  Lay({4, 4, 7}, {5, 5, 5}, 3);
  EXPECT_THAT(NaturalProtocolView::BuildPeekHistory(Table), testing::ElementsAre(ProtocolSide::Left)) << "8 stands";
  Table.NaturalInspectedSide = ProtocolSide::None;
  EXPECT_TRUE(NaturalProtocolView::BuildPeekHistory(Table).empty());
}

TEST_F(NaturalProtocolViewTest, ThePreviewsCountTheBlindBonusOnlyWithTheCoreSkillAndNeverFallBelowNow) {
  Config.protocols.natural.seenSideMultiplier = 2;
  Config.protocols.natural.seenEqualMultiplier = 4;
  Config.protocols.natural.tagBlind = 0.6f;
  Config.protocols.natural.peekWinPenalty = 0.25f;
  Lay({1, 3, 9}, {2, 2, 2});
  Table.ProtocolMultiplier = 1;

  Table.SkillSnapshot.RunLv3CoreUnlocked = true;
  State blind = StateNow();
  // Without a peek the blind bonus is added to both previews: 2 + 0.6 and 4 + 0.6.
  EXPECT_FLOAT_EQ(blind.SidePreviewMultiplier, 2.6f);
  EXPECT_FLOAT_EQ(blind.EqualPreviewMultiplier, 4.6f);
  EXPECT_EQ(blind.BottomStatusText, "还可看卡 2 次");

  Table.SkillSnapshot.RunLv3CoreUnlocked = false;
  // The core skill is missing now, so the 0.6 drops out although nothing has been peeked at.
  EXPECT_FLOAT_EQ(StateNow().SidePreviewMultiplier, 2);

  Table.NaturalPeekHistory = {ProtocolSide::Left, ProtocolSide::Right};
  const State peeked = StateNow();
  // Two peeks cost 0.25 each, which lowers the side preview from 2 to 1.5.
  EXPECT_FLOAT_EQ(peeked.PeekPenalty, 0.5f);
  EXPECT_FLOAT_EQ(peeked.SidePreviewMultiplier, 1.5f);
  EXPECT_EQ(peeked.BottomStatusText, "请直接选择");

  Table.ProtocolMultiplier = 3;
  Refresh();
  // The buttons show the gain over the current multiplier of 3. A side would pay 1.5, which is
  // less, so the gain is held at 0. Equal pays 4 - 0.5 = 3.5 and gains 0.5.
  EXPECT_EQ(ValueOf("Natural/Predictions/PredictLeft"),
            "<color=#9EA3AA>猜对 " + PlantV3LabelHelper::FormatSignedMultiplierText(0) + "</color>");
  EXPECT_EQ(ValueOf("Natural/Predictions/PredictEqual"),
            "<color=#9EA3AA>猜对 " + PlantV3LabelHelper::FormatSignedMultiplierText(0.5f) + "</color>");
}

TEST_F(NaturalProtocolViewTest, ThePeekButtonsShowTheirValueAndTipOnlyWhileTheyCanBePressed) {
  Lay({1, 3, 9}, {4, 4, 5});
  Refresh();
  EXPECT_EQ(ValueOf("Natural/Table/PeekLeft"), "") << "no gain and no penalty is nothing to say";
  EXPECT_TRUE(Shows("Natural/Table/LeftSeat/LeftHand/tip") && Shows("Natural/Table/RightSeat/RightHand/tip"));
  EXPECT_EQ(TextOf("Natural/Table/Round/Text"), "还可看卡 2 次");

  Config.protocols.natural.peekEarnMultiplier = 0.3f;
  Config.protocols.natural.peekWinPenalty = 0.2f;
  // One peek is used up and its card is open, so the history and the faces agree, and the left
  // hand still has a peek to offer.
  Table.NaturalPeekHistory = {ProtocolSide::Right};
  Table.NaturalRightCards[1].SetFaceUp(true);
  Refresh();
  // The first amount is earned by the peek itself. The second, in grey, is what a later correct
  // guess loses through it.
  EXPECT_EQ(ValueOf("Natural/Table/PeekLeft"), PlantV3LabelHelper::FormatSignedMultiplierText(0.3f) +
                                                   " <color=#9EA3AA>猜对 " +
                                                   PlantV3LabelHelper::FormatSignedMultiplierText(-0.2f) + "</color>");
  EXPECT_EQ(ValueOf("Natural/Table/PeekRight"), "") << "4 + 4 is a natural, so the right hand has nothing left to show";
  EXPECT_FALSE(Button("Natural/Table/PeekRight")->IsInteractable());
  EXPECT_FALSE(Shows("Natural/Table/RightSeat/RightHand/tip"));

  stage->SetInteractable(false);
  // The tip follows the button: it disappears when the stage is locked and returns with it.
  EXPECT_FALSE(Button("Natural/Table/PeekLeft")->IsInteractable());
  EXPECT_FALSE(Shows("Natural/Table/LeftSeat/LeftHand/tip"));
  stage->SetInteractable(true);
  EXPECT_TRUE(Shows("Natural/Table/LeftSeat/LeftHand/tip"));
}

TEST_F(NaturalProtocolViewTest, AFinishedTableShowsTheOutcomeAndTheEvaluatedTotals) {
  Lay({1, 3, 5}, {4, 4, 1}, 3, 3);
  Table.NaturalFinished = true;
  auto result = std::make_shared<ProtocolResult>();
  // The outcome says Right although the totals below are 9 and 8. The round text is therefore
  // taken from the outcome and not worked out from the totals.
  result->Outcome = NaturalPrediction::Right;
  result->LeftEvaluation = NaturalProtocol::EvaluateHand(Table.NaturalLeftCards);
  result->RightEvaluation = NaturalProtocol::EvaluateHand(Table.NaturalRightCards);
  Table.ProtocolResult = result;
  Refresh();
  EXPECT_EQ(TextOf("Natural/Table/Round/Text"), "结果：右大");
  // 1 + 3 is 4, so the third card is drawn and makes 9. The right hand stands on 4 + 4, and its
  // open third card is left out of the total.
  EXPECT_EQ(TextOf("Natural/Table/LeftStatus/Text"), "当前 9 点") << "the drawn third card counts";
  EXPECT_EQ(TextOf("Natural/Table/RightStatus/Text"), "当前 8 点") << "a natural eight stands";
  EXPECT_FALSE(Shows("Natural/Predictions/PredictLeft") || Shows("Natural/Table/PeekLeft"));
}

TEST_F(NaturalProtocolViewTest, APeekTurnsOnlyWhatItOpenedAndTheTotalsClimbWithIt) {
  Lay({2, 3, 9}, {5, 5, 5});
  ASSERT_TRUE(Settle(view->ShowEnterAsync(nullptr, Run())));
  EXPECT_EQ(Faces(*view->LeftCardTarget()), "^vv");
  EXPECT_EQ(Faces(*view->RightCardTarget()), "^vv");

  // The faces must be noted before the card is turned on the table. Taken afterwards, they would
  // equal the table and the view would find nothing to turn.
  const std::vector<bool> before = FaceUp(Table.NaturalLeftCards);
  Table.NaturalLeftCards[1].SetFaceUp(true);
  const Task<> peek = view->ShowInspectAsync(Run(), before, FaceUp(Table.NaturalRightCards));
  EXPECT_TRUE(view->IsFlowRunning());
  ASSERT_TRUE(Settle(peek));
  EXPECT_FALSE(view->IsFlowRunning());
  EXPECT_EQ(Faces(*view->LeftCardTarget()), "^^v");
  EXPECT_EQ(Faces(*view->RightCardTarget()), "^vv");
  // 2 + 3 is 5, so the total includes the card just opened and leaves out the third, which is
  // still face down.
  EXPECT_EQ(TextOf("Natural/Table/LeftStatus/Text"), "当前 5 点");
  EXPECT_EQ(CardObjectsUnder(*view->LeftCardTarget()), 3) << "a peek turns cards and lays nothing out";
}

// After a reopening the two rows are laid out one after the other. Until both have settled a peek would find the
// right row empty, so the recovery ends only then, and its caller keeps the buttons until it has.
TEST_F(NaturalProtocolViewTest, TheRecoveryEndsOnlyOnceBothHandsLieOnTheTable) {
  Lay({2, 3, 9}, {5, 5, 5});
  const Task<> recovery = stage->RestoreForRecovery(Run(), &Config);
  // Two frames are too few for both rows to be laid out, so the task has to be pending still.
  RunFrames(2);
  EXPECT_TRUE(recovery.IsPending());
  ASSERT_TRUE(Settle(recovery));
  EXPECT_EQ(view->RightCardTarget()->Count(), 3);

  // This peek uses the right hand, the row that is laid out last and would fail first if the
  // recovery ended early.
  const std::vector<bool> before = FaceUp(Table.NaturalRightCards);
  Table.NaturalRightCards[1].SetFaceUp(true);
  ASSERT_TRUE(Settle(view->ShowInspectAsync(Run(), FaceUp(Table.NaturalLeftCards), before)));
  EXPECT_EQ(Faces(*view->RightCardTarget()), "^^v");
}

TEST_F(NaturalProtocolViewTest, ClearingTheTableMidwayLeavesNoCardAndNoBlockedButton) {
  Lay({2, 3, 9}, {5, 5, 5});
  const Task<> deal = view->ShowEnterAsync(nullptr, Run());
  // Three frames leave the deal in progress, which the next line confirms before the cards are
  // taken away.
  RunFrames(3);
  ASSERT_TRUE(view->IsFlowRunning());
  stage->ClearCards();
  RunSeconds(2);
  // Clearing has to end the flow too. A flag left on would keep the buttons blocked after the next
  // refresh.
  EXPECT_FALSE(view->IsFlowRunning());
  // Counts the card objects under both rows, so a card dealt late by the interrupted flow would be
  // found as well.
  EXPECT_EQ(CardObjectsUnder(*view->LeftCardTarget()) + CardObjectsUnder(*view->RightCardTarget()), 0);
  Refresh();
  EXPECT_TRUE(Button("Natural/Predictions/PredictEqual")->IsInteractable());
}

TEST_F(NaturalProtocolViewTest, ItsButtonsSpeakThroughTheStageInOneEvent) {
  std::vector<NaturalPrediction> predictions;
  int peeks = 0;
  // The prediction buttons share one event and differ only in its argument, so the order of the
  // list shows which was pressed.
  stage->OnNaturalPredictionClicked.Add(stage.GetObject(), [&](NaturalPrediction p) { predictions.push_back(p); });
  stage->OnNaturalRightInspectClicked.Add(stage.GetObject(), [&] { ++peeks; });
  Button("Natural/Predictions/PredictEqual")->Clicked.Emit();
  Button("Natural/Predictions/PredictRight")->Clicked.Emit();
  Button("Natural/Table/PeekRight")->Clicked.Emit();
  EXPECT_THAT(predictions, testing::ElementsAre(NaturalPrediction::Equal, NaturalPrediction::Right));
  EXPECT_EQ(peeks, 1);
  // None has no button to aim at, so asking for its target throws instead of returning an empty
  // node.
  EXPECT_THROW(view->GetAfkPredictionTarget(NaturalPrediction::None), std::out_of_range);
  EXPECT_THROW(view->GetAfkInspectTarget(ProtocolSide::None), std::out_of_range);
}

}  // namespace
}  // namespace sprout
