#include "institute/research/ResearchInstituteData.h"

#include "game/startup/assets/GameConstConfig.h"

namespace sprout {

ResearchInstituteData::ResearchInstituteData() {
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  const bool isConfigured = constants && constants->StarExpoConfig;
  DaysToExpo = isConfigured ? constants->StarExpoConfig->RoundsPerExpo : StarExpoConfig().RoundsPerExpo;
}

}  // namespace sprout
