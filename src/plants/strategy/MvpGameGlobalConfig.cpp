/*
 * Turns a plant's stat total into a grade, and the grade into a name, a colour and a price. The
 * lookups share qualityLevels, whose ascending order OnLoaded enforces because GetQualityLevel
 * depends on it.
 */
#include "plants/strategy/MvpGameGlobalConfig.h"

#include "engine/core/Numbers.h"

namespace sprout {

QualityConfig MvpGameGlobalConfig::AddQualityLevel() {
  return {.displayName = "D级", .priceMultiplier = 1, .color = {0.5f, 0.5f, 0.5f, 1}};
}

EQualityLevel MvpGameGlobalConfig::GetQualityLevel(float total, bool /*hasSAttribute*/) const {
  // Scans from the highest grade down, so the first minimum reached wins. With minimums 0, 100 and
  // 200, a total of 150 passes over 200 and stops at 100. A total below them all grades D.
  for (auto grade = qualityLevels.rbegin(); grade != qualityLevels.rend(); ++grade) {
    if (float(grade->minScore) <= total) return grade->level;
  }
  return EQualityLevel::D;
}

// The pointer leads into qualityLevels and is valid only until that list changes.
const QualityConfig* MvpGameGlobalConfig::GetQualityConfig(EQualityLevel level) const {
  if (qualityLevels.empty()) return nullptr;
  const auto found = std::ranges::find(qualityLevels, level, &QualityConfig::level);
  return found == qualityLevels.end() ? &qualityLevels.front() : &*found;
}

std::string MvpGameGlobalConfig::GetQualityDisplayText(EQualityLevel level) const {
  const QualityConfig* grade = GetQualityConfig(level);
  return grade ? grade->displayName : std::string(EnumName(level));
}

Color MvpGameGlobalConfig::GetQualityColor(EQualityLevel level) const {
  const QualityConfig* grade = GetQualityConfig(level);
  return grade ? grade->color : Color::White();
}

float MvpGameGlobalConfig::CalculateFinalPrice(const PlantBaseData& stats, float basePrice) const {
  const QualityConfig* grade = GetQualityConfig(GetQualityLevel(stats.Sum()));
  // A multiplier of 1.5 on 75 gives 112.5, which rounds to 112. The minimum is applied last, so it
  // also holds for a low multiplier or an empty list.
  const float price = grade ? RoundHalfToEven(grade->priceMultiplier * basePrice) : basePrice;
  return std::max(price, float(minPriceProtection));
}

void MvpGameGlobalConfig::OnLoaded() {
  if (!std::ranges::is_sorted(qualityLevels, {}, &QualityConfig::minScore)) {
    throw std::runtime_error("qualityLevels must ascend by minScore");
  }
}

}  // namespace sprout
