#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

// A part's picture, or the atlas of its variants, at one grade.
struct QualitySpriteSlot {
  E_PlantQuality quality = E_PlantQuality::Any;
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<SpriteAtlas> atlas;

  FIELDS(QualitySpriteSlot, quality, sprite, atlas)
};

// A part's pictures at one stage.
struct StageSpriteData {
  // Among the slots that have what is needed: the grade's own, or else the one for any grade, or else the first.
  const QualitySpriteSlot* GetQualitySlot(E_PlantQuality quality, bool needSprite) const;

  E_GrowthStage stage = E_GrowthStage::Seedling;
  std::vector<QualitySpriteSlot> slots;

  FIELDS(StageSpriteData, stage, slots)
};

// All the pictures of one part of a crop. In place of `stageSprites`, a file may list `atlases`, or for a part without
// variants `sprites`, under the stages and the grades that each serves. With no grade it serves any:
//
//   {"atlases": {"Development Growth": "Tomato/leaf-young", "Maturity": "Tomato/leaf", "Maturity A S": "Tomato/lush"}}
//   {"sprites": {"Seedling": "Tomato/seed"}}
class PrefabSpriteConfig {
 public:
  // Both are null when there is none.
  const StageSpriteData* GetStageSpriteData(E_GrowthStage stage) const;
  const QualitySpriteSlot* TryGetStageSlot(E_GrowthStage stage, E_PlantQuality quality) const;

  // Moves the short form into `stageSprites`. Throws std::runtime_error for a word that is no stage or grade.
  void ExpandShortForm();

  bool isSingleSprite = false;
  std::vector<StageSpriteData> stageSprites{{.stage = E_GrowthStage::Seedling},
                                            {.stage = E_GrowthStage::Development},
                                            {.stage = E_GrowthStage::Growth},
                                            {.stage = E_GrowthStage::Maturity}};

 private:
  void AddSlots(const std::string& stagesAndGrades, QualitySpriteSlot slot);

  OrderedMap<std::string, std::shared_ptr<Sprite>> _sprites;
  OrderedMap<std::string, std::shared_ptr<SpriteAtlas>> _atlases;

  FIELDS(PrefabSpriteConfig, isSingleSprite, stageSprites, _sprites, _atlases)
};

// The name by which a sprite is sorted, and matched with a branch variant.
std::string NormalizedSpriteName(const Sprite& sprite);

// An atlas's sprites in the order that saved plants index: by name, ignoring case, so "10" comes before "2". Empty for
// no atlas. Each atlas is sorted once, and again when its count changes.
std::span<const std::shared_ptr<Sprite>> GetCachedSprites(const std::shared_ptr<SpriteAtlas>& atlas);

}  // namespace sprout
