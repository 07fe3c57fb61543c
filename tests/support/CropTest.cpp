/*
 * Writes a small content folder with two crops, bakes it on first use and grows plants from it.
 * The constructor fills in the templates below and writes the tables, pictures, configurations and
 * part layouts; Crop bakes and loads them; NewPlant, Grow and PartsOf then make a plant, grow it
 * and pick out its parts. Content that a test adds must be written before the first call of Crop
 * or NewPlant.
 */
#include "support/CropTest.h"

#include <fmt/core.h>

#include "bake/PlantChecks.h"
#include "bake/tables/TableStep.h"
#include "engine/core/Strings.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/DefaultPackage.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

// The "@" becomes the crop's id here, while $variant and $id are left for the bake. Four variants
// of two symbols make eight pictures for a crop, such as crop0/part/a, the name that the
// configuration below refers to.
constexpr std::string_view Pictures = R"(
<svg data-variants="part lush jade moss" data-name="crop@/$variant/$id" data-atlas="true">
  <symbol id="a" viewBox="0 0 10 40" data-pivot="5,40"><rect width="10" height="40"/></symbol>
  <symbol id="B" viewBox="0 0 20 40" data-pivot="5,40"><rect width="20" height="40"/></symbol>
</svg>)";

// A template with one-character placeholders: "@" is the crop's id, "%" its name, and "^", "&" and
// "*" the growth rules of the Development, Growth and Maturity stages. ConfigurationOf replaces
// them wherever they occur, so these characters cannot be used for anything else in this text.
constexpr std::string_view Configuration = R"({
  "$type": "PlantConfig", "plantID": @,
  "seedPrefab": "Seed@", "rootPrefab": "Root@", "branchPrefab": "Branch@",
  "leafPrefab": "Leaf@", "flowerPrefab": "Flower@", "fruitPrefab": "Fruit@",
  "seedSpriteConfig": {"sprites": {"Seedling": "crop@/part/a"}},
  "rootSpriteConfig": {"sprites": {"Development Growth Maturity": "crop@/part/a"}},
  "branchSpriteConfig": {"atlases": {"Development Growth Maturity": "crop@/part"}},
  "leafSpriteConfig": {"atlases": {"Development Growth Maturity": "crop@/part", "Maturity S": "crop@/lush"}},
  "flowerSpriteConfig": {"atlases": {"Growth Maturity": "crop@/part"}},
  "fruitSpriteConfig": {"atlases": {"Maturity": "crop@/part"}},
  "greenEvolutionDisplays": [{"Atlas": "crop@/jade", "Title": "翡翠%"}, {"Atlas": "crop@/moss", "Title": "苔藓%"}],
  "blueEvolutionDisplays": [{"Atlas": "crop@/jade", "Title": "水晶%", "Description": "亮"}],
  "redEvolutionDisplays": [{"Atlas": "crop@/moss", "Title": "熔火%"}],
  "rootGrowthPoints": [
    {"pointType": "Branch", "localPosition": "0,10", "rotation": 30},
    {"pointType": "Branch", "localPosition": "0,20", "rotation": -30},
    {"pointType": "Branch", "localPosition": "0,30", "rotation": 50},
    {"pointType": "Leaf", "localPosition": "0,40", "mustGrow": true},
    {"pointType": "Leaf", "weight": 3}],
  "branchGrowthPointVariants": [
    {"branchSpriteName": "a", "growthPoints": [{"pointType": "Leaf"}, {"pointType": "Leaf"},
      {"pointType": "Flower", "localPosition": "4,30", "rotation": 15}, {"pointType": "Flower", "weight": 5}]},
    {"branchSpriteName": "B", "growthPoints": [{"pointType": "Leaf"}, {"pointType": "Leaf"},
      {"pointType": "Flower", "localPosition": "4,30", "rotation": 15}, {"pointType": "Flower", "weight": 5}]}],
  "growthOverride": {"StageRules": [
    {"Stage": "Seed", "A": "size=0.5 leafSize=3"},
    {"Stage": "Development", "D": "^", "C": "^", "B": "^", "A": "^", "S": "^"},
    {"Stage": "Growth", "D": "&", "C": "&", "B": "&", "A": "&", "S": "&"},
    {"Stage": "Maturity", "D": "*", "C": "*", "B": "*", "A": "*", "S": "*"}]}
})";

// Takes the column names from the record type itself, in field order, so a test table's header
// follows the type. The blank record exists just to be walked over.
std::string HeaderOf(const RecordType& row) {
  std::vector<std::string> names;
  row.ForEachField(row.Create().get(), [&](BoundField field) { names.emplace_back(field.Info->Name); });
  return Join(names, ",") + "\n";
}

}  // namespace

CropTest::CropTest() {
  AddTableStep(Content.Plan);
  AddPlantChecks(Content.Plan);
  // The values must stand in the field order of their record types, since HeaderOf names the
  // columns in that order. Quotes keep the commas of "Range(1,3),5" within one column.
  const std::map<std::string_view, std::string> rows{
      {"RofCrops", "0,豆,1,2,3,4,5,3,\n1,瓜,5,4,3,2,1,3,\n"},
      {"RofGrowthStages", "7,0,芽,\"Range(1,3),5\",,null,,0.5,,\n"},
      {"RofGrowthOptions", "1,光照,弱,1,0,0,0,0,0,dim.png\n2,光照,强,4,0,0,0,-1,0,bright.png\n"},
      {"RofJudgeText", "1,0,5,好\n2,0,1,差\n3,1,5,妙\n"}};
  // Each table slot gets a file; those without rows above consist of the header alone.
  for (const RofSlot& slot : RofManagerConfig::Slots()) {
    const auto found = rows.find(slot.Path.TxtName);
    Content.Write(fmt::format("tables/Config/Rof/{}.csv", slot.Path.TxtName),
                  HeaderOf(*slot.RowType) + (found == rows.end() ? "" : found->second));
  }
  for (const int id : {0, 1}) {
    Content.Write(fmt::format("art/crop{}.svg", id), ReplaceAll(Pictures, "@", std::to_string(id)));
    Content.Write(fmt::format("config/Config/CropConfig/Crop{}.json", id), ConfigurationOf(id));
    // The path puts the id in twice: for crop 0 and a part named Leaf it ends in 0/Leaf0.xml,
    // matching the "Leaf@" of the configuration.
    for (const auto& part : TypeOf<PlantNodeType>().Enumerators) {
      Content.Write(fmt::format("layouts/GamePool/Prefab/{0}/{1}{0}.xml", id, part.Name),
                    "<Image><PlantNode/></Image>");
    }
  }
}

// The order of the replacements does not matter, because no inserted text contains another
// placeholder. "*" gives the full plant of 3 branches, 5 leaves and 4 fruits.
std::string CropTest::ConfigurationOf(int cropId) {
  std::string json = ReplaceAll(Configuration, "@", std::to_string(cropId));
  json = ReplaceAll(json, "%", cropId == 0 ? "豆" : "瓜");
  json = ReplaceAll(json, "^", "branches=1 leaves=2 flowers=9 fruits=9");
  json = ReplaceAll(json, "&", "branches=3 leaves=4 flowers=6 fruits=9");
  return ReplaceAll(json, "*", "size=1..2 leafSize=2 branches=3 leaves=5 flowers=1 fruits=4");
}

PlantConfig& CropTest::Crop(int cropId) {
  // The flag is set before the bake, so a failed bake is reported once and not tried again by
  // later calls.
  if (!std::exchange(_isBaked, true)) {
    EXPECT_EQ(Content.Bake(), "");
    UseShippedPackage();
  }
  const std::shared_ptr<PlantConfig> crop = PlantsDataManager::Instance()->GetPlantData(cropId);
  // A reference is returned, so a crop that is absent has to end the test here by an exception.
  if (!crop) throw std::logic_error("the crops did not load");
  return *crop;
}

// Going through Crop makes sure that the package has been baked and loaded before the plant refers
// to it.
UserCultivateData CropTest::NewPlant(int stageIndex, int cropId) {
  UserCultivateData plant;
  plant.CropId = Crop(cropId).plantID;
  plant.CurrentStageIndex = stageIndex;
  plant.PhaseContext = std::make_shared<PhaseExecutionContext>(PlantBaseData());
  plant.PhaseContext->CurrentStrategyName = "GREEN";
  return plant;
}

void CropTest::Grow(UserCultivateData& plant, EQualityLevel grade) {
  PlantDataFactory::ApplyAtGrade(plant, grade, 0.5f);
}

// The plant must have been through Grow, as NewPlant does not fill PlantSkinData. The other parts
// are erased from a copy, and the plant keeps its own.
std::vector<PlantNodeData> CropTest::PartsOf(const UserCultivateData& plant, PlantNodeType type) {
  std::vector<PlantNodeData> parts = plant.PlantSkinData->Nodes();
  std::erase_if(parts, [&](const PlantNodeData& part) { return part.NodeType != type; });
  return parts;
}

}  // namespace sprout
