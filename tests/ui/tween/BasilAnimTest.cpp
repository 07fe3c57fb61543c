/*
 * Checks tweens at three levels: a bare player that writes one property, a component that wraps a
 * player, and an animator that runs a series of steps. Time moves in ticks of a quarter second,
 * and the tick right after a start advances nothing, so one second takes five ticks. Completions
 * leave letters in a string: 'E' for the lasting OnComplete listener, other letters for callbacks
 * given to a single start. The string thus shows which completions came, how often and in what
 * order.
 */
#include "engine/core/FrameLoop.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/Image.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/tween/BasilAnimator.h"

namespace sprout {
namespace {

class BasilAnimTest : public EngineTest {
 protected:
  // The node starts out inactive so that components can be set up before enabling them starts
  // their animation.
  BasilAnimTest() { node->SetActive(false); }

  static void Tick(int count) {
    for (int frame = 0; frame < count; ++frame) {
      // A quarter is exact in binary, which lets the tests compare most values for equality.
      FrameLoop::Get().RunFrame(0.25);
    }
  }
  Callback<> Note(char letter) {
    return [this, letter] { notes += letter; };
  }

  template <class Anim>
  Ref<Anim> AddAnim() {
    const auto anim = node->AddComponent<Anim>();
    anim->BasilPlayer.TweenOptions->Duration = 1;
    anim->OnComplete.Add(Note('E'));
    return anim;
  }

  // Fills in just the vector values, which serve for scale and position steps. IsSync joins a step
  // to the one after it.
  static std::shared_ptr<BasilPlayerMix> Step(BasilPlayerType type, float from, float to, float seconds,
                                              bool isSync = false) {
    const auto step = std::make_shared<BasilPlayerMix>();
    step->PlayerType = type;
    step->StartV3 = Vec3(from);
    step->EndV3 = Vec3(to);
    step->TweenOptions = BasilTweenOptions::Create(TweenType::Game, seconds);
    step->IsSync = isSync;
    return step;
  }
  Ref<BasilAnimator> AddAnimator(BasilAnimator::Steps steps) {
    const auto animator = node->AddComponent<BasilAnimator>();
    animator->Anims = std::move(steps);
    animator->OnComplete.Add(Note('E'));
    // Comes after the steps are in place, and also enables any animation component added to the
    // node earlier.
    node->SetActive(true);
    return animator;
  }
  // Grows and slides together, then grows further: done after seven ticks.
  Ref<BasilAnimator> AddThreeSteps() {
    return AddAnimator({Step(BasilPlayerType::Scale, 0, 1, 0.5f, /*isSync=*/true),
                        Step(BasilPlayerType::AnchoredPos, 0, 40, 1), Step(BasilPlayerType::Scale, 2, 4, 0.5f)});
  }
  float Scale() const { return node->LocalScale().x; }

  Ref<Node> node = Node::Create("Window");
  std::string notes;
};

TEST_F(BasilAnimTest, EachPlayerWritesItsOwnProperty) {
  const auto parent = Node::Create("Parent");
  parent->SetAnchoredPosition({100, 0});
  node->SetParent(parent);
  const auto image = node->AddComponent<Image>();
  const auto group = node->AddComponent<AlphaGroup>();
  const auto showHalfWay = [&]<class Player>(Player player, typename Player::Value end, bool isLocal = true) {
    // The start is read from the node, so each player continues from where the one before left it.
    // Setting the play time writes the halfway value without running a frame.
    player.IsAutoStartValue = true;
    player.IsLocal = isLocal;
    player.EndValue = end;
    ASSERT_TRUE(player.Init(node));
    player.Tween()->SetPlayTime(BasilTweenOptions::DefaultDuration / 2);
  };
  // The parent stands at 100, so world 200 is local 100 and halfway is local 50.
  showHalfWay(BasilPlayerPosition(), {200, 0, 0}, /*isLocal=*/false);
  EXPECT_EQ(node->LocalPosition(), Vec3(50, 0, 0));
  showHalfWay(BasilPlayerAnchoredPos(), {50, 20, 8});
  EXPECT_EQ(node->LocalPosition(), Vec3(50, 10, 4));
  // Euler angles are blended as plain numbers, so 700 is not reduced to a shorter turn. The
  // rotation after it does take the short way, from 350 over 0 to 30, and passes 10 at half.
  showHalfWay(BasilPlayerEuler(), {0, 0, 700});
  EXPECT_EQ(node->LocalEulerAngles().z, 350);
  showHalfWay(BasilPlayerRotation(), Quaternion::FromEuler({0, 0, 30}));
  EXPECT_NEAR(node->LocalEulerAngles().z, 10, 0.01f);
  showHalfWay(BasilPlayerSizeDelta(), {60, 20, 9});
  EXPECT_EQ(node->SizeDelta(), Vec2(30, 10));
  showHalfWay(BasilPlayerGraphicAlpha(), 0);
  EXPECT_EQ(group->Alpha(), 0.5f);
  showHalfWay(BasilPlayerGraphicColor(), Color::Black());
  EXPECT_EQ(image->GetColor().r, 0.5f);
  showHalfWay(BasilPlayerRendererColor(), Color::Clear());
  EXPECT_EQ(image->Tint().a, 0.5f);
}

TEST_F(BasilAnimTest, APlayersTweenOutlivesThePlayer) {
  {
    BasilPlayerScale player;
    player.EndValue = Vec3(3);
    player.Init(node);
    // The player is gone at the end of this block, before the first tick, so the tween has to hold
    // what it needs by itself.
    player.Tween()->SetOnComplete(Note('o')).Start(0);
  }
  Tick(3);
  EXPECT_EQ(Scale(), 3);
  EXPECT_EQ(notes, "o");
}

TEST_F(BasilAnimTest, AComponentPausesWhenDisabledAndStartsAfreshWhenEnabled) {
  const auto anim = AddAnim<BasilAnimScale>();
  node->SetActive(true);
  Tick(3);
  node->SetActive(false);
  Tick(3);
  // Three ticks after the start are half a second of progress; the three ticks while disabled add
  // nothing. Enabling begins at 0 again.
  EXPECT_EQ(Scale(), 0.5f);
  node->SetActive(true);
  EXPECT_EQ(Scale(), 0);

  anim->StartAnim(Note('o'));
  anim->StopAnim();
  // The first stop jumps to the end and completes, the given callback before the listener. The
  // second changes nothing.
  anim->StopAnim();
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(notes, "oE");
}

TEST_F(BasilAnimTest, AGivenStartValueMayChangeButAnAutomaticOneIsReadOnce) {
  const auto scale = AddAnim<BasilAnimScale>();
  const auto slide = AddAnim<BasilAnimAnchoredPos>();
  slide->BasilPlayer.IsAutoStartValue = true;
  node->SetAnchoredPosition({7, 7});
  node->SetActive(true);
  // Enough for both to finish, so the slide has left (7, 7) by the time it is started again. It
  // must return to the start it read first, while the scale takes the newly given one.
  Tick(6);
  scale->BasilPlayer.StartValue = Vec3(1.2f);
  scale->StartAnim();
  slide->StartAnim();
  EXPECT_EQ(Scale(), 1.2f);
  EXPECT_EQ(node->AnchoredPosition(), Vec2(7, 7));
}

TEST_F(BasilAnimTest, ACloneHasTheValuesAndOptionsOfItsOwn) {
  const auto anim = AddAnim<BasilAnimScale>();
  anim->BasilPlayer.EndValue = Vec3(5);
  const auto copy = node->Clone()->GetComponent<BasilAnimScale>();
  // If the clone shared these options, half a second would be 0.5 / 9 of the way and not half of
  // it.
  anim->BasilPlayer.TweenOptions->Duration = 9;
  copy->SetPlayTime(0.5f);
  EXPECT_EQ(copy->GetNode().LocalScale(), Vec3(2.5f));
}

TEST_F(BasilAnimTest, AMissingComponentIsLoggedAtEveryTry) {
  ExpectError("缺少关键组件： AlphaGroup");
  const auto anim = AddAnim<BasilAnimGraphicAlpha>();
  const auto animator =
      AddAnimator({Step(BasilPlayerType::Scale, 0, 3, 1), Step(BasilPlayerType::GraphicAlpha, 0, 1, 1)});
  animator->StartAnim();
  animator->StopAnim();
  anim->StopAnim();
  // One message comes from the component when the node becomes active, the other from starting the
  // animator. The animator does not run in part: the scale step could play, yet the scale stays 1.
  EXPECT_EQ(CountLogged("缺少关键组件"), 2);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(notes, "");

  const auto group = node->AddComponent<AlphaGroup>();
  // A failed try is not remembered, so the same component works once the group exists.
  anim->StartAnim();
  EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(BasilAnimTest, AGroupRunsTogetherAndTheNextWaitsForAllOfIt) {
  const auto animator = AddThreeSteps();
  animator->StartAnim(Note('o'));
  EXPECT_EQ(Scale(), 0);
  // Three quarters of a second have passed: the scale step of 0.5 s is done, and the slide is at
  // 0.75 * 40 = 30. The third step must wait for the slide, starts in the fifth tick and is
  // halfway from 2 to 4 after the sixth.
  Tick(4);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(node->AnchoredPosition().x, 30);
  Tick(2);
  EXPECT_EQ(Scale(), 3);
  EXPECT_TRUE(animator->HasPlaying());
  Tick(1);
  EXPECT_EQ(Scale(), 4);
  EXPECT_EQ(notes, "oE");
}

TEST_F(BasilAnimTest, RestartingARunningAnimatorDropsTheOldRun) {
  const auto animator = AddThreeSteps();
  animator->StartAnim(Note('x'));
  Tick(6);
  animator->StartAnim(Note('o'));
  // Counted from the restart, the run again needs seven ticks. The callback 'x' of the first run
  // is dropped without being called.
  Tick(4);
  EXPECT_EQ(Scale(), 1);
  Tick(2);
  EXPECT_EQ(notes, "");
  Tick(1);
  EXPECT_EQ(notes, "oE");
}

TEST_F(BasilAnimTest, ALoopEndsOnlyWhenStoppedAndStaysWhereItIs) {
  const auto animator = AddThreeSteps();
  animator->IsLoop = true;
  animator->StartAnim(Note('o'));
  Tick(9);
  EXPECT_EQ(notes, "");
  animator->StopAnim();
  animator->StopAnim();
  Tick(9);
  // The first round ends in the seventh tick, and by the ninth the second round is halfway through
  // its scale step. Stopping leaves it there instead of jumping to the end.
  EXPECT_EQ(Scale(), 0.5f);
  // The given callback is used up by the first stop, while the listener hears both stops.
  EXPECT_EQ(notes, "oEE");
}

TEST_F(BasilAnimTest, StepsThatTakeNoTimeNeitherSkipOthersNorLoopForEver) {
  const auto animator = AddAnimator(
      {Step(BasilPlayerType::AnchoredPos, 0, 9, 0, /*isSync=*/true), Step(BasilPlayerType::Scale, 0, 2, 0.5f)});
  animator->StartAnim();
  EXPECT_EQ(node->AnchoredPosition().x, 9);
  // The step without duration is applied at once, but the group still waits for the scale step
  // beside it.
  EXPECT_EQ(notes, "");
  Tick(3);
  EXPECT_EQ(notes, "E");

  animator->Anims[1]->TweenOptions->Duration = 0;
  animator->IsLoop = true;
  // Every step now takes no time. Though it loops, the animator has to complete once and return
  // from this call; the empty one after it completes at once as well.
  animator->StartAnim();
  AddAnimator({})->StartAnim();
  EXPECT_EQ(notes, "EEE");
}

TEST_F(BasilAnimTest, AConfigurationLendsItsOptionsAndKeepsItsSteps) {
  const auto animator = AddAnimator({});
  animator->AnimConfig = std::make_shared<BasilAnimConfig>();
  const auto step = animator->AnimConfig->Anims.emplace_back(Step(BasilPlayerType::Scale, 2, 6, 1));
  animator->StartAnim();
  // The animator plays copies of the steps that share their options with the configuration. A flip
  // set here therefore reaches the next start, which begins at 6, and the configured step itself
  // never gets a player.
  step->TweenOptions->IsFlip = true;
  animator->StartAnim();
  EXPECT_EQ(Scale(), 6);
  EXPECT_EQ(step->Player(), nullptr);
}

TEST_F(BasilAnimTest, ALayoutNamesAShippedConfiguration) {
  // Must come before the layout is built, since the layout names a configuration from that
  // package.
  UseShippedPackage();
  const auto coin = BuildNodes(R"(<Node><BasilAnimator IsAutoPlay="true" AnimConfig="DevScenes/CoinHop"/></Node>)");
  const auto animator = coin->GetComponent<BasilAnimator>();
  animator->OnComplete.Add(Note('E'));
  EXPECT_EQ(coin->AnchoredPosition().y, -20);
  Tick(2);
  EXPECT_GT(coin->AnchoredPosition().y, 0);
  ASSERT_EQ(animator->CurAnims().size(), 4u);
  EXPECT_EQ(animator->CurAnims()[0]->TweenOptions, animator->AnimConfig->Anims[0]->TweenOptions);
  Tick(8);
  EXPECT_EQ(notes, "E");
}

TEST_F(BasilAnimTest, DestroyingTheNodeFromACompletionIsClean) {
  const auto anim = AddAnim<BasilAnimScale>();
  AddThreeSteps()->StartAnim();
  // This start replaces the one made when the node was enabled. It ends in the fifth tick, while
  // the animator needs seven, so the node is destroyed with the animator still running; the
  // component's own listener is heard once.
  anim->StartAnim([this] { node->DestroyNow(); });
  Tick(12);
  EXPECT_FALSE(node);
  EXPECT_EQ(notes, "E");
}

}  // namespace
}  // namespace sprout
