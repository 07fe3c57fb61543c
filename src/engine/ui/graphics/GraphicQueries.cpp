/*
 * Passes each question about the screen on to the renderer's current draw list and keeps no state
 * of its own, so the answers are as fresh as that list.
 */
#include "engine/ui/graphics/GraphicQueries.h"

#include "engine/render/Renderer.h"
#include "engine/ui/graphics/DrawList.h"

namespace sprout {

std::vector<Ref<Graphic>> GraphicsAt(Vec2 screenPoint) {
  std::vector<Ref<Graphic>> found;
  Renderer::Get().CurrentDrawList().FindAt(screenPoint, &found);
  return found;
}

Ref<Graphic> TopGraphicAt(Vec2 screenPoint) {
  return Renderer::Get().CurrentDrawList().FindAt(screenPoint);
}

std::vector<VisibleGraphic> VisibleGraphics() {
  return Renderer::Get().CurrentDrawList().ListVisible();
}

}  // namespace sprout
