/*
 * Draws images and a polyline and reads single pixels to check cut-outs, slicing, tiling, fills,
 * aspect and line corners. Many of the places read lie a few units to either side of an expected
 * edge, so that a misplaced edge changes a colour.
 */
#include "engine/ui/graphics/Polyline.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using ImageTest = DrawingTest;

TEST_F(ImageTest, ShowsItsSpriteUprightAndMirroredFromBehind) {
  const Ref<Image> image = AddBox(White, {0, 0}, Vec2(200));
  // The cut-out starts at the second column of the top row and leaves rg above bw. Turned by 180
  // degrees it is still drawn, with left and right exchanged, so green comes to the upper left.
  image->SetSprite(Sprite::Create(MakeTexture({"krg", "kbw", "kkk"}), PixelRect{1, 0, 2, 2}));
  Shoot();
  EXPECT_THAT(PixelAt({-50, 50}), LooksLike(Red));
  EXPECT_THAT(PixelAt({50, -50}), LooksLike(White));
  image->GetNode().SetLocalEulerAngles({0, 180, 0});
  Shoot();
  EXPECT_THAT(PixelAt({-50, 50}), LooksLike(Green));
}

TEST_F(ImageTest, SlicingKeepsTheBorderUntilThereIsNoRoomForIt) {
  // A pixel is 20 units, so the border is one pixel wide and ends at -180, between -184 and -176.
  // Two borders need 40, so at a width of 20 each gets 10.
  const auto sprite = Sprite::Create(MakeTexture({"rgr", "bwb", "ggg"}), 1 / 20.0f);
  sprite->Border = {20, 20, 20, 20};
  const Ref<Image> image = AddBox(White, {0, 0}, {400, 200});
  image->SetSprite(sprite);
  Shoot();
  EXPECT_THAT(PixelAt({-184, 84}), LooksLike(Red));
  EXPECT_THAT(PixelAt({-176, 84}), LooksLike(Green));
  EXPECT_THAT(PixelAt({184, -76}), LooksLike(Blue));
  EXPECT_THAT(PixelAt({176, -76}), LooksLike(White));

  image->GetNode().SetSize({20, 200});
  Shoot();
  EXPECT_THAT(PixelAt({-4, 0}), LooksLike(Blue));
  EXPECT_THAT(PixelAt({14, 0}), LooksLike(Black));
}

TEST_F(ImageTest, TilesFromTheLowerLeftAndCutsTheLastTile) {
  const Ref<Image> image = AddBox(White, {125, 0}, {250, 50});
  // A tile is 100 wide, 50 for each colour. The image spans 0 to 250, so the third tile shows just
  // its red half.
  image->SetSprite(Sprite::Create(MakeTexture({"rg"}), 1 / 50.0f));
  image->SetMode(ImageMode::Tiled);
  Shoot();
  for (const auto& [x, color] : {std::pair(25, Red), {75, Green}, {125, Red}, {175, Green}, {245, Red}, {255, Black}}) {
    EXPECT_THAT(PixelAt({x, 0}), LooksLike(color)) << x;
  }
}

TEST_F(ImageTest, Fills) {
  struct Case {
    ImageFill Fill;
    float Amount, Start;
    // Clockwise from the upper right quarter.
    std::string_view Shown;
  };
  // Angles start at the top: clockwise 0.8 from 90 covers 288 degrees and ends at 18, before the
  // middle of the upper right quarter.
  const Case cases[] = {
      {ImageFill::FromLeft, 0.5f, 0, "..xx"},   {ImageFill::FromRight, 0.3f, 0, "xx.."},
      {ImageFill::FromBottom, 0.7f, 0, ".xx."}, {ImageFill::FromTop, 0.5f, 0, "x..x"},
      {ImageFill::Clockwise, 0, 0, "...."},     {ImageFill::Clockwise, 0.25f, 0, "x..."},
      {ImageFill::Clockwise, 0.8f, 90, ".xxx"}, {ImageFill::CounterClockwise, 0.5f, 0, "..xx"},
      {ImageFill::Clockwise, 0.99f, 0, "xxxx"}, {ImageFill::None, 0, 0, "xxxx"},
  };
  const std::pair<Vec2, Color> quarters[] = {
      {{100, 50}, Green}, {{100, -50}, White}, {{-100, -50}, Blue}, {{-100, 50}, Red}};
  const Ref<Image> image = AddBox(White.WithAlpha(0.5f), {0, 0}, {400, 200});
  image->SetTexture(MakeTexture({"rg", "bw"}));
  for (const Case& test : cases) {
    image->SetFill(test.Fill);
    image->SetFillAmount(test.Amount);
    image->SetFillStart(test.Start);
    Shoot();
    for (int index = 0; index < 4; ++index) {
      // At half alpha a part drawn twice would be brighter than half its colour, so this also
      // finds fills whose pieces overlap.
      const Color expected = test.Shown[index] == 'x' ? (quarters[index].second * 0.5f).WithAlpha(1) : Black;
      EXPECT_THAT(PixelAt(quarters[index].first), LooksLike(expected)) << EnumName(test.Fill) << test.Amount;
    }
  }
}

TEST_F(ImageTest, KeepsItsAspectAndTakesItsNativeSize) {
  const Ref<Image> image = AddBox(White, {0, 0}, {0, 0});
  image->GetNode().SetPlacement(Placement::Fill());
  image->SetSprite(Sprite::Create(MakeTexture({"gg"}), 0.01f));
  image->SetPreserveAspect(true);
  Shoot();
  // A sprite of 2 to 1 at the full width of 1080 is 540 high and ends 270 above the middle.
  EXPECT_THAT(PixelAt({530, 260}), LooksLike(Green));
  EXPECT_THAT(PixelAt({530, 280}), LooksLike(Black));
  image->SetNativeSize();
  EXPECT_EQ(ScreenBounds(image->GetNode()), (Rect{{440, 910}, {640, 1010}}));
}

TEST_F(ImageTest, ALineInWorldSpaceTurnsCornersAndStaysWhenItsNodeMoves) {
  const Ref<Polyline> line = Node::Create("Line")->AddComponent<Polyline>();
  // The repeated point makes a piece of no length and no direction, which must not spoil the
  // corner there.
  line->SetPoints(std::vector<Vec2>{{0, 0}, {200, 0}, {200, 0}, {200, 200}});
  line->SetInWorldSpace(true);
  line->SetWidths(40, 40);
  line->SetColor(Green);
  RunFrames();
  line->GetNode().SetLocalPosition({300, 300, 0});
  Shoot();
  EXPECT_THAT(PixelAt({100, 15}), LooksLike(Green));
  EXPECT_THAT(PixelAt({100, 25}), LooksLike(Black));
  EXPECT_THAT(PixelAt({215, -15}), LooksLike(Green));
  EXPECT_THAT(PixelAt({100, 100}), LooksLike(Black));
  // Closing adds the diagonal from the last point back to the first, through (100, 100).
  line->SetClosed(true);
  Shoot();
  EXPECT_THAT(PixelAt({100, 100}), LooksLike(Green));
}

}  // namespace
}  // namespace sprout
