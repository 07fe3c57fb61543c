#pragma once

#include <string>
#include <vector>

#include "engine/fields/Fields.h"

namespace sprout {

struct RofCropsRow;
struct RofGrowthOptionsRow;

// The five stats of a plant.
struct PlantBaseData {
  static constexpr int StatCount = 5;

  static PlantBaseData FromRofCrop(const RofCropsRow& row);
  static PlantBaseData FromRofGrowthOption(const RofGrowthOptionsRow& row);

  PlantBaseData operator+(const PlantBaseData& other) const;
  PlantBaseData operator-(const PlantBaseData& other) const;
  PlantBaseData operator*(const PlantBaseData& other) const;
  PlantBaseData operator*(float factor) const;
  // By index. The stats beyond the list's end stay as they are.
  PlantBaseData operator*(const std::vector<float>& factors) const;
  bool operator==(const PlantBaseData&) const = default;

  float Sum() const { return Appearance + Taste + Quality + Storage + Nutrition; }
  // In the order of the members. Any other index reads as 0 and is not written.
  float GetValueByIndex(int index) const;
  void SetValueByIndex(int index, float value);
  // The mean of the stats as shares of `baseMax`, each kept within 0 and 1.
  float NormalizedAvg01_0to200Percent(float baseMax) const;
  std::string ToString() const;

  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  FIELDS(PlantBaseData, Appearance, Taste, Quality, Storage, Nutrition)
};

}  // namespace sprout
