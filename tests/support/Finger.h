#pragma once

#include "engine/scene/Node.h"

// Touches the screen through the ordinary input path. Each step runs a frame. Points are screen points.
namespace sprout::Finger {

Vec2 MiddleOf(const Node& node);

void Press(Vec2 point);
void MoveTo(Vec2 point);
void Release();

void Tap(Vec2 point);
void Tap(const Node& node);
void Drag(Vec2 from, Vec2 to, double seconds);

}  // namespace sprout::Finger
