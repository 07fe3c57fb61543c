#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

// What one unit of gold and of research points is worth at one stage of the game.
struct AwardRateItem {
  int UgAmount() const { return std::max(ugAmount, 0); }
  int UrAmount() const { return std::max(urAmount, 0); }
  const std::string& Note() const { return note; }

  int ugAmount = 0;
  int urAmount = 0;
  std::string note;

  FIELDS(AwardRateItem, ugAmount, urAmount, note)
};

// The award rates from the start of the game to its end. An empty table stands for the built-in one.
class HeatEngineAwardRateConfig {
 public:
  HeatEngineAwardRateConfig() { EnsureDefaultAwardRateList(); }

  const std::vector<AwardRateItem>& AwardRateList();
  // The row nearest to that fraction of the table.
  const AwardRateItem& GetAwardRate(float normalized01);
  int GetUgAmount(float normalized01) { return GetAwardRate(normalized01).UgAmount(); }
  int GetUrAmount(float normalized01) { return GetAwardRate(normalized01).UrAmount(); }

 private:
  void EnsureDefaultAwardRateList();

  std::vector<AwardRateItem> _awardRateList;

  FIELDS(HeatEngineAwardRateConfig, _awardRateList)
};

}  // namespace sprout
