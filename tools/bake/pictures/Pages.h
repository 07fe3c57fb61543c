#pragma once

#include <optional>
#include <vector>

#include "engine/render/Picture.h"

namespace sprout {

// A texture that is being filled with sprites. Each is surrounded by copies of its edge, so that neither smoothing nor
// a smaller copy of the texture shows its neighbours.
class Page {
 public:
  static constexpr int Side = 2048;

  // Whether a picture of this size is small enough to share a page.
  static bool Suits(glm::ivec2 size);

  // Where the picture went; nothing when the page has no room for it.
  std::optional<PixelRect> Add(const Picture& picture);
  // Cut down to what is used.
  Picture Finish() const;

 private:
  Picture _pixels{glm::ivec2(Side)};
  // How far down each column of cells is taken, in cells.
  std::vector<int> _depths;
};

}  // namespace sprout
