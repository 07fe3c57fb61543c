/*
 * Fetches the constants from the resident assets, keeps them in Singletons, and works out protocol
 * levels and their factor.
 */
#include "game/startup/assets/GameConstConfig.h"

#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"

namespace sprout {

std::shared_ptr<GameConstConfig> GameConstConfig::Instance() {
  auto& instance = Singletons::Get<std::shared_ptr<GameConstConfig>>();
  if (instance) return instance;
  // A miss leaves the slot null, so the next call looks again; Init runs once, on the first find.
  instance = AssetManager::Instance()->LoadAlwaysAsset<GameConstConfig>("Config/GameConstConfig.asset");
  if (instance) instance->Init();
  return instance;
}

void GameConstConfig::OnLoaded() {
  if (_kvCurve.empty()) throw std::runtime_error("kvCurve needs at least one value");
}

float GameConstConfig::GetKv(int maxStrategyLevel) const {
  // OnLoaded has refused an empty curve, which would leave the clamp without a valid range. With
  // the default curve, level 2 gives 0.5 and level 14 the last value, 1.
  return _kvCurve[size_t(std::clamp(maxStrategyLevel, 0, int(_kvCurve.size()) - 1))];
}

int GameConstConfig::GetMaxStrategyLevel() {
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  int highest = 0;
  for (const std::string_view colour : {"GREEN", "BLUE", "RED"}) {
    if (levels.contains(colour)) highest = std::max(highest, levels.at(colour));
  }
  return highest;
}

}  // namespace sprout
