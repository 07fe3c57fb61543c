/*
 * Acquires glyph images from the shared cache and inspects the page bytes to see when glyphs are
 * painted, evicted or kept. Characters made of horizontal strokes serve as a check, because an
 * upright line through them crosses a known number of strokes. A last test compares the distance
 * field itself with a shape whose distances can be calculated.
 */
#include <set>

#include "engine/text/DistanceField.h"
#include "engine/text/GlyphCache.h"
#include "engine/text/TextSettings.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class GlyphCacheTest : public EngineTest {
 protected:
  // A page holds 144 glyphs of this size.
  static constexpr float Large = 200;

  // The returned pointer is what holds the glyph: as long as it lives, the cell may not be given
  // to another.
  static std::shared_ptr<const GlyphImage> Acquire(char32_t code) {
    const auto& face = TextSettings::Current().GetDefaultFont().Choose(code, false).Face;
    return GlyphCache::Get().Acquire(face, face->Metrics(code), Large);
  }

  // The field along the upright line through the glyph's middle.
  static std::vector<uint8_t> CrossSection(const GlyphImage& image) {
    constexpr int Side = GlyphCache::PageSide;
    std::vector<uint8_t> values;
    for (float y = image.Uv.Min.y * Side; y < image.Uv.Max.y * Side; ++y) {
      // Texture coordinates count from the bottom while the bytes begin with the top row, so y = 0
      // is read from row Side - 1.
      values.push_back(image.Page->Bytes()[(Side - 1 - int(y)) * Side + int(image.Uv.Center().x * Side)]);
    }
    return values;
  }

  static int StrokesCrossed(const GlyphImage& image) {
    int strokes = 0;
    bool wasInside = false;
    for (const uint8_t value : CrossSection(image)) {
      // Values above 127 lie inside the outline. Only the step from outside to inside counts, so a
      // stroke many pixels thick is one.
      strokes += value > 127 && !wasInside;
      wasInside = value > 127;
    }
    return strokes;
  }
};

TEST_F(GlyphCacheTest, PaintsOnlyWhenAsked) {
  const auto three = Acquire(U'三');
  EXPECT_EQ(StrokesCrossed(*three), 0);
  GlyphCache::Get().PaintPending();
  EXPECT_EQ(StrokesCrossed(*three), 3);
}

TEST_F(GlyphCacheTest, EvictsWithinItsBudgetButNeverAHeldGlyph) {
  const auto held = Acquire(U'三');
  GlyphCache::Get().PaintPending();
  const std::vector<uint8_t> before = CrossSection(*held);
  // At 144 glyphs to a page these would fill more than four pages if none were evicted.
  for (char32_t code = U'啊'; code < U'啊' + 600; ++code) {
    const auto passing = Acquire(code);
    // Painting only now and then means that some glyphs are released before they were ever
    // painted.
    if (code % 10 == 0) GlyphCache::Get().PaintPending();
  }
  const auto two = Acquire(U'二');
  GlyphCache::Get().PaintPending();
  EXPECT_EQ(GlyphCache::Get().PageCount(), GlyphCache::PageBudget);
  EXPECT_EQ(CrossSection(*held), before);
  // A glyph that arrives after the evictions must show its own strokes, without remains of an
  // earlier one.
  EXPECT_EQ(StrokesCrossed(*two), 2);
}

TEST_F(GlyphCacheTest, OutgrowsItsBudgetOnlyWhileItMust) {
  std::vector<std::shared_ptr<const GlyphImage>> held;
  std::set<std::tuple<Texture*, float, float>> cells;
  for (char32_t code = U'啊'; code < U'啊' + 300; ++code) {
    const GlyphImage& image = *held.emplace_back(Acquire(code));
    // Page and corner together identify a cell, so equal counts below mean that no two held glyphs
    // share one.
    cells.emplace(image.Page.get(), image.Uv.Min.x, image.Uv.Min.y);
  }
  EXPECT_EQ(cells.size(), held.size());
  EXPECT_GT(GlyphCache::Get().PageCount(), GlyphCache::PageBudget);
  held.clear();
  // Releasing the glyphs is followed by one more Acquire before the page count is expected to be
  // back within the budget.
  Acquire(U'一');
  EXPECT_EQ(GlyphCache::Get().PageCount(), GlyphCache::PageBudget);
}

TEST(DistanceFieldTest, MatchesTheTrueDistanceToARing) {
  constexpr int Side = 48;
  constexpr int Steps = 200;
  constexpr float Reach = 5;
  constexpr Vec2 Middle{24.3f, 23.5f};
  std::vector<OutlineEdge> edges;
  // The inner contour runs the other way round.
  for (const auto [radius, turn] : {std::pair{18.0f, 2 * Pi}, std::pair{7.0f, -2 * Pi}}) {
    const auto at = [&](int step) {
      // The remainder makes the last point exactly the first, which closes the contour.
      const float angle = turn * float(step % Steps) / Steps;
      return Middle + radius * Vec2(std::cos(angle), std::sin(angle));
    };
    for (int step = 0; step < Steps; ++step) {
      edges.push_back({at(step), at(step + 1)});
    }
  }
  const std::vector<uint8_t> field = MakeDistanceField(edges, Side, Reach);
  for (int index = 0; index < Side * Side; ++index) {
    const float fromMiddle = glm::distance(Vec2(index % Side, index / Side) + 0.5f, Middle);
    // Positive inside the ring, between the radii 7 and 18, and measured to the nearer of the two
    // edges.
    const float depth = std::min(18 - fromMiddle, fromMiddle - 7);
    // The edge itself gives 127.5, and 5 or more pixels inside gives 255. At 16 from the middle
    // the depth is 2, which gives 127.5 * 1.4 = 178.5.
    ASSERT_NEAR(field[index], 127.5f * (1 + Clamp(depth / Reach, -1, 1)), 1) << index;
  }
}

}  // namespace
}  // namespace sprout
