/*
 * Visits each edge twice: once to lower the squared distances of the pixels near it, once to note
 * where it changes the winding. A sweep along each row then adds up those changes to tell inside
 * from outside, and joins that sign to the distance in one byte.
 */
#include "engine/text/DistanceField.h"

#include <glm/common.hpp>

namespace sprout {
namespace {

// Lowers the squared distance of every pixel within reach of the edge.
void MeasureTo(const OutlineEdge& edge, int side, float reach, std::vector<float>& squares) {
  const glm::ivec2 first = glm::clamp(glm::min(edge.From, edge.To) - reach, 0.0f, float(side));
  // The added 1 makes up for the fraction that the conversion to int cuts off.
  const glm::ivec2 end = glm::clamp(glm::max(edge.From, edge.To) + reach + 1.0f, 0.0f, float(side));
  const float alongX = edge.To.x - edge.From.x;
  const float alongY = edge.To.y - edge.From.y;
  const float lengthSquared = alongX * alongX + alongY * alongY;
  if (lengthSquared == 0) return;
  const float inverse = 1 / lengthSquared;
  const float startX = edge.From.x - 0.5f;
  for (int row = first.y; row < end.y; ++row) {
    float* line = &squares[size_t(row) * side];
    const float y = float(row) + 0.5f - edge.From.y;
    for (int column = first.x; column < end.x; ++column) {
      const float x = float(column) - startX;
      const float t = std::min(std::max((x * alongX + y * alongY) * inverse, 0.0f), 1.0f);
      const float awayX = x - t * alongX;
      const float awayY = y - t * alongY;
      line[column] = std::min(line[column], awayX * awayX + awayY * awayY);
    }
  }
}

// Notes, in each row that the edge crosses, the change of winding at the first pixel to its right.
void MarkCrossings(const OutlineEdge& edge, int side, std::vector<int8_t>& turns) {
  // A pixel counts by its centre: 2.5 gives 2, 2.6 gives 3. As both ends of an edge round alike, a
  // row through a shared corner is not counted twice, and a level edge crosses none.
  const auto firstAtOrAfter = [side](float position) { return int(Clamp(std::ceil(position - 0.5f), 0, float(side))); };
  const int endRow = firstAtOrAfter(std::max(edge.From.y, edge.To.y));
  for (int row = firstAtOrAfter(std::min(edge.From.y, edge.To.y)); row < endRow; ++row) {
    const float x = Lerp(edge.From.x, edge.To.x, InverseLerp(edge.From.y, edge.To.y, float(row) + 0.5f));
    const int column = firstAtOrAfter(x);
    // A crossing left of the picture was clamped to column 0 and still counts; one beyond its
    // right side affects no pixel.
    if (column < side) turns[size_t(row) * side + column] += edge.To.y > edge.From.y ? 1 : -1;
  }
}

}  // namespace

std::vector<uint8_t> MakeDistanceField(std::span<const OutlineEdge> edges, int side, float reach) {
  const size_t count = size_t(side) * side;
  std::vector<float> squares(count, reach * reach);
  std::vector<int8_t> turns(count);
  for (const OutlineEdge& edge : edges) {
    MeasureTo(edge, side, reach, squares);
    MarkCrossings(edge, side, turns);
  }

  std::vector<uint8_t> pixels(count);
  for (size_t rowStart = 0; rowStart < count; rowStart += side) {
    int winding = 0;
    for (size_t index = rowStart; index < rowStart + side; ++index) {
      winding += turns[index];
      const float distance = std::sqrt(squares[index]) / reach;
      // On the contour this gives 128, at half the reach outside 64, at the full reach 0 outside
      // and 255 inside.
      pixels[index] = uint8_t((winding != 0 ? 1 + distance : 1 - distance) * 127.5f + 0.5f);
    }
  }
  return pixels;
}

}  // namespace sprout
