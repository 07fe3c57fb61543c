#pragma once

#include <memory>
#include <string_view>

#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// Numbers of parts that take the place of the rolled ones. A negative one leaves the roll.
struct CountOverride {
  static constexpr CountOverride None() { return {}; }

  bool HasBranchCount() const { return BranchCount >= 0; }
  bool HasLeafCount() const { return LeafCount >= 0; }
  bool HasFlowerCount() const { return FlowerCount >= 0; }
  bool HasFruitCount() const { return FruitCount >= 0; }

  int BranchCount = -1;
  int LeafCount = -1;
  int FlowerCount = -1;
  int FruitCount = -1;
};

// How far a competitor's plant has evolved.
enum class EPlantMutationTier { Normal, Partial, Global };
ENUM_NAMES(EPlantMutationTier, Normal, Partial, Global)

// Gives a cultivation record its appearance.
namespace PlantDataFactory {

// Grows the record's skin to its stage, keeping the parts that it has. The grade decides how many parts there are, and
// `normalized01`, the mean of the stats, which pictures they have. Besides the skin it changes only the rolled scales
// and the context's evolution. A crop that has no configuration or no rules is logged and left as it is.
void Apply(UserCultivateData& user, float normalized01, CountOverride countOverride = CountOverride::None());
// The same at a grade that need not be the record's.
void ApplyAtGrade(UserCultivateData& user, EQualityLevel grade, float normalized01,
                  CountOverride countOverride = CountOverride::None());

// A mature plant for an expo competitor. `atlasIndex` tells which of the protocol's evolutions it has, if any.
std::shared_ptr<PlantSkinData> CreateCompetitorSkin(int cropId, EPlantMutationTier mutationTier, float normalizedAvg,
                                                    std::string_view protocolName, int& atlasIndex);

GrowthStage MapStage(E_GrowthStage stage);
GrowthResult ApplyCountOverride(GrowthResult targets, CountOverride countOverride);

}  // namespace PlantDataFactory

}  // namespace sprout
