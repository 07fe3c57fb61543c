/*
 * Lists the illustrated entries of all crops, one for each filled atlas slot of a protocol, and
 * finds them by id. Both lookups go through EnsureCache, which builds the shared cache when its
 * list is empty. RebuildCache walks the crop table, AppendProtocolDefinitions adds each entry to
 * both the list and the map, and the list is sorted at the end. The two hold the same shared
 * definitions, so sorting does not disturb the map.
 */
#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"

#include <algorithm>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/Singletons.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {

namespace {

// The position here is the sort rank, and the spelling has to match the names that RebuildCache
// passes.
constexpr std::string_view s_ProtocolOrder[] = {"GREEN", "BLUE", "RED"};

// Built from the configurations once, on first use, and kept for the process.
struct DefinitionCache {
  IllustratedDefinitionService::DefinitionList s_AllDefinitions;
  std::unordered_map<std::string, std::shared_ptr<const IllustratedEntryDefinition>> s_DefinitionMap;
};

DefinitionCache& Cache() {
  return Singletons::Get<DefinitionCache>();
}

}  // namespace

// Crop 12, RED, index 0 gives "12_RED_0". The map is keyed by this text, so a lookup needs the
// same format.
std::string IllustratedIdUtility::BuildEntryId(int cropId, std::string_view protocolName, int atlasIndex) {
  return fmt::format("{}_{}_{}", cropId, protocolName, atlasIndex);
}

// The reference is to the cached list itself, so ResetCache empties it for a caller who still
// holds it.
const IllustratedDefinitionService::DefinitionList& IllustratedDefinitionService::GetAllDefinitions() {
  EnsureCache();
  return Cache().s_AllDefinitions;
}

std::shared_ptr<const IllustratedEntryDefinition> IllustratedDefinitionService::GetDefinition(
    std::string_view entryId) {
  // An empty id is answered without building the cache.
  if (entryId.empty()) return nullptr;
  EnsureCache();
  const auto found = Cache().s_DefinitionMap.find(std::string(entryId));
  return found == Cache().s_DefinitionMap.end() ? nullptr : found->second;
}

void IllustratedDefinitionService::EnsureCache() {
  // Emptiness is the only sign of an unbuilt cache, so a build that found no data is tried again
  // at the next call.
  if (Cache().s_AllDefinitions.empty()) RebuildCache();
}

// The next lookup builds afresh. Definitions that callers hold by shared pointer live on.
void IllustratedDefinitionService::ResetCache() {
  Cache() = DefinitionCache();
}

void IllustratedDefinitionService::RebuildCache() {
  DefinitionCache& cache = Cache();
  // Cleared before the checks, so that each early return below leaves an empty cache, which
  // EnsureCache will try to fill again.
  cache = DefinitionCache();
  const auto* crops = RofManagerConfig::Instance() ? RofManagerConfig::Instance()->RofCropsTable() : nullptr;
  if (!crops) return;
  const std::vector<int> ids = crops->GetAllIds();
  if (ids.empty()) return;
  const Ref<PlantsDataManager> plants = PlantsDataManager::Instance();
  if (!plants) return;
  for (const int id : ids) {
    const std::shared_ptr<PlantConfig> config = plants->GetPlantData(id);
    // A crop in the table without plant data gets no entries, and the others still do.
    if (!config) continue;
    const std::string cropName = ResolveCropName(id);
    AppendProtocolDefinitions(*config, cropName, "GREEN", &config->greenProtocolAtlases);
    AppendProtocolDefinitions(*config, cropName, "BLUE", &config->blueProtocolAtlases);
    AppendProtocolDefinitions(*config, cropName, "RED", &config->redProtocolAtlases);
  }
  std::stable_sort(cache.s_AllDefinitions.begin(), cache.s_AllDefinitions.end(),
                   [](const auto& left, const auto& right) { return CompareDefinition(*left, *right) < 0; });
}

void IllustratedDefinitionService::AppendProtocolDefinitions(const PlantConfig& config, const std::string& cropName,
                                                             std::string_view protocolName,
                                                             const PlantConfig::Atlases* atlases) {
  if (!atlases) return;
  DefinitionCache& cache = Cache();
  for (size_t i = 0; i < atlases->size(); ++i) {
    // Empty slots are skipped but keep their number: with the middle one of three empty, the
    // indices are 0 and 2. Ids thus follow the slot, not the count of entries.
    if (!(*atlases)[i]) continue;
    auto definition = std::make_shared<IllustratedEntryDefinition>();
    definition->CropId = config.plantID;
    definition->CropName = cropName;
    definition->ProtocolName = std::string(protocolName);
    definition->AtlasIndex = int(i);
    definition->EntryId = IllustratedIdUtility::BuildEntryId(config.plantID, protocolName, int(i));
    const EvolutionDisplayContent content =
        config.GetEvolutionDisplayContent(cropName, protocolName, int(i), true, false);
    definition->DefaultTitle = content.Title;
    definition->DefaultDescription = content.Description;
    definition->IsValid = true;
    cache.s_AllDefinitions.push_back(definition);
    // Should an id come up twice, the map keeps the later definition while the list holds both.
    cache.s_DefinitionMap[definition->EntryId] = definition;
  }
}

// Orders by crop, then protocol rank, then atlas index. Comparing instead of subtracting avoids
// overflow for ids far apart.
int IllustratedDefinitionService::CompareDefinition(const IllustratedEntryDefinition& left,
                                                    const IllustratedEntryDefinition& right) {
  if (left.CropId != right.CropId) return left.CropId < right.CropId ? -1 : 1;
  const int leftProtocol = ProtocolSortIndex(left.ProtocolName);
  const int rightProtocol = ProtocolSortIndex(right.ProtocolName);
  if (leftProtocol != rightProtocol) return leftProtocol < rightProtocol ? -1 : 1;
  if (left.AtlasIndex != right.AtlasIndex) return left.AtlasIndex < right.AtlasIndex ? -1 : 1;
  return 0;
}

int IllustratedDefinitionService::ProtocolSortIndex(std::string_view protocolName) {
  const auto found = std::find(std::begin(s_ProtocolOrder), std::end(s_ProtocolOrder), protocolName);
  // A name that is not in the table, or is in another case, gets 3 and sorts after RED.
  return int(found - std::begin(s_ProtocolOrder));
}

// With no table, no row or an empty name, crop 7 is called "Plant_7", so the name is never empty.
std::string IllustratedDefinitionService::ResolveCropName(int cropId) {
  const auto* crops = RofManagerConfig::Instance() ? RofManagerConfig::Instance()->RofCropsTable() : nullptr;
  const RofCropsRow* row = crops ? crops->GetDataByID(cropId) : nullptr;
  if (row && !row->Name.empty()) return row->Name;
  return fmt::format("Plant_{}", cropId);
}

}  // namespace sprout
