#pragma once

#include <vector>

#include "engine/ui/graphics/Graphic.h"

// What is on the screen. The answers are right at any time, also straight after a change.
namespace sprout {

// The graphics that a touch there would reach, front to back. Being transparent does not spare one.
std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint);
// The first of them, or an empty reference. Allocates nothing.
Ref<Graphic> TopGraphicAt(Vec2 screenPoint);

struct VisibleGraphic {
  Ref<sprout::Graphic> Graphic;
  // The screen box around its node's rectangle and its mesh, cut to its masks' boxes and to the screen.
  Rect Bounds;
  // Its own times its groups'.
  float Alpha = 1;
};

// The graphics that draw something on the screen, back to front. They may still be covered by later ones.
std::vector<VisibleGraphic> VisibleGraphics();

}  // namespace sprout
