/*
 * Copies a finished run into the older strategy fields of its record. Apply fills the context,
 * lets ApplyEvolutionCompatibility add the evolution fields, then updates the record and moves the
 * run to Submit. The final snapshots and evolution results must be in the run before that, as they
 * are copied and not worked out here.
 */
#include "cultivation/engine/settlement/PlantV3SubmitAdapter.h"

#include <algorithm>

#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Math.h"
#include "framework/tables/RofManagerConfig.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {

void PlantV3SubmitAdapter::Apply(UserCultivateData& cultivateData, PlantV3RunData& runData) const {
  // An existing context is reused, so the fields not written below keep whatever ClearStrategyData
  // leaves in them.
  if (!cultivateData.PhaseContext) {
    cultivateData.PhaseContext = std::make_shared<PhaseExecutionContext>(runData.InitialFiveDimSnapshot);
  }
  PhaseExecutionContext& context = *cultivateData.PhaseContext;
  // Has to come before the writes, or it could wipe them.
  context.ClearStrategyData();
  // The initial snapshot stands for the plant before the strategy, and the final one for the plant
  // after it.
  context.BaseAttributes = context.PreStrategyData = runData.InitialFiveDimSnapshot;
  context.PostBaseStrategyData = context.PlantData = runData.FinalFiveDimSnapshot;
  context.CurrentStrategyName = PlantV3EnumUtility::ToLegacyColor(runData.SelectedProtocol);
  context.CurrentStrategyLevel = 0;
  context.SellPriceRate = 1;
  context.StrategyCost = runData.TotalCost;
  context.TriggeredSkillTips.clear();
  context.StrategyUseCounts.clear();
  for (const ProtocolType protocolType : AllProtocols) {
    const std::string_view colour = PlantV3EnumUtility::ToLegacyColor(protocolType);
    // The protocol's colour counts one use and the others 0. A run of no protocol counts under
    // "GREEN", as Natural does.
    context.StrategyUseCounts[colour] = colour == context.CurrentStrategyName ? 1 : 0;
  }
  ApplyEvolutionCompatibility(context, runData);

  cultivateData.TotalCost = runData.TotalCost;
  cultivateData.CurrentStageIndex = ResolveFinalStageIndex(cultivateData.CropId);
  // TryResolve accepts Submit as well as Settlement, so the result can still be read after this.
  runData.CurrentPhase = PlantV3Phase::Submit;
}

void PlantV3SubmitAdapter::ApplyEvolutionCompatibility(PhaseExecutionContext& context, const PlantV3RunData& runData) {
  ApplyEvolutionState(context, runData, runData.FinalGlobalEvolution, runData.FinalPartialEvolution,
                      runData.FinalPartialEvolutionProbability);
}

// Global evolution overrides the partial kind: the guaranteed count and the partial probability
// both become 0. The flags are stored as given.
void PlantV3SubmitAdapter::ApplyEvolutionState(PhaseExecutionContext& context, const PlantV3RunData& runData,
                                               bool isGlobalEvolution, bool isPartialEvolution,
                                               float partialEvolutionProbability) {
  const int guaranteed = isGlobalEvolution ? 0 : std::max(runData.GuaranteedPartialEvolutionFruitCount, 0);
  // A guaranteed fruit is enough to evolve, even with both flags false.
  const bool evolves = guaranteed > 0 || isGlobalEvolution || isPartialEvolution;
  context.GlobalEvolutionProbability = isGlobalEvolution ? 1 : 0;
  context.PartialEvolutionProbability = isGlobalEvolution ? 0 : Clamp01(partialEvolutionProbability);
  context.GuaranteedPartialEvolutionFruitCount = guaranteed;
  context.IsGlobalEvolution = isGlobalEvolution;
  context.IsPartialEvolution = isPartialEvolution;
  // An atlas index is locked only if something evolves and the index is not negative. With 2
  // guaranteed fruits, index 4 is locked as 4, while -1 is stored as 0 with the flag false. Read
  // the flag first, since 0 can also be a real index.
  context.HasLockedEvolutionAtlasIndex = evolves && runData.FinalEvolutionAtlasIndex >= 0;
  context.EvolutionAtlasIndex = context.HasLockedEvolutionAtlasIndex ? runData.FinalEvolutionAtlasIndex : 0;
  context.LockedEvolutionSeed = runData.StableSeed;
}

// A crop id without a table row gets 3.
int PlantV3SubmitAdapter::ResolveFinalStageIndex(int cropId) {
  constexpr int UsualStageCount = 3;
  const RofCropsRow* crop = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
  return crop ? crop->StageCount : UsualStageCount;
}

}  // namespace sprout
