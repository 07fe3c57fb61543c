/*
 * Answers where a part's pictures come from and picks one of them at random. PartSources settles
 * the crops for root, leaf and flower or fruit once, and later lookups only choose among the
 * three. The pickers return indices into the sprite list of an atlas, leaving out empty entries
 * and blacklisted ones. The key functions at the end are deterministic, unlike the pickers.
 */
#include "plants/appearance/factory/PartPicks.h"

#include "framework/utility/ListExtend.h"
#include "plants/appearance/factory/PlantPruning.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

constexpr int SpriteDraws = 8;
constexpr uint32_t SerialMask = 0xFFFFF;

}  // namespace

PartSources PartSources::InitializeHybridResourceConfigs(const UserCultivateData& user,
                                                         const std::shared_ptr<PlantConfig>& own) {
  const auto resolve = [&](int hybridCropId) -> Source {
    // Without the hybrid flag the three hybrid ids are ignored, whatever they hold.
    if (!user.IsHybridPlant) return {own->plantID, own};
    const int cropId = ResolveSourceCropId(hybridCropId, own->plantID);
    // The id stays as asked for even when that crop has no configuration and the plant's own one
    // stands in.
    return {cropId, ResolveResourceConfig(cropId, own)};
  };
  PartSources sources;
  sources._root = resolve(user.HybridRootCropId);
  sources._leaf = resolve(user.HybridLeafCropId);
  sources._flowerFruit = resolve(user.HybridFlowerFruitCropId);
  return sources;
}

std::shared_ptr<PlantConfig> PartSources::ResolveResourceConfig(int sourceCropId,
                                                                std::shared_ptr<PlantConfig> fallback) {
  const std::shared_ptr<PlantConfig> config = PlantsDataManager::Instance()->GetPlantData(sourceCropId);
  return config ? config : fallback;
}

const PartSources::Source& PartSources::SourceOf(PlantNodeType type) const {
  if (type == PlantNodeType::Leaf) return _leaf;
  // Seeds and branches go with the root.
  return type == PlantNodeType::Flower || type == PlantNodeType::Fruit ? _flowerFruit : _root;
}

std::optional<int> TryPickSpriteIndexFromAtlas(const std::shared_ptr<SpriteAtlas>& atlas,
                                               std::span<const int> blacklist) {
  const std::span<const std::shared_ptr<Sprite>> sprites = GetCachedSprites(atlas);
  const int count = int(sprites.size());
  if (count == 0) return std::nullopt;
  const auto isUsable = [&](int index) { return sprites[index] && !PlantPruning::IsBlacklisted(blacklist, index); };
  // A few random draws usually suffice. With 1 usable sprite among 10, all 8 miss in about 43% of
  // cases, and the scan below then finds it.
  for (int draw = 0; draw < SpriteDraws; ++draw) {
    const int index = Random::Range(0, count);
    if (isUsable(index)) return index;
  }
  for (int index = 0; index < count; ++index) {
    if (isUsable(index)) return index;
  }
  return std::nullopt;
}

std::optional<PartLook> PickBranchVariantAndSprite(const PlantConfig& config, E_GrowthStage stage,
                                                   E_PlantQuality quality, std::span<const int> blacklist) {
  const StageSpriteData* pictures = config.branchSpriteConfig.GetStageSpriteData(stage);
  const QualitySpriteSlot* slot = pictures ? pictures->GetQualitySlot(quality, /*needSprite=*/false) : nullptr;
  if (!slot) return std::nullopt;
  const std::span<const std::shared_ptr<Sprite>> sprites = GetCachedSprites(slot->atlas);
  std::vector<PartLook> looks;
  for (int index = 0; index < std::ssize(sprites); ++index) {
    // Of sprites 0 to 3, with 1 blacklisted and 2 without a variant, only 0 and 3 remain to be
    // drawn, with equal chances.
    if (!sprites[index] || PlantPruning::IsBlacklisted(blacklist, index)) continue;
    const int variant = config.FindBranchVariantIndex(NormalizedSpriteName(*sprites[index]));
    if (variant >= 0) looks.push_back({uint16_t(variant), uint16_t(index)});
  }
  return looks.empty() ? std::nullopt : std::optional(ListExtend::RandomGet(looks));
}

uint64_t MixKey(uint64_t key) {
  // Every step can be undone, so two different keys never mix to the same value. The key 0 stays
  // 0.
  key = (key ^ key >> 33) * 0xff51afd7ed558ccd;
  key = (key ^ key >> 33) * 0xc4ceb9fe1a85ec53;
  return key ^ key >> 33;
}

uint32_t MakeSerialFromParent(uint64_t parentKey) {
  // Keeps the low 20 bits, 0 to 1048575. Mixing first lets the high bits of the parent's key count
  // as well.
  return uint32_t(MixKey(parentKey)) & SerialMask;
}

}  // namespace sprout
