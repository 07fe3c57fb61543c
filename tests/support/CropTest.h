#pragma once

#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantConfig.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {

// A package of two small crops: 0, 豆, and 1, 瓜. Each has a root with three branch points and two leaf points, and
// branches with two leaf points and two flower points. Grown in full it has 3 branches, 5 leaves and 4 fruits.
class CropTest : public EngineTest {
 protected:
  CropTest();

  static std::string ConfigurationOf(int cropId);
  // Loads the crops; from then on a test may change them.
  PlantConfig& Crop(int cropId = 0);
  // At that stage, but not grown yet.
  UserCultivateData NewPlant(int stageIndex = 3, int cropId = 0);
  static void Grow(UserCultivateData& plant, EQualityLevel grade = EQualityLevel::A);
  static std::vector<PlantNodeData> PartsOf(const UserCultivateData& plant, PlantNodeType type);

  TestContent Content;

 private:
  bool _isBaked = false;
};

}  // namespace sprout
