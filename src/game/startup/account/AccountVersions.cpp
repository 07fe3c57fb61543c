/*
 * Builds the migrators of the game and system documents and holds the steps that change data. A
 * migrator starts at the document's own SaveVersion, so a save at version 3 goes through steps 3,
 * 4 and 5 only. The constants come from a resident asset, which must be loaded before a step that
 * needs them runs.
 */
#include "game/startup/account/AccountVersions.h"

#include <stdexcept>

#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/assets/GameConstConfig.h"

namespace sprout {
namespace {

const GameConstConfig& Constants() {
  // The reference outlives this local pointer because Instance keeps another in Singletons.
  const std::shared_ptr<GameConstConfig> constants = GameConstConfig::Instance();
  if (!constants) throw std::runtime_error("the account needs GameConstConfig, which the resident assets lack");
  return *constants;
}

}  // namespace

SaveMigrator<AccountGameData> AccountGameDataVersion::Migrator() {
  SaveMigrator<AccountGameData> migrator(Current);
  // Step n leads from version n to n + 1. A gap is only logged and passed over, so raising Current
  // calls for a new step here.
  migrator.Step(0, V0_To_V1).Step(1, V1_To_V2).Step(2, V2_To_V3).Step(3, V3_To_V4).Step(4, V4_To_V5).Step(5, V5_To_V6);
  return migrator;
}

void AccountGameDataVersion::EnsureDailyCounter(AccountGameData& data) {
  // The constants are read only if the counter is missing, so a document that has one cannot fail
  // here.
  if (!data.CurHangUpLevelCount) data.CurHangUpLevelCount.emplace(Constants().MaxHangUpLevelAdCount);
}

void AccountGameDataVersion::V0_To_V1(AccountGameData& data) {
  if (data.MvpStrategyLevels.empty()) data.MvpStrategyLevels = {{"GREEN", 0}, {"BLUE", 0}, {"RED", 0}};
  if (data.MvpStrategy.empty()) data.MvpStrategy = {{"GREEN", false}, {"BLUE", false}, {"RED", false}};
  EnsureDailyCounter(data);
}

void AccountGameDataVersion::V4_To_V5(AccountGameData& data) {
  if (const auto& robot = Constants().AFKRobotConfig) data.AFKRobotLevel = robot->DefaultLevel();
  // A running timer decides the total: with 600 left on it the total is 600, whatever the stored
  // duration says.
  data.AFKSessionTotalSeconds =
      data.AFKActiveTimer ? data.AFKActiveTimer->RemainingTime() : data.AFKAvailableDurationSeconds;
}

SaveMigrator<AccountSystemData> AccountSystemDataVersion::Migrator() {
  SaveMigrator<AccountSystemData> migrator(Current);
  migrator.Step(0, V0_To_V1).Step(1, V1_To_V2).Step(2, V2_To_V3).Step(3, V3_To_V4).Step(4, V4_To_V5).Step(5, V5_To_V6);
  return migrator;
}

void AccountSystemDataVersion::V0_To_V1(AccountSystemData& data) {
  if (!data.AdShowCount) data.AdShowCount.emplace(GameGlobalConfig::Instance()->EveryDayAdLimit);
}

void AccountSystemDataVersion::V1_To_V2(AccountSystemData& data) {
  if (!data.GoldAdTimeHandler) data.GoldAdTimeHandler = OfflineTimeHandler::CreateHandler(0);
  if (!data.GoldClaimTimeHandler) data.GoldClaimTimeHandler = OfflineTimeHandler::CreateHandler(0);
}

}  // namespace sprout
