#include "institute/research/ResearchInstituteData.h"

#include "game/startup/assets/GameConstConfig.h"

namespace sprout {

ResearchInstituteData::ResearchInstituteData() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  const bool isConfigured = constants && constants->StarExpoConfig;
  DaysToExpo = isConfigured ? constants->StarExpoConfig->RoundsPerExpo : StarExpoConfig().RoundsPerExpo;
}

bool ResearchInstituteData::TryRecordPlantV3BestFinalScore(int score) {
  if (score <= PlantV3BestFinalScore) return false;
  PlantV3BestFinalScore = score;
  return true;
}

}  // namespace sprout
