#pragma once

#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipDefinition.h"
#include "engine/core/Callback.h"

namespace sprout {

// Gives a run its one chip, and lets that chip act.
namespace PlantV3ProtocolChipRuntime {

// The run's chip, which is rolled if it has none. Null when there is none to roll.
PlantV3ProtocolChipRunState* RollRunChip(PlantV3RunData& runData,
                                         const PlantV3ProgressionResolver::Snapshot* progression);

// Both are null without a chip.
const PlantV3ProtocolChipDefinition* GetActiveDefinition(const PlantV3RunData& runData);
const PlantV3ProtocolChipRunState* GetActiveState(const PlantV3RunData& runData);
bool IsActiveChipSeries(const PlantV3RunData& runData, PlantV3ProtocolChipSeries series);

// The chip's answer is left in `context`. `config` and `progression` may be null.
void Trigger(PlantV3RunData& runData, ProtocolType protocolType, const PlantV3ConfigData* config,
             const PlantV3ProgressionResolver::Snapshot* progression, PlantV3ProtocolChipTriggerType triggerType,
             PlantV3ProtocolChipContext& context);

// Heard once for each context in which the chip acts, before the rules read its answer.
Signal<const PlantV3ProtocolChipDefinition&, const PlantV3ProtocolChipContext&>& OnChipTriggered();

}  // namespace PlantV3ProtocolChipRuntime

}  // namespace sprout
