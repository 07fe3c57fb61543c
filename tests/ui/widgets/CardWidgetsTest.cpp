/*
 * Runs the prize card and its jelly shake in simulated seconds and checks which named parts are
 * visible along the way. The fixture builds one card from the template, and the tests start turns,
 * reveals or shakes on it, some of which interrupt each other. Callbacks write to notes, which
 * shows that a replaced or cancelled action never reports.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/widgets/cards/CardEffectShower.h"
#include "ui/widgets/cards/CardJellyShakeEffect.h"

namespace sprout {
namespace {

class CardWidgetsTest : public EngineTest {
 protected:
  bool Shows(std::string_view name) const { return node->FindDescendant(name)->IsActiveSelf(); }

  const Ref<Node> camera = Node::Create("Camera");
  const Ref<Node> node = BuildNodes(R"(<Use template="widgets/PrizeCard" icon="icons/leaf" grade="N" hue="red"/>)");
  const Ref<CardEffectShower> card = node->GetComponent<CardEffectShower>();
  const Ref<CardJellyShakeEffect> jelly = node->GetComponentInChildren<CardJellyShakeEffect>();
  std::string notes;
};

TEST_F(CardWidgetsTest, TheFacesSwapEdgeOnAndOnlyTheLastTurnCallsBack) {
  card->Init(CardQuality::N, camera);
  card->ToFore(1, [&] { notes += "first"; });
  card->ToFore(1, [&] { notes += "second"; });
  // The turn takes one second and the faces swap at its middle, so 0.45 s still shows the back and
  // 0.6 s the front.
  RunSeconds(0.45);
  EXPECT_TRUE(Shows("Back") && !Shows("Front"));
  RunSeconds(0.15);
  EXPECT_TRUE(Shows("Front") && !Shows("Back"));
  RunSeconds(0.5);
  EXPECT_EQ(notes, "second");
}

TEST_F(CardWidgetsTest, ARevealSwitchesOnTheEffectsOfItsQuality) {
  for (const CardQuality quality : {CardQuality::N, CardQuality::SR, CardQuality::SP}) {
    card->Init(quality, camera);
    card->ClickOpen([&] { notes += "replaced"; });
    card->ClickOpen([&] { notes += "."; });
    EXPECT_TRUE(Shows("Gathering") && !Shows("Frame"));
    RunSeconds(1);
    EXPECT_FALSE(Shows("Gathering"));
    // Burst needs more than N, and Glitter appears for SP but not for SR. The same card is reused,
    // so each pass also shows that the effects of the one before are gone.
    EXPECT_EQ(Shows("Burst"), quality != CardQuality::N);
    EXPECT_EQ(Shows("Glitter"), quality == CardQuality::SP);
    EXPECT_EQ(node->FindDescendant("Rim")->GetComponent<Graphic>()->GetColor(), CardEffectShower::ColorOf(quality));
  }
  EXPECT_EQ(notes, "...");
}

TEST_F(CardWidgetsTest, ClosingCancelsARevealWhileItWaitsOrTurns) {
  card->Init(CardQuality::R, camera);
  // The first close comes while the reveal still gathers, the second once the card has begun to
  // turn.
  for (const double seconds : {0.1, 0.4}) {
    card->ClickOpen([&] { notes += "opened"; });
    RunSeconds(seconds);
    card->ClickClose();
    RunSeconds(1);
    EXPECT_TRUE(Shows("Back") && !Shows("Frame"));
  }
  EXPECT_EQ(notes, "");
}

TEST_F(CardWidgetsTest, ACardWithoutFacesWarnsAndStillCallsBack) {
  ExpectWarning("[DoubleCardEntity] Missing card references");
  camera->AddComponent<DoubleCardEntity>()->ToFore(1, [&] { notes += "done"; });
  // No time is run here: without faces there is nothing to turn, so the callback comes at once.
  EXPECT_EQ(notes, "done");
}

TEST_F(CardWidgetsTest, JellyAlwaysComesBackToRest) {
  Node& shaken = jelly->GetNode();
  const std::vector<std::function<void()>> endings{
      [&] { jelly->PlayShake(0.3f, 1); },
      [&] { jelly->PlayShake(0.04f, 1); },
      [&] { jelly->StartLoopShake(0); },
      [&] { jelly->SetEnabled(false); },
  };
  for (const auto& end : endings) {
    jelly->StartLoopShake(1);
    RunSeconds(2);
    EXPECT_GT(glm::length(shaken.LocalPosition()), 0.1f);
    end();
    RunSeconds(0.6);
    EXPECT_FALSE(jelly->IsLoopShaking());
    // Rest means position 0 and scale 1; adding both distances checks them together.
    EXPECT_LT(glm::length(shaken.LocalPosition()) + glm::length(shaken.LocalScale() - 1.0f), 1e-4f);
  }
}

}  // namespace

}  // namespace sprout
