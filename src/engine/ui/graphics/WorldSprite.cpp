/*
 * Draws a sprite as one quad around the node's origin. BuildMesh and HitTest share the unflipped
 * rectangle and the mirror, so a flipped sprite is hit where it is drawn.
 */
#include "engine/ui/graphics/WorldSprite.h"

#include "engine/render/Renderer.h"

namespace sprout {

void WorldSprite::SetSprite(std::shared_ptr<Sprite> sprite) {
  _sprite = std::move(sprite);
  MarkMeshDirty();
}

void WorldSprite::SetFlip(bool horizontally, bool vertically) {
  _flipX = horizontally;
  _flipY = vertically;
  MarkMeshDirty();
}

void WorldSprite::SetSortOrder(int sortOrder) {
  if (std::exchange(_sortOrder, sortOrder) != sortOrder) Renderer::Get().InvalidateOrder();
}

bool WorldSprite::HitTest(Vec2 localPoint) const {
  // Mirroring undoes itself, so the point is flipped back instead of the rectangle.
  return _sprite && UnflippedRect().Contains(localPoint * Mirror());
}

void WorldSprite::BuildMesh(Mesh& mesh) {
  if (!_sprite) return;
  const Rect rect = UnflippedRect();
  mesh.SetTexture(_sprite->Texture);
  // Flipping turns -20 and 80 into 20 and -80; with the Uv unchanged, the picture is mirrored.
  mesh.AddRect({rect.Min * Mirror(), rect.Max * Mirror()}, _sprite->Uv);
}

}  // namespace sprout
