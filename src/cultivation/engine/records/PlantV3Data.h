#pragma once

#include <algorithm>

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// The stats of a run.
struct PlantV3Data {
  int TotalStats() const { return Root + Leaf + Fruit; }
  PlantV3Data Clone() const { return *this; }
  // Holds each stat between 0 and the cap.
  void Clamp(int statCap) {
    for (int* stat : {&Root, &Leaf, &Fruit}) {
      *stat = std::max(0, std::min(*stat, statCap));
    }
  }
  bool operator==(const PlantV3Data&) const = default;

  int Root = 0;
  int Leaf = 0;
  int Fruit = 0;
  TraitType Trait = TraitType::None;
  bool Evolved = false;

  FIELDS(PlantV3Data, Root, Leaf, Fruit, Trait, Evolved)
};

}  // namespace sprout
