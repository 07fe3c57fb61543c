#pragma once

#include <string>
#include <vector>

#include "bake/BakePlan.h"

namespace sprout {

// What one bake did. With errors, no new manifest was written.
struct BakeResult {
  std::vector<ContentError> Errors;
  int JobsRun = 0;
  bool WasChecked = false;
  size_t AssetCount = 0;
};

// Brings the package in the output folder up to date with the content. The game's types must be registered.
// `programStamp` is any text that differs when they may have changed.
BakeResult Bake(const BakeFolders& folders, const BakePlan& plan, const std::string& programStamp);

}  // namespace sprout
