/*
 * Picks an award row by a fraction of the game's progress, and refills an empty table with the
 * built-in rows before reading it.
 */
#include "home/heat/HeatEngineAwardRateConfig.h"

#include "engine/core/Numbers.h"

namespace sprout {

const std::vector<AwardRateItem>& HeatEngineAwardRateConfig::AwardRateList() {
  EnsureDefaultAwardRateList();
  return _awardRateList;
}

const AwardRateItem& HeatEngineAwardRateConfig::GetAwardRate(float normalized01) {
  const int last = int(AwardRateList().size()) - 1;
  // With four rows, 0.4 gives 0.4 * 3 = 1.2, which rounds to row 1, \"middle\".
  const int index = RoundToInt(std::clamp(normalized01, 0.0f, 1.0f) * float(last));
  return _awardRateList[size_t(std::clamp(index, 0, last))];
}

void HeatEngineAwardRateConfig::EnsureDefaultAwardRateList() {
  if (!_awardRateList.empty()) return;
  _awardRateList = {{300, 10, "low"}, {1000, 20, "middle"}, {2000, 30, "high"}, {4000, 35, "highest"}};
}

}  // namespace sprout
