#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/FontFace.h"

namespace sprout {

// A square picture, top row first, of how far each pixel's centre is from a shape: a half on its contour, rising to 1
// at `reach` pixels inside and falling to 0 as far outside. The edges are in pixels from the top left.
//
// Distances are measured to the edges themselves, which is both exact and much faster than transforming a bitmap.
std::vector<uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int side, float reach);

}  // namespace sprout
