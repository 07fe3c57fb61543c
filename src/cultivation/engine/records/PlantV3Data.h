#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// The stats of a run.
struct PlantV3Data {
  int Root = 0;
  int Leaf = 0;
  int Fruit = 0;
  TraitType Trait = TraitType::None;
  bool Evolved = false;

  FIELDS(PlantV3Data, Root, Leaf, Fruit, Trait, Evolved)
};

}  // namespace sprout
