/*
 * Registers the shipped package under DefaultPackageName, then makes that name the default.
 */
#include "game/startup/assets/DefaultPackage.h"

#include "engine/assets/Packages.h"

namespace sprout {

void UseShippedPackage() {
  Packages& packages = Packages::Get();
  packages.Add(std::string(DefaultPackageName), packages.Shipped());
  packages.SetDefault(std::string(DefaultPackageName));
}

}  // namespace sprout
