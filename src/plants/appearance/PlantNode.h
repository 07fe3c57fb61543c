#pragma once

#include <cstdint>
#include <memory>

#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/WorldSprite.h"
#include "framework/pools/GamePoolAbstract.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// The pooled view of one part of a plant. Nothing of one use survives to the next.
class PlantNode : public GamePoolAbstract {
 public:
  // Red, green, blue and alpha.
  using ColorBytes = std::array<uint8_t, 4>;

  void OnPool_Init() override;
  void Pool_Disable() override;
  void ResetForPool();

  void BindRuntime(uint64_t key, uint64_t parentKey, PlantNodeType type, uint16_t variantIndex,
                   uint16_t growthPointIndex);
  void ApplyVisual(const std::shared_ptr<Sprite>& sprite, ColorBytes color);

  bool IsBound() const { return _isBound; }
  uint64_t Key() const { return _shown.Key; }
  uint64_t ParentKey() const { return _shown.ParentKey; }
  PlantNodeType NodeType() const { return _shown.NodeType; }
  uint16_t VariantIndex() const { return _shown.VariantIndex; }
  uint16_t GrowthPointIndex() const { return _shown.GrowthPointIndex; }

  Node& CachedTf() const { return GetNode(); }
  // Either may be empty.
  const Ref<Image>& CachedImage() const { return _image; }
  const Ref<WorldSprite>& CachedSR() const { return _worldSprite; }

 private:
  PlantNodeData _shown;
  bool _isBound = false;
  Ref<Image> _image;
  Ref<WorldSprite> _worldSprite;
  std::shared_ptr<Material> _ownMaterial;
};

}  // namespace sprout
