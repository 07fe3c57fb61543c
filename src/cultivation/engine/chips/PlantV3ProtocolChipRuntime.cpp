/*
 * Keeps a run's chip state in the first element of ProtocolChipStates and passes game events to
 * that chip's effect. Until RollRunChip has stored a state, the getters return null and Trigger
 * returns without touching the context. Trigger fills the context, makes a new effect from the
 * catalog's definition, asks CanTrigger and only then lets it act. Whatever must last between
 * triggers therefore belongs in the run's data, not in the effect.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"

#include <utility>

#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipFactory.h"
#include "cultivation/engine/rules/PickByWeight.h"
#include "engine/core/Numbers.h"
#include "engine/core/Singletons.h"

namespace sprout::PlantV3ProtocolChipRuntime {
namespace {

using Definition = PlantV3ProtocolChipDefinition;

// Holds the signal among the singletons.
struct ChipEvents {
  Signal<const Definition&, const PlantV3ProtocolChipContext&> Triggered;
};

// The developer console's choice serves once, locked or not.
const Definition* TakeForcedChip(PlantV3RunData& runData) {
  // The exchange empties the stored id before the lookup, so an unknown id is used up too, and the
  // same roll goes on to the random pick.
  const std::string id = std::exchange(runData.ForcedProtocolChipId, {});
  if (id.empty()) return nullptr;
  const Definition* chip = PlantV3ProtocolChipCatalog::Get(id);
  if (!chip) Log::Warning("[PlantV3ProtocolChipRuntime] GM 指定的协议芯片不存在：{}，本次恢复正常随机。", id);
  return chip;
}

const Definition* PickChip(PlantV3RunData& runData, const PlantV3ProgressionResolver::Snapshot* progression) {
  if (const Definition* forced = TakeForcedChip(runData)) return forced;
  std::vector<const Definition*> candidates = PlantV3ProtocolChipCatalog::GetUnlocked(progression);
  // A weight of 0 or less takes a chip out of the random draw, so of the weights 3, 0 and 1 two
  // candidates remain. A forced chip has returned already and skips this test.
  std::erase_if(candidates, [](const Definition* chip) { return chip->Weight <= 0; });
  return candidates.empty() ? nullptr : PickByWeight(runData.CardDeck, candidates, &Definition::Weight);
}

}  // namespace

PlantV3ProtocolChipRunState* RollRunChip(PlantV3RunData& runData,
                                         const PlantV3ProgressionResolver::Snapshot* progression) {
  // Once a state is stored, a further call returns it without picking or triggering again.
  if (runData.ProtocolChipStates.empty()) {
    const Definition* chip = PickChip(runData, progression);
    if (!chip) return nullptr;
    // The state must be stored before the call to Trigger, which finds the chip through it and
    // would otherwise return at once.
    runData.ProtocolChipStates.push_back({.ChipId = chip->Id, .RemainingUses = chip->InitialUses});
    PlantV3ProtocolChipContext context;
    Trigger(runData, runData.SelectedProtocol, nullptr, progression, PlantV3ProtocolChipTriggerType::OnRunChipRolled,
            context);
  }
  return &runData.ProtocolChipStates.front();
}

const Definition* GetActiveDefinition(const PlantV3RunData& runData) {
  const PlantV3ProtocolChipRunState* state = GetActiveState(runData);
  return state ? PlantV3ProtocolChipCatalog::Get(state->ChipId) : nullptr;
}

// The pointer leads into the run's own vector, so growing or clearing that vector makes it
// invalid.
const PlantV3ProtocolChipRunState* GetActiveState(const PlantV3RunData& runData) {
  return runData.ProtocolChipStates.empty() ? nullptr : &runData.ProtocolChipStates.front();
}

bool IsActiveChipSeries(const PlantV3RunData& runData, PlantV3ProtocolChipSeries series) {
  const Definition* chip = GetActiveDefinition(runData);
  return chip && chip->Series == series;
}

void Trigger(PlantV3RunData& runData, ProtocolType protocolType, const PlantV3ConfigData* config,
             const PlantV3ProgressionResolver::Snapshot* progression, PlantV3ProtocolChipTriggerType triggerType,
             PlantV3ProtocolChipContext& context) {
  const Definition* chip = GetActiveDefinition(runData);
  // A consumed chip no longer acts, though GetActiveDefinition and IsActiveChipSeries still report
  // it.
  if (!chip || runData.ProtocolChipStates.front().Consumed) return;

  context.RunData = &runData;
  context.Config = config;
  context.Progression = progression;
  context.State = &runData.ProtocolChipStates.front();
  context.ProtocolType = protocolType;
  context.TriggerType = triggerType;

  const auto effect = PlantV3ProtocolChipFactory::Create(*chip);
  if (!effect->CanTrigger(triggerType, context)) return;
  // One context may pass through several triggers. Comparing the flag before and after counts only
  // the call that first sets it: if two triggers act on one new context, TriggerCount rises by 1,
  // not 2, and the signal is sent once.
  const bool wasTriggered = context.Triggered;
  effect->Trigger(triggerType, context);
  if (wasTriggered || !context.Triggered) return;

  // The count and the text are settled before the signal goes out, so listeners see the new count
  // through the context's State and a text that is not empty.
  context.State->TriggerCount = SaturatingAdd(context.State->TriggerCount, 1);
  if (context.TriggerText.empty()) context.TriggerText = ProtocolChipEffectBase::DefaultTriggerText;
  OnChipTriggered().Emit(*chip, context);
}

Signal<const Definition&, const PlantV3ProtocolChipContext&>& OnChipTriggered() {
  return Singletons::Get<ChipEvents>().Triggered;
}

}  // namespace sprout::PlantV3ProtocolChipRuntime
