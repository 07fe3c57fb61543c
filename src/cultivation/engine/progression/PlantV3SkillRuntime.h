#pragma once

#include <optional>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3RunData.h"

namespace sprout {

struct SkillData;

// The streaks that the player carries from run to run.
struct PlantV3PlayerProgressData {
  ProtocolType LastSettledProtocol = ProtocolType::None;
  int ProtocolStreakCount = 1;
  int PrecisionWinStreakCount = 0;
  int PrecisionLoseStreakCount = 0;
};

// Freezes the account's skills into the snapshot that the rules read, and keeps the streaks. The configuration must be
// a repaired one, as the provider's and the progression's are.
namespace PlantV3SkillRuntime {

PlantV3SkillSnapshot CreateEmptySnapshot(ProtocolType protocolType, TraitType trait);
// With no protocol it has the skills' levels, but none of their values.
PlantV3SkillSnapshot CreateSnapshot(const PlantV3ConfigData& config, ProtocolType protocolType, TraitType trait);
void RefreshSnapshot(PlantV3RunData& runData, const PlantV3ConfigData& config);
void ApplyToRunData(PlantV3RunData& runData, std::optional<PlantV3SkillSnapshot> snapshot);

// Counts the run into the account's streaks, so it is called once for each run.
PlantV3PlayerProgressData CommitSettlementProgress(const PlantV3RunData& runData, const PlantV3ConfigData& config);
// `skillData` may be null.
PlantV3PlayerProgressData ReadPlayerProgress(const SkillData* skillData);

}  // namespace PlantV3SkillRuntime

}  // namespace sprout
