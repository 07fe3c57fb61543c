#pragma once

#include <memory>
#include <optional>
#include <span>

#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// The crops whose pictures a plant's parts have: three for a hybrid, and otherwise its own.
class PartSources {
 public:
  static PartSources InitializeHybridResourceConfigs(const UserCultivateData& user,
                                                     const std::shared_ptr<PlantConfig>& own);
  static int ResolveSourceCropId(int sourceCropId, int fallbackCropId) {
    return sourceCropId >= 0 ? sourceCropId : fallbackCropId;
  }
  static std::shared_ptr<PlantConfig> ResolveResourceConfig(int sourceCropId, std::shared_ptr<PlantConfig> fallback);

  const PlantConfig& GetResourceConfigForNode(PlantNodeType type) const { return *SourceOf(type).Config; }
  int GetSourceCropIdForNode(PlantNodeType type) const { return SourceOf(type).CropId; }

 private:
  struct Source {
    int CropId = 0;
    std::shared_ptr<PlantConfig> Config;
  };

  const Source& SourceOf(PlantNodeType type) const;

  Source _root;
  Source _leaf;
  Source _flowerFruit;
};

// What a new part looks like. Only a branch has a variant.
struct PartLook {
  uint16_t VariantIndex = 0;
  uint16_t SpriteIndex = 0;
};

// A random index among the atlas's sorted sprites; nothing when none is allowed.
std::optional<int> TryPickSpriteIndexFromAtlas(const std::shared_ptr<SpriteAtlas>& atlas,
                                               std::span<const int> blacklist);
// A random branch sprite that has growth points.
std::optional<PartLook> PickBranchVariantAndSprite(const PlantConfig& config, E_GrowthStage stage,
                                                   E_PlantQuality quality, std::span<const int> blacklist);

// Scatters the bits of a key. Saved keys depend on it.
uint64_t MixKey(uint64_t key);
// The part of a child's key that tells its parent from others.
uint32_t MakeSerialFromParent(uint64_t parentKey);

}  // namespace sprout
