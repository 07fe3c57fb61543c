#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// Fans, or a change in them, in their four groups. A group may be negative; the total the player sees never is.
struct FanDemographics {
  static constexpr int MaxRandomDistribution = 1'000'000;

  int TotalFans() const;
  // Perhaps negative, as a change may be.
  int SignedTotalFans() const;
  // Spreads a gain or a loss over the four groups, roughly evenly: the changes sum to the amount, which is first kept
  // within MaxRandomDistribution either way.
  void AddRandomDistribution(int totalAmount);

  int WangWangCount = 0;
  int MiaoMiaoCount = 0;
  int JIuJiuCount = 0;
  int XiuXiuCount = 0;

  FIELDS(FanDemographics, WangWangCount, MiaoMiaoCount, JIuJiuCount, XiuXiuCount)
};

}  // namespace sprout
