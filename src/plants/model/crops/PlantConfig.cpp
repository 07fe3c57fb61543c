/*
 * Answers lookups in one crop's data: part prefabs and sprites by type, growth points by parent,
 * and evolution atlases and displays by protocol. The pointers, spans and references to growth
 * points, displays and sprite configs lead into the config itself, so they hold only while it
 * lives and its lists stay unchanged. A miss gives null, -1 or an empty span, except in
 * GetBranchVariant, which throws. OnLoaded has to run before the lookups, because it expands the
 * sprite configs and fills the atlas lists that were left empty.
 */
#include "plants/model/crops/PlantConfig.h"

namespace sprout {
namespace {

// The order of byIndex has to match ProtocolNames: "BLUE" is found at 1 and gives blue. The match
// is exact, so "blue" gives null.
template <class T>
const T* OfProtocol(std::string_view protocolName, const T& green, const T& blue, const T& red) {
  const T* const byIndex[] = {&green, &blue, &red};
  const auto found = std::ranges::find(ProtocolNames, protocolName);
  return found == std::end(ProtocolNames) ? nullptr : byIndex[found - ProtocolNames];
}

// Copies in display order, null atlases included, so that an index into the new list is also the
// index of its display.
void TakeAtlasesIfNone(PlantConfig::Atlases& atlases, const PlantConfig::Displays& displays) {
  if (!atlases.empty()) return;
  for (const PlantEvolutionDisplayConfig& display : displays) {
    atlases.push_back(display.Atlas);
  }
}

}  // namespace

// A negative type turns into a huge size_t and so fails the same check as one that is too large.
std::shared_ptr<Layout> PlantConfig::GetPrefab(PlantNodeType type) const {
  const std::array byType{&seedPrefab, &rootPrefab, &branchPrefab, &leafPrefab, &flowerPrefab, &fruitPrefab};
  return size_t(type) < byType.size() ? *byType[size_t(type)] : nullptr;
}

// Not null for any of the six parts, even one whose prefab is null.
const PrefabSpriteConfig* PlantConfig::GetSpriteConfig(PlantNodeType type) const {
  const std::array byType{&seedSpriteConfig, &rootSpriteConfig,   &branchSpriteConfig,
                          &leafSpriteConfig, &flowerSpriteConfig, &fruitSpriteConfig};
  return size_t(type) < byType.size() ? byType[size_t(type)] : nullptr;
}

std::span<const GrowthPointData> PlantConfig::GetGrowthPoints(PlantNodeType parentType, int parentVariantIndex) const {
  if (parentType == PlantNodeType::Root) return rootGrowthPoints;
  // This check keeps GetBranchVariant from throwing, also for the -1 of FindBranchVariantIndex.
  if (parentType != PlantNodeType::Branch || size_t(parentVariantIndex) >= branchGrowthPointVariants.size()) return {};
  return GetBranchVariant(parentVariantIndex).growthPoints;
}

const GrowthPointData* PlantConfig::GetGrowthPointForChildData(PlantNodeType parentType, int parentVariantIndex,
                                                               int growthPointIndex) const {
  const std::span<const GrowthPointData> points = GetGrowthPoints(parentType, parentVariantIndex);
  return size_t(growthPointIndex) < points.size() ? &points[size_t(growthPointIndex)] : nullptr;
}

// Of variants with the same sprite name, the first wins.
int PlantConfig::FindBranchVariantIndex(std::string_view branchSpriteName) const {
  const auto& variants = branchGrowthPointVariants;
  const auto found = std::ranges::find(variants, branchSpriteName, &BranchGrowthPointsVariant::branchSpriteName);
  return found == variants.end() ? -1 : int(found - variants.begin());
}

// Throws std::out_of_range for a bad index, -1 included.
const BranchGrowthPointsVariant& PlantConfig::GetBranchVariant(int variantIndex) const {
  return branchGrowthPointVariants.at(size_t(variantIndex));
}

const PlantConfig::Atlases* PlantConfig::GetEvolutionAtlases(std::string_view protocolName) const {
  return OfProtocol(protocolName, greenProtocolAtlases, blueProtocolAtlases, redProtocolAtlases);
}

std::shared_ptr<SpriteAtlas> PlantConfig::GetEvolutionAtlas(std::string_view protocolName, int atlasIndex) const {
  const Atlases* atlases = GetEvolutionAtlases(protocolName);
  return atlases && size_t(atlasIndex) < atlases->size() ? (*atlases)[size_t(atlasIndex)] : nullptr;
}

const PlantConfig::Displays* PlantConfig::GetEvolutionDisplayConfigs(std::string_view protocolName) const {
  return OfProtocol(protocolName, greenEvolutionDisplays, blueEvolutionDisplays, redEvolutionDisplays);
}

const PlantEvolutionDisplayConfig* PlantConfig::GetEvolutionDisplayConfig(
    std::string_view protocolName, const std::shared_ptr<SpriteAtlas>& atlas) const {
  const Displays* displays = GetEvolutionDisplayConfigs(protocolName);
  // Without the atlas check, a null atlas would match a display that has none.
  if (!displays || !atlas) return nullptr;
  const auto found = std::ranges::find(*displays, atlas, &PlantEvolutionDisplayConfig::Atlas);
  return found == displays->end() ? nullptr : &*found;
}

// Goes by way of the atlas because the two lists may differ in order: with atlases {A, B} and
// displays {B, A}, index 0 means A and so gives the second display.
const PlantEvolutionDisplayConfig* PlantConfig::ResolveEvolutionDisplayConfig(std::string_view protocolName,
                                                                              int atlasIndex) const {
  return GetEvolutionDisplayConfig(protocolName, GetEvolutionAtlas(protocolName, atlasIndex));
}

void PlantConfig::OnLoaded() {
  for (PrefabSpriteConfig* part : {&seedSpriteConfig, &rootSpriteConfig, &branchSpriteConfig, &leafSpriteConfig,
                                   &flowerSpriteConfig, &fruitSpriteConfig}) {
    part->ExpandShortForm();
  }
  TakeAtlasesIfNone(greenProtocolAtlases, greenEvolutionDisplays);
  TakeAtlasesIfNone(blueProtocolAtlases, blueEvolutionDisplays);
  TakeAtlasesIfNone(redProtocolAtlases, redEvolutionDisplays);
}

}  // namespace sprout
