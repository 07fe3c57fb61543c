/*
 * Sets up a game account in a fresh temporary folder and takes it down again. The data folder, the
 * types, the package and the save settings are in place before the account is first used, and the
 * engine is shut down before its folder is removed.
 */
#include "BenchInstitute.h"

#include "app/RegisterGame.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/host/Application.h"
#include "engine/system/Random.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "plants/skills/SkillData.h"

namespace sprout {
namespace {

constexpr int64_t Purse = 1'000'000'000;

}  // namespace

Institute::Institute(int level)
    : _folder(std::filesystem::temp_directory_path() / ("sproutlab-bench-" + Random::Guid())) {
  Log::SetConsoleEnabled(false);
  std::filesystem::create_directory(_folder);
  Application::Get().SetDataFolder(_folder);
  RegisterGame(TypeRegistry::Get());
  UseShippedPackage();
  SetAccountSaveConfigs();

  AccountGameData& game = *Account::Instance()->AccountGameData;
  game.OverlyCurrency(Purse, false);
  for (const char* colour : {"GREEN", "BLUE", "RED"}) {
    game.MvpStrategy[colour] = true;
    for (const int opensAt : {3, 6, 10}) {
      // The opening level also names the skill: level 7 sets 3 and 6 but not 10.
      if (level >= opensAt) game.SkillTreeData->SetSkillLevel(colour, opensAt, 1);
    }
  }
}

Institute::~Institute() {
  ShutDownEngine();
  std::error_code ignored;
  // With an error code a failed removal does not throw, which in a destructor would end the
  // program.
  std::filesystem::remove_all(_folder, ignored);
  Log::SetConsoleEnabled(true);
}

}  // namespace sprout
