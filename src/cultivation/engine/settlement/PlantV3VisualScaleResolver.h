#pragma once

#include <utility>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Data.h"
#include "plants/model/crops/PlantGrowthConfig.h"

namespace sprout {

// How large and how full a settled plant is drawn.
struct PlantV3VisualScaleResult {
  PlantV3Rank PlantRank = PlantV3Rank::D;
  PlantV3Rank RootRank = PlantV3Rank::D;
  PlantV3Rank LeafRank = PlantV3Rank::D;
  PlantV3Rank FruitRank = PlantV3Rank::D;
  PlantV3VisualTier PlantVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier RootVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier LeafVisualTier = PlantV3VisualTier::D;
  PlantV3VisualTier FruitVisualTier = PlantV3VisualTier::D;
  float FinalScore = 0;
  float RootVisualScore = 0;
  float LeafVisualScore = 0;
  float FruitVisualScore = 0;
  float OverallScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  int BranchCount = -1;
  int LeafCount = -1;
  int FlowerCount = -1;
  int FruitCount = -1;
};

// Ranks each part of a plant by its own stat, and sizes it by the crop's rules for maturity. Wherever `growthConfig` is
// null or has no such rules, scales are DefaultScale and counts NoCountOverride.
namespace PlantV3VisualScaleResolver {

inline constexpr float DefaultScale = 1;
inline constexpr int NoCountOverride = -1;
// Where the top rank's sizes stop growing.
inline constexpr float MaturityVisualScaleOverflowTargetScore = 100000;

enum class ScaleSlot { Overall, Leaf, FlowerFruit };
enum class CountSlot { Branch, Leaf, Flower, Fruit };

// The counts are drawn from the game's stream, not from the deck.
PlantV3VisualScaleResult ResolveMaturityScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig,
                                              const PlantV3Data& finalData, float settlementTotalMultiplier);
PlantV3VisualScaleResult CreateDefaultResult();

PlantV3VisualTier ResolveVisualTier(const PlantV3ConfigData& config, float score);
float ResolveConfiguredScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig, float score,
                             PlantV3VisualTier tier, ScaleSlot slot);
// The same at the score's own tier, and always above 0.
float ResolveAbsoluteScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig, float score,
                           ScaleSlot slot);
int ResolveConfiguredCount(const PlantGrowthConfig* growthConfig, PlantV3VisualTier tier, CountSlot slot);
// Null when there is none.
const QualityLevelConfig* TryGetMaturityConfig(const PlantGrowthConfig* growthConfig, Quality quality);
// How far the score has come from its rank's threshold towards the next.
float ResolveRankProgress01(const PlantV3ConfigData& config, PlantV3Rank rank, float score);

// A scale that is not above 0 counts as DefaultScale.
float ResolveScale(float scale);
std::pair<float, float> NormalizeScaleRange(float min, float max);
float ResolveRelativePartScale(float absolutePartScale, float overallScale);

// A grade that does not exist counts as D.
PlantV3VisualTier ToVisualTier(PlantV3Rank rank);
PlantV3Rank ToRank(PlantV3VisualTier tier);
Quality ToGrowthQuality(PlantV3VisualTier tier);

}  // namespace PlantV3VisualScaleResolver

}  // namespace sprout
