/*
 * Averages the members a flag set picks and can scatter that mean by a random factor.
 * GetRandomValueWithType builds on GetValueWithType, and nothing here changes the value it reads.
 */
#include "plants/model/GrowthValue.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "framework/random/RandomUtils.h"

namespace sprout {

float GrowthValue::GetValueWithType(EGrowthValueType flags) const {
  const std::pair<EGrowthValueType, float> members[] = {
      {EGrowthValueType::Maturity, Maturity}, {EGrowthValueType::Growth, Growth}, {EGrowthValueType::Health, Health}};
  float sum = 0;
  int count = 0;
  for (const auto& [flag, value] : members) {
    if ((int(flags) & int(flag)) == 0) continue;
    sum += value;
    ++count;
  }
  // Only chosen members count in the divisor: Maturity 0.5 and Health 0.9 give 1.4 / 2 = 0.7. No
  // match would divide by zero, hence the 0.
  return count == 0 ? 0 : sum / float(count);
}

float GrowthValue::GetRandomValueWithType(EGrowthValueType flags, float offset) const {
  return Clamp01(GetValueWithType(flags) * float(1 + RandomUtils::RandomFloat(-offset, offset)));
}

std::string GrowthValue::ToString() const {
  return fmt::format("(成熟度: {}, 生长值: {}, 健康值: {})", NumberToText(Maturity), NumberToText(Growth),
                     NumberToText(Health));
}

}  // namespace sprout
