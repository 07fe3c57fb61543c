/*
 * Checks that the plant configurations, templates and judges' comments of a package fit each other
 * and the tables. CheckCrops pairs each PlantConfig with its table row and hands it to a
 * CropCheck, which goes through its parts, growth points, rules and evolutions. Broken rules are
 * added to the shared error list instead of thrown, so one run can show many. Two further checks
 * look for templates of the same name and for missing comments.
 */
#include "bake/PlantChecks.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Configuration.h"
#include "framework/tables/RofRows.h"
#include "framework/tables/RofTable.h"
#include "plants/appearance/PlantNode.h"
#include "plants/model/JudgeScoreConfig.h"
#include "plants/model/crops/PlantsDataManager.h"

namespace sprout {
namespace {

using enum PlantNodeType;
using Errors = std::vector<ContentError>;

constexpr int StageCount = 3;
// The mask is the highest index that fits, and counting from 0 makes one more: a mask of 7 would
// allow 8 evolutions.
constexpr size_t MostEvolutions = PackedSpriteIndex::FRUIT_ATLAS_MASK + 1;
// The evaluation draws a judge's id below this without looking.
constexpr int JudgeCount = 4;
constexpr std::string_view PoolFolder = "Assets/GameRes/GamePool/";
constexpr std::string_view JudgesLocation = "Assets/GameRes/Config/JudgeScoreConfig";

// The stages at which a part is seen.
struct PartStages {
  PlantNodeType Type;
  E_GrowthStage First;
  // A part stays to the end unless its row below says otherwise, as the seed's does.
  E_GrowthStage Last = E_GrowthStage::Maturity;
};

// Both ends count: the seed needs a picture at Seedling alone, the fruit at Maturity alone, and
// the flower from Growth through Maturity.
constexpr PartStages Parts[] = {{Seed, E_GrowthStage::Seedling, E_GrowthStage::Seedling},
                                {Root, E_GrowthStage::Development},
                                {Branch, E_GrowthStage::Development},
                                {Leaf, E_GrowthStage::Development},
                                {Flower, E_GrowthStage::Growth},
                                {Fruit, E_GrowthStage::Maturity}};

// The names keep the order of the cached sprites, which matters to the comparisons in
// CheckPictures and CheckBranchVariants.
std::vector<std::string> SpriteNames(const std::shared_ptr<SpriteAtlas>& atlas) {
  std::vector<std::string> names;
  for (const std::shared_ptr<Sprite>& sprite : GetCachedSprites(atlas)) {
    names.push_back(NormalizedSpriteName(*sprite));
  }
  return names;
}

// Holds one crop's configuration to the rules of docs/plants.md.
class CropCheck {
 public:
  CropCheck(const PlantConfig& crop, std::string cropName, std::string source, Errors& errors)
      : _crop(crop), _cropName(std::move(cropName)), _source(std::move(source)), _errors(errors) {}

  void Run() const {
    for (const PartStages& part : Parts) {
      CheckTemplate(part.Type);
      CheckPictures(part);
    }
    CheckPoints(_crop.rootGrowthPoints, "the root");
    for (const BranchGrowthPointsVariant& variant : _crop.branchGrowthPointVariants) {
      CheckPoints(variant.growthPoints, variant.branchSpriteName);
    }
    CheckRules();
    for (const std::string_view protocol : ProtocolNames) {
      CheckEvolutions(protocol);
    }
  }

 private:
  // Reports against the crop's configuration and returns `holds`, so a caller can stop before it
  // uses what is absent. The arguments are evaluated even when the rule holds, so they must be
  // valid in both cases.
  template <class... Args>
  bool Expect(bool holds, fmt::format_string<Args...> otherwise, Args&&... args) const {
    if (!holds) _errors.emplace_back(SourcePosition{_source}, fmt::format(otherwise, std::forward<Args>(args)...));
    return holds;
  }

  void CheckTemplate(PlantNodeType type) const {
    const std::shared_ptr<Layout> prefab = _crop.GetPrefab(type);
    if (!Expect(prefab != nullptr, "there is no template for the {}", EnumName(type))) return;
    const Node& root = prefab->Root();
    // The slash at the end keeps crops apart: without it, the folder of crop 1 would also accept
    // templates of crop 12.
    const std::string folder = fmt::format("{}Prefab/{}/", PoolFolder, _crop.plantID);
    Expect(prefab->Location().starts_with(folder), "the template {} must lie in {}", root.Name(), folder);
    Expect(root.GetComponent<Image>() && root.GetComponent<PlantNode>() && root.ChildCount() == 0,
           "the template {} must be an Image with a PlantNode and no children", root.Name());
  }

  void CheckPictures(const PartStages& part) const {
    const PrefabSpriteConfig& pictures = *_crop.GetSpriteConfig(part.Type);
    const std::string name = EnumName(part.Type);
    for (int stage = int(part.First); stage <= int(part.Last); ++stage) {
      Expect(pictures.TryGetStageSlot(E_GrowthStage(stage), E_PlantQuality::Any), "the {} has no picture at {}", name,
             EnumName(E_GrowthStage(stage)));
    }
    // A part with single sprites has no atlas names to compare. Branches can't do without them,
    // since their growth points are matched to sprites by name.
    if (pictures.isSingleSprite) {
      Expect(part.Type != Branch, "branches need atlases");
      return;
    }
    // Equal lists fall together in the set, so a second member means that some atlas differs.
    // Order counts as well: "a, b" and "b, a" are two lists.
    std::set<std::vector<std::string>> variantLists;
    for (const StageSpriteData& stage : pictures.stageSprites) {
      for (const QualitySpriteSlot& slot : stage.slots) {
        if (slot.atlas) variantLists.insert(SpriteNames(slot.atlas));
      }
    }
    Expect(variantLists.size() <= 1, "every atlas of the {} must hold sprites of the same names", name);
    // If the lists differ, that is already reported, and the variants are held to the one that
    // sorts first. With no atlas at all there is nothing to compare.
    if (part.Type == Branch && !variantLists.empty()) CheckBranchVariants(*variantLists.begin());
  }

  void CheckBranchVariants(const std::vector<std::string>& spriteNames) const {
    // Compares position by position, and a difference in length fails too. For sprites a and b,
    // the variants b, a are refused although both names are there.
    Expect(std::ranges::equal(spriteNames, _crop.branchGrowthPointVariants, {}, {},
                              &BranchGrowthPointsVariant::branchSpriteName),
           "the branch variants must be, in this order: {}", fmt::join(spriteNames, ", "));
  }

  void CheckPoints(const std::vector<GrowthPointData>& points, std::string_view parent) const {
    // An empty list passes, so a root or branch without growth points is no error here.
    for (size_t index = 0; index < points.size(); ++index) {
      const GrowthPointData& point = points[index];
      Expect(point.weight >= 1, "point {} of {} needs a weight of at least 1", index, parent);
      // This relies on the order of the enum: the types before Branch are refused.
      Expect(point.pointType >= GrowthPointType::Branch, "nothing can grow on point {} of {}", index, parent);
      Expect(point.pointType == GrowthPointType::Branch || point.spriteBlacklist.empty(),
             "point {} of {} may have no blacklist, since a hybrid grows another crop's parts there", index, parent);
    }
  }

  void CheckRules() const {
    if (!Expect(_crop.growthOverride != nullptr, "there are no growth rules")) return;
    const std::vector<StageQualityRules>& rules = _crop.growthOverride->StageRules;
    for (int index = int(GrowthStage::Seed); index <= int(GrowthStage::Maturity); ++index) {
      const auto stage = GrowthStage(index);
      // Finds the first rule for the stage; a second one for the same stage would not be looked
      // at.
      const auto rule = std::ranges::find(rules, stage, &StageQualityRules::Stage);
      if (!Expect(rule != rules.end(), "there is no rule for {}", EnumName(stage))) continue;
      // The seed stage must have a rule, but its grades are not checked, so the loop ends at once
      // for it.
      for (int grade = int(Quality::D); stage != GrowthStage::Seed && grade <= int(Quality::S); ++grade) {
        CheckRule(rule->GetConfig(Quality(grade)), stage, Quality(grade));
      }
    }
  }

  void CheckRule(const QualityLevelConfig& rule, GrowthStage stage, Quality grade) const {
    // A grade that was left out has no counts at all.
    Expect(rule.Branch.Max + rule.Leaf.Max > 0, "nothing grows at {} {}", EnumName(stage), EnumName(grade));
    // Fruit is required only at Maturity and from grade B up, which relies on the grades rising
    // from D to S. A minimum of 0 is reported for Maturity B, but not for B at an earlier stage.
    if (stage != GrowthStage::Maturity || grade < Quality::B) return;
    Expect(rule.Fruit.Min >= 1, "a mature plant of grade {} needs at least one fruit", EnumName(grade));
  }

  void CheckEvolutions(std::string_view protocol) const {
    const PlantConfig::Atlases& atlases = *_crop.GetEvolutionAtlases(protocol);
    Expect(!atlases.empty() && atlases.size() <= MostEvolutions, "{} needs 1 to {} evolutions", protocol,
           MostEvolutions);
    for (size_t index = 0; index < atlases.size(); ++index) {
      const PlantEvolutionDisplayConfig* display = _crop.GetEvolutionDisplayConfig(protocol, atlases[index]);
      // A missing display configuration gives this same error, and is tested first so that its
      // title is not read. For a crop named Rose, "Wild Rose" passes and "Rose Wild" does not.
      Expect(display && display->Title.ends_with(_cropName), "evolution {} of {} needs a title that ends with {}",
             index, protocol, _cropName);
    }
  }

  // The configuration and the error list are only referred to. CheckCrops makes and runs the
  // object in one expression, while both are alive; one kept longer would need them to stay so.
  const PlantConfig& _crop;
  std::string _cropName;
  std::string _source;
  Errors& _errors;
};

template <class Row>
RofTable<Row> ReadTable(Package& package, const ManifestEntry& entry) {
  return RofTable<Row>(AssetSource(package, entry).ReadBytes());
}

void CheckCrops(Package& package, Errors& errors) {
  const ManifestEntry& tableEntry = package.Resolve("Config/Rof/RofCrops");
  const auto table = ReadTable<RofCropsRow>(package, tableEntry);
  std::set<int> configured;
  for (const std::string& location : package.List(PlantsDataManager::ConfigPath)) {
    const ManifestEntry& entry = *package.Find(location);
    if (!location.ends_with(ConfigurationExtension)) continue;
    const auto crop = std::dynamic_pointer_cast<PlantConfig>(package.Require(entry));
    // Configurations of other types may lie in the same folder and are passed over.
    if (!crop) continue;
    const RofCropsRow* row = table.GetDataByID(crop->plantID);
    // The ID is noted only if the table has it, and insert tells whether it is new. With two
    // configurations for crop 5, the first is checked in full and the second gets the error below.
    if (row && configured.insert(crop->plantID).second) {
      CropCheck(*crop, row->Name, entry.Source, errors).Run();
    } else {
      errors.emplace_back(SourcePosition{entry.Source}, "plantID must be that of a crop with no other configuration");
    }
  }
  // Now the other way round: the loop above starts from the configurations, so only this one can
  // find a row that has none.
  for (const RofCropsRow& row : table.Rows()) {
    const SourcePosition where{tableEntry.Source};
    if (!configured.contains(row.ID)) errors.emplace_back(where, fmt::format("crop {} has no PlantConfig", row.ID));
    if (row.StageCount == StageCount) continue;
    errors.emplace_back(where, fmt::format("crop {} must have {} stages", row.ID, StageCount));
  }
}

// The pool knows a template by its name alone.
void CheckTemplateNames(Package& package, Errors& errors) {
  std::map<std::string, std::string> sources;
  for (const std::string& location : package.List(fmt::format("{}Prefab/", PoolFolder))) {
    if (!location.ends_with(Layout::Extension)) continue;
    const std::string& source = package.Find(location)->Source;
    // The first template keeps its place in the map, so each later one is reported with the first
    // one's source. Three of the same name give two errors.
    const auto [first, isNew] = sources.try_emplace(package.Require<Layout>(location)->Root().Name(), source);
    if (!isNew) errors.emplace_back(SourcePosition{source}, fmt::format("{} has the same name", first->second));
  }
}

void CheckJudges(Package& package, Errors& errors) {
  // Without a judge configuration nothing is checked, not even the judges numbered below
  // JudgeCount.
  if (!package.Contains(JudgesLocation)) return;
  std::set<int> judgeIds;
  // Judges 0 to 3 need comments even if the configuration leaves them out. The set keeps a judge
  // found in both places from being reported twice.
  for (int id = 0; id < JudgeCount; ++id) {
    judgeIds.insert(id);
  }
  for (const JudgeScoreConfig::ActorData& judge : package.Require<JudgeScoreConfig>(JudgesLocation)->ActorDataConfig) {
    judgeIds.insert(judge.ActorID);
  }
  const ManifestEntry& entry = package.Resolve("Config/Rof/RofJudgeText");
  const auto comments = ReadTable<RofJudgeTextRow>(package, entry);
  for (const int id : judgeIds) {
    for (int grade = int(EQualityLevel::D); grade <= int(EQualityLevel::S); ++grade) {
      // JudgePoints is compared with the grade's number in the enum. One matching row is enough,
      // so a judge with no rows gets an error for each grade from D to S.
      const auto fits = [&](const RofJudgeTextRow& row) { return row.ActorID == id && row.JudgePoints == grade; };
      if (std::ranges::any_of(comments.Rows(), fits)) continue;
      errors.emplace_back(SourcePosition{entry.Source}, fmt::format("judge {} has no comment for grade {}", id, grade));
    }
  }
}

}  // namespace

void AddPlantChecks(BakePlan& plan) {
  // CheckPackage attempts each of these separately, so if one throws, as when a table is missing,
  // the others still run.
  plan.PackageChecks.insert(plan.PackageChecks.end(), {CheckCrops, CheckTemplateNames, CheckJudges});
}

}  // namespace sprout
