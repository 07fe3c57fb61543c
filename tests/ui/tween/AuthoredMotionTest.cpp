/*
 * Plays motion that is written in layouts and not in code: window animations, clips with triggers,
 * and particles, whose result is read from drawn pixels. The last test looks at the bake, which
 * must reject motion that has no target to act on. Times in the layouts are in seconds, and the
 * tests run slightly past an animation's end or exactly up to a key.
 */
#include "bake/MotionChecks.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/ParticleEmitter.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "support/Content.h"
#include "support/DrawingTest.h"
#include "ui/tween/BasilAnimator.h"

namespace sprout {
namespace {

using testing::HasSubstr;

using AuthoredMotionTest = DrawingTest;

TEST_F(AuthoredMotionTest, AWindowOpensByItselfAndClosesWhenTold) {
  const Ref<Node> window = BuildNodes(R"(
    <Node name="Window">
      <AlphaGroup/>
      <BasilAnimScale StartValue="0.8" TweenOptions="0.25 OutBack"/>
      <BasilAnimGraphicAlpha TweenOptions="0.15"/>
      <BasilAnimator>
        <Anims>
          <Item PlayerType="Scale" StartV3="1" EndV3="0.8" TweenOptions="0.2 InBack" IsSync="true"/>
          <Item PlayerType="GraphicAlpha" StartF="1" EndF="0" TweenOptions="0.2 InQuad"/>
        </Anims>
      </BasilAnimator>
    </Node>)");
  const auto group = window->GetComponent<AlphaGroup>();
  // The start values apply as soon as the layout is built, so the window never shows at full size
  // first.
  EXPECT_EQ(window->LocalScale(), Vec3(0.8f));
  EXPECT_EQ(group->Alpha(), 0);
  RunSeconds(0.3);
  EXPECT_EQ(window->LocalScale(), Vec3(1));
  EXPECT_EQ(group->Alpha(), 1);

  window->GetComponent<BasilAnimator>()->StartAnim([window] { window->SetActive(false); });
  // IsSync on the first step makes it run together with the second, so both are done after 0.2 s
  // and the callback has hidden the window.
  RunSeconds(0.25);
  EXPECT_FALSE(window->IsActiveSelf());
  EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(AuthoredMotionTest, AClipAnswersItsTrigger) {
  const Ref<Node> machine = BuildNodes(R"(
    <ClipPlayer name="Machine">
      <Clips>
        <Item Name="idle" Loop="true">
          <Tracks><Item Path="Lever" Ease="InOutSine" Rotation="0:-3 1:3 2:-3"/></Tracks>
        </Item>
        <Item Name="pull" Trigger="IsOn" Next="idle">
          <Tracks><Item Path="Lever" Offset="0:0,0 0.1:0,-80:OutQuad 0.4:0,0:OutBack"/></Tracks>
          <Events><Item Time="0.1" Name="click"/></Events>
        </Item>
      </Clips>
      <Node name="Lever"/>
    </ClipPlayer>)");
  // The first clip plays without a trigger, and its rotation track begins at -3.
  EXPECT_EQ(machine->Find("Lever")->LocalEulerAngles().z, -3);
  machine->GetComponent<ClipPlayer>()->SetTrigger("IsOn");
  // Six frames at 60 a second are 0.1 s, where the offset track has its key of -80.
  RunFrames(6);
  EXPECT_NEAR(machine->Find("Lever")->AnchoredPosition().y, -80, 0.1f);
}

TEST_F(AuthoredMotionTest, ParticlesAreDrawnWhereTheyFly) {
  BuildNodes(R"(<ParticleEmitter name="Spark" Bursts="1" Direction="0" Spread="0" Speed="600" Size="40..50"
                                 StartColor="#F00" ColorOverLife="0:cream 0.1:#FFF 0.9:#FFF 1:red/0"/>)",
             Root);
  // Half a second at a speed of 600 takes the particle 300 to the right and away from the origin.
  // It is then in the white stretch of its life, so its own red shows unchanged.
  RunFrames(30);
  Shoot();
  EXPECT_THAT(PixelAt({300, 0}), LooksLike(Red));
  EXPECT_THAT(PixelAt({0, 0}), LooksLike(Black));
}

TEST_F(AuthoredMotionTest, TheBakeRefusesMotionWithNothingToMove) {
  TestContent content;
  AddMotionChecks(content.Plan);
  content.Write("config/Fade.json", R"({"$type": "BasilAnimConfig",
    "Anims": [{"PlayerType": "GraphicAlpha", "EndF": 1, "TweenOptions": "0.2 OutQuad"}]})");
  content.Write("layouts/Window.xml", "<Node>\n<BasilAnimator AnimConfig='Fade.asset'/></Node>");
  content.Write("layouts/Clip.xml",
                "<ClipPlayer><Clips><Item Name='a'><Tracks><Item Path='Gone'/></Tracks></Item></Clips></ClipPlayer>");
  // One bake must report both mistakes, so the first does not end the checking.
  const std::string errors = content.Bake();
  EXPECT_THAT(errors, HasSubstr("Window.xml:2: a fade needs an AlphaGroup"));
  EXPECT_THAT(errors, HasSubstr("Clip.xml:1: clip \"a\" finds no node for \"Gone\""));
}

}  // namespace
}  // namespace sprout
