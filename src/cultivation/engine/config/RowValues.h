#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// The member of a row that is named after the rank.
template <class Row>
float ValueOfRank(const Row& row, PlantV3Rank rank) {
  switch (rank) {
    case PlantV3Rank::C:
      return row.C;
    case PlantV3Rank::B:
      return row.B;
    case PlantV3Rank::A:
      return row.A;
    case PlantV3Rank::S:
      return row.S;
    default:
      return row.D;
  }
}

}  // namespace sprout
