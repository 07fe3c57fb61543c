#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// A plant to order, for looking at.
struct Specimen {
  // A seed with the stats of its grade, and the chance to evolve as ordered.
  UserCultivateData Sow() const;
  // Grows the plant to the stage that it has reached.
  void Grow(UserCultivateData& plant) const;
  // Sown, and taken through every stage up to its own.
  UserCultivateData Raise() const;
  // The mean of its stats, from 0 to 1.
  float Score() const;

  int CropId = 0;
  // Negative for its own.
  int LeafCropId = -1;
  int FruitCropId = -1;
  E_GrowthStage Stage = E_GrowthStage::Maturity;
  EQualityLevel Grade = EQualityLevel::A;
  // Of a global evolution; empty for none.
  std::string Protocol;
  int AtlasIndex = 0;
};

// Every crop that there is, by id.
std::vector<std::shared_ptr<PlantConfig>> AllCrops();
// As the game would call it after its run.
std::string NameOfPlant(const UserCultivateData& plant);

}  // namespace sprout
