/*
 * Turns a stage and a grade into randomly rolled sizes and part counts, and converts a rule to and
 * from its one-line text. A score is first mapped to a Quality, which together with the stage
 * selects a QualityLevelConfig; its size ranges are repaired and then rolled. Loading repairs the
 * stored rules, and the roll methods repair their own copy again, which changes nothing in a range
 * that is already in order. Two calls with the same arguments may give different results, so a
 * caller that needs stable values has to keep the first.
 */
#include "plants/model/crops/PlantGrowthConfig.h"

#include <fmt/format.h>

#include "engine/assets/reading/Words.h"
#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/system/Random.h"

namespace sprout {
namespace {

// The scores from which a plant is of grade C, B, A and S.
constexpr float GradeThresholds[] = {0.25f, 0.35f, 0.45f, 0.55f};

// Afterwards both ends are positive and in order. The empty case comes first because it sets only
// max, which the next line copies to min. So 0..0 with single 1.1 becomes 1.1..1.1, 0..1.2 becomes
// 1.2..1.2, and 2..1 becomes 1..2; the single size is ignored once either end is positive.
void RepairRange(float& min, float& max, float single) {
  if (min <= 0 && max <= 0) max = PlantGrowthConfig::ResolveScale(single);
  if (min <= 0) min = max;
  if (max <= 0) max = min;
  if (max < min) std::swap(min, max);
}

// The counts stay 0.
GrowthResult RollScales(const QualityLevelConfig& config) {
  return {.OverallScale = PlantGrowthConfig::RollScale(config.OverallScaleMin, config.OverallScaleMax),
          .LeafScale = PlantGrowthConfig::RollScale(config.LeafScaleMin, config.LeafScaleMax),
          .FlowerFruitScale = PlantGrowthConfig::RollScale(config.FlowerFruitScaleMin, config.FlowerFruitScaleMax)};
}

// Reads "2" or "2..5".
template <class Number>
bool ReadRange(std::string_view text, std::optional<Number> (*parse)(std::string_view), Number& min, Number& max) {
  // Text without ".." is a single piece, so front and back are the same and "2" gives 2..2. A
  // reversed "5..2" is accepted here: RepairRange turns sizes round, and GetRandomCount answers 5
  // for a count.
  const std::vector<std::string> ends = Split(text, "..");
  const std::optional<Number> low = parse(ends.front());
  const std::optional<Number> high = parse(ends.back());
  if (ends.size() > 2 || !low || !high) return false;
  min = *low;
  max = *high;
  // The ends are already written when a negative one fails, so the caller must drop the config on
  // false.
  return min >= 0 && max >= 0;
}

// Only ranges can be set from text; the single sizes have no name here and stay 0.
bool ReadSetting(std::string_view name, std::string_view value, QualityLevelConfig& config) {
  if (name == "size") return ReadRange(value, ParseFloat, config.OverallScaleMin, config.OverallScaleMax);
  if (name == "leafSize") return ReadRange(value, ParseFloat, config.LeafScaleMin, config.LeafScaleMax);
  if (name == "fruitSize") return ReadRange(value, ParseFloat, config.FlowerFruitScaleMin, config.FlowerFruitScaleMax);
  if (name == "branches") return ReadRange(value, ParseInt, config.Branch.Min, config.Branch.Max);
  if (name == "leaves") return ReadRange(value, ParseInt, config.Leaf.Min, config.Leaf.Max);
  if (name == "flowers") return ReadRange(value, ParseInt, config.Flower.Min, config.Flower.Max);
  if (name == "fruits") return ReadRange(value, ParseInt, config.Fruit.Min, config.Fruit.Max);
  return false;
}

}  // namespace

std::optional<QualityLevelConfig> TextForm<QualityLevelConfig>::Parse(std::string_view text) {
  QualityLevelConfig config;
  for (const std::string& setting : SplitWords(text)) {
    const std::vector<std::string> sides = Split(setting, '=');
    if (sides.size() != 2 || !ReadSetting(sides.front(), sides.back(), config)) return std::nullopt;
  }
  return config;
}

// Writes both ends even when they are equal, as in "flowers=2..2", which Parse reads back. The
// names must match those in ReadSetting.
std::string TextForm<QualityLevelConfig>::Format(const QualityLevelConfig& value) {
  return fmt::format(
      "size={}..{} leafSize={}..{} fruitSize={}..{} branches={}..{} leaves={}..{} flowers={}..{} fruits={}..{}",
      value.OverallScaleMin, value.OverallScaleMax, value.LeafScaleMin, value.LeafScaleMax, value.FlowerFruitScaleMin,
      value.FlowerFruitScaleMax, value.Branch.Min, value.Branch.Max, value.Leaf.Min, value.Leaf.Max, value.Flower.Min,
      value.Flower.Max, value.Fruit.Min, value.Fruit.Max);
}

// The 1 makes Max itself reachable: 3..4 asks for Range(3, 5) and gives 3 or 4.
int PartCountRange::GetRandomCount() const {
  return Max < Min ? Min : Random::Range(Min, Max + 1);
}

const QualityLevelConfig& StageQualityRules::GetConfig(Quality quality) const {
  switch (quality) {
    case Quality::D:
      return D;
    case Quality::C:
      return C;
    case Quality::B:
      return B;
    case Quality::A:
      return A;
    default:
      return S;
  }
}

// Counts the thresholds that the score has reached, so they must stay in ascending order. A score
// equal to a threshold has reached it: 0.45 passes three and gives A, while 0.24 passes none and
// gives D. Scores outside 0 to 1 end up as D or S.
Quality PlantGrowthConfig::QualityFromNormalized(float score) {
  return Quality(std::ranges::upper_bound(GradeThresholds, score) - std::begin(GradeThresholds));
}

// The numbers run from 1 for D to 5 for S.
E_PlantQuality PlantGrowthConfig::PlantQualityFromNormalized(float score) {
  return E_PlantQuality(int(QualityFromNormalized(score)) + 1);
}

// D to A move down by one, so C goes from 2 to 1. Levels below D also become S.
Quality PlantGrowthConfig::ToGrowthQuality(EQualityLevel level) {
  return level >= EQualityLevel::D && level <= EQualityLevel::A ? Quality(int(level) - 1) : Quality::S;
}

// Clears config first, so a failed call leaves no old values in it. If two rules name the same
// stage, the first is used.
bool PlantGrowthConfig::TryGetQualityConfig(GrowthStage stage, Quality quality, QualityLevelConfig& config) const {
  config = {};
  if (StageRules.empty()) return false;
  const auto rule = std::ranges::find(StageRules, stage, &StageQualityRules::Stage);
  config = (rule == StageRules.end() ? StageRules.front() : *rule).GetConfig(quality);
  return true;
}

bool PlantGrowthConfig::TryGetQualityGrowthData(GrowthStage stage, Quality quality, GrowthResult& result) const {
  result = {};
  QualityLevelConfig config;
  if (!TryGetQualityConfig(stage, quality, config)) return false;
  config = NormalizeQualityConfig(config);
  // A seed rolls only its overall size. Leaf and fruit sizes are 1 and the counts stay 0, whatever
  // the rule says.
  if (stage == GrowthStage::Seed) {
    result = {RollScale(config.OverallScaleMin, config.OverallScaleMax), DefaultScale, DefaultScale};
    return true;
  }
  result = RollScales(config);
  result.BranchCount = config.Branch.GetRandomCount();
  result.LeafCount = config.Leaf.GetRandomCount();
  result.FlowerCount = config.Flower.GetRandomCount();
  result.FruitCount = config.Fruit.GetRandomCount();
  return true;
}

bool PlantGrowthConfig::TryGetQualityGrowthData(GrowthStage stage, EQualityLevel level, GrowthResult& result) const {
  return TryGetQualityGrowthData(stage, ToGrowthQuality(level), result);
}

// Makes no exception for the seed stage: its leaf and fruit sizes are rolled from the rule too.
bool PlantGrowthConfig::TryGetQualityScaleData(GrowthStage stage, Quality quality, GrowthResult& result) const {
  QualityLevelConfig config;
  const bool isFound = TryGetQualityConfig(stage, quality, config);
  result = isFound ? RollScales(NormalizeQualityConfig(config)) : GrowthResult();
  return isFound;
}

bool PlantGrowthConfig::TryGetQualityScaleData(GrowthStage stage, EQualityLevel level, GrowthResult& result) const {
  return TryGetQualityScaleData(stage, ToGrowthQuality(level), result);
}

// The outcome is dropped because a failure leaves all zeros. Rolled sizes are above 0, so an
// OverallScale of 0 tells a caller that there were no rules.
GrowthResult PlantGrowthConfig::GetTargetGrowthData(GrowthStage stage, Quality quality) const {
  GrowthResult result;
  TryGetQualityGrowthData(stage, quality, result);
  return result;
}

GrowthResult PlantGrowthConfig::GetTargetGrowthData(GrowthStage stage, EQualityLevel level) const {
  return GetTargetGrowthData(stage, ToGrowthQuality(level));
}

// Only the grade counts, not the place within it: 0.46 and 0.54 both roll from the rule for A.
GrowthResult PlantGrowthConfig::GetTargetGrowthData(GrowthStage stage, float score) const {
  return GetTargetGrowthData(stage, QualityFromNormalized(score));
}

// Works on a copy and leaves the counts alone.
QualityLevelConfig PlantGrowthConfig::NormalizeQualityConfig(QualityLevelConfig config) {
  RepairRange(config.OverallScaleMin, config.OverallScaleMax, config.OverallScale);
  RepairRange(config.LeafScaleMin, config.LeafScaleMax, config.LeafScale);
  RepairRange(config.FlowerFruitScaleMin, config.FlowerFruitScaleMax, config.FlowerFruitScale);
  return config;
}

void PlantGrowthConfig::NormalizeStageRules() {
  for (StageQualityRules& rule : StageRules) {
    for (QualityLevelConfig* config : {&rule.D, &rule.C, &rule.B, &rule.A, &rule.S}) {
      *config = NormalizeQualityConfig(*config);
    }
  }
}

// Each end is resolved by itself, so an unrepaired 0..0.5 would roll between 0.5 and 1, where
// RepairRange makes it 0.5..0.5. That is why the roll methods normalize first. The ends may come
// in either order, and nearly equal ones use no random number.
float PlantGrowthConfig::RollScale(float min, float max) {
  const float low = std::min(ResolveScale(min), ResolveScale(max));
  const float high = std::max(ResolveScale(min), ResolveScale(max));
  return Approximately(low, high) ? low : Random::Range(low, high);
}

}  // namespace sprout
