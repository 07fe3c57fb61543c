/*
 * Holds the state that strategies read and change while a plant grows. Results are kept by
 * strategy name, and CurrentStrategyName decides which of them RecordDeltaFrame writes to and
 * CurrentDeltaFrames reads from. CreateSimulationContext splits off a copy for trial runs, and
 * ClearStrategyData drops what one stage has gathered.
 */
#include "plants/strategy/PhaseExecutionContext.h"

#include <array>

namespace sprout {

PhaseExecutionContext::PhaseExecutionContext(const PlantBaseData& baseData)
    : BaseAttributes(baseData),
      PlantData(baseData),
      PreStrategyData(baseData),
      StrategyUseCounts{{"GREEN", 0}, {"BLUE", 0}, {"RED", 0}} {}

// Leaves PreStrategyData at its default and StrategyUseCounts without entries, unlike the
// constructor above.
PhaseExecutionContext::PhaseExecutionContext(const PlantBaseData& baseData, const PlantBaseData& currentData)
    : BaseAttributes(baseData), PlantData(currentData) {}

std::string PhaseExecutionContext::GetAttributeName(int index) {
  constexpr std::array Names{"外观", "味道", "质量", "存储", "营养"};
  // The cast turns a negative index into a huge one, so one comparison rejects both ends.
  return size_t(index) < Names.size() ? Names[size_t(index)] : "";
}

std::vector<PlantDeltaFrame> PhaseExecutionContext::CurrentDeltaFrames() const {
  const auto result = FindResult(CurrentStrategyName);
  return result ? result->DeltaFrames : std::vector<PlantDeltaFrame>();
}

int PhaseExecutionContext::GetCurrentStrategyIndex() const {
  if (CurrentStrategyName == "BLUE") return 1;
  // Any other name, even an empty one, counts as green.
  return CurrentStrategyName == "RED" ? 2 : 0;
}

// The result is shared, not copied: a change made through the pointer shows in this context too.
std::shared_ptr<StrategyResult> PhaseExecutionContext::FindResult(std::string_view strategyName) const {
  return StrategyResults.contains(strategyName) ? StrategyResults.at(strategyName) : nullptr;
}

void PhaseExecutionContext::RecordDeltaFrame(const PlantDeltaFrame& frame) {
  // A reference into the map, so the object made below is stored under the current name. Its
  // PreviewData stays at the default.
  std::shared_ptr<StrategyResult>& result = StrategyResults[CurrentStrategyName];
  if (!result) result = std::make_shared<StrategyResult>();
  result->DeltaFrames.push_back(frame);
}

// The stats, costs, use counts, sell price rate and current strategy survive.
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

PhaseExecutionContext PhaseExecutionContext::CreateSimulationContext() const {
  PhaseExecutionContext copy = *this;
  for (auto& [name, result] : copy.StrategyResults) {
    // Copying the context copies only the pointers. Without a clone of each result, frames
    // recorded in the simulation would appear in the original as well.
    if (result) result = std::make_shared<StrategyResult>(*result);
  }
  copy.PreStrategyData = {};
  copy.PostBaseStrategyData = {};
  copy.SellPriceRate = 1;
  copy.TriggeredSkillTips.clear();
  // The caller has to set the name before it reads frames back by it.
  copy.CurrentStrategyName.clear();
  copy.CurrentStrategyLevel = 0;
  return copy;
}

}  // namespace sprout
