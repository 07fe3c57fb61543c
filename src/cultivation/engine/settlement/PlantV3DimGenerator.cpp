/*
 * Builds five plant stats from a baseline, a weighted mix of the run's three stats, seeded jitter
 * and a bonus for the trait. Generate adds these up and then raises negative results to 0. The
 * random generator is made anew for each contribution, so the same seed and inputs give the same
 * plant.
 */
#include "cultivation/engine/settlement/PlantV3DimGenerator.h"

#include <algorithm>

#include "engine/system/SubtractiveRandom.h"

namespace sprout {

namespace PlantV3DimGenerator {
namespace {

// With weights of 0.5, 0.3 and 0.2 on stats of 10, 20 and 30 the mix is 5 + 6 + 6 = 17. A scale of
// 2 makes it 34, and a jitter of 1 makes it 35.
PlantBaseData Contribution(const PlantV3Data& data, int stableSeed, const DimensionProfileConfig& profile,
                           float scale) {
  // Seed 0 shares the jitter of seed 1.
  SubtractiveRandom random(stableSeed == 0 ? 1 : stableSeed);
  PlantBaseData stats;
  int index = 0;
  // The order of this list ties each draw and each index to a dimension. Reordering it would
  // change the plants that existing seeds give, and it must match the order in TraitBonus.
  for (const DimensionWeightsConfig& weights :
       {profile.appearance, profile.taste, profile.quality, profile.storage, profile.nutrition}) {
    const float jitter = profile.seedJitterRange > 0 ? profile.seedJitterRange * float(random.NextDouble() * 2 - 1) : 0;
    const float weighted =
        weights.root * float(data.Root) + weights.leaf * float(data.Leaf) + weights.fruit * float(data.Fruit);
    // The jitter is added after scaling, so a small scale does not shrink it.
    stats.SetValueByIndex(index++, weighted * scale + jitter);
  }
  return stats;
}

// The bonus is flat: neither the stats nor the contribution scale affect it.
PlantBaseData TraitBonus(const DimensionProfileConfig& profile, TraitType trait) {
  TraitDimensionBonus bonus;
  if (trait == TraitType::Natural) bonus = profile.naturalBonus;
  if (trait == TraitType::Precision) bonus = profile.precisionBonus;
  if (trait == TraitType::Extreme) bonus = profile.extremeBonus;
  return {bonus.appearance, bonus.taste, bonus.quality, bonus.storage, bonus.nutrition};
}

}  // namespace

PlantBaseData Generate(const PlantV3Data& data, const PlantBaseData& baseline, int stableSeed,
                       const PlantV3ConfigData& config, std::optional<float> contributionScale) {
  const DimensionProfileConfig& profile = config.dimensionProfile;
  PlantBaseData stats = baseline;
  if (data.TotalStats() > 0) {
    // Only a missing scale falls back to the configuration. A given 0 is used, and leaves just the
    // jitter and the bonus.
    const float scale = contributionScale.value_or(profile.contributionScale);
    stats = stats + Contribution(data, stableSeed, profile, scale) + TraitBonus(profile, data.Trait);
  }
  // Negative weights, jitter or baselines can pull a stat below 0. This also covers a baseline
  // that got no contribution.
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    stats.SetValueByIndex(index, std::max(stats.GetValueByIndex(index), 0.0f));
  }
  return stats;
}

PlantBaseData Generate(const PlantV3Data& data, int stableSeed, const PlantV3ConfigData& config,
                       std::optional<float> contributionScale) {
  return Generate(data, PlantBaseData(), stableSeed, config, contributionScale);
}

}  // namespace PlantV3DimGenerator

}  // namespace sprout
