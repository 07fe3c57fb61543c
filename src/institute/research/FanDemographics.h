#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// Fans, or a change in them, in their four groups.
struct FanDemographics {
  int WangWangCount = 0;
  int MiaoMiaoCount = 0;
  int JIuJiuCount = 0;
  int XiuXiuCount = 0;

  FIELDS(FanDemographics, WangWangCount, MiaoMiaoCount, JIuJiuCount, XiuXiuCount)
};

}  // namespace sprout
