/*
 * Builds small scenes of canvases, boxes and textures, captures the window and compares the
 * colours of single pixels. Shoot stores the picture that PixelAt reads, so it must come first and
 * be repeated after a change to the scene.
 */
#include "support/DrawingTest.h"

#include "engine/core/Screen.h"
#include "engine/render/Renderer.h"

namespace sprout {
namespace {

// Four steps of an 8-bit channel, to allow for rounding in drawing. The matcher applies it to the
// largest gap among the four channels, alpha included.
constexpr float ColorTolerance = 4.0f / 255;

MATCHER_P(IsNearColor, expected, "looks like " + testing::PrintToString(expected)) {
  const Color gap = arg - expected;
  return std::max({std::abs(gap.r), std::abs(gap.g), std::abs(gap.b), std::abs(gap.a)}) <= ColorTolerance;
}

}  // namespace

Ref<Canvas> DrawingTest::AddCanvas(DrawLayer layer, int sortOrder) {
  const Ref<Canvas> canvas = Node::Create("Canvas")->AddComponent<Canvas>();
  canvas->SetLayer(layer);
  canvas->SetSortOrder(sortOrder);
  return canvas;
}

// Without a parent the node goes under the test's Root. AddBox relies on this too.
Ref<Node> DrawingTest::AddNode(Vec2 center, Vec2 size, Ref<Node> parent) const {
  const Ref<Node> node = Node::Create("Node", parent ? parent : Root);
  node->SetPlacement({.AnchoredPosition = center, .SizeDelta = size});
  return node;
}

Ref<Image> DrawingTest::AddBox(Color color, Vec2 center, Vec2 size, Ref<Node> parent) const {
  const Ref<Image> image = AddNode(center, size, std::move(parent))->AddComponent<Image>();
  image->SetColor(color);
  return image;
}

// One letter makes one pixel, and the first row sets the width, so the rows must be equally long.
// A letter outside the palette throws. Smoothing and mipmaps are off to keep the edges between
// pixels sharp.
std::shared_ptr<Texture> DrawingTest::MakeTexture(std::initializer_list<std::string_view> rows) {
  const std::map<char, Color> palette{{'r', Red},   {'g', Green}, {'b', Blue},
                                      {'w', White}, {'k', Black}, {' ', Color::Clear()}};
  Picture picture({rows.begin()->size(), rows.size()});
  Rgba* pixel = picture.Pixels().data();
  for (const std::string_view row : rows) {
    for (const char letter : row) {
      *pixel++ = Rgba::From(palette.at(letter));
    }
  }
  return std::make_shared<Texture>(picture, Sampling{.Smooth = false, .Mipmaps = false});
}

const Picture& DrawingTest::Shoot() {
  // Frames are run first so that the latest changes are drawn. The returned reference shows the
  // new picture after the next call.
  RunFrames();
  _shot = Renderer::Get().CaptureWindow();
  return _shot;
}

Color DrawingTest::PixelAt(Vec2 place) const {
  // Places are measured from the middle of the screen: on one of 1000 by 600, (0, 0) becomes (500,
  // 300) before it is turned into a window pixel.
  const glm::ivec2 pixel = Screen::Get().ToWindow(place + Screen::Get().Size() / 2.0f);
  return _shot.Crop({pixel.x, pixel.y, 1, 1}).At(0, 0).ToColor();
}

testing::Matcher<Color> LooksLike(Color expected) {
  return IsNearColor(expected);
}

// GoogleTest finds this by its name and prints colours with it in failure messages.
void PrintTo(const Color& color, std::ostream* out) {
  *out << TextForm<Color>::Format(color);
}

}  // namespace sprout
