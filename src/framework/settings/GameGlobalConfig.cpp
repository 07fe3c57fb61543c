/*
 * Loads the settings on first use, and checks the size of the scramble table before copying it.
 */
#include "framework/settings/GameGlobalConfig.h"

#include "engine/assets/Packages.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"

namespace sprout {

std::shared_ptr<GameGlobalConfig> GameGlobalConfig::Instance() {
  auto& instance = Singletons::Get<std::shared_ptr<GameGlobalConfig>>();
  // A missing resource leaves the slot null, so the next call tries to load it again.
  if (!instance) instance = LoadResource<GameGlobalConfig>("GameSettings", IfMissing::Ignore);
  return instance;
}

bool GameGlobalConfig::HasNimboConfig() const {
  return !IsBlank(NimboBaseUrl) && !IsBlank(NimboGameKey);
}

ScrambleTable GameGlobalConfig::GetScrambleTable() const {
  ScrambleTable table{};
  // The copy below does not check its target's room: a 14th byte would land past the table.
  if (EncryptMaps.size() != table.size()) {
    throw std::runtime_error(
        fmt::format("EncryptMaps in GameSettings must be {} bytes, but is {}", table.size(), EncryptMaps.size()));
  }
  std::ranges::copy(EncryptMaps, table.begin());
  return table;
}

}  // namespace sprout
