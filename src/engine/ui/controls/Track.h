#pragma once

#include <optional>

#include "engine/fields/Fields.h"
#include "engine/scene/Node.h"

// What sliders and scrollbars share: a child that is placed along its parent by a fraction.
namespace sprout {

// The way in which a value grows.
enum class TrackDirection { Right, Left, Up, Down };
ENUM_NAMES(TrackDirection, Right, Left, Up, Down)

// Anchors the node between two fractions of the way along its parent. Its anchors across the track stay.
void PlaceOnTrack(Node& node, TrackDirection direction, float from, float to);

// How far along the parent of `node` a screen point lies, not clamped.
std::optional<float> FractionOnTrack(const Node& node, TrackDirection direction, Vec2 screenPoint);

}  // namespace sprout
