/*
 * Packs pictures into a square texture by keeping, for each column of cells, the depth to which it
 * is taken. Each picture goes where it can sit highest, and Finish cuts off what was left unused.
 * Suits must hold for a picture before it can count on fitting even an empty page.
 */
#include "bake/pictures/Pages.h"

#include "engine/render/Texture.h"

namespace sprout {
namespace {

// Sprites begin on a grid of cells, and have a margin of one cell.
constexpr int Cell = Texture::AtlasPadding;
constexpr int CellsPerSide = Page::Side / Cell;
// An eighth of the page, or 524288 pixels, which a picture of 1024 by 512 just meets.
constexpr int MostSharedPixels = Page::Side * Page::Side / 8;

// Rounds up to whole cells and adds a margin on both sides: if a cell were 4 pixels, a side of 10
// would take 3 + 2 = 5.
glm::ivec2 CellsFor(glm::ivec2 size) {
  return (size + Cell - 1) / Cell + 2;
}

}  // namespace

bool Page::Suits(glm::ivec2 size) {
  const glm::ivec2 cells = CellsFor(size);
  return std::max(cells.x, cells.y) <= CellsPerSide && size.x * size.y <= MostSharedPixels;
}

std::optional<PixelRect> Page::Add(const Picture& picture) {
  // The first call sets all depths to zero; later calls change nothing.
  _depths.resize(CellsPerSide);
  const glm::ivec2 cells = CellsFor(picture.Size());
  glm::ivec2 best(0, CellsPerSide);
  for (int column = 0; column + cells.x <= CellsPerSide; ++column) {
    // The picture has to clear the deepest of the columns it covers. Any gap above it in the
    // others is not used again.
    const int row = *std::max_element(_depths.begin() + column, _depths.begin() + column + cells.x);
    // Among equal rows the leftmost wins, so the untouched columns stay together at the right,
    // which Finish relies on.
    if (row < best.y) best = {column, row};
  }
  if (best.y + cells.y > CellsPerSide) return std::nullopt;
  std::fill_n(_depths.begin() + best.x, cells.x, best.y + cells.y);

  const glm::ivec2 corner = (best + 1) * Cell;
  for (int y = -Cell; y < (cells.y - 1) * Cell; ++y) {
    for (int x = -Cell; x < (cells.x - 1) * Cell; ++x) {
      // Coordinates in the margin are clamped to the picture, which repeats its edge pixels
      // outwards.
      _pixels.At(corner.x + x, corner.y + y) =
          picture.At(Clamp(x, 0, picture.Width() - 1), Clamp(y, 0, picture.Height() - 1));
    }
  }
  return PixelRect{corner.x, corner.y, picture.Width(), picture.Height()};
}

// Needs at least one earlier call of Add, which gives the depths their size.
Picture Page::Finish() const {
  const int columns = int(std::ranges::find(_depths, 0) - _depths.begin());
  return _pixels.Crop({.Width = columns * Cell, .Height = std::ranges::max(_depths) * Cell});
}

}  // namespace sprout
