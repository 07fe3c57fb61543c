/*
 * Loads the configurations once into a map by plant ID and answers lookups from it; each lookup
 * first makes sure that the map is filled.
 */
#include "plants/model/crops/PlantsDataManager.h"

#include "engine/core/Log.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout {

std::shared_ptr<PlantConfig> PlantsDataManager::GetPlantData(int plantId) {
  LoadAllConfigs();
  const auto found = _plantCache.find(plantId);
  if (found != _plantCache.end()) return found->second;
  Log::Error("[PlantsDataManager] 未找到 plantID={} 的 PlantConfig", plantId);
  return nullptr;
}

void PlantsDataManager::LoadAllConfigs() {
  // A failed load leaves the map empty, so the next lookup tries again.
  if (!_plantCache.empty()) return;
  const auto configs = AssetManager::Instance()->LoadAssets<PlantConfig>(ConfigPath);
  if (!configs || configs->empty()) {
    Log::Error("[PlantsDataManager] 没有找到任何 PlantConfig。路径: {}", ConfigPath);
    return;
  }
  for (const std::shared_ptr<PlantConfig>& config : *configs) {
    // The first configuration with an ID stays; a later one is only logged.
    if (_plantCache.try_emplace(config->plantID, config).second) continue;
    Log::Error("[PlantsDataManager] 重复 PlantID: {}, 资产名: {}", config->plantID, config->Name());
  }
  Log::Info("[PlantsDataManager] 初始化完成，共加载 {} 个 PlantConfig。", _plantCache.size());
}

}  // namespace sprout
