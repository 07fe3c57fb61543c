/*
 * Answers a chip's questions about protocol levels and chance from whichever source the context
 * has.
 */
#include "cultivation/engine/chips/PlantV3ProtocolChipContext.h"

#include "engine/system/Random.h"

namespace sprout {

int PlantV3ProtocolChipContext::GetProtocolLevel(sprout::ProtocolType protocolType) const {
  // The progression wins even where the run's snapshot differs. With neither, the level is 0.
  if (Progression) return Progression->GetProtocolLevel(protocolType);
  if (!RunData) return 0;
  const PlantV3SkillSnapshot& skills = RunData->SkillSnapshot;
  if (protocolType == sprout::ProtocolType::Natural) return skills.NaturalProtocolLevel;
  if (protocolType == sprout::ProtocolType::Precision) return skills.PrecisionProtocolLevel;
  return protocolType == sprout::ProtocolType::Extreme ? skills.ExtremeProtocolLevel : 0;
}

float PlantV3ProtocolChipContext::Roll01() const {
  return RunData ? RunData->CardDeck.NextFloat() : Random::Value();
}

int PlantV3ProtocolChipContext::RangeInt(int minInclusive, int maxExclusive) const {
  // The upper bound is exclusive, so a draw from 3 to 5 needs RangeInt(3, 6).
  return RunData ? RunData->CardDeck.RangeInt(minInclusive, maxExclusive) : Random::Range(minInclusive, maxExclusive);
}

}  // namespace sprout
