#pragma once

#include <string>
#include <vector>

#include "plants/model/PlantGrades.h"
#include "plants/model/PlantSkinData.h"

namespace sprout {

// One part in the recipe of a finished plant.
struct NodeRecipe {
  PlantNodeType NodeType = PlantNodeType::Seed;
  int ParentBranchIndex = -1;
  int PointIndex = 0;
  int VariantIndex = 0;
  int SpriteIndex = 0;
  std::string SpriteName;

  FIELDS(NodeRecipe, NodeType, ParentBranchIndex, PointIndex, VariantIndex, SpriteIndex, SpriteName)
};

// The picture of a finished plant, as an item may carry it.
struct PlantFinalRecipeData {
  int PlantId = 0;
  E_GrowthStage FinalStage = E_GrowthStage::Maturity;
  int RecipeVersion = 1;
  int RootSpriteIndex = -1;
  std::string RootSpriteName;
  int SeedSpriteIndex = -1;
  std::string SeedSpriteName;
  std::vector<NodeRecipe> Branches;
  std::vector<NodeRecipe> Leaves;
  std::vector<NodeRecipe> Flowers;
  std::vector<NodeRecipe> Fruits;

  FIELDS(PlantFinalRecipeData, PlantId, FinalStage, RecipeVersion, RootSpriteIndex, RootSpriteName, SeedSpriteIndex,
         SeedSpriteName, Branches, Leaves, Flowers, Fruits)
};

}  // namespace sprout
