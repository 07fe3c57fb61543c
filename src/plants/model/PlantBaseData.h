#pragma once

#include "engine/fields/Fields.h"

namespace sprout {

// The five stats of a plant.
struct PlantBaseData {
  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  FIELDS(PlantBaseData, Appearance, Taste, Quality, Storage, Nutrition)
};

}  // namespace sprout
