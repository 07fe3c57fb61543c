/*
 * Holds what is kept of a harvested plant: its identity, look, stats, hybrid sources and freshness
 * times. It has no logic of its own. A copy duplicates the plain values but shares the skin and
 * the expiration handler with its source.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/startup/clock/OfflineTimeHandler.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// A harvested plant, in the bag or in the collection room. Its timestamps are Unix seconds.
struct PlantInventoryData {
  std::string PlantInstanceId;
  int PlantId = 0;
  int StageIndex = 0;
  float Scale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  E_PlantQuality RootQuality = E_PlantQuality::Any;
  E_PlantQuality LeafQuality = E_PlantQuality::Any;
  E_PlantQuality FlowerFruitQuality = E_PlantQuality::Any;
  PlantBaseData BaseData;
  // Null until set. Changing the skin through one copy of the record shows in the others.
  std::shared_ptr<PlantSkinData> Skin;
  std::string FinalPlantName;
  bool IsHybridPlant = false;
  // Crop 0 is a real crop, so a 0 in these three ids does not by itself mean that there is no
  // source.
  int HybridRootCropId = 0;
  int HybridLeafCropId = 0;
  int HybridFlowerFruitCropId = 0;
  int64_t PutInTimestamp = 0;
  // A float holds whole seconds exactly only up to 16777216, about 194 days.
  float BaseFreshDurationSeconds = 0;
  float MaintenanceAddedSeconds = 0;
  int MaintenanceCount = 0;
  int64_t LastMaintenanceTimestamp = 0;
  std::shared_ptr<OfflineTimeHandler> ExpirationHandler;

  FIELDS(PlantInventoryData, PlantInstanceId, PlantId, StageIndex, Scale, TrunkScale, LeafScale, FlowerFruitScale,
         RootQuality, LeafQuality, FlowerFruitQuality, BaseData, Skin, FinalPlantName, IsHybridPlant, HybridRootCropId,
         HybridLeafCropId, HybridFlowerFruitCropId, PutInTimestamp, BaseFreshDurationSeconds, MaintenanceAddedSeconds,
         MaintenanceCount, LastMaintenanceTimestamp, ExpirationHandler)
};

}  // namespace sprout
