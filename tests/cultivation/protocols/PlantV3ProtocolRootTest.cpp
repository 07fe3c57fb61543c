/*
 * Checks the stage that holds the Natural, Precision and Extreme tables: which of them shows,
 * which desk lies behind them, how card rows dim, and where button presses and floating results
 * go. The tests call the stage directly and then look at its nodes by path. Where a call needs a
 * run, Run() copies Table at that moment, so Table has to be changed first.
 */
#include "cultivation/protocols/PlantV3ProtocolRoot.h"
#include "cultivation/protocols/ProtocolStageFixture.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/assets/SpriteCacheManager.h"

namespace sprout {
namespace {

class PlantV3ProtocolRootTest : public ProtocolStageTest {
 protected:
  Ref<Image> Desk() const { return Find("Desk").GetComponent<Image>(); }
  // Within the class this name hides the type of the same name, which is why the test bodies write
  // sprout::Sprite.
  static std::shared_ptr<Sprite> Sprite(std::string_view path) { return SpriteCacheManager::Instance()->Get(path); }
  // Looks at the node's own switch, not its parents', so the Natural status line can be checked
  // while its table is hidden.
  bool Shows(std::string_view path) const { return Find(path).IsActiveSelf(); }
};

TEST_F(PlantV3ProtocolRootTest, ItShowsOnlyTheSelectedTableAndOnlyTheNaturalStatusLine) {
  stage->SetActiveProtocol(ProtocolType::Precision, true);
  EXPECT_TRUE(Shows("Precision") && !Shows("Natural") && !Shows("Extreme"));
  stage->SetActiveProtocol(ProtocolType::Precision, false);
  EXPECT_FALSE(Shows("Precision") || Shows("Natural") || Shows("Extreme"));

  stage->SetAllInfoTextsActive(false);
  EXPECT_FALSE(Shows("Natural/Table/Round/Text"));
  // Nothing of the status line stays behind, such as an empty plate.
  EXPECT_THAT(Find("Natural/Table/Round").GetComponentsInChildren<Graphic>(), testing::IsEmpty());
  stage->SetAllInfoTextsActive(true);
  EXPECT_TRUE(Shows("Natural/Table/Round/Text"));
  stage->SetInfoTextsActive(ProtocolType::Natural, false);
  EXPECT_FALSE(Shows("Natural/Table/Round/Text"));
  // None stands for no table, so switching its texts on must leave the Natural line hidden.
  stage->SetInfoTextsActive(ProtocolType::None, true);
  EXPECT_FALSE(Shows("Natural/Table/Round/Text"));
}

TEST_F(PlantV3ProtocolRootTest, TheDeskIsTheRouletteOnlyWhileTheRouletteShowsWithoutAProtocol) {
  const std::shared_ptr<sprout::Sprite> normal = Sprite(PlantV3ProtocolRoot::NormalDeskBackgroundPath);
  const std::shared_ptr<sprout::Sprite> tiger = Sprite(PlantV3ProtocolRoot::Phase2TigerBackgroundPath);
  // Without two different sprites, the comparisons below could not tell one desk from the other.
  ASSERT_TRUE(normal && normal != tiger);
  EXPECT_EQ(Desk()->GetSprite(), normal);
  // A null run counts as having no protocol, so the third argument alone decides between the
  // roulette and the normal desk.
  stage->RefreshDeskBackground(nullptr, true, true);
  EXPECT_EQ(Desk()->GetSprite(), tiger);
  stage->RefreshDeskBackground(nullptr, true, false);
  EXPECT_EQ(Desk()->GetSprite(), normal);
  Table.SelectedProtocol = ProtocolType::Extreme;
  stage->RefreshDeskBackground(Run(), true, true);
  EXPECT_EQ(Desk()->GetSprite(), normal);
  // The run still has Extreme selected, but with the second argument false that no longer keeps
  // the roulette away.
  stage->RefreshDeskBackground(Run(), false, true);
  EXPECT_EQ(Desk()->GetSprite(), tiger);
  stage->RestoreBackgroundImmediate();
  EXPECT_EQ(Desk()->GetSprite(), normal);
}

TEST_F(PlantV3ProtocolRootTest, ItsRowsDimTogetherAndComeBackToTheirOwnAlpha) {
  // The list starts with a stale entry, so finding it empty proves that collecting clears it even
  // when there is nothing to add.
  std::vector<Ref<CardMotionTarget>> rows{Ref<CardMotionTarget>()};
  stage->CollectCardTargets(ProtocolType::None, &rows);
  EXPECT_TRUE(rows.empty());
  // A null list must be accepted without a crash.
  stage->CollectCardTargets(ProtocolType::Precision, nullptr);
  stage->CollectCardTargets(ProtocolType::Precision, &rows);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], stage->PrecisionView()->PlayerCardTarget()) << "the player's row first";

  const Ref<Image> player = rows[0]->GetComponent<Image>();
  const Color before = player->GetColor();
  stage->SetCardTargetImageAlphas(rows, 0);
  EXPECT_EQ(player->GetColor(), before.WithAlpha(0));
  stage->RestoreCardTargetImageAlphas(rows);
  EXPECT_EQ(player->GetColor(), before);
  stage->SetCardTargetImageAlphas(rows, 0.2f);
  // Without a list, the stage has to know by itself which rows it dimmed. The colour must return
  // to the one from before the first dimming, not to the 0.2 just set.
  stage->RestoreCardTargetImageAlphas();
  EXPECT_EQ(player->GetColor(), before);
}

TEST_F(PlantV3ProtocolRootTest, EveryButtonOfTheIdleRobotIsOnTheStageAndNoEntryButton) {
  using enum PlantV3StrategyAction;
  for (const PlantV3StrategyAction action : {InspectLeft, InspectRight, PredictLeft, PredictEqual, PredictRight,
                                             PrecisionHit, PrecisionStand, GuessHigher, GuessLower, ExtremeCashOut}) {
    const Ref<Node> target = stage->GetAfkActionTarget(action);
    ASSERT_TRUE(target);
    EXPECT_TRUE(target->GetComponent<QButton>()) << EnumName(action);
  }
  // Actions without a button on the stage throw rather than return an empty target, so a caller
  // has to sort them out beforehand.
  EXPECT_THROW(stage->GetAfkActionTarget(EnterNatural), std::out_of_range);
  EXPECT_THROW(stage->GetAfkActionTarget(Wait), std::out_of_range);
}

TEST_F(PlantV3ProtocolRootTest, ItRaisesTheTablesPressesAndLetsGoOfItsListenersWhenGone) {
  std::string heard;
  stage->OnExtremeCashOutClicked.Add(stage.GetObject(), [&] { heard += "cash-out "; });
  stage->OnPrecisionStandClicked.Add(stage.GetObject(), [&] { heard += "stand "; });
  // The press is made on the table's own button and heard on the stage's event, which covers the
  // whole relay through the view.
  Button("Extreme/Actions/CashOut")->Clicked.Emit();
  Button("Precision/Actions/Stand")->Clicked.Emit();
  EXPECT_EQ(heard, "cash-out stand ");

  // The view is held first, so that its listener list can be read once the stage is gone.
  const Ref<PrecisionProtocolView> precision = stage->PrecisionView();
  stage->DestroyNow();
  EXPECT_FALSE(precision->OnStandClicked.HasListeners());
}

TEST_F(PlantV3ProtocolRootTest, FloatingResultsAppearInTheMiddleOfTheStage) {
  const Rect bounds = ScreenBounds(stage->GetNode());
  const Vec2 point = stage->GetResultHudScreenPosition();
  EXPECT_NEAR(point.x, (bounds.Min.x + bounds.Max.x) / 2, 0.01f);
  EXPECT_NEAR(point.y, (bounds.Min.y + bounds.Max.y) / 2, 0.01f);
}

}  // namespace
}  // namespace sprout
