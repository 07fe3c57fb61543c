/*
 * Works out what two kinds of mask let through: a box in world space, or touches inside or outside
 * a rectangle. Changing how a Mask draws invalidates the renderer's order, but only if the value
 * differs.
 */
#include "engine/ui/graphics/Mask.h"

#include "engine/core/Log.h"
#include "engine/render/FrameBatches.h"
#include "engine/render/Renderer.h"
#include "engine/ui/graphics/Canvas.h"

namespace sprout {

Rect RectMask::WorldClip() const {
  const Rect opening = _padding.Shrink(GetNode().LocalRect());
  // Padding may use up the whole rectangle; the result is then a default box.
  return opening.IsEmpty() ? Rect{} : WorldBounds(GetNode(), opening);
}

void Mask::SetShowsGraphic(bool shows) {
  if (std::exchange(_showsGraphic, shows) != shows) Renderer::Get().InvalidateOrder();
}

void Mask::SetInverted(bool inverted) {
  if (std::exchange(_inverted, inverted) != inverted) Renderer::Get().InvalidateOrder();
}

bool Mask::LetsTouchThrough(Vec2 localPoint) const {
  // Inverting swaps the answers: a point outside gives false != true and passes.
  return GetNode().LocalRect().Contains(localPoint) != _inverted;
}

StencilUse Mask::Unmarking(StencilUse standard) const {
  return standard;
}

void Mask::WarnOfDepth() const {
  Log::Warning("The mask {} lies within {} others and masks nothing", GetNode().Path(), MaxDepth);
}

}  // namespace sprout
