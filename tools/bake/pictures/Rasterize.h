#pragma once

#include <string_view>

#include "engine/render/Picture.h"

namespace sprout {

// Draws an SVG document so that it covers `size`. Throws std::runtime_error.
Picture Rasterize(std::string_view svg, glm::ivec2 size);

}  // namespace sprout
