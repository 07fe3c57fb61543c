/*
 * Turns fractions along a parent into anchors, and screen points back into fractions, for a value
 * that may grow in four directions.
 */
#include "engine/ui/controls/Track.h"

#include "engine/ui/graphics/Canvas.h"

namespace sprout {
namespace {

int AxisOf(TrackDirection direction) {
  return direction == TrackDirection::Up || direction == TrackDirection::Down ? 1 : 0;
}

bool IsReversed(TrackDirection direction) {
  return direction == TrackDirection::Left || direction == TrackDirection::Down;
}

}  // namespace

void PlaceOnTrack(Node& node, TrackDirection direction, float from, float to) {
  Vec2 min = node.AnchorMin();
  Vec2 max = node.AnchorMax();
  // A reversed direction also swaps the ends, so that min stays below max: 0.2 to 0.5 becomes 0.5
  // to 0.8.
  min[AxisOf(direction)] = IsReversed(direction) ? 1 - to : from;
  max[AxisOf(direction)] = IsReversed(direction) ? 1 - from : to;
  node.SetAnchors(min, max);
}

std::optional<float> FractionOnTrack(const Node& node, TrackDirection direction, Vec2 screenPoint) {
  const Node& track = *node.Parent();
  const int axis = AxisOf(direction);
  const std::optional<Vec2> local = ScreenToLocal(track, screenPoint);
  // A track without length has no fractions, and would divide by zero.
  if (!local || track.Size()[axis] <= 0) return std::nullopt;
  const float fraction = (*local - track.LocalRect().Min)[axis] / track.Size()[axis];
  return IsReversed(direction) ? 1 - fraction : fraction;
}

}  // namespace sprout
