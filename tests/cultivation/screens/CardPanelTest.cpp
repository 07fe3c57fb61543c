/*
 * Plays the card-shape guide from opening to hand-over, then checks its seed and stat rules as
 * plain functions and the button names on two help pages. A guide round has two steps: it deals,
 * which counts as resolving, and a press of Next then plays it and records each card's gain. A
 * further press deals the next round or, after the last, closes the screen and calls the callback
 * given at opening. The tests must therefore wait for resolving to end before they read a round or
 * press again. The account is shared state: opening writes the guide record there, while the
 * player's own plant must stay as it was.
 */
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "cultivation/screens/guide/CardPanel.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"

namespace sprout {
namespace {

// The card-shape guide through its real layout.
class CardPanelTest : public PanelTest {
 protected:
  // The account has to be loaded before a panel opens, since opening writes to its guide table.
  CardPanelTest() { LoadAccount(); }

  // The callback is optional; without one the view gets empty data. Returns null when the view did
  // not open.
  static Ref<CardPanel> Open(Callback<> onClosed = {}) {
    Views().OpenView(UIPanel::CardPanel, onClosed ? SW_ViewData(onClosed) : SW_ViewData());
    const auto view = Views().GetView(UIPanel::CardPanel);
    return view ? view->GetNode().GetComponent<CardPanel>() : nullptr;
  }
  static std::string TextOf(std::string_view name) {
    return NodeOf(UIPanel::CardPanel, name).GetComponent<Label>()->Text();
  }
  static bool IsShown(std::string_view name) { return NodeOf(UIPanel::CardPanel, name).IsActiveInHierarchy(); }
  static Button& Next() { return *NodeOf(UIPanel::CardPanel, "NextBtn").GetComponent<Button>(); }
  static int CardsOnTable() { return NodeOf(UIPanel::CardPanel, "CardPos").GetComponent<CardMotionTarget>()->Count(); }
  // Presses Next and lets what it starts finish.
  static void PressNext(const Ref<CardPanel>& panel) {
    // The panel is tested on every pass of the loop because the last press closes the screen. The
    // loop gives up after 600 frames, so a stuck round fails the checks that follow instead of
    // hanging the run.
    Next().Clicked.Emit();
    for (int frame = 0; frame < 60 * 10 && panel && panel->IsResolving(); ++frame)
      RunFrames();
    RunSeconds(0.2);
  }
  // Dealing sets the same resolving flag as playing. The panel must not be null here.
  static void WaitUntilDealt(const Ref<CardPanel>& panel) {
    for (int frame = 0; frame < 60 * 10 && panel->IsResolving(); ++frame)
      RunFrames();
  }
  // The room between neighbouring cards of the row, edge to edge, in the row's own units.
  static std::vector<float> Gaps() {
    // Starts from the second card, so a row of fewer than two gives an empty list.
    std::vector<float> gaps;
    const auto& cards = NodeOf(UIPanel::CardPanel, "CardPos").GetComponent<CardMotionTarget>()->CardEntityList();
    for (size_t index = 1; index < cards.size(); ++index) {
      const Node& left = cards[index - 1]->GetNode();
      const Node& right = cards[index]->GetNode();
      // Positions are taken as card centres, so half of each scaled width comes off the distance.
      // Two cards 100 wide at 0 and 120 leave 120 - 100 = 20.
      const float halves = (left.Size().x * left.LocalScale().x + right.Size().x * right.LocalScale().x) / 2;
      gaps.push_back(right.AnchoredPosition().x - left.AnchoredPosition().x - halves);
    }
    return gaps;
  }
  // Counts the entries instead of looking for one, so that a duplicate record shows up as 2.
  static int GuideRecords() {
    return int(
        std::ranges::count(Account::Instance()->AccountSystemData->CompleteGuideTable, CardPanel::GuideRecordKey));
  }
};

TEST_F(CardPanelTest, OpeningRecordsTheGuideOnceAndMarksTheSystemDocument) {
  // Saving first clears the dirty mark, so a mark found after opening was set by the opening.
  Account::Instance()->ForceSave(SaveData::System);
  Open();
  EXPECT_EQ(GuideRecords(), 1);
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::System));
  Views().CloseAllView();
  RunSeconds(0.5);
  Account::Instance()->ForceSave(SaveData::System);
  Open();
  EXPECT_EQ(GuideRecords(), 1);
  // The record was already there, so the second opening must neither add to the table nor mark the
  // document for saving.
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::System));
}

TEST_F(CardPanelTest, FourRoundsTeachShapeMultiplierEvolutionAndHybridThenHandOverOnce) {
  int closed = 0;
  const Ref<CardPanel> panel = Open(Callback<>([&closed] { ++closed; }));
  // Kept to compare by address at the end: the guide grows a preview plant of its own and must not
  // put it in the player's place.
  const auto* before = Account::Instance()->AccountGameData->CultivateData.get();
  const std::string_view hints[] = {CardPanel::PhaseShapeText, CardPanel::PhaseMultiplierText,
                                    CardPanel::PhaseEvolutionText, CardPanel::PhaseHybridText};
  // Indexed by round, like the hints, so both lists need an entry for every round the panel
  // counts.
  const int dealt[] = {3, 4, 5, 3};
  for (int round = 0; round < CardPanel::TotalRoundCount; ++round) {
    SCOPED_TRACE(round);
    WaitUntilDealt(panel);
    EXPECT_EQ(panel->RoundIndex(), round);
    EXPECT_EQ(TextOf("Tip"), hints[round]);
    // Each hint reads on one line, the longest too, with no word left alone on a second.
    EXPECT_EQ(NodeOf(UIPanel::CardPanel, "Tip").GetComponent<Label>()->Lines().size(), 1u);
    EXPECT_EQ(TextOf("Text"), "下一步");
    EXPECT_EQ(CardsOnTable(), dealt[round]);
    // Dealt side by side, a little apart.
    if (round == 0) EXPECT_THAT(Gaps(), testing::Each(testing::FloatNear(20, 0.5f)));
    // Copied before the press, because the gains checked below belong to these cards and the press
    // moves the round index on.
    const std::vector<PlantV3Card> cards = panel->CurrentCards();
    // Only the multiplier and evolution rounds use this label, for the factor and for the
    // protocol's name; the shape and hybrid rounds hide it.
    if (round == 1) {
      EXPECT_TRUE(IsShown("Muitity"));
      EXPECT_EQ(TextOf("Muitity"), "倍率 X4");
    } else if (round == CardPanel::EvolutionRoundIndex) {
      EXPECT_TRUE(IsShown("Muitity"));
      EXPECT_THAT(TextOf("Muitity"), testing::EndsWith("协议"));
    } else {
      EXPECT_FALSE(IsShown("Muitity"));
    }
    // Both later rounds open with root, leaf and fruit in this order. The evolution round deals
    // five cards, and its last two are left unchecked.
    if (round >= CardPanel::EvolutionRoundIndex) {
      EXPECT_EQ(cards[0].Suit, CardSuit::Root);
      EXPECT_EQ(cards[1].Suit, CardSuit::Leaf);
      EXPECT_EQ(cards[2].Suit, CardSuit::Fruit);
    }
    // A press while a round deals or plays is ignored.
    PressNext(panel);
    // The index moves on as soon as a round is played, before the next is dealt: after the first
    // press it reads 1 while the first round's gains can still be read.
    EXPECT_TRUE(panel->HasResolvedCurrentRound());
    EXPECT_EQ(panel->RoundIndex(), round + 1);
    // Each card's gain: its points times the round's multiplier, and at least 1.
    ASSERT_EQ(panel->ResolvedDeltas().size(), cards.size());
    for (size_t card = 0; card < cards.size(); ++card) {
      // In the multiplier round a card of 5 points gains 20; in the others it gains 5. A card of 0
      // points still gains 1.
      const int expected = std::max(cards[card].Points * (round == 1 ? 4 : 1), 1);
      EXPECT_EQ(panel->ResolvedDeltas()[card], expected < 2 ? 1 : expected);
    }
    const auto& preview = panel->PreviewCultivate();
    ASSERT_TRUE(preview);
    // Only the evolution round shows an evolved plant.
    EXPECT_EQ(preview->PhaseContext->IsGlobalEvolution, round == CardPanel::EvolutionRoundIndex);
    if (round == CardPanel::EvolutionRoundIndex) {
      EXPECT_EQ(preview->PhaseContext->GlobalEvolutionProbability, 1);
      // The preview stores the protocol under its legacy colour name, so the enum is converted
      // before comparing.
      EXPECT_EQ(preview->PhaseContext->CurrentStrategyName,
                std::string(PlantV3EnumUtility::ToLegacyColor(panel->CurrentEvolutionProtocol())));
      EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_PlantEvolution_02));
    }
    if (round == CardPanel::HybridRoundIndex) {
      EXPECT_EQ(preview->HybridFlowerFruitCropId, CardPanel::GuideHybridFruitPlantId);
      EXPECT_GE(preview->Scale, 0.8f);
    }
    // Deals the next round. After the hybrid round the same press would close the screen, so it is
    // left until the callback count has been checked.
    if (round < CardPanel::HybridRoundIndex) PressNext(panel);
  }
  EXPECT_EQ(TextOf("Text"), "我知道了");
  EXPECT_EQ(closed, 0);
  // The player's own run is never touched.
  EXPECT_EQ(Account::Instance()->AccountGameData->CultivateData.get(), before);
  PressNext(panel);
  RunSeconds(0.5);
  EXPECT_FALSE(Views().IsOpenedView(UIPanel::CardPanel));
  EXPECT_EQ(closed, 1);
}

TEST_F(CardPanelTest, ClosingMidRoundStopsItsFlowsAndAReopeningStartsAgain) {
  int closed = 0;
  Ref<CardPanel> panel = Open(Callback<>([&closed] { ++closed; }));
  WaitUntilDealt(panel);
  Next().Clicked.Emit();
  RunSeconds(0.3);
  // Makes sure that the close below really falls in the middle of a round.
  ASSERT_TRUE(panel->IsResolving());
  Views().CloseView(UIPanel::CardPanel);
  // Gives any flow left running time to act. Closing halfway still calls the callback, and only
  // once.
  RunSeconds(3);
  EXPECT_EQ(closed, 1);
  // Opened without a callback, so the count staying at 1 to the end also shows that the earlier
  // one was not kept.
  panel = Open();
  EXPECT_EQ(panel->RoundIndex(), 0);
  WaitUntilDealt(panel);
  EXPECT_EQ(CardsOnTable(), 3);
  EXPECT_EQ(closed, 1);
}

TEST(CardPanelRules, TheGuideSeedWrapsAndIsNeverZero) {
  EXPECT_EQ(CardPanel::CreateStableGuideSeed(5, 0, 0), 5);
  // The last two arguments are folded first: 31 * 2 + 3 = 65, then 31 * 65 + 1 = 2016.
  EXPECT_EQ(CardPanel::CreateStableGuideSeed(1, 2, 3), 1 + 31 * (31 * 2 + 3));
  // Far past the largest int: the arithmetic wraps as 32 bits do.
  const int wrapped = CardPanel::CreateStableGuideSeed(2147483646, 99999, 999);
  // Computed unsigned because signed overflow is undefined in C++. The sum 2243613654 is past the
  // largest int and wraps to -2051353642.
  EXPECT_EQ(wrapped, int32_t(uint32_t(2147483646) + uint32_t(31) * uint32_t(31 * 99999 + 999)));
  EXPECT_LT(wrapped, 0);
  // Here the parts cancel out, -992 + 992 = 0, and a zero seed is replaced by 1.
  EXPECT_EQ(CardPanel::CreateStableGuideSeed(-31 * (31 * 1 + 1), 1, 1), 1);
}

TEST(CardPanelRules, StatsAreRaisedToQualitySOnlyWhenShort) {
  struct Case {
    PlantBaseData Stats;
    float Minimum;
    PlantBaseData Expected;
  };
  // Empty stats share the minimum out in whole points, the remainder going to the first ones: 12
  // gives 3, 3, 2, 2, 2. A minimum of 0 still gives one point. A total of 50 against 40 is left
  // alone. A total of 10 against 20 is scaled by 2.05, not 2, and so ends a little above the
  // minimum, at 20.5.
  const Case cases[] = {
      {{}, 12, {3, 3, 2, 2, 2}},
      {{}, 0, {1, 0, 0, 0, 0}},
      {{10, 10, 10, 10, 10}, 40, {10, 10, 10, 10, 10}},
      {{2, 2, 2, 2, 2}, 20, {2 * 2.05f, 2 * 2.05f, 2 * 2.05f, 2 * 2.05f, 2 * 2.05f}},
  };
  for (const Case& test : cases) {
    const PlantBaseData raised = CardPanel::EnsureLegacySQuality(test.Stats, test.Minimum);
    EXPECT_FLOAT_EQ(raised.Appearance, test.Expected.Appearance);
    EXPECT_FLOAT_EQ(raised.Taste, test.Expected.Taste);
    EXPECT_FLOAT_EQ(raised.Quality, test.Expected.Quality);
    EXPECT_FLOAT_EQ(raised.Storage, test.Expected.Storage);
    EXPECT_FLOAT_EQ(raised.Nutrition, test.Expected.Nutrition);
  }
}

using HelpPageTest = PanelTest;

// A help page names the table's buttons as the table itself does.
TEST_F(HelpPageTest, EachPageCallsTheButtonsWhatTheTableCallsThem) {
  const std::pair<std::string_view, std::vector<std::string>> pages[] = {
      {UIPanel::GreenGuidePanel, {"左大", "相等", "右大"}},
      {UIPanel::BlueGuidePanel, {"抽卡", "开卡"}},
  };
  for (const auto& [page, captions] : pages) {
    SCOPED_TRACE(page);
    Views().OpenView(page);
    RunSeconds(MotionSeconds);
    const std::vector<std::string> shown = ShownTexts();
    for (const std::string& caption : captions) {
      EXPECT_THAT(shown, testing::Contains(caption));
    }
    // Closed and waited out before the next page opens, so one page's texts cannot satisfy the
    // check on another.
    Views().CloseView(page);
    RunSeconds(MotionSeconds);
  }
}

}  // namespace
}  // namespace sprout
