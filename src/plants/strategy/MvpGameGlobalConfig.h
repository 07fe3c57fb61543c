#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "plants/model/PlantBaseData.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

// One grade: where it begins, what it does to the price, and how it is shown.
struct QualityConfig {
  EQualityLevel level = EQualityLevel::D;
  std::string displayName;
  // The lowest total of the five stats.
  int minScore = 0;
  float priceMultiplier = 0;
  Color color = Color::White();

  FIELDS(QualityConfig, level, displayName, minScore, priceMultiplier, color)
};

// The bounds of the stats, and the settings of price and quality.
class MvpGameGlobalConfig : public Asset {
 public:
  // An entry to begin from.
  static QualityConfig AddQualityLevel();

  // By the total alone.
  EQualityLevel GetQualityLevel(float total, bool hasSAttribute = false) const;
  // The first entry for a grade that has none; null when there are no entries.
  const QualityConfig* GetQualityConfig(EQualityLevel level) const;
  std::string GetQualityDisplayText(EQualityLevel level) const;
  Color GetQualityColor(EQualityLevel level) const;
  float CalculateFinalPrice(const PlantBaseData& stats, float basePrice) const;

  void OnLoaded() override;

  int basePriceMultiplier = 1;
  // The lowest price.
  int minPriceProtection = 100;
  // The one high stat of the developer console's S plant. With the four others at a fifth of A's least total each,
  // it must reach S's least total, or that plant grades A.
  int sLevelThreshold = 165;
  // From the lowest up.
  std::vector<QualityConfig> qualityLevels;
  int minAttributeValue = 0;
  int maxAttributeValue = 999;

  FIELDS(MvpGameGlobalConfig, basePriceMultiplier, minPriceProtection, sLevelThreshold, qualityLevels,
         minAttributeValue, maxAttributeValue)
};

}  // namespace sprout
