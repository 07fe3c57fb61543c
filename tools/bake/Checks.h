#pragma once

#include <memory>
#include <vector>

#include "bake/BakePlan.h"

namespace sprout {

// Makes the package the shipped one, loads its every layout and configuration, and runs the plan's checks.
std::vector<ContentError> CheckPackage(const std::shared_ptr<Package>& package, const BakePlan& plan,
                                       const std::filesystem::path& contentFolder);

}  // namespace sprout
