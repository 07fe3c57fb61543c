#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/graphics/Graphic.h"

namespace sprout {

// Shows a sprite at its native size with its pivot on the node, whatever the node's rectangle. It needs no canvas.
class WorldSprite : public Graphic {
 public:
  WorldSprite() : Graphic(/*takesTouches=*/false) {}

  const std::shared_ptr<Sprite>& GetSprite() const { return _sprite; }
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Mirrors it about its pivot.
  void SetFlip(bool horizontally, bool vertically);
  // Higher is in front. Under a canvas the order of the nodes holds instead.
  int SortOrder() const { return _sortOrder; }
  void SetSortOrder(int sortOrder);

  bool HitTest(Vec2 localPoint) const override;
  std::optional<int> WorldSortOrder() const override { return _sortOrder; }

 protected:
  void BuildMesh(Mesh& mesh) override;

 private:
  Vec2 Mirror() const { return {_flipX ? -1 : 1, _flipY ? -1 : 1}; }
  Rect UnflippedRect() const { return {-_sprite->Size * _sprite->Pivot, _sprite->Size * (1.0f - _sprite->Pivot)}; }

  std::shared_ptr<Sprite> _sprite;
  int _sortOrder = 0;
  bool _flipX = false;
  bool _flipY = false;

  FIELDS_DERIVED(WorldSprite, Graphic, _sprite, _sortOrder, _flipX, _flipY)
};

}  // namespace sprout
