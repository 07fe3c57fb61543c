/*
 * Draws labels and reads single pixels back, at places worked out from the ink rectangles of the
 * layout. It checks which layer shows where, and that a thin stroke keeps its total brightness.
 */
#include "engine/text/Label.h"
#include "support/Content.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using LabelPixelsTest = DrawingTest;

TEST_F(LabelPixelsTest, FaceOutlineAndShadowLieWhereTheyShouldInTheirOwnColours) {
  const Ref<Label> label = BuildNodes(R"(<Label text="一&lt;color=#FFF>一" fontSize="400" bold="true" color="#F00"
      outline="0.1" outlineColor="#0F0" shadowColor="#00F" shadowOffset="0,-0.1"/>)",
                                      Root)
                               ->GetComponent<Label>();
  Shoot();
  const Rect ink = label->Characters()[0].Ink;
  const float x = ink.Center().x;
  EXPECT_THAT(PixelAt(ink.Center()), LooksLike(Red));
  EXPECT_THAT(PixelAt({x, ink.Max.y + 4}), LooksLike(Green));
  // The outline is 0.1 of size 400, so it reaches 40 beyond the ink: 36 is still green and 44 is
  // background.
  EXPECT_THAT(PixelAt({x, ink.Max.y + 36}), LooksLike(Green));
  EXPECT_THAT(PixelAt({x, ink.Max.y + 44}), LooksLike(Black));
  // The shadow lies 40 lower and includes the outline's 40, so it reaches 80 below the ink.
  EXPECT_THAT(PixelAt({x, ink.Min.y - 76}), LooksLike(Blue));
  EXPECT_THAT(PixelAt(label->Characters()[1].Ink.Center()), LooksLike(White));
  // The second letter's outline reaches this far, but lies below the first letter.
  EXPECT_THAT(PixelAt({ink.Max.x - 4, ink.Center().y}), LooksLike(Red));
}

TEST_F(LabelPixelsTest, AThinStrokeKeepsItsWeightWhereverItFalls) {
  const Ref<Node> node = BuildNodes(R"(<Label text="一" fontSize="28"/>)", Root);
  for (float shift = 0; shift < 4; shift += 0.5f) {
    node->SetAnchoredPosition({0, shift});
    Shoot();
    float weight = 0;
    for (float y = -11; y < 16; y += 2) {
      weight += PixelAt({1, y}).r;
    }
    // Samples are two units apart, so a fully covered stroke adds up to half its height, wherever
    // it falls between pixels.
    EXPECT_NEAR(weight, node->GetComponent<Label>()->Characters()[0].Ink.Height() / 2, 0.2f) << shift;
  }
}

}  // namespace
}  // namespace sprout
