/*
 * Answers which growth options a crop's stage offers and how strongly each acts, by reading the
 * stage and option tables. FindStage turns a crop and a stage index into a row, and OptionKinds
 * ties each option type to its name and to its column in that row. CreateGrowthOptionData gathers
 * the results in a menu, which later multiplies the chosen option's values by the stage's factor
 * for it.
 */
#include "plants/model/GrowthOptions.h"

#include "framework/tables/RofManagerConfig.h"
#include "framework/text/StringUtils.h"

namespace sprout {
namespace {

// A kind of option: what it is called, and the column of the stages that offers it.
struct OptionKind {
  std::string_view Name;
  std::string RofGrowthStagesRow::* Column;
};

// By EType.
constexpr OptionKind OptionKinds[] = {
    {"光照", &RofGrowthStagesRow::Light},      {"温度", &RofGrowthStagesRow::Temperature},
    {"湿度", &RofGrowthStagesRow::Humidity},   {"引力", &RofGrowthStagesRow::Gravity},
    {"营养液", &RofGrowthStagesRow::Nutruent}, {"辐照", &RofGrowthStagesRow::Radiation},
    {"氧气", &RofGrowthStagesRow::Oxygen},
};

const OptionKind* KindOf(GrowthOptionConfig::EType type) {
  // The cast turns a negative value into a huge one, so a single comparison covers both ends.
  return size_t(type) < std::size(OptionKinds) ? &OptionKinds[size_t(type)] : nullptr;
}

bool IsOffered(std::string_view cell) {
  return !cell.empty() && cell != "null";
}

const RofGrowthStagesRow* FindStage(int cropId, int stageIndex) {
  const std::vector<const RofGrowthStagesRow*> stages = GrowthOptionConfig::GetAllStageWithCropId(cropId);
  // The index counts the crop's own rows in the order GetAllRow gives them, and is not a stage ID.
  // A negative one falls out of range through the cast.
  return size_t(stageIndex) < stages.size() ? stages[size_t(stageIndex)] : nullptr;
}

}  // namespace

std::string GrowthOptionConfig::GetGrowthOptionName(EType type) {
  const OptionKind* kind = KindOf(type);
  return std::string(kind ? kind->Name : "");
}

std::vector<const RofGrowthStagesRow*> GrowthOptionConfig::GetAllStageWithCropId(int cropId) {
  std::vector<const RofGrowthStagesRow*> stages = RofManagerConfig::Instance()->RofGrowthStagesTable()->GetAllRow();
  std::erase_if(stages, [&](const RofGrowthStagesRow* stage) { return stage->CropID != cropId; });
  return stages;
}

int GrowthOptionConfig::GetStageId(int cropId, int stageIndex) {
  const RofGrowthStagesRow* stage = FindStage(cropId, stageIndex);
  return stage ? stage->ID : NoStage;
}

std::vector<GrowthOptionConfig::EType> GrowthOptionConfig::GetAvailableGrowthTypes(int cropId, int stageIndex) {
  const RofGrowthStagesRow* stage = FindStage(cropId, stageIndex);
  std::vector<EType> types;
  for (size_t index = 0; stage && index < std::size(OptionKinds); ++index) {
    // The index serves as the EType, so OptionKinds has to keep the order of that enum.
    if (IsOffered(stage->*OptionKinds[index].Column)) types.push_back(EType(index));
  }
  return types;
}

std::string GrowthOptionConfig::GetFieldValueByType(const RofGrowthStagesRow& row, EType type) {
  const OptionKind* kind = KindOf(type);
  // -> binds before .*, so this reads the column that kind names.
  return kind ? row.*kind->Column : "";
}

std::vector<float> GrowthOptionConfig::DecodeRangeSignNumList(std::string_view text) {
  return IsOffered(text) ? StringUtils::DecodeRangeFloatNumList(text) : std::vector<float>();
}

std::vector<float> GrowthOptionConfig::GetGrowthOptionOffset(int cropId, int stageIndex, EType type) {
  const RofGrowthStagesRow* stage = FindStage(cropId, stageIndex);
  std::vector<float> multipliers = DecodeRangeSignNumList(stage ? GetFieldValueByType(*stage, type) : "");
  // These are factors, despite the name: 1 leaves an option as it is, and stands in for a missing
  // stage or an option not offered.
  if (multipliers.empty()) multipliers.push_back(1);
  return multipliers;
}

std::vector<const RofGrowthOptionsRow*> GrowthOptionConfig::GetOptionId(EType type) {
  const std::string name = GetGrowthOptionName(type);
  std::vector<const RofGrowthOptionsRow*> options = RofManagerConfig::Instance()->RofGrowthOptionsTable()->GetAllRow();
  // Matched by text, so the names in OptionKinds must equal the table's Type cells.
  std::erase_if(options, [&](const RofGrowthOptionsRow* option) { return option->Type != name; });
  return options;
}

std::string GrowthOptionConfig::GetImagePath(EType type) {
  const std::vector<const RofGrowthOptionsRow*> options = GetOptionId(type);
  return options.empty() ? "" : options.front()->BigImage;
}

std::shared_ptr<GrowthOptionMenuData> GrowthOptionConfig::CreateGrowthOptionData(int cropId, int stageIndex, EType type,
                                                                                 int defaultIndex) {
  const auto menu = std::make_shared<GrowthOptionMenuData>();
  menu->StageId = GetStageId(cropId, stageIndex);
  menu->OptionType = type;
  menu->CurIndex = defaultIndex;
  menu->OptionsIdOffset = GetGrowthOptionOffset(cropId, stageIndex, type);
  menu->ImagePath = GetImagePath(type);
  return menu;
}

const std::vector<const RofGrowthOptionsRow*>& GrowthOptionMenuData::GrowthOption() const {
  // Fetched on first use and then kept, so a later change of OptionType is not seen. An empty
  // result is fetched again at each call.
  if (_growthOption.empty()) _growthOption = GrowthOptionConfig::GetOptionId(OptionType);
  return _growthOption;
}

PlantBaseData GrowthOptionMenuData::GetPlantPerData() const {
  // Picks both the option and its factor. at() throws for a negative index or one past the end of
  // either list: with the lone factor 1, only index 0 works.
  const auto index = size_t(CurIndex);
  return PlantBaseData::FromRofGrowthOption(*GrowthOption().at(index)) * OptionsIdOffset.at(index);
}

}  // namespace sprout
