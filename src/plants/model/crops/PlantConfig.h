#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Layout.h"
#include "plants/model/PlantSkinData.h"
#include "plants/model/crops/PlantGrowthConfig.h"
#include "plants/model/crops/PlantSprites.h"

namespace sprout {

struct UserCultivateData;

// Only describes a crop: nothing depends on it.
enum class PlantGrowthMode { None, TomatoType, PotatoType, LettuceType, CornType };
ENUM_NAMES(PlantGrowthMode, None, TomatoType, PotatoType, LettuceType, CornType)

// Whether fruits take the flowers' places at maturity, or have points of their own.
enum class FruitGenerateMode { ReplaceFlower, GrowOnFruitPoint };
ENUM_NAMES(FruitGenerateMode, ReplaceFlower, GrowOnFruitPoint)

enum class GrowthPointType { None, Root, Branch, Leaf, Flower, Fruit };
ENUM_NAMES(GrowthPointType, None, Root, Branch, Leaf, Flower, Fruit)

// The protocols, by protocol index.
inline constexpr std::string_view ProtocolNames[] = {"GREEN", "BLUE", "RED"};

// A place on the root or on a branch where one part may grow.
struct GrowthPointData {
  std::string pointName;
  // From the parent's joint, which is its sprite's pivot, with y up.
  Vec2 localPosition{0};
  // Degrees counter-clockwise.
  float rotation = 0;
  GrowthPointType pointType = GrowthPointType::None;
  // A heavier point is likelier to be filled, and is emptied later.
  int weight = 1;
  bool mustGrow = false;
  bool keepFlowerInMaturity = false;
  // The indexes of the sprites that may not grow here.
  std::vector<int> spriteBlacklist;

  FIELDS(GrowthPointData, pointName, localPosition, rotation, pointType, weight, mustGrow, keepFlowerInMaturity,
         spriteBlacklist)
};

// The growth points of one branch sprite.
struct BranchGrowthPointsVariant {
  std::string branchSpriteName;
  std::vector<GrowthPointData> growthPoints;

  FIELDS(BranchGrowthPointsVariant, branchSpriteName, growthPoints)
};

// What an evolution is called, and what is said of it.
struct PlantEvolutionDisplayConfig {
  std::shared_ptr<SpriteAtlas> Atlas;
  std::string Title;
  std::string Description;

  FIELDS(PlantEvolutionDisplayConfig, Atlas, Title, Description)
};

// The texts shown for a plant that has evolved.
struct EvolutionDisplayContent {
  std::string Title;
  std::string Description;
};

// All that makes up one crop's plants: pictures, growth points, growth rules and evolutions. A protocol whose atlases
// are not listed takes those of its displays, in their order.
class PlantConfig : public Asset {
 public:
  using Atlases = std::vector<std::shared_ptr<SpriteAtlas>>;
  using Displays = std::vector<PlantEvolutionDisplayConfig>;

  // Null for a part that the crop does not have.
  std::shared_ptr<Layout> GetPrefab(PlantNodeType type) const;
  const PrefabSpriteConfig* GetSpriteConfig(PlantNodeType type) const;

  // Only the root and the branches have any.
  std::span<const GrowthPointData> GetGrowthPoints(PlantNodeType parentType, int parentVariantIndex) const;
  // Null when there is no such point.
  const GrowthPointData* GetGrowthPointForChildData(PlantNodeType parentType, int parentVariantIndex,
                                                    int growthPointIndex) const;
  // The same for a parent's view, a PlantNode.
  template <class View>
  static const GrowthPointData* GetGrowthPointForChild(const PlantConfig* config, const Ref<View>& parentNode,
                                                       int growthPointIndex, GrowthPointType /*targetType*/) {
    if (!config || !parentNode) return nullptr;
    return config->GetGrowthPointForChildData(parentNode->NodeType(), parentNode->VariantIndex(), growthPointIndex);
  }
  // -1 when there is none.
  int FindBranchVariantIndex(std::string_view branchSpriteName) const;
  const BranchGrowthPointsVariant& GetBranchVariant(int variantIndex) const;

  // These give null for an unknown protocol, atlas or index.
  const Atlases* GetEvolutionAtlases(std::string_view protocolName) const;
  std::shared_ptr<SpriteAtlas> GetEvolutionAtlas(std::string_view protocolName, int atlasIndex) const;
  const Displays* GetEvolutionDisplayConfigs(std::string_view protocolName) const;
  const PlantEvolutionDisplayConfig* GetEvolutionDisplayConfig(std::string_view protocolName,
                                                               const std::shared_ptr<SpriteAtlas>& atlas) const;
  const PlantEvolutionDisplayConfig* ResolveEvolutionDisplayConfig(std::string_view protocolName, int atlasIndex) const;

  // What a plant is called after its run. The record may be null.
  std::string GetFinalPlantName(std::string_view baseName, std::string_view protocolName, int atlasIndex,
                                bool isGlobalEvo, bool isPartialEvo, bool isHybridPlant = false) const;
  std::string GetFinalPlantName(const UserCultivateData* cultivateData, std::string_view fallbackBaseName,
                                bool useRichPerfectEvolutionSuffix = false) const;
  EvolutionDisplayContent GetEvolutionDisplayContent(std::string_view baseName, std::string_view protocolName,
                                                     int atlasIndex, bool isGlobalEvo, bool isPartialEvo,
                                                     bool isHybridPlant = false) const;
  EvolutionDisplayContent GetEvolutionDisplayContent(const UserCultivateData* cultivateData,
                                                     std::string_view fallbackBaseName,
                                                     bool useRichPerfectEvolutionSuffix = false) const;

  void OnLoaded() override;

  int plantID = 0;
  PlantGrowthMode growthMode = PlantGrowthMode::None;
  FruitGenerateMode fruitMode = FruitGenerateMode::ReplaceFlower;
  // Each is an Image with a PlantNode, in GamePool/Prefab/<plantID>.
  std::shared_ptr<Layout> seedPrefab;
  std::shared_ptr<Layout> rootPrefab;
  std::shared_ptr<Layout> branchPrefab;
  std::shared_ptr<Layout> leafPrefab;
  std::shared_ptr<Layout> flowerPrefab;
  std::shared_ptr<Layout> fruitPrefab;
  std::shared_ptr<PlantGrowthConfig> growthOverride;
  // Otherwise fruits hang upright, however their branch is turned.
  bool fruitInheritRotation = false;
  PrefabSpriteConfig seedSpriteConfig;
  PrefabSpriteConfig rootSpriteConfig;
  PrefabSpriteConfig branchSpriteConfig;
  PrefabSpriteConfig leafSpriteConfig;
  PrefabSpriteConfig flowerSpriteConfig;
  PrefabSpriteConfig fruitSpriteConfig;
  Atlases greenProtocolAtlases;
  Atlases blueProtocolAtlases;
  Atlases redProtocolAtlases;
  Displays greenEvolutionDisplays;
  Displays blueEvolutionDisplays;
  Displays redEvolutionDisplays;
  std::vector<GrowthPointData> rootGrowthPoints;
  std::vector<BranchGrowthPointsVariant> branchGrowthPointVariants;

  FIELDS(PlantConfig, plantID, growthMode, fruitMode, seedPrefab, rootPrefab, branchPrefab, leafPrefab, flowerPrefab,
         fruitPrefab, growthOverride, fruitInheritRotation, seedSpriteConfig, rootSpriteConfig, branchSpriteConfig,
         leafSpriteConfig, flowerSpriteConfig, fruitSpriteConfig, greenProtocolAtlases, blueProtocolAtlases,
         redProtocolAtlases, greenEvolutionDisplays, blueEvolutionDisplays, redEvolutionDisplays, rootGrowthPoints,
         branchGrowthPointVariants)
};

}  // namespace sprout
