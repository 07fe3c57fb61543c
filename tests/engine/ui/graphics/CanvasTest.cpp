/*
 * Draws small trees of graphics and checks that the pixels seen and the graphics touched agree on
 * order, place and masking. Shoot draws the picture that PixelAt reads, while Touched and
 * TopGraphicAt ask without drawing, so a change must already count there before the next picture.
 * Places are measured from the middle of the screen.
 */
#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/WorldSprite.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasTest : public DrawingTest {
 protected:
  static std::vector<Ref<Graphic>> Touched(Vec2 place) { return GraphicsAt(place + Screen::Get().Size() / 2.0f); }

  // The graphic in front is the one that is touched, at once, and the one that is seen.
  void ExpectInFront(Ref<Graphic> graphic) {
    EXPECT_EQ(TopGraphicAt(Screen::Get().Size() / 2.0f), graphic);
    Shoot();
    EXPECT_THAT(PixelAt({0, 0}), LooksLike(graphic->GetColor()));
  }
};

TEST_F(CanvasTest, OrdersByLayerThenSortOrderThenTree) {
  const Ref<Graphic> red = AddBox(Red, {0, 0}, Vec2(100));
  const Ref<Graphic> green = AddBox(Green, {0, 0}, Vec2(100));
  // The layer counts before the sort order: blue has order 100 but stays behind while its canvas
  // is in the Game layer.
  const Ref<Canvas> other = AddCanvas(DrawLayer::Game, 100);
  const Ref<Graphic> blue = AddBox(Blue, {0, 0}, Vec2(100), other->GetNode());
  EXPECT_THAT(Touched({0, 0}), ElementsAre(green, red, blue));
  ExpectInFront(green);
  red->GetNode().SetAsLastSibling();
  ExpectInFront(red);
  other->SetLayer(DrawLayer::Ui);
  ExpectInFront(blue);

  const Ref<Canvas> nested = green->GetNode().AddComponent<Canvas>();
  // The order 101 has no effect until the canvas overrides sorting, and disabling the canvas puts
  // green back behind blue.
  nested->SetSortOrder(101);
  ExpectInFront(blue);
  nested->SetOverridesSorting(true);
  ExpectInFront(green);
  nested->SetEnabled(false);
  ExpectInFront(blue);
  other->GetNode().DestroyNow();
  ExpectInFront(red);
}

TEST_F(CanvasTest, OnlyARootCanvasFollowsTheScreen) {
  const Ref<Node> nested = AddNode({0, 0}, Vec2(100));
  nested->AddComponent<Canvas>();
  Screen::Get().SetWindowPixels({540, 1200});
  // The root stays 1080 wide in a window of 540 pixels, so a pixel is two units and 1200 pixels
  // become 2400.
  EXPECT_EQ(Root->Size(), Vec2(1080, 2400));
  EXPECT_EQ(nested->Size(), Vec2(100));
}

TEST_F(CanvasTest, DrawingTouchesAndConversionsAgreeUnderAMovedCamera) {
  const Ref<Graphic> box = AddBox(Red, {200, 0}, {200, 100}, AddCanvas(DrawLayer::Game)->GetNode());
  box->GetNode().SetLocalEulerAngles({0, 60, 0});
  Camera::Game()->GetNode().SetLocalPosition({100, -50, 0});
  Camera::Game()->SetZoom(2);
  Shoot();
  // Turned by 60 degrees the box is 200 * cos 60 = 100 wide, with its right edge at 250. The
  // camera at 100 with zoom 2 shows that edge at (250 - 100) * 2 = 300, between the two places
  // read.
  EXPECT_THAT(PixelAt({295, 195}), LooksLike(Red));
  EXPECT_THAT(PixelAt({305, 195}), LooksLike(Black));
  EXPECT_THAT(Touched({295, 195}), ElementsAre(box));
  EXPECT_THAT(Touched({305, 195}), IsEmpty());
  const Vec2 back = *ScreenToLocal(box->GetNode(), LocalToScreen(box->GetNode(), {80, 30, 0}));
  EXPECT_LT(glm::distance(back, Vec2(80, 30)), 0.01f);

  // Seen edge-on the box has no width, so even its middle, shown at (200, 100), is not touched.
  box->GetNode().SetLocalEulerAngles({0, 90, 0});
  EXPECT_THAT(Touched({200, 100}), IsEmpty());
}

TEST_F(CanvasTest, WorldSpritesSortAmongThemselvesBehindTheUi) {
  const auto add = [](std::string_view pixel, int sortOrder) {
    const Ref<WorldSprite> sprite = Node::Create("Sprite")->AddComponent<WorldSprite>();
    // At 0.01 pixels per unit the single pixel covers 100 units, from 0 to 100 because the pivot
    // is in its corner. Flipping turns green about that pivot to the range from -100 to 0, which
    // uncovers blue.
    sprite->SetSprite(Sprite::Create(MakeTexture({pixel}), 0.01f));
    sprite->GetSprite()->Pivot = {0, 0};
    sprite->SetSortOrder(sortOrder);
    return sprite;
  };
  const Ref<WorldSprite> green = add("g", 5);
  add("b", 1);
  AddBox(Red, {0, 0}, Vec2(40));
  Shoot();
  EXPECT_THAT(PixelAt({10, 10}), LooksLike(Red));
  EXPECT_THAT(PixelAt({90, 90}), LooksLike(Green));
  green->SetFlip(true, false);
  Shoot();
  EXPECT_THAT(PixelAt({90, 90}), LooksLike(Blue));
  EXPECT_THAT(PixelAt({-90, 90}), LooksLike(Green));
}

TEST_F(CanvasTest, GroupsCombineUnlessOneIgnoresItsParents) {
  const Ref<AlphaGroup> outer = AddNode({0, 0}, Vec2(0))->AddComponent<AlphaGroup>();
  const Ref<Graphic> box = AddBox(Green, {0, 0}, Vec2(100), outer->GetNode());
  const Ref<AlphaGroup> inner = box->GetNode().AddComponent<AlphaGroup>();
  RunFrames();
  outer->SetAlpha(0.5f);
  outer->SetGrey(1);
  outer->SetBlocksTouches(false);
  outer->SetInteractable(false);
  inner->SetAlpha(0.5f);
  EXPECT_THAT(Touched({0, 0}), IsEmpty());
  EXPECT_FALSE(AlphaGroup::AllowsInteraction(box->GetNode()));
  Shoot();
  // The alphas multiply to 0.25 and full grey turns green into its brightness of 0.587, so 0.587 *
  // 0.25 = 0.147 is left on black.
  EXPECT_THAT(PixelAt({0, 0}), LooksLike({0.147f, 0.147f, 0.147f}));

  inner->SetIgnoresParents(true);
  box->SetTint({0.5f, 0.5f, 0.5f});
  EXPECT_THAT(Touched({0, 0}), ElementsAre(box));
  EXPECT_TRUE(AlphaGroup::AllowsInteraction(box->GetNode()));
  Shoot();
  EXPECT_THAT(PixelAt({0, 0}), LooksLike({0, 0.25f, 0}));
}

TEST_F(CanvasTest, RectMasksIntersectWithoutStretchingOrBreakingTheBatch) {
  AddBox(White, {0, 500}, Vec2(100));
  const Ref<Node> outer = AddNode({0, 0}, {200, 400});
  const Ref<Node> inner = AddNode({0, 0}, {400, 200}, outer);
  outer->AddComponent<RectMask>();
  inner->AddComponent<RectMask>();
  const Ref<Image> image = AddBox(White, {50, 0}, Vec2(800), inner);
  // The masks share the square from -100 to 100, while the image reaches from -350 to 450 and
  // changes colour at 50. An image squeezed into the visible part would change at 0 instead.
  image->SetTexture(MakeTexture({"rg"}));
  Shoot();
  EXPECT_EQ(Renderer::Get().DrawCalls(), 1);
  for (const auto& [place, color] :
       {std::pair(Vec2(45, 95), Red), {{55, -95}, Green}, {{105, 0}, Black}, {{0, 105}, Black}}) {
    EXPECT_THAT(PixelAt(place), LooksLike(color));
    EXPECT_EQ(Touched(place).empty(), color == Black);
  }
  EXPECT_EQ(VisibleGraphics().back().Bounds, (Rect{{440, 860}, {640, 1060}}));

  outer->SetSize({300, 400});
  Shoot();
  EXPECT_THAT(PixelAt({105, 0}), LooksLike(Green));
  // The image now begins at 200, beyond the mask's edge at 150, so only the white box is still
  // listed.
  image->GetNode().SetAnchoredPosition({600, 0});
  EXPECT_EQ(VisibleGraphics().size(), 1);
}

TEST_F(CanvasTest, StencilMasksNestInvertAndCleanUpAfterThemselves) {
  const Ref<Image> outer = AddBox(Blue, {0, 0}, Vec2(400));
  // The transparent pixel keeps the lower right quarter out of the mask. The clear colour of
  // later, in contrast, does not keep that box from masking.
  outer->SetTexture(MakeTexture({"ww", "w "}));
  outer->GetNode().AddComponent<Mask>();
  const Ref<Image> inner = AddBox(White, {0, -100}, {800, 100}, outer->GetNode());
  const Ref<Mask> innerMask = inner->GetNode().AddComponent<Mask>();
  innerMask->SetShowsGraphic(false);
  const Ref<Graphic> content = AddBox(Red, {0, 0}, Vec2(2000), inner->GetNode());
  // This would show through whatever the masks before it left in the stencil buffer.
  const Ref<Image> later = AddBox(Color::Clear(), {0, 600}, Vec2(100));
  later->GetNode().AddComponent<Mask>();
  AddBox(Green, {0, 0}, Vec2(4000), later->GetNode());
  Shoot();
  EXPECT_THAT(PixelAt({-100, -100}), LooksLike(Red));
  EXPECT_THAT(PixelAt({-100, 100}), LooksLike(Blue));
  EXPECT_THAT(PixelAt({100, -100}), LooksLike(Black));
  EXPECT_THAT(PixelAt({-300, -100}), LooksLike(Black));
  EXPECT_THAT(PixelAt({0, 600}), LooksLike(Green));
  EXPECT_THAT(Touched({-100, -100}), ElementsAre(content, inner, outer));
  EXPECT_THAT(Touched({-300, -100}), IsEmpty());

  // Inverted, the content shows inside outer but outside inner. The hidden graphic of inner can
  // still be touched.
  innerMask->SetInverted(true);
  EXPECT_THAT(Touched({-100, -100}), ElementsAre(inner, outer));
  Shoot();
  EXPECT_THAT(PixelAt({-100, -100}), LooksLike(Blue));
  EXPECT_THAT(PixelAt({-100, 100}), LooksLike(Red));
  EXPECT_THAT(PixelAt({-300, 100}), LooksLike(Black));
}

TEST_F(CanvasTest, AMaskNestedTooDeepWarnsAndMasksNothing) {
  Ref<Node> parent = Root;
  // The loop makes one mask more than MaxDepth. Red ends at 150, the half width of the box at
  // depth 7, so the next box, which reaches only 100 to each side, masks nothing.
  for (int depth = 0; depth <= Mask::MaxDepth; ++depth) {
    parent = AddBox(Blue, {0, 0}, Vec2(1000 - 100 * depth), parent)->GetNode();
    parent->AddComponent<Mask>();
  }
  AddBox(Red, {0, 0}, Vec2(2000), parent);
  ExpectWarning("masks nothing");
  Shoot();
  EXPECT_THAT(PixelAt({140, 0}), LooksLike(Red));
  EXPECT_THAT(PixelAt({160, 0}), LooksLike(Blue));
}

}  // namespace
}  // namespace sprout
