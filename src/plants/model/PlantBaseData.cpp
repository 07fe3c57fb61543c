/*
 * Does arithmetic on the five stats of a plant and builds them from table rows. The Stats table of
 * member pointers gives them one fixed order, which Combine, the list product and access by index
 * all share. The operators work on copies, so only SetValueByIndex changes an existing object.
 */
#include "plants/model/PlantBaseData.h"

#include <functional>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NumberText.h"
#include "framework/tables/RofRows.h"

namespace sprout {
namespace {

// The position here is the public stat index, so reordering would change what every index and
// factor list refers to. The length must stay equal to StatCount, which bounds the lookups.
constexpr float PlantBaseData::* Stats[] = {&PlantBaseData::Appearance, &PlantBaseData::Taste, &PlantBaseData::Quality,
                                            &PlantBaseData::Storage, &PlantBaseData::Nutrition};

// Takes `left` by value and uses that copy as the result, so the caller's operands stay untouched.
template <class Operation>
PlantBaseData Combine(PlantBaseData left, const PlantBaseData& right, Operation operation) {
  for (const auto stat : Stats) {
    left.*stat = operation(left.*stat, right.*stat);
  }
  return left;
}

}  // namespace

PlantBaseData PlantBaseData::FromRofCrop(const RofCropsRow& row) {
  // The values fill the members by position, so their order must match the declaration.
  return {float(row.Appearance), float(row.Taste), float(row.Quality), float(row.Storage), float(row.Nutrition)};
}

PlantBaseData PlantBaseData::FromRofGrowthOption(const RofGrowthOptionsRow& row) {
  return {float(row.AppearanceBonus), float(row.TasteBonus), float(row.QualityBonus), float(row.StorageBonus),
          float(row.NutritionBonus)};
}

PlantBaseData PlantBaseData::operator+(const PlantBaseData& other) const {
  return Combine(*this, other, std::plus());
}

PlantBaseData PlantBaseData::operator-(const PlantBaseData& other) const {
  return Combine(*this, other, std::minus());
}

PlantBaseData PlantBaseData::operator*(const PlantBaseData& other) const {
  return Combine(*this, other, std::multiplies());
}

PlantBaseData PlantBaseData::operator*(float factor) const {
  return *this * PlantBaseData{factor, factor, factor, factor, factor};
}

PlantBaseData PlantBaseData::operator*(const std::vector<float>& factors) const {
  if (factors.empty()) Log::Warning("[PlantBaseData * List<int>] 传入的列表为null或空，未执行乘法操作。");
  PlantBaseData product = *this;
  // The shorter length ends the loop: factors {2, 0.5} double Appearance, halve Taste and leave
  // the rest, while a sixth factor is ignored.
  for (size_t index = 0; index < std::min(factors.size(), std::size(Stats)); ++index) {
    product.*Stats[index] *= factors[index];
  }
  return product;
}

float PlantBaseData::GetValueByIndex(int index) const {
  return index >= 0 && index < StatCount ? this->*Stats[index] : 0;
}

void PlantBaseData::SetValueByIndex(int index, float value) {
  if (index >= 0 && index < StatCount) this->*Stats[index] = value;
}

float PlantBaseData::NormalizedAvg01_0to200Percent(float baseMax) const {
  // Keeps the division below from meeting a zero or negative maximum.
  if (baseMax <= 0) return 0;
  float shares = 0;
  for (const auto stat : Stats) {
    // With a maximum of 100, stats of 50, 100, 200, 0 and -10 give shares 0.5, 1, 1, 0 and 0, a
    // mean of 0.5.
    shares += Clamp(this->*stat, 0, baseMax) / baseMax;
  }
  return shares / StatCount;
}

std::string PlantBaseData::ToString() const {
  return fmt::format("[外观:{},美味:{},质量:{},存储:{},营养:{}]", NumberToText(Appearance), NumberToText(Taste),
                     NumberToText(Quality), NumberToText(Storage), NumberToText(Nutrition));
}

}  // namespace sprout
