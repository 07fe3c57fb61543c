#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cultivation/engine/config/PlantV3SkillSystemConfig.h"
#include "cultivation/engine/config/ProgressionConfig.h"
#include "cultivation/engine/config/ProtocolConfigs.h"

namespace sprout {

// The least score of each rank.
struct RankThresholdConfig {
  int C = 100;
  int B = 220;
  int A = 350;
  int S = 480;

  FIELDS(RankThresholdConfig, C, B, A, S)
};

// The gold for each point of score, by rank.
struct PriceMultiplierConfig {
  float GetValue(PlantV3Rank rank) const;

  float D = 0.8f;
  float C = 1;
  float B = 1.3f;
  float A = 1.8f;
  float S = 2.5f;

  FIELDS(PriceMultiplierConfig, D, C, B, A, S)
};

// Ranks, prices and the most that a stat can be.
struct EconomyConfig {
  int initialCoins = 200;
  int statCap = 250;
  RankThresholdConfig rankThresholds;
  PriceMultiplierConfig priceMultipliers;

  FIELDS(EconomyConfig, initialCoins, statCap, rankThresholds, priceMultipliers)
};

// The seedling draw.
struct Phase1Config {
  int cost = 20;
  int cardCountMin = 3;
  int cardCountMax = 5;

  FIELDS(Phase1Config, cost, cardCountMin, cardCountMax)
};

// One face of the roulette's reel of extra cards.
struct GrowthExtraOption {
  // Nothing when the text names no suit.
  std::optional<CardSuit> TryGetSuit() const;

  std::string id;
  std::string label;
  std::string suit;
  int count = 0;
  int weight = 0;

  FIELDS(GrowthExtraOption, id, label, suit, count, weight)
};

// No rule reads these: the trait comes from the chip.
struct TraitWeightsConfig {
  int GetValue(TraitType trait) const;

  int none = 85;
  int natural = 5;
  int precision = 5;
  int extreme = 5;

  FIELDS(TraitWeightsConfig, none, natural, precision, extreme)
};

// The growth roulette.
struct Phase2Config {
  int cost = 20;
  std::vector<float> multipliers{1, 1.2f, 1.5f, 1.8f, 2, 2.2f, 2.5f};
  std::vector<GrowthExtraOption> extraOptions;
  TraitWeightsConfig traitWeights;
  float traitResonanceMultiplier = 1.5f;

  FIELDS(Phase2Config, cost, multipliers, extraOptions, traitWeights, traitResonanceMultiplier)
};

// For the developer console's run simulator.
struct SimulationConfig {
  int defaultRuns = 1000;
  int naturalDecisionSamples = 64;

  FIELDS(SimulationConfig, defaultRuns, naturalDecisionSamples)
};

// How much each of a run's stats gives to one dimension.
struct DimensionWeightsConfig {
  float root = 0;
  float leaf = 0;
  float fruit = 0;

  FIELDS(DimensionWeightsConfig, root, leaf, fruit)
};

// What a trait adds to each dimension.
struct TraitDimensionBonus {
  float appearance = 0;
  float taste = 0;
  float quality = 0;
  float storage = 0;
  float nutrition = 0;

  FIELDS(TraitDimensionBonus, appearance, taste, quality, storage, nutrition)
};

// How a run's three stats become a plant's five dimensions.
struct DimensionProfileConfig {
  float contributionScale = 0.5f;
  float seedJitterRange = 2;
  DimensionWeightsConfig appearance{0, 0.2353f, 0.2857f};
  DimensionWeightsConfig taste{0, 0.0294f, 0.4524f};
  DimensionWeightsConfig quality{0.25f, 0.1471f, 0.2143f};
  DimensionWeightsConfig storage{0.75f, 0.0588f, 0};
  DimensionWeightsConfig nutrition{0, 0.5294f, 0.0476f};
  TraitDimensionBonus naturalBonus{0, 0, 6, 0, 12};
  TraitDimensionBonus precisionBonus{0, 0, 12, 8, 0};
  TraitDimensionBonus extremeBonus{10, 10, 0, 0, 0};

  FIELDS(DimensionProfileConfig, contributionScale, seedJitterRange, appearance, taste, quality, storage, nutrition,
         naturalBonus, precisionBonus, extremeBonus)
};

// Every balance number of a run. The members are named as the keys of the balance file.
struct PlantV3ConfigData {
  // Repairs what is empty or out of range. A second call changes nothing.
  void EnsureDefaults();
  // A repaired copy.
  PlantV3ConfigData Clone() const;

  EconomyConfig economy;
  Phase1Config p1;
  Phase2Config p2;
  ProtocolConfigSet protocols;
  SimulationConfig simulation;
  ProgressionConfig progression;
  DimensionProfileConfig dimensionProfile;
  PlantV3SkillSystemConfig skillSystem;

  FIELDS(PlantV3ConfigData, economy, p1, p2, protocols, simulation, progression, dimensionProfile, skillSystem)
};

}  // namespace sprout
