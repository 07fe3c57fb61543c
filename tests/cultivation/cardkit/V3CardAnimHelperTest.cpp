/*
 * Runs the card presenter's animations on a small screen: cards are spawned, dealt, turned over,
 * shaken, moved between rows and dropped, and their value flies to the plant. Most calls return a
 * task that goes on only while RunSeconds or RunFrames advances time, so the tests look at the
 * cards between such steps. What reaches the plant is seen through progress, filled from the event
 * bus. The presenter keeps its own list, RuntimeCards, beside the list of the row, and a change to
 * the cards has to leave both right.
 */
#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "cultivation/engine/host/PlantV3AnimBridge.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Label.h"
#include "engine/ui/graphics/Canvas.h"
#include "plants/appearance/PlantAnimController.h"
#include "support/Content.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/motion/FlyingParticleItem.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

// A screen with a row of cards, the anchor they are dealt from, the place their value flies to and the game's value
// particles, served by one card presenter.
class V3CardAnimHelperTest : public PanelTest {
 protected:
  V3CardAnimHelperTest() {
    screen = BuildNodes(R"(
      <Node name="Screen">
        <Canvas/>
        <Node name="Row" at="0,-300" size="1000,300"><CardMotionTarget hasLayoutGroup="true"/></Node>
        <Node name="Other" at="0,300" size="1000,300"><CardMotionTarget hasLayoutGroup="true"/></Node>
        <Node name="Anchor" at="400,800" size="10"/>
        <Node name="Elsewhere" at="-400,800" size="10"/>
        <Node name="Plant" at="0,600" size="100"/>
        <Node name="Particles" anchor="fill"/>
        <Use template="parts/CardParticles" name="Templates"/>
        <Label name="Status" size="600,60"/>
      </Node>)");
    row = screen->Find("Row")->GetComponent<CardMotionTarget>();
    other = screen->Find("Other")->GetComponent<CardMotionTarget>();
    status = screen->Find("Status")->GetComponent<Label>();
    // Only progress events are recorded, with the amount each one carries. The binding is made
    // once, outside InitHelper, so a second presenter in the same test does not record everything
    // twice.
    Bus().BindEvent(GameEventCode::PlantAnim_Update,
                    {screen.GetObject(), [this](const EventArg& arguments) {
                       if (arguments.GetNumber<AnimState>(0) == AnimState::OnProgress) {
                         progress.push_back(arguments.GetNumber<int>(1));
                       }
                     }});
    InitHelper(true);
  }

  // Can be called again to replace the presenter. Without particles it gets null templates, which
  // is how the tests reach the path where no flight can be shown.
  void InitHelper(bool withParticles) {
    helper = std::make_shared<V3CardAnimHelper>();
    const Ref<FlyingParticleItem> gain =
        withParticles ? screen->Find("Templates/Gain")->GetComponent<FlyingParticleItem>() : nullptr;
    const Ref<FlyingParticleItem> loss =
        withParticles ? screen->Find("Templates/Loss")->GetComponent<FlyingParticleItem>() : nullptr;
    // The offset of 30 is applied per card at the anchor: the first waits on it, the third 60 to
    // its right.
    helper->Init(Camera::Find(DrawLayer::Ui), screen, gain, loss, screen->Find("Particles"), screen->Find("Anchor"),
                 {30, 0}, std::make_shared<PlantV3AnimBridge>(), false, 1);
    helper->SetParticleTargetOverride(screen->Find("Plant"));
  }

  // The rank is at least 1 even for a card of no or negative points, while the points stay as
  // given. Ids count from 100, so the second card becomes the node PlantV3Card_101.
  static std::vector<PlantV3Card> Cards(const std::vector<int>& points, bool faceUp = false) {
    std::vector<PlantV3Card> cards;
    for (const int point : points) {
      PlantV3Card card;
      card.CardId = 100 + int(cards.size());
      card.Suit = CardSuit::Leaf;
      card.Rank = std::max(point, 1);
      card.Points = point;
      card.SetFaceUp(faceUp);
      cards.push_back(card);
    }
    return cards;
  }

  std::vector<Ref<CardEntity>> Deal(const std::vector<int>& points, bool faceUp = false) {
    const Task<std::vector<Ref<CardEntity>>> dealt =
        helper->AppendCardsWithDealAnimationAsync(row, Cards(points, faceUp));
    // Long enough for the largest deal here: the fifth card leaves at 0.4 s and arrives at about
    // 0.75 s. The result may be read only after the task has finished.
    RunSeconds(1.5);
    return dealt.Result();
  }

  static bool FaceShows(const Ref<CardEntity>& card) { return card->GetNode().FindDescendant("Face")->IsActiveSelf(); }
  static float Y(const Ref<CardEntity>& card) { return card->GetNode().LocalEulerAngles().y; }

  Ref<Node> screen;
  Ref<CardMotionTarget> row;
  Ref<CardMotionTarget> other;
  Ref<Label> status;
  std::shared_ptr<V3CardAnimHelper> helper;
  std::vector<int> progress;
};

TEST_F(V3CardAnimHelperTest, CardsAreSpawnedWithCopiesOfTheirOwnAndDealtFromTheAnchorOneAfterAnother) {
  std::vector<PlantV3Card> cards = Cards({2, 3, 4});
  // Spawning finishes without a frame being run, so the result can be read straight away. It does
  // not put the cards into the row, whose count stays 0.
  const std::vector<Ref<CardEntity>> spawned = helper->SpawnCardsAsync(row, cards, true).Result();
  ASSERT_EQ(spawned.size(), 3u);
  EXPECT_EQ(spawned[1]->GetNode().Name(), "PlantV3Card_101");
  EXPECT_EQ(row->Count(), 0);
  // Changing the source afterwards must not reach the spawned card, which holds a copy.
  cards[0].Points = 99;
  EXPECT_EQ(spawned[0]->GetData<PlantV3Card>()->Points, 2);
  EXPECT_TRUE(spawned[0]->GetData<PlantV3Card>()->IsOpen());
  EXPECT_TRUE(FaceShows(spawned[0]));

  // Comes before the layout, since the cards fly from wherever they are when it starts.
  helper->PrepareDealCards(row, spawned);
  const Vec3 anchor = screen->Find("Anchor")->WorldPosition();
  EXPECT_NEAR(glm::distance(spawned[0]->GetNode().WorldPosition(), anchor), 0, 0.01f);
  EXPECT_NEAR(glm::distance(spawned[2]->GetNode().WorldPosition(), anchor + Vec3(60, 0, 0)), 0, 0.01f);
  EXPECT_EQ(spawned[0]->CardMotion->MotionType, CardMotionGroup::MotionType::Sync);

  const Task<> layout = helper->WaitForCardLayoutAsync(row, spawned, SeAudio::Gameplay_Deal_01);
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_Deal_01));
  // The third leaves the anchor 0.2 s after the first.
  RunSeconds(0.15);
  EXPECT_NE(spawned[0]->GetNode().WorldPosition(), anchor);
  EXPECT_EQ(spawned[2]->GetNode().WorldPosition(), anchor + Vec3(60, 0, 0));
  // At 0.45 s the third card, which left at 0.2 s, is still flying; it arrives at about 0.55 s.
  RunSeconds(0.3);
  EXPECT_FALSE(layout.IsDone());
  RunSeconds(0.2);
  EXPECT_TRUE(layout.IsDone());
  EXPECT_EQ(row->CardEntityList(), spawned);
  EXPECT_EQ(helper->RuntimeCards(), spawned);
}

TEST_F(V3CardAnimHelperTest, NoCardsIsNoDealAndNoSound) {
  EXPECT_TRUE(helper->WaitForCardLayoutAsync(row, {}, SeAudio::Gameplay_Deal_01).IsDone());
  EXPECT_TRUE(helper->AppendCardsWithDealAnimationAsync(row, {}).Result().empty());
  EXPECT_THAT(SoundingEffects(), testing::IsEmpty());
}

TEST_F(V3CardAnimHelperTest, AFlipTurnsAboutTheVerticalAxisAndShowsTheFaceFromEdgeOnEvenWhilePaused) {
  const std::vector<Ref<CardEntity>> cards = Deal({3});
  // Set to zero after the deal; the flip has to run on real time to get on from here.
  Time::SetScale(0);
  EXPECT_FALSE(FaceShows(cards[0]));
  const Task<> flip = helper->FlipCardAsync(cards[0]);
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_Flip_01));
  // First half of the turn: the angle grows towards 90 while the back is still showing.
  RunSeconds(0.07);
  EXPECT_FALSE(FaceShows(cards[0]));
  EXPECT_GT(Y(cards[0]), 0);
  EXPECT_LT(Y(cards[0]), 90);
  RunSeconds(0.07);
  EXPECT_TRUE(FaceShows(cards[0]));
  // Past the edge the angle continues from the negative side up to 0. Going on from 90 to 180
  // would show the face mirrored.
  EXPECT_LT(Y(cards[0]), 0);
  EXPECT_EQ(cards[0]->GetNode().LocalEulerAngles().x, 0);
  RunSeconds(0.12);
  EXPECT_TRUE(flip.IsDone());
  EXPECT_EQ(Y(cards[0]), 0);
  EXPECT_TRUE(cards[0]->GetData<PlantV3Card>()->IsOpen());
}

TEST_F(V3CardAnimHelperTest, AWobbleIsStrongerAndSlowerTheMorePointsACardHas) {
  const std::vector<Ref<CardEntity>> cards = Deal({1});
  struct Case {
    int Points;
    float Peak, Seconds;
  };
  // Five points give a strength of 4/9.
  const Case cases[] = {{0, 4.5f, 0.22f},
                        {1, 4.5f, 0.22f},
                        {5, 4.5f + 5.5f * 4 / 9, 2.2f * (0.1f + 0.05f * 4 / 9)},
                        {10, 10, 0.33f},
                        {-14, 10, 0.33f}};
  for (const Case& test : cases) {
    const Task<> wobble = helper->PlayCardWobbleAsync(cards[0], test.Points);
    float peak = 0;
    float trough = 0;
    double seconds = 0;
    // The limit of one second keeps a wobble that never ends from hanging the test.
    while (!wobble.IsDone() && seconds < 1) {
      peak = std::max(peak, cards[0]->GetNode().LocalEulerAngles().z);
      trough = std::min(trough, cards[0]->GetNode().LocalEulerAngles().z);
      RunFrames(1);
      seconds += FrameSeconds;
    }
    EXPECT_NEAR(peak, test.Peak, 1e-3f) << test.Points;
    // The swing back reaches about nine tenths of the peak. Angles are sampled once a frame, so
    // the lowest one may be missed by a little.
    EXPECT_NEAR(trough, -0.9f * test.Peak, 0.3f) << test.Points;
    EXPECT_NEAR(seconds, test.Seconds, 0.06) << test.Points;
    EXPECT_EQ(cards[0]->GetNode().LocalEulerAngles().z, 0);
  }
}

TEST_F(V3CardAnimHelperTest, OnlyTheCardsThatTheRulesOpenedAreTurnedOver) {
  const std::vector<Ref<CardEntity>> cards = Deal({1, 2, 3});
  std::vector<PlantV3Card> now = Cards({1, 2, 3});
  now[0].SetFaceUp(true);
  now[2].SetFaceUp(true);
  // The first was open before; the state of the others is missing, so they count as closed.
  const Task<> reveal = helper->RevealNewCardsByStateAsync(row, {true}, now);
  RunSeconds(1.5);
  EXPECT_TRUE(reveal.IsDone());
  // The first card still shows its back although the rules have it open: only the lists before and
  // after are compared, not what the card shows.
  EXPECT_FALSE(FaceShows(cards[0]));
  EXPECT_FALSE(FaceShows(cards[1]));
  EXPECT_TRUE(FaceShows(cards[2]));
  EXPECT_THAT(V3CardAnimHelper::CaptureFaceUpStates(now), testing::ElementsAre(true, false, true));
}

TEST_F(V3CardAnimHelperTest, ACardsGainIsShownJustAboveItsTopEdge) {
  const std::vector<Ref<CardEntity>> cards = Deal({4});
  const Vec2 centre = helper->GetCardCenterScreenPosition(cards[0]);
  const Vec2 size = cards[0]->GetNode().Size();
  EXPECT_NEAR(glm::distance(centre, LocalToScreen(cards[0]->GetNode())), 0, 0.01f);
  // The position has a random part, so one draw would prove little. Each draw must lie within 18
  // to either side and 60 to 68 above the top edge, with a small allowance for rounding.
  for (int draw = 0; draw < 20; ++draw) {
    const Vec2 offset = helper->GetCardTopHudScreenPosition(cards[0]) - centre - Vec2(0, size.y / 2);
    EXPECT_LE(std::abs(offset.x), 18.001f);
    EXPECT_GE(offset.y, 59.999f);
    EXPECT_LE(offset.y, 68.001f);
  }
}

TEST_F(V3CardAnimHelperTest, AnElementIsSeenThroughTheCameraOfItsCanvas) {
  const Ref<Node> overlay = BuildNodes(R"(<Node name="Overlay"><Canvas layer="Overlay"/><Node name="Badge"/></Node>)");
  // An overlay canvas is drawn without a camera, so the answer is empty. A node outside any
  // canvas, or no node at all, gets the interface camera instead.
  EXPECT_FALSE(helper->GetReferenceCamera(overlay->Find("Badge")));
  EXPECT_EQ(helper->GetReferenceCamera(Node::Create("Loose")), Camera::Find(DrawLayer::Ui));
  EXPECT_EQ(helper->GetReferenceCamera({}), Camera::Find(DrawLayer::Ui));
}

TEST_F(V3CardAnimHelperTest, AGrowthIsHeardLouderFromEightOn) {
  // The size alone picks the louder sound, from 8 on in both directions; the sign picks between
  // the positive and the negative pair.
  const std::pair<int, SeAudio> cases[] = {{7, SeAudio::Gameplay_PlantGrowth_Positive_01},
                                           {8, SeAudio::Gameplay_PlantGrowth_Positive_02},
                                           {-7, SeAudio::Gameplay_PlantGrowth_Negative_01},
                                           {-8, SeAudio::Gameplay_PlantGrowth_Negative_02}};
  for (const auto& [delta, sound] : cases) {
    V3CardAnimHelper::PlayPlantGrowthDeltaAudio(delta);
    EXPECT_EQ(SoundingEffects().back(), sound) << delta;
  }
  const size_t before = SoundingEffects().size();
  // No change makes no sound, so the number of effects stays the same.
  V3CardAnimHelper::PlayPlantGrowthDeltaAudio(0);
  EXPECT_EQ(SoundingEffects().size(), before);
}

TEST_F(V3CardAnimHelperTest, AResolveDealsPausesAndTurnsTheCardsOverAnEighthOfASecondApart) {
  std::vector<std::optional<PlantV3Data>> applied;
  std::vector<double> starts;
  const std::vector<PlantV3Data> snapshots{{.Leaf = 3}, {.Leaf = 3}};
  const Task<> flow = helper->PlayResolvedCardsFlowAsync(
      row, Cards({3, 0, 5}), {{.Leaf = 3}, {.Leaf = 8}}, false, "点一下", "结算中", status,
      [&](std::optional<PlantV3Data> snapshot) { applied.push_back(snapshot); },
      [&](const PlantV3Card&, int, Vec2) { starts.push_back(Time::Unscaled()); }, false, "");
  // The status is set within the call, before any frame has run, with the number of cards filled
  // in.
  EXPECT_EQ(status->Text(), "发卡中：3张");
  // The third card is still on its way at 0.5 s, and no card may be turned over before the deal is
  // complete.
  RunSeconds(0.5);
  EXPECT_TRUE(starts.empty());
  RunSeconds(1.2);
  ASSERT_EQ(starts.size(), 3u);
  EXPECT_NEAR(starts[1] - starts[0], 0.125, 0.02);
  EXPECT_NEAR(starts[2] - starts[1], 0.125, 0.02);
  // Each card applies its own snapshot, and a card beyond the list the last one.
  ASSERT_EQ(applied.size(), 3u);
  // Three cards share two snapshots here: the first takes the 3, and the third, beyond the end,
  // takes the 8 of the last entry.
  EXPECT_EQ(applied[0]->Leaf, 3);
  EXPECT_EQ(applied[2]->Leaf, 8);
  RunSeconds(3);
  EXPECT_TRUE(flow.IsDone());
  // The card of no points sends nothing to the plant.
  EXPECT_THAT(progress, testing::ElementsAre(1, 1, 1, 1, 1, 1, 1, 1));
  EXPECT_EQ(row->Count(), 3);
  // Only an empty list gives no snapshot; an index below 0 still gives one.
  EXPECT_FALSE(V3CardAnimHelper::GetSnapshotAt({}, 0));
  EXPECT_EQ(V3CardAnimHelper::GetSnapshotAt(snapshots, -1)->Leaf, 3);
}

TEST_F(V3CardAnimHelperTest, TheRevealWaitsForANewTap) {
  const Task<> wait = helper->WaitForPhaseRevealClickAsync();
  // This press comes right as the wait begins and must not end it, so a tap that led up to the
  // reveal cannot also answer it. Only a press made after a release counts.
  Input::Get().FeedPointerButton(true);
  RunFrames(1);
  Input::Get().FeedPointerButton(false);
  RunSeconds(0.3);
  EXPECT_FALSE(wait.IsDone());
  Input::Get().FeedPointerButton(true);
  RunFrames(3);
  EXPECT_TRUE(wait.IsDone());
}

TEST_F(V3CardAnimHelperTest, ValueFliesToThePlantAsOneParticleForEachPoint) {
  const Task<> loss = helper->PlayValueParticlesToPlantAsync(-5, {540, 400});
  RunSeconds(3);
  EXPECT_TRUE(loss.IsDone());
  // A loss is split the same way as a gain, with -1 for each particle, so the reports add up to
  // the whole value.
  EXPECT_THAT(progress, testing::ElementsAre(-1, -1, -1, -1, -1));
  // Cleared so that the next check sees only the reports of the two flights below.
  progress.clear();
  // Six points are sent with a count of 3, and three reports follow. The other flight runs at the
  // same time with its last argument false and adds none.
  const Task<> some = helper->PlayValueParticlesToPlantAsync(6, {540, 400}, 3, "test", true);
  const Task<> quiet = helper->PlayValueParticlesToScreenPositionAsync(4, {540, 400}, {100, 100}, {}, "test", false);
  RunSeconds(3);
  EXPECT_TRUE(some.IsDone() && quiet.IsDone());
  EXPECT_THAT(progress, testing::ElementsAre(1, 1, 1));
}

TEST_F(V3CardAnimHelperTest, AFlightThatCannotBeShownOrIsRecalledNeverHoldsItsCallerUp) {
  const Task<> flight = helper->PlayValueParticlesToPlantAsync(8, {540, 400});
  RunSeconds(0.2);
  // Takes the particles back in mid-flight. The task must stop being pending, or whoever awaits it
  // would be stuck.
  helper->ClearPools();
  RunFrames(2);
  EXPECT_FALSE(flight.IsPending());

  InitHelper(false);
  // With no particle to show, the task is finished on return, but the growth sound is still heard.
  // A value of 0 ends at once as well.
  EXPECT_TRUE(helper->PlayValueParticlesToPlantAsync(8, {540, 400}).IsDone());
  EXPECT_THAT(SoundingEffects(), testing::Contains(SeAudio::Gameplay_PlantGrowth_Change_01));
  EXPECT_TRUE(helper->PlayValueParticlesToPlantAsync(0, {540, 400}).IsDone());
}

TEST_F(V3CardAnimHelperTest, DismissedCardsFallForTheirTimeAndTheRestCloseUpOrStay) {
  for (const bool relayout : {true, false}) {
    // Removes the three cards that the previous pass left behind, so both passes start from an
    // empty row.
    helper->ClearCardsFromTarget(row);
    const std::vector<Ref<CardEntity>> cards = Deal({1, 2, 3, 4, 5});
    const std::vector<Ref<CardEntity>> leaving{cards[0], cards[1]};
    const float stayingX = cards[4]->GetNode().LocalPosition().x;
    const Task<> dismiss = helper->PlayCardsFreeFallDismissAsync(row, leaving, status, "卡退场中...", relayout);
    EXPECT_EQ(status->Text(), "卡退场中...");
    // The leaving cards are out of the row from the start of their fall, not from its end.
    EXPECT_EQ(row->Count(), 3);
    RunSeconds(1);
    EXPECT_FALSE(dismiss.IsDone());
    EXPECT_LT(cards[0]->GetNode().LocalPosition().y, -600);
    // With a relayout the last card slides to a new x as the three close up; without one it keeps
    // exactly the old x.
    EXPECT_EQ(cards[4]->GetNode().LocalPosition().x == stayingX, !relayout) << relayout;
    RunSeconds(0.2);
    EXPECT_TRUE(dismiss.IsDone());
    // The fallen cards are destroyed at the end, and one more frame is run before their references
    // are expected to be empty.
    RunFrames(1);
    EXPECT_FALSE(cards[0]) << relayout;
    EXPECT_EQ(helper->RuntimeCards().size(), 3u);
  }
}

TEST_F(V3CardAnimHelperTest, AWholeRowFallsAwayWithoutALayout) {
  const std::vector<Ref<CardEntity>> cards = Deal({1, 2, 3});
  // Without a list of cards the whole row leaves. The status label may be null, and as nothing
  // stays behind, no layout is started.
  const Task<> dismiss = helper->PlayCardsFreeFallDismissAsync(row, nullptr, "");
  EXPECT_EQ(row->Count(), 0);
  EXPECT_FALSE(row->Group()->IsMoving());
  RunSeconds(1.2);
  EXPECT_TRUE(dismiss.IsDone());
  RunFrames(1);
  EXPECT_TRUE(std::ranges::none_of(cards, [](const Ref<CardEntity>& card) { return bool(card); }));
  EXPECT_TRUE(helper->RuntimeCards().empty());
}

TEST_F(V3CardAnimHelperTest, ClearingTheRowInTheMiddleOfADealAbandonsTheFlowAndGivesBackTheAnchor) {
  const Ref<Node> anchor = helper->DealStartAnchor();
  const Task<> flow = helper->PlayResolvedCardsFlowAsync(row, Cards({1, 2}), {}, false, "", "", nullptr, {},
                                                         screen->Find("Elsewhere"), {0, 0}, {}, false, "");
  // The flow swaps in its own anchor while it runs. The old one has to come back even when the
  // flow is abandoned, or later deals would start from the wrong place.
  EXPECT_EQ(helper->DealStartAnchor(), screen->Find("Elsewhere"));
  RunSeconds(0.2);
  helper->ClearCardsFromTarget(row);
  // Gives the abandoned flow time to unwind, which is when it restores the anchor.
  RunFrames(2);
  EXPECT_FALSE(flow.IsPending());
  EXPECT_EQ(helper->DealStartAnchor(), anchor);
  EXPECT_TRUE(helper->RuntimeCards().empty());
}

TEST_F(V3CardAnimHelperTest, ExistingCardsMoveIntoAnotherRowAtTheirOwnSize) {
  const std::vector<Ref<CardEntity>> cards = Deal({1, 2});
  for (const Ref<CardEntity>& card : cards)
    card->GetNode().SetLocalScale(Vec3(0.5f));
  // The row forgets the cards without destroying them, so they can be handed to the other row.
  row->ClearTrackingOnly();
  const Task<> moved = helper->AddExistingCardsToTargetAsync(other, cards, true);
  // The scale goes back from 0.5 to 1 within the call, before the move begins.
  EXPECT_EQ(cards[0]->GetNode().LocalScale(), Vec3(1));
  RunSeconds(0.7);
  EXPECT_TRUE(moved.IsDone());
  EXPECT_EQ(other->CardEntityList(), cards);
  EXPECT_EQ(cards[1]->GetNode().Parent(), screen->Find("Other"));
}

}  // namespace
}  // namespace sprout
