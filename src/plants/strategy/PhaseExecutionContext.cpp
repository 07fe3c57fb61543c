#include "plants/strategy/PhaseExecutionContext.h"

namespace sprout {

PhaseExecutionContext::PhaseExecutionContext(const PlantBaseData& baseStats)
    : BaseAttributes(baseStats),
      PlantData(baseStats),
      PreStrategyData(baseStats),
      StrategyUseCounts{{"GREEN", 0}, {"BLUE", 0}, {"RED", 0}} {}

int PhaseExecutionContext::GetCurrentStrategyIndex() const {
  if (CurrentStrategyName == "RED") return 2;
  return CurrentStrategyName == "BLUE" ? 1 : 0;
}

void PhaseExecutionContext::ClearStrategyData() {
  StrategyResults.clear();
  UsedAttributesAcrossGroups.clear();
  TriggeredSkillTips.clear();
  PartialEvolutionProbability = 0;
  GlobalEvolutionProbability = 0;
  GuaranteedPartialEvolutionFruitCount = 0;
  IsGlobalEvolution = false;
  IsPartialEvolution = false;
  EvolutionAtlasIndex = 0;
  HasLockedEvolutionAtlasIndex = false;
  LockedEvolutionSeed = 0;
}

}  // namespace sprout
