#pragma once

#include <memory>
#include <ostream>

#include "engine/render/Picture.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/Image.h"
#include "support/EngineTest.h"

namespace sprout {

// A fresh engine with one UI canvas, for tests that look at pixels. Places are in canvas units from the centre of the
// screen, whose background is black.
class DrawingTest : public EngineTest {
 protected:
  static constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1}, White{1, 1, 1}, Black{0, 0, 0};

  static Ref<Canvas> AddCanvas(DrawLayer layer, int sortOrder = 0);
  // Under `parent`, or else under Root.
  Ref<Node> AddNode(Vec2 center, Vec2 size, Ref<Node> parent = {}) const;
  Ref<Image> AddBox(Color color, Vec2 center, Vec2 size, Ref<Node> parent = {}) const;
  // One pixel for each letter, row by row from the top, unsmoothed: r, g, b, w, k (black) or a space (transparent).
  static std::shared_ptr<Texture> MakeTexture(std::initializer_list<std::string_view> rows);

  // Runs a frame and rasterises it, for PixelAt to look at.
  const Picture& Shoot();
  Color PixelAt(Vec2 place) const;

  const Ref<Node> Root = AddCanvas(DrawLayer::Ui)->GetNode();

 private:
  Picture _shot;
};

// Equal but for the rounding of 8-bit arithmetic.
testing::Matcher<Color> LooksLike(Color expected);
void PrintTo(const Color& color, std::ostream* out);

}  // namespace sprout
