/*
 * Composes the name and description shown for a plant after its run. The overloads that take
 * separate values look only in this config, while those that take a record read the strategy,
 * atlas index and evolution flags from its PhaseContext and may turn to another crop's config for
 * a hybrid. A configured title or description wins over the fallback texts, and a global evolution
 * wins over a partial one when both flags are set. DisplayOf and HybridName dereference
 * PhaseContext unchecked, so their callers rule out null first.
 */
#include <fmt/core.h>

#include "framework/tables/RofManagerConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

constexpr std::string_view HybridPrefix = "杂交";
constexpr std::string_view PartialPrefix = "亚";
constexpr std::string_view PerfectSuffix = "(完美进化)";
constexpr std::string_view RichPerfectSuffix = "<size=25>(完美进化)</size>";

// The result borrows from the display or from the fallback, so both must outlive it.
std::string_view TitleOr(const PlantEvolutionDisplayConfig* display, std::string_view fallback) {
  return display && !display->Title.empty() ? display->Title : fallback;
}

// The flag counts only when there is no configured text; without a display the answer is one of
// the two stock sentences.
std::string DescriptionOf(const PlantEvolutionDisplayConfig* display, bool isGlobalEvo) {
  if (display && !display->Description.empty()) return display->Description;
  return isGlobalEvo ? "这株植物完成了整体进化。" : "这株植物触发了局部进化。";
}

std::string_view CropNameOr(int cropId, std::string_view fallback) {
  const RofCropsRow* crop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
  return crop && !crop->Name.empty() ? crop->Name : fallback;
}

// A hybrid evolves as the crop of its fruits does.
const PlantEvolutionDisplayConfig* DisplayOf(const UserCultivateData& plant, const PlantConfig& own) {
  // The atlas index is then looked up in the donor's lists. The plant's own config serves when the
  // fruit crop has no data.
  const auto donor =
      plant.IsHybridPlant ? PlantsDataManager::Instance()->GetPlantData(plant.HybridFlowerFruitCropId) : nullptr;
  const PhaseExecutionContext& context = *plant.PhaseContext;
  return (donor ? *donor : own).ResolveEvolutionDisplayConfig(context.CurrentStrategyName, context.EvolutionAtlasIndex);
}

// With root 番茄 and fruit 土豆, an unevolved plant is 杂交番茄土豆. A global evolution titled 金土豆 gives
// 杂交金土豆(完美进化), and a partial one 杂交金番茄土豆.
std::string HybridName(const UserCultivateData& plant, const PlantConfig& own, std::string_view fallback, bool isRich) {
  const std::string_view rootName = CropNameOr(plant.HybridRootCropId, fallback);
  const std::string_view fruitName = CropNameOr(plant.HybridFlowerFruitCropId, fallback);
  const PhaseExecutionContext& context = *plant.PhaseContext;
  if (!context.IsGlobalEvolution && !context.IsPartialEvolution) {
    // A name shared by root and fruit is said once, which also covers two unknown crops that both
    // take the fallback.
    return fmt::format("{}{}{}", HybridPrefix, rootName, rootName == fruitName ? "" : fruitName);
  }
  std::string_view title = TitleOr(DisplayOf(plant, own), fruitName);
  if (context.IsGlobalEvolution) {
    return fmt::format("{}{}{}", HybridPrefix, title, isRich ? RichPerfectSuffix : PerfectSuffix);
  }
  // The fruit's name is added again after the root's, so it is cut from the title first. A missing
  // title is the fruit's name itself and leaves nothing here.
  if (title.ends_with(fruitName)) title.remove_suffix(fruitName.size());
  return fmt::format("{}{}{}{}", HybridPrefix, title, rootName, fruitName);
}

}  // namespace

// An unevolved plant keeps its base name, even a hybrid. Otherwise the prefixes go in from the
// inside out: a partial hybrid evolution titled 金土豆 becomes 杂交亚金土豆.
std::string PlantConfig::GetFinalPlantName(std::string_view baseName, std::string_view protocolName, int atlasIndex,
                                           bool isGlobalEvo, bool isPartialEvo, bool isHybridPlant) const {
  if (!isGlobalEvo && !isPartialEvo) return std::string(baseName);
  std::string name(TitleOr(ResolveEvolutionDisplayConfig(protocolName, atlasIndex), baseName));
  if (!isGlobalEvo) name.insert(0, PartialPrefix);
  if (isHybridPlant && !name.empty() && !name.starts_with(HybridPrefix)) name.insert(0, HybridPrefix);
  return name;
}

// Hybrids leave early, so the call at the end can keep isHybridPlant at its default of false. The
// rich suffix matters only to a hybrid's global evolution.
std::string PlantConfig::GetFinalPlantName(const UserCultivateData* cultivateData, std::string_view fallbackBaseName,
                                           bool useRichPerfectEvolutionSuffix) const {
  if (!cultivateData || !cultivateData->PhaseContext) return std::string(fallbackBaseName);
  if (cultivateData->IsHybridPlant) {
    return HybridName(*cultivateData, *this, fallbackBaseName, useRichPerfectEvolutionSuffix);
  }
  const PhaseExecutionContext& context = *cultivateData->PhaseContext;
  return GetFinalPlantName(fallbackBaseName, context.CurrentStrategyName, context.EvolutionAtlasIndex,
                           context.IsGlobalEvolution, context.IsPartialEvolution);
}

EvolutionDisplayContent PlantConfig::GetEvolutionDisplayContent(std::string_view baseName,
                                                                std::string_view protocolName, int atlasIndex,
                                                                bool isGlobalEvo, bool isPartialEvo,
                                                                bool isHybridPlant) const {
  return {GetFinalPlantName(baseName, protocolName, atlasIndex, isGlobalEvo, isPartialEvo, isHybridPlant),
          DescriptionOf(ResolveEvolutionDisplayConfig(protocolName, atlasIndex), isGlobalEvo)};
}

EvolutionDisplayContent PlantConfig::GetEvolutionDisplayContent(const UserCultivateData* cultivateData,
                                                                std::string_view fallbackBaseName,
                                                                bool useRichPerfectEvolutionSuffix) const {
  std::string title = GetFinalPlantName(cultivateData, fallbackBaseName, useRichPerfectEvolutionSuffix);
  // The title above copes with a missing record or context by itself, but the lines below
  // dereference both.
  if (!cultivateData || !cultivateData->PhaseContext) return {std::move(title), DescriptionOf(nullptr, false)};
  const bool isGlobalEvo = cultivateData->PhaseContext->IsGlobalEvolution;
  // DisplayOf takes a hybrid's text from the same config as its title.
  return {std::move(title), DescriptionOf(DisplayOf(*cultivateData, *this), isGlobalEvo)};
}

}  // namespace sprout
