/*
 * Lays cards out in rows and checks where they come to rest, when each one starts and when the
 * completion callback comes. A test uses the shared target or a row of its own from Row, fills it
 * with nodes from Cards, and then compares local x positions or reads notes, to which the
 * callbacks append. Where the layout is animated, nothing moves until RunSeconds advances the
 * clock. The seconds are chosen to fall between expected starts and arrivals, so they depend on
 * the target's default interval of 0.1 s and move time of 0.35 s.
 */
#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using MotionType = CardMotionGroup::MotionType;

// A row 1000 wide, centred on its origin, and cards of 200 by 280 waiting beside it.
class CardMotionTargetTest : public EngineTest {
 protected:
  CardMotionTargetTest() {
    rowNode->SetSize({1000, 300});
    target = rowNode->AddComponent<CardMotionTarget>();
    // The flag is off by default, and without it the cards would pile up on one spot instead of
    // forming a row.
    target->HasLayoutGroup = true;
  }

  // Goes through markup, so the layout name and the paddings are parsed as authored content would
  // be. The size has to match that of rowNode, as the expected positions count from edges at -500
  // and +500.
  static Ref<CardMotionTarget> Row(std::string_view layout, float leftPadding = 0, float rightPadding = 0) {
    return BuildNodes(fmt::format(R"(<Node size="1000,300"><CardMotionTarget hasLayoutGroup="true" layoutIndex="{}"
                                     leftPadding="{}" rightPadding="{}"/></Node>)",
                                  layout, leftPadding, rightPadding))
        ->GetComponent<CardMotionTarget>();
  }

  // The cards start under table, so adding them to a row also re-parents them. The counter runs on
  // between calls, which keeps the names unique within a test: two calls for three cards give
  // Card0 to Card5.
  std::vector<Ref<CardEntity>> Cards(int count, MotionType type = MotionType::Sync, float width = 200) {
    std::vector<Ref<CardEntity>> cards;
    for (int index = 0; index < count; ++index) {
      const Ref<Node> node = Node::Create("Card" + std::to_string(_cards++), table);
      node->SetSize({width, 280});
      const Ref<CardEntity> entity = node->AddComponent<CardEntity>();
      // The entity is linked to its motion by hand here; Targets and the tests on motion types
      // read it through this field.
      entity->CardMotion = node->AddComponent<CardMotion>();
      entity->CardMotion->MotionType = type;
      cards.push_back(entity);
    }
    return cards;
  }

  // Local x is the card's centre measured from its parent's origin, so a card 200 wide at -400
  // touches the left edge of the row.
  static std::vector<float> Xs(const std::vector<Ref<CardEntity>>& cards) {
    std::vector<float> xs;
    for (const Ref<CardEntity>& card : cards)
      xs.push_back(card->GetNode().LocalPosition().x);
    return xs;
  }

  // The places the layout has chosen, which differ from Xs while the cards are still on their way.
  static std::vector<float> Targets(const std::vector<Ref<CardEntity>>& cards) {
    std::vector<float> xs;
    for (const Ref<CardEntity>& card : cards)
      xs.push_back(card->CardMotion->TargetPosition().x);
    return xs;
  }

  const Ref<Node> table = Node::Create("Table");
  const Ref<Node> rowNode = Node::Create("Row");
  Ref<CardMotionTarget> target;
  // Callbacks append instead of setting a flag, so a second call or a wrong order shows up in the
  // text.
  std::string notes;

 private:
  int _cards = 0;
};

TEST_F(CardMotionTargetTest, CardsThatFitLineUpByTheAlignmentBetweenThePaddings) {
  struct Case {
    std::string_view Layout;
    float Left, Right;
    std::vector<float> Expected;
  };
  // Left with 50: the free span begins at -450, so the first centre is -450 + 100 = -350 and the
  // next ones follow 200 apart. Center with 100 and 300: the span runs from -400 to 200, its
  // middle is -100, and the three cards fill its 600 exactly.
  const Case cases[] = {
      {"Left", 50, 0, {-350, -150, 50}},
      {"Center", 0, 0, {-200, 0, 200}},
      {"Center", 100, 300, {-300, -100, 100}},
      {"Right", 0, 50, {-50, 150, 350}},
  };
  for (const Case& test : cases) {
    const Ref<CardMotionTarget> row = Row(test.Layout, test.Left, test.Right);
    const std::vector<Ref<CardEntity>> cards = Cards(3);
    // Without animation the cards are in place when the call returns, so no time has to pass
    // before they are measured.
    row->AddCardMotions(cards, false);
    EXPECT_THAT(Xs(cards), testing::Pointwise(testing::FloatNear(0.01f), test.Expected)) << test.Layout;
  }
}

// Six cards of 200 need 1200 but have 800, so the step shrinks from 200 to (800 - 200) / 5 = 120.
// No free space is left to share out, which is why the three alignments agree.
TEST_F(CardMotionTargetTest, CardsTooWideOverlapEvenlyAndFillTheRowFromItsLeft) {
  for (const std::string_view layout : {"Left", "Center", "Right"}) {
    const Ref<CardMotionTarget> row = Row(layout, 100, 100);
    const std::vector<Ref<CardEntity>> cards = Cards(6);
    row->AddCardMotions(cards, false);
    // 800 available: the six centres run from 100 in at -300 to 100 in at +300.
    EXPECT_THAT(Xs(cards),
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{-300, -180, -60, 60, 180, 300}));
  }
  // A single card wider than the span has no step to shrink. Its left edge stays at the padding,
  // -500 + 100 = -400, and the surplus runs out to the right, even in a row aligned to the right.
  const Ref<CardMotionTarget> row = Row("Right", 100, 100);
  const std::vector<Ref<CardEntity>> wide = Cards(1, MotionType::Sync, 900);
  row->AddCardMotions(wide, false);
  EXPECT_NEAR(Xs(wide)[0] - 450, -400, 0.01f);
}

TEST_F(CardMotionTargetTest, APileStacksEveryCardOnOneSpot) {
  for (const auto& [layout, expected] : {std::pair{"Center", 0.0f}, std::pair{"Left", -200.0f}}) {
    const Ref<CardMotionTarget> row = Row(layout);
    // A pile is still aligned by the summed width of its cards: on the left it lies at -300 + 100
    // = -200, not at the row's edge, where the centre would be -400.
    row->HasLayoutGroup = false;
    const std::vector<Ref<CardEntity>> cards = Cards(3);
    row->AddCardMotions(cards, false);
    // Left: -D/2 + width/2, with D the 600 of the three cards.
    EXPECT_THAT(Xs(cards), testing::Each(testing::FloatNear(expected, 0.01f)));
  }
}

TEST_F(CardMotionTargetTest, SyncCardsStartAnIntervalApartAndTheRowCallsBackWhenTheLastArrives) {
  const std::vector<Ref<CardEntity>> cards = Cards(3);
  // From so far below the row, y tells whether a card has started: it stays at exactly -900 until
  // then.
  for (const Ref<CardEntity>& card : cards)
    card->GetNode().SetLocalPosition({0, -900, 0});
  target->AddCardMotions(cards, true, [&] { notes += "arrived"; });
  // The row lists its cards as soon as they are added, before any of them has moved.
  EXPECT_EQ(target->CardEntityList(), cards);
  RunSeconds(0.05);
  EXPECT_GT(cards[0]->GetNode().LocalPosition().y, -900);
  EXPECT_EQ(cards[1]->GetNode().LocalPosition().y, -900);
  // The clock is now at 0.15 s: the second card left at 0.1 s, the third waits until 0.2 s.
  RunSeconds(0.1);
  EXPECT_GT(cards[1]->GetNode().LocalPosition().y, -900);
  EXPECT_EQ(cards[2]->GetNode().LocalPosition().y, -900);
  // The third starts at 0.2 s, and arrives at about 0.55 s.
  RunSeconds(0.35);
  EXPECT_EQ(notes, "");
  RunSeconds(0.2);
  EXPECT_EQ(notes, "arrived");
  EXPECT_THAT(Xs(cards), testing::Pointwise(testing::FloatNear(0.01f), Targets(cards)));
  // By the time the callback has come, the group has to be at rest as well.
  EXPECT_FALSE(target->Group()->IsMoving());
}

TEST_F(CardMotionTargetTest, AsyncCardsAllMoveAtOnce) {
  const std::vector<Ref<CardEntity>> cards = Cards(3, MotionType::Async);
  for (const Ref<CardEntity>& card : cards)
    card->GetNode().SetLocalPosition({0, -900, 0});
  target->AddCardMotions(cards, true, [&] { notes += "arrived"; });
  RunSeconds(0.05);
  for (const Ref<CardEntity>& card : cards)
    EXPECT_GT(card->GetNode().LocalPosition().y, -900);
  // At 0.4 s all three have arrived, as they share one move of 0.35 s. Sync cards would need 0.2 +
  // 0.35 = 0.55 s.
  RunSeconds(0.35);
  EXPECT_EQ(notes, "arrived");
}

// No frame runs here: both callbacks come inside the call, the caller's own first and
// OnCardMotionsChange after it.
TEST_F(CardMotionTargetTest, AnEmptyRowCallsBackAtOnce) {
  target->OnCardMotionsChange = [&] { notes += " changed"; };
  target->UpdateCardMotionsPosition(true, [&] { notes += "laid out"; });
  EXPECT_EQ(notes, "laid out changed");
}

TEST_F(CardMotionTargetTest, AnAbandonedLayoutFreesWhoeverWaitsForIt) {
  // Three ways to drop a layout under way: a newer layout, disabling the component, and forgetting
  // the cards.
  const std::vector<std::function<void()>> interruptions{
      [&] { target->UpdateCardMotionsPosition(true, {}); },
      [&] { target->SetEnabled(false); },
      [&] { target->ClearTrackingOnly(); },
  };
  for (const auto& interrupt : interruptions) {
    // The previous round may have left the row disabled or holding cards, so each round starts
    // from an enabled, empty one.
    target->SetEnabled(true);
    target->ClearTrackingOnly();
    const Task<> wait = WhenCalled([&](Callback<> done) { target->AddCardMotions(Cards(2), true, done); });
    // Two cards need 0.1 + 0.35 = 0.45 s, so the interruption falls in the middle of the move.
    RunSeconds(0.1);
    interrupt();
    RunSeconds(1);
    // Neither pending nor done means that the wait was released without its callback being called.
    // A caller must not take the end of such a wait for an arrival.
    EXPECT_FALSE(wait.IsPending());
    EXPECT_FALSE(wait.IsDone());
  }
}

TEST_F(CardMotionTargetTest, AMoveOfAnEarlierLayoutDoesNotEndALaterOne) {
  const std::vector<Ref<CardEntity>> cards = Cards(3);
  target->AddCardMotions(cards, true);
  RunSeconds(0.1);
  // The first card goes on to its old place until 0.35 s; the others start again at 0.1 and 0.2 s and take 0.35 s.
  target->RemoveCardMotions({cards[0]}, true, [&] { notes += "closed up"; });
  // The clock stands at 0.52 s, after the first card's arrival at 0.35 s and before the last one's
  // at 0.55 s. If the old move counted towards the new layout, the callback would already have
  // come.
  RunSeconds(0.42);
  EXPECT_EQ(notes, "");
  RunSeconds(0.2);
  EXPECT_EQ(notes, "closed up");
}

TEST_F(CardMotionTargetTest, RemovingWithoutRelayoutLeavesTheOthersInPlace) {
  const std::vector<Ref<CardEntity>> cards = Cards(3);
  target->AddCardMotions(cards, false);
  const std::vector<float> before = Xs(cards);
  target->RemoveCardMotions({cards[1]}, false, [&] { notes += "removed"; });
  RunSeconds(0.5);
  EXPECT_EQ(notes, "removed");
  EXPECT_EQ(Xs(cards), before);
  // The gap stays on the screen but closes among the row's children: the third card goes from
  // index 2 to 1.
  EXPECT_EQ(cards[2]->GetNode().SiblingIndex(), 1);
}

TEST_F(CardMotionTargetTest, PushingAllMovesEveryCardIntoTheOtherRowAsSync) {
  const std::vector<Ref<CardEntity>> cards = Cards(2, MotionType::Async);
  target->AddCardMotions(cards, false);
  const Ref<CardMotionTarget> other = Row("Center");
  // The lists, parents and motion types change within the call; only the movement takes time. As
  // Sync cards the two need 0.45 s, which the 0.6 s below cover.
  target->PushAllCardMotions(other, [&] { notes += "pushed"; });
  EXPECT_EQ(target->Count(), 0);
  EXPECT_EQ(other->CardEntityList(), cards);
  for (const Ref<CardEntity>& card : cards) {
    EXPECT_EQ(card->CardMotion->MotionType, MotionType::Sync);
    EXPECT_EQ(card->GetNode().Parent(), Ref<Node>(&other->GetNode()));
  }
  RunSeconds(0.6);
  EXPECT_EQ(notes, "pushed");
}

TEST_F(CardMotionTargetTest, ReParentingKeepsACardWhereItIsOnTheScreen) {
  table->SetLocalPosition({300, 200, 0});
  const std::vector<Ref<CardEntity>> cards = Cards(1);
  cards[0]->GetNode().SetLocalPosition({10, 20, 0});
  const Vec3 before = cards[0]->GetNode().WorldPosition();
  // The card starts at 300 + 10, 200 + 20 in the world. Carrying its local position over unchanged
  // would make it jump, so the local position has to be worked out anew for the row.
  target->AddCardMotions(cards, true);
  EXPECT_EQ(cards[0]->GetNode().WorldPosition(), before);
}

TEST_F(CardMotionTargetTest, AComparisonKeepsTheRowSortedAndEachCardCallsBackOnceAsItStarts) {
  std::vector<Ref<CardEntity>> cards = Cards(3);
  // Greater names come first, so Card0, Card1, Card2 are held as Card2, Card1, Card0, both in the
  // list and among the children.
  target->UpdateComparison([](const CardEntity& first,
                              const CardEntity& second) { return first.GetNode().Name() > second.GetNode().Name(); },
                           false);
  target->AddCardMotions(cards, true, {}, [&] { notes += "."; });
  std::ranges::reverse(cards);
  EXPECT_EQ(target->CardEntityList(), cards);
  EXPECT_EQ(cards[0]->GetNode().SiblingIndex(), 0);
  RunSeconds(0.6);
  // A second layout moves the same cards, but their start callbacks are used up: three dots
  // remain, not six.
  target->UpdateCardMotionsPosition(true, {});
  RunSeconds(0.6);
  EXPECT_EQ(notes, "...");
}

TEST_F(CardMotionTargetTest, ACardTwiceInALayoutMovesOnce) {
  ExpectWarning("已经存在该卡牌");
  const std::vector<Ref<CardEntity>> cards = Cards(1);
  // The row warns about the second entry and goes on. The callback must not wait for two arrivals,
  // since only one card moves.
  target->AddCardMotions({cards[0], cards[0]}, true, [&] { notes += "arrived"; });
  RunSeconds(0.5);
  EXPECT_EQ(notes, "arrived");
}

TEST_F(CardMotionTargetTest, NegativeTimesAreZeroAlsoInALayout) {
  target->SetInterval(-1);
  target->SetAnimTime(-0.5f);
  EXPECT_EQ(target->Interval(), 0);
  EXPECT_EQ(target->AnimTime(), 0);
  // Values from markup are limited like those from the setters: -1 becomes 0 while the valid 0.2
  // is kept.
  const Ref<CardMotionTarget> authored =
      BuildNodes(R"(<Node><CardMotionTarget interval="0.2" animTime="-1" ease="OutBack"/></Node>)")
          ->GetComponent<CardMotionTarget>();
  EXPECT_FLOAT_EQ(authored->Interval(), 0.2f);
  EXPECT_EQ(authored->AnimTime(), 0);
  EXPECT_EQ(authored->Ease(), BasilEaseMethod::OutBack);
  EXPECT_FALSE(authored->HasLayoutGroup);
}

}  // namespace
}  // namespace sprout
