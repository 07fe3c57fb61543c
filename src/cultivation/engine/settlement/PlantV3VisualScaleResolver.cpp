/*
 * Decides how large a mature plant and its parts are drawn and how many parts it has.
 * ResolveMaturityScale turns the final stats into one score for the plant and one for each stat.
 * Each score gives a tier, the tier picks a growth rule, and the score's place within its rank
 * band picks a scale from that rule's range. Without a growth config or a maturity rule, defaults
 * stand in, so a result always comes back.
 */
#include "cultivation/engine/settlement/PlantV3VisualScaleResolver.h"

#include <algorithm>

#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Math.h"

namespace sprout {

namespace PlantV3VisualScaleResolver {
namespace {

// Casts by number, so C to S must have the same values in PlantV3Rank, PlantV3VisualTier and
// Quality. Renumbering one of them would silently shift grades. Anything outside C to S becomes D.
template <class To, class From>
To SameGrade(From grade) {
  return grade >= From::C && grade <= From::S ? To(grade) : To::D;
}

// Any slot other than Leaf and FlowerFruit takes the overall range.
std::pair<float, float> ScaleRange(const QualityLevelConfig& rule, ScaleSlot slot) {
  if (slot == ScaleSlot::Leaf) return NormalizeScaleRange(rule.LeafScaleMin, rule.LeafScaleMax);
  if (slot == ScaleSlot::FlowerFruit) return NormalizeScaleRange(rule.FlowerFruitScaleMin, rule.FlowerFruitScaleMax);
  return NormalizeScaleRange(rule.OverallScaleMin, rule.OverallScaleMax);
}

// A band runs from the rank's own threshold to the next one. S has none above it and ends at a
// fixed score, and D starts at 0.
std::pair<float, float> RankBand(const RankThresholdConfig& thresholds, PlantV3Rank rank) {
  if (rank == PlantV3Rank::C) return {float(thresholds.C), float(thresholds.B)};
  if (rank == PlantV3Rank::B) return {float(thresholds.B), float(thresholds.A)};
  if (rank == PlantV3Rank::A) return {float(thresholds.A), float(thresholds.S)};
  if (rank == PlantV3Rank::S) return {float(thresholds.S), MaturityVisualScaleOverflowTargetScore};
  return {0.0f, float(thresholds.C)};
}

}  // namespace

PlantV3VisualScaleResult ResolveMaturityScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig,
                                              const PlantV3Data& finalData, float settlementTotalMultiplier) {
  // A negative multiplier counts as 0, which brings every score to 0 or leaves it there.
  const float multiplier = std::max(settlementTotalMultiplier, 0.0f);
  PlantV3VisualScaleResult result = CreateDefaultResult();
  result.FinalScore = multiplier * float(finalData.TotalStats());
  result.RootVisualScore = multiplier * float(finalData.Root);
  result.LeafVisualScore = multiplier * float(finalData.Leaf);
  result.FruitVisualScore = multiplier * float(finalData.Fruit);

  // Each stat's score is held against the same thresholds as the whole, so the parts can sit in
  // lower tiers than the plant.
  result.PlantVisualTier = ResolveVisualTier(config, result.FinalScore);
  result.RootVisualTier = ResolveVisualTier(config, result.RootVisualScore);
  result.LeafVisualTier = ResolveVisualTier(config, result.LeafVisualScore);
  result.FruitVisualTier = ResolveVisualTier(config, result.FruitVisualScore);
  result.PlantRank = ToRank(result.PlantVisualTier);
  result.RootRank = ToRank(result.RootVisualTier);
  result.LeafRank = ToRank(result.LeafVisualTier);
  result.FruitRank = ToRank(result.FruitVisualTier);

  // Root drives the trunk and the branches, and Fruit drives both flowers and fruit.
  result.TrunkScale = ResolveAbsoluteScale(config, growthConfig, result.RootVisualScore, ScaleSlot::Overall);
  result.LeafScale = ResolveAbsoluteScale(config, growthConfig, result.LeafVisualScore, ScaleSlot::Leaf);
  result.FlowerFruitScale = ResolveAbsoluteScale(config, growthConfig, result.FruitVisualScore, ScaleSlot::FlowerFruit);

  // No seed is passed for the counts, so do not rely on two calls for one run agreeing. Keep the
  // result if it has to stay the same.
  result.BranchCount = ResolveConfiguredCount(growthConfig, result.RootVisualTier, CountSlot::Branch);
  result.LeafCount = ResolveConfiguredCount(growthConfig, result.LeafVisualTier, CountSlot::Leaf);
  result.FlowerCount = ResolveConfiguredCount(growthConfig, result.FruitVisualTier, CountSlot::Flower);
  result.FruitCount = ResolveConfiguredCount(growthConfig, result.FruitVisualTier, CountSlot::Fruit);
  return result;
}

PlantV3VisualScaleResult CreateDefaultResult() {
  return {};
}

PlantV3VisualTier ResolveVisualTier(const PlantV3ConfigData& config, float score) {
  return ToVisualTier(PlantV3Calculator::GetRankByTotalScore(config, std::max(score, 0.0f)));
}

// The tier picks both the rule and the band, so it should be the tier of this score. With A from
// 300 to 500, a score of 350 is a quarter of the way, and a range of 0.8 to 1.2 gives 0.9.
float ResolveConfiguredScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig, float score,
                             PlantV3VisualTier tier, ScaleSlot slot) {
  const QualityLevelConfig* rule = TryGetMaturityConfig(growthConfig, ToGrowthQuality(tier));
  if (!rule) return DefaultScale;
  const auto [min, max] = ScaleRange(*rule, slot);
  return Lerp(min, max, ResolveRankProgress01(config, ToRank(tier), score));
}

// Takes the tier from the score itself, so rule, band and score always belong together.
float ResolveAbsoluteScale(const PlantV3ConfigData& config, const PlantGrowthConfig* growthConfig, float score,
                           ScaleSlot slot) {
  return ResolveScale(ResolveConfiguredScale(config, growthConfig, score, ResolveVisualTier(config, score), slot));
}

// NoCountOverride means that no count is configured, for want of a rule or for an unknown slot.
int ResolveConfiguredCount(const PlantGrowthConfig* growthConfig, PlantV3VisualTier tier, CountSlot slot) {
  const QualityLevelConfig* rule = TryGetMaturityConfig(growthConfig, ToGrowthQuality(tier));
  if (!rule) return NoCountOverride;
  if (slot == CountSlot::Branch) return rule->Branch.GetRandomCount();
  if (slot == CountSlot::Leaf) return rule->Leaf.GetRandomCount();
  if (slot == CountSlot::Flower) return rule->Flower.GetRandomCount();
  return slot == CountSlot::Fruit ? rule->Fruit.GetRandomCount() : NoCountOverride;
}

// The pointer is borrowed from the growth config and must not outlive it. If several rules are for
// Maturity, the first one counts.
const QualityLevelConfig* TryGetMaturityConfig(const PlantGrowthConfig* growthConfig, Quality quality) {
  if (!growthConfig) return nullptr;
  const auto rules = std::ranges::find(growthConfig->StageRules, GrowthStage::Maturity, &StageQualityRules::Stage);
  return rules == growthConfig->StageRules.end() ? nullptr : &rules->GetConfig(quality);
}

float ResolveRankProgress01(const PlantV3ConfigData& config, PlantV3Rank rank, float score) {
  const auto [threshold, next] = RankBand(config.economy.rankThresholds, rank);
  const float low = std::max(threshold, 0.0f);
  // The band is made at least 1 wide, so equal or reversed thresholds cannot cause a division by
  // zero. With B and A both at 200, B's band is 200 to 201.
  return InverseLerp(low, std::max(low + 1, next), score);
}

// Zero, negative and NaN scales all fail the test and become DefaultScale.
float ResolveScale(float scale) {
  return scale > 0 ? scale : DefaultScale;
}

// Defaults are filled in before sorting, so the ends may come in either order: 1.4 and 0.9 give
// 0.9 to 1.4. The braces matter: this form of std::minmax returns values, while the one with two
// arguments would return references to temporaries.
std::pair<float, float> NormalizeScaleRange(float min, float max) {
  return std::minmax({ResolveScale(min), ResolveScale(max)});
}

// Divides the overall scale out, so a part drawn inside the scaled plant ends at its absolute
// size: 1.5 within 1.2 needs 1.25. An overall scale of 0 is replaced before it can be the divisor.
float ResolveRelativePartScale(float absolutePartScale, float overallScale) {
  return ResolveScale(absolutePartScale) / ResolveScale(overallScale);
}

PlantV3VisualTier ToVisualTier(PlantV3Rank rank) {
  return SameGrade<PlantV3VisualTier>(rank);
}

PlantV3Rank ToRank(PlantV3VisualTier tier) {
  return SameGrade<PlantV3Rank>(tier);
}

Quality ToGrowthQuality(PlantV3VisualTier tier) {
  return SameGrade<Quality>(tier);
}

}  // namespace PlantV3VisualScaleResolver

}  // namespace sprout
