#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/fields/TextForm.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

// The grade of a growth rule: one less than the EQualityLevel of the same name.
enum class Quality { D, C, B, A, S };
ENUM_NAMES(Quality, D, C, B, A, S)

// How many of one part grow, both ends included.
struct PartCountRange {
  int GetRandomCount() const;

  int Min = 0;
  int Max = 0;
};

// The sizes and the numbers of parts at one stage and grade. It is written as one line, in which each value is a number
// or a range; a size that is left out is 1, and a count 0:
//
//   "size=0.9..1 leafSize=1.1 fruitSize=1..1.2 branches=3..4 leaves=8..10 flowers=2 fruits=3..5"
struct QualityLevelConfig {
  float OverallScaleMin = 0;
  float OverallScaleMax = 0;
  float LeafScaleMin = 0;
  float LeafScaleMax = 0;
  float FlowerFruitScaleMin = 0;
  float FlowerFruitScaleMax = 0;
  // Single sizes, each of which serves when its range is empty.
  float OverallScale = 0;
  float LeafScale = 0;
  float FlowerFruitScale = 0;
  PartCountRange Branch;
  PartCountRange Leaf;
  PartCountRange Flower;
  PartCountRange Fruit;
};
SPROUT_DECLARE_TEXT_FORM(QualityLevelConfig);

// The rules of one stage.
struct StageQualityRules {
  const QualityLevelConfig& GetConfig(Quality quality) const;

  GrowthStage Stage = GrowthStage::Development;
  QualityLevelConfig D;
  QualityLevelConfig C;
  QualityLevelConfig B;
  QualityLevelConfig A;
  QualityLevelConfig S;

  FIELDS(StageQualityRules, Stage, D, C, B, A, S)
};

// One roll of a rule: what a plant is to grow to.
struct GrowthResult {
  float OverallScale = 0;
  float LeafScale = 0;
  float FlowerFruitScale = 0;
  int BranchCount = 0;
  int LeafCount = 0;
  int FlowerCount = 0;
  int FruitCount = 0;
};

// Turns a stage and a grade into sizes and numbers of parts. Crops may share one.
class PlantGrowthConfig : public Asset {
 public:
  static constexpr float DefaultScale = 1;

  // Of a score from 0 to 1.
  static Quality QualityFromNormalized(float score);
  static E_PlantQuality PlantQualityFromNormalized(float score);
  // An unknown grade counts as S.
  static Quality ToGrowthQuality(EQualityLevel level);

  // A stage without a rule takes the first. Only without any rule do these fail, and then give all zeros.
  bool TryGetQualityConfig(GrowthStage stage, Quality quality, QualityLevelConfig& config) const;
  bool TryGetQualityGrowthData(GrowthStage stage, Quality quality, GrowthResult& result) const;
  bool TryGetQualityGrowthData(GrowthStage stage, EQualityLevel level, GrowthResult& result) const;
  // Rolls the three sizes and no counts.
  bool TryGetQualityScaleData(GrowthStage stage, Quality quality, GrowthResult& result) const;
  bool TryGetQualityScaleData(GrowthStage stage, EQualityLevel level, GrowthResult& result) const;
  GrowthResult GetTargetGrowthData(GrowthStage stage, Quality quality) const;
  GrowthResult GetTargetGrowthData(GrowthStage stage, EQualityLevel level) const;
  GrowthResult GetTargetGrowthData(GrowthStage stage, float score) const;

  // These fill empty ranges of sizes and turn reversed ones round.
  static QualityLevelConfig NormalizeQualityConfig(QualityLevelConfig config);
  void NormalizeStageRules();
  static float RollScale(float min, float max);
  static float ResolveScale(float scale) { return scale > 0 ? scale : DefaultScale; }

  void OnLoaded() override { NormalizeStageRules(); }

  std::vector<StageQualityRules> StageRules;

  FIELDS(PlantGrowthConfig, StageRules)
};

}  // namespace sprout
