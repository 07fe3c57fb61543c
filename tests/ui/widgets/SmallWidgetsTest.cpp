/*
 * Checks small widgets one at a time: boxes that place themselves, simple layouts, fitted
 * pictures, masks, timed and pooled objects, and arrow emitters. Most tests build their nodes from
 * markup or helpers, let some time run and then read positions or states. The mask test alone
 * draws a picture and reads its pixels. Expected positions follow from the sizes given in each
 * test, so a changed size needs new numbers.
 */
#include "engine/animation/ParticleEmitter.h"
#include "engine/core/Screen.h"
#include "framework/pools/GamePoolManager.h"
#include "game/startup/assets/DefaultPackage.h"
#include "support/Content.h"
#include "support/DrawingTest.h"
#include "support/Finger.h"
#include "support/LogCheck.h"
#include "ui/widgets/buttons/QButton.h"
#include "ui/widgets/graphics/CustomMask.h"
#include "ui/widgets/placing/AdjustBox.h"
#include "ui/widgets/placing/EffectScaleAdjust.h"
#include "ui/widgets/placing/SampleLayouts.h"
#include "ui/widgets/placing/SpriteAdjust.h"
#include "ui/widgets/timed/DelayObject.h"
#include "ui/widgets/timed/DelayPoolObject.h"
#include "ui/widgets/timed/UIArrow.h"

namespace sprout {
namespace {

using SmallWidgetsTest = DrawingTest;

TEST_F(SmallWidgetsTest, ABoxKeepsInsideAndGoesBelowWhatIsNearTheTop) {
  const auto box = AddNode({0, 0}, {400, 200});
  AdjustBox adjust({}, Root, box, {1, 0});
  adjust.AutoController(*AddNode({500, 0}, {100, 100}), {}, true);
  // Above the target the heights add up to 50 + 100 = 150. To the side the box is held back at
  // 340, where its right edge is at 540.
  EXPECT_EQ(box->AnchoredPosition(), Vec2(340, 150));
  adjust.AutoController(*AddNode({0, 800}, {100, 100}), Vec2(10, 0), {}, true);
  // Near the top the box goes below instead: 800 - 50 - 100 = 650. Its left edge starts at the
  // offset of 10, so its middle is at 210.
  EXPECT_EQ(box->AnchoredPosition(), Vec2(210, 650));
}

TEST_F(SmallWidgetsTest, LinesAreAlignedAndAColumnSettlesForAWhile) {
  const auto line =
      BuildNodes(R"(<Node size="400"><SampleHorizontalLayout spacing="20"/><SampleVerticalLayout layoutIndex="-1"/>
      <Node name="A" size="100"/><Node name="Hidden" size="100" active="false"/><Node name="B" size="100"/></Node>)");
  line->GetComponent<SampleHorizontalLayout>()->Layout();
  // The hidden node takes no room: A, the gap and B are 220 wide, which leaves 90 on each side of
  // 400 and puts A's middle at 140 and B's at 260. The heights come from the vertical layout,
  // which stacks from the top with no gap.
  EXPECT_EQ(line->Find("A")->AnchoredPosition(), Vec2(140, -50));
  EXPECT_EQ(line->Find("B")->AnchoredPosition(), Vec2(260, -150));
  line->Find("A")->SetLocalScale(Vec3(2));
  RunSeconds(0.7);
  line->Find("A")->SetActive(false);
  RunFrames(2);
  // The doubled A took 200, so B settled at -200 - 50. By now the layout has stopped following, or
  // hiding A would have moved B up to -50.
  EXPECT_EQ(line->Find("B")->AnchoredPosition().y, -250);
}

TEST_F(SmallWidgetsTest, PicturesAndEffectsAreFitted) {
  const auto picture = AddBox(White, {0, 0}, {1, 1})->GetNode().AddComponent<SpriteAdjust>();
  // The texture is two pixels wide and one high, so a width of 300 gives a height of 150.
  picture->SetAdjust(Sprite::Create(MakeTexture({"rg"})), true, 300);
  EXPECT_EQ(picture->GetNode().Size(), Vec2(300, 150));

  Screen::Get().SetWindowPixels({1080, 2400});
  const auto effect =
      BuildNodes(R"(<EffectScaleAdjust><ParticleEmitter name="Sparks" active="false"/></EffectScaleAdjust>)");
  // The emitter is scaled although it is inactive, and before a frame has run.
  EXPECT_FLOAT_EQ(effect->Child(0)->LocalScale().x, 0.9f);
}

TEST_F(SmallWidgetsTest, AnAimButtonLooksPressedAgainWhenTheFingerReturns) {
  const auto button =
      BuildNodes(R"(<AimButton size="200"><RaycastMask/></AimButton>)", Root)->GetComponent<AimButton>();
  const Vec2 middle = Finger::MiddleOf(button->GetNode());
  Finger::Press(middle);
  // The move is 300 on both axes, well outside the half width of 100, and the finger stays down
  // throughout.
  Finger::MoveTo(middle + 300.0f);
  EXPECT_FALSE(button->IsPressed());
  Finger::MoveTo(middle);
  EXPECT_TRUE(button->IsPressed());
}

TEST_F(SmallWidgetsTest, ACustomMaskClearsItsShapeUnlessItIsNested) {
  const auto addMask = [this](Vec2 center, Vec2 size, Ref<Node> parent) {
    const Ref<Node> node = AddBox(Blue, center, size, parent)->GetNode();
    node->AddComponent<CustomMask>();
    return node;
  };
  AddBox(Red, {0, 0}, {1000, 1000}, addMask({0, 600}, {200, 200}, {}));
  const Ref<Node> outer = addMask({0, 0}, {200, 200}, {});
  const Ref<Node> inner = addMask({0, 0}, {600, 40}, outer);
  AddBox(Green, {0, 0}, {2000, 2000}, outer);
  Shoot();
  EXPECT_EQ(CustomMask::GetStencilDepth(*inner), 1);
  // The green box is drawn later and covers this spot too, so red shows only if the first mask has
  // cleared its shape.
  EXPECT_THAT(PixelAt({0, 600}), LooksLike(Red));
  EXPECT_THAT(PixelAt({0, 300}), LooksLike(Black));
  EXPECT_THAT(PixelAt({0, 60}), LooksLike(Green));
  // This lies outside the outer mask, which ends at 100, but inside the nested one, which reaches
  // 300. The nested shape is left in place, so its later sibling shows through it.
  EXPECT_THAT(PixelAt({250, 0}), LooksLike(Green));

  ExpectWarning("Attempting to use a stencil mask with depth > 8");
  // Each pass nests one more mask in the last, so the depth grows by one until it reaches the
  // limit.
  for (Ref<Node> deepest = inner; CustomMask::GetStencilDepth(*deepest) < Mask::MaxDepth;) {
    deepest = addMask({0, 0}, {10, 10}, deepest);
  }
  Shoot();
}

TEST_F(SmallWidgetsTest, DelaysStartAfreshAndPooledObjectsGoBack) {
  UseShippedPackage();
  GamePoolManager::Instance()->LoadPoolObject("DevScenes/PooledStar", "Test");
  const auto star = GamePoolManager::Instance()->InstantiatePoolObject<DelayPoolObject>("PooledStar", Root);
  const auto node = BuildNodes("<DelayObject/>");
  RunSeconds(1);
  EXPECT_FALSE(star->IsDisable());
  node->SetActive(false);
  node->SetActive(true);
  RunSeconds(1);
  // Counted from the start, the delay would have run out by now, as it takes less than 1.6
  // seconds. Switching the node off and on began it again.
  EXPECT_TRUE(node->IsActiveSelf());
  EXPECT_TRUE(star->IsDisable());
  RunSeconds(0.6);
  EXPECT_FALSE(node->IsActiveSelf());
}

TEST_F(SmallWidgetsTest, APooledObjectWithNoDelayGoesBackAtOnce) {
  UseShippedPackage();
  GamePoolManager::Instance()->LoadPoolObject("DevScenes/PooledStar", "Test");
  auto star = GamePoolManager::Instance()->InstantiatePoolObject<DelayPoolObject>("PooledStar", Root);
  star->DestroyPoolObject();
  // The pool hands the same object out again, so a delay set after its return holds for the next
  // use.
  star->DelayTime = 0;
  star = GamePoolManager::Instance()->InstantiatePoolObject<DelayPoolObject>("PooledStar", Root);
  EXPECT_TRUE(star->IsDisable());
  RunSeconds(0.1);
  EXPECT_TRUE(star->IsDisable());
  EXPECT_EQ(GamePoolManager::Instance()->InstantiatePoolObject<DelayPoolObject>("PooledStar", Root), star);
}

TEST_F(SmallWidgetsTest, AnEmitterSendsItsArrowsAndStops) {
  const auto node = BuildNodes(R"(<UIArrowEmitter arrowPrefab="@Arrow" maxSpawnCount="3" spawnInterval="0.1">
      <UIArrow name="Arrow" active="false"/></UIArrowEmitter>)");
  const auto emitter = node->GetComponent<UIArrowEmitter>();
  emitter->Init();
  emitter->Play();
  // Only the template is there: no arrow is made within Play itself. Later the count is the
  // template and three arrows, and in the end the template alone.
  EXPECT_EQ(node->ChildCount(), 1);
  RunSeconds(1);
  EXPECT_FALSE(emitter->IsPlaying());
  ASSERT_EQ(node->ChildCount(), 4);
  EXPECT_NEAR(node->Child(1)->AnchoredPosition().y, 170, 15);
  EXPECT_LT(node->Child(1)->GetComponent<AlphaGroup>()->Alpha(), 0.8f);
  RunSeconds(0.6);
  EXPECT_EQ(node->ChildCount(), 1);
}

}  // namespace

}  // namespace sprout
