#pragma once

#include <string>
#include <vector>

#include "bake/BakePlan.h"
#include "engine/assets/AssetSource.h"

namespace sprout {

// Bakes tables/….csv for RofManagerConfig, and checks that it has all its tables.
void AddTableStep(BakePlan& plan);

// A text in a baked table. Its place reads "ID 7, Content".
struct TableText {
  std::string Place;
  std::string Text;
};

// Empty for an asset that is no table.
std::vector<TableText> TextsOfTable(const AssetSource& table);

}  // namespace sprout
