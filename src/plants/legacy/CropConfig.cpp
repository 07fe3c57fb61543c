/*
 * Grows a tree of crop nodes from growth values and a list of stages. UpdateCheckData drives it:
 * maturity picks the stage, an unfit main node is replaced, unfit children are dropped, missing
 * ones added, and last the scale, sprite and pivot are written through the tree. That order
 * matters, since the survivors decide how many nodes are missing, and new nodes get their look
 * only in the last step. The config stays unchanged; the tree passed in is altered in place.
 */
#include "plants/legacy/CropConfig.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/utility/ListExtend.h"
#include "game/startup/account/Account.h"
#include "plants/model/UserCultivateData.h"

namespace sprout {
namespace {

constexpr float RandomOffset = 0.125f;

// Not clamped: between 2 and 6, a value of 0.5 gives 4 and one of 1.125 gives 6.5.
float Between(float atZero, float atOne, GrowthValue value, EGrowthValueType type) {
  return atZero + (atOne - atZero) * value.GetRandomValueWithType(type, RandomOffset);
}

// All 0 while the player grows nothing.
GrowthValue PlayersGrowth() {
  const auto record = Account::IsLoaded() ? Account::Instance()->AccountGameData->CultivateData : nullptr;
  return record ? record->GetGrowthValue() : GrowthValue();
}

}  // namespace

bool CropConfigUnitData::IsValidGrowth(float maturity, float growth, float health) const {
  const float value = GrowthValue{maturity, growth, health}.GetValueWithType(GrowthValueType);
  // With a range of 0.3 to 0.7, 0.3 fits and 0.7 does not; 0.7 to NoBound takes everything from
  // 0.7 up. The default range of 0 to 0 fits nothing.
  return (CreateRange.x == NoBound || value >= CreateRange.x) && (CreateRange.y == NoBound || value < CreateRange.y);
}

int CropStageData::Node::RandomAmount(float maturity, float growth, float health) const {
  // Between 1 and 4, a value of 0.9 gives 3.7 and so 3; the upper end needs a value of 1.
  return TruncateToInt(
      Between(float(AmountRange.x), float(AmountRange.y), {maturity, growth, health}, GrowthAmountValue));
}

Vec2 CropStageData::Node::RandomScale(float maturity, float growth, float health) const {
  // One number for both axes keeps the picture's proportions.
  return Vec2(Between(ScaleRange.x, ScaleRange.y, {maturity, growth, health}, GrowthScaleValue));
}

std::string CropConfig::CropIdValidationInfo() const {
  // Asked before Instance, so that a text comes back even while no tables are set up.
  if (!RofManagerConfig::HasInstance()) return "RofManagerConfig未初始化";
  const auto* crops = RofManagerConfig::Instance()->RofCropsTable();
  if (!crops) return "RofCropsTable未初始化";
  if (const RofCropsRow* row = crops->GetDataByID(CropId)) return "植物名称: " + row->Name;
  return fmt::format("无效的植物ID: {0}\n请检查配置表中是否存在该ID", CropId);
}

const std::vector<CropConfigUnitData>& CropConfig::GetNodes(ECropNodeType type) const {
  switch (type) {
    case ECropNodeType::Main:
      return MainNodes;
    case ECropNodeType::Branch:
      return BranchNodes;
    case ECropNodeType::Flower:
      return FlowerNodes;
    case ECropNodeType::Fruit:
      return FruitNodes;
  }
  throw std::invalid_argument(fmt::format("{} is no type of crop node", int(type)));
}

// The pointer leads into the config's own list and must not outlive a change to it. Of units that
// share an id, the first is found.
const CropConfigUnitData* CropConfig::GetNodeData(ECropNodeType type, int id) const {
  const std::vector<CropConfigUnitData>& units = GetNodes(type);
  const auto unit = std::ranges::find(units, id, &CropConfigUnitData::Id);
  return unit == units.end() ? nullptr : &*unit;
}

const CropStageData* CropConfig::GetStageData(float progress) const {
  const CropStageData* reached = nullptr;
  for (size_t index = 0; index < Stages.size(); ++index) {
    // Five stages start at 0, 0.25, 0.5, 0.75 and 1, so a progress of 0.6 reaches the third, and
    // the last needs the full 1. A single stage starts at 0, which avoids dividing by 0.
    const float threshold = Stages.size() < 2 ? 0 : float(index) / float(Stages.size() - 1);
    if (threshold <= progress) reached = &Stages[index];
  }
  return reached;
}

std::shared_ptr<CropNodeData> CropConfig::CreateNodeData(float maturity, float growth, float health) const {
  return CreateNodeData(ECropNodeType::Main, maturity, growth, health, Vec2(0), 0);
}

std::shared_ptr<CropNodeData> CropConfig::CreateNodeData(ECropNodeType type, float maturity, float growth, float health,
                                                         Vec2 position, float rotation) const {
  const std::vector<CropConfigUnitData>& units = GetNodes(type);
  if (units.empty()) return nullptr;
  const auto suited =
      std::ranges::find_if(units, [&](const auto& unit) { return unit.IsValidGrowth(maturity, growth, health); });
  const auto node = std::make_shared<CropNodeData>();
  node->Type = type;
  node->ConfigId = suited == units.end() ? units.front().Id : suited->Id;
  // Scale, sprite and pivot keep their defaults, a scale of 0 among them, until UpdateProperties
  // runs.
  node->EntityData.Position = position;
  node->EntityData.RotationEuler = rotation;
  return node;
}

void CropConfig::UpdateCheckData(CropNodeData& data, float maturity, float growth, float health) const {
  // Only logged; the tree follows the values passed in.
  Log::Info("当前生长属性： {}", PlayersGrowth().ToString());
  const CropStageData* stage = GetStageData(maturity);
  if (!stage) return;
  Log::Info("当前阶段： {}", stage->StageName);

  const GrowthValue value{maturity, growth, health};
  if (data.Type == ECropNodeType::Main && !IsValid(data, value)) {
    // The old children go with the old main node. If there are no main units, that node stays, but
    // bare.
    data.ChildNodes.clear();
    if (const auto fresh = CreateNodeData(maturity, growth, health)) data = *fresh;
  }
  RemoveInvalidNodes(data, value);
  AddMissingNodes(data, *stage, value);
  UpdateProperties(data, *stage, value);
}

bool CropConfig::IsValid(const CropNodeData& node, GrowthValue value) const {
  // A node whose unit is not in the config counts as unfit too.
  const CropConfigUnitData* unit = GetNodeData(node.Type, node.ConfigId);
  return unit && unit->IsValidGrowth(value.Maturity, value.Growth, value.Health);
}

void CropConfig::RemoveInvalidNodes(CropNodeData& node, GrowthValue value) const {
  // An erased child takes all below it along, so only the kept ones are searched further.
  std::erase_if(node.ChildNodes, [&](const auto& child) { return !IsValid(*child, value); });
  for (const std::shared_ptr<CropNodeData>& child : node.ChildNodes) {
    RemoveInvalidNodes(*child, value);
  }
}

void CropConfig::AddMissingNodes(CropNodeData& node, const CropStageData& stage, GrowthValue value) const {
  const auto [maturity, growth, health] = value;
  const CropConfigUnitData* unit = GetNodeData(node.Type, node.ConfigId);
  std::map<ECropNodeType, int> counts;
  for (const std::shared_ptr<CropNodeData>& child : node.ChildNodes) {
    ++counts[child->Type];
  }
  for (const CropStageData::Node& rule : stage.Nodes) {
    const int wanted = rule.RandomAmount(maturity, growth, health);
    // Nothing is removed here: with 2 present, a wanted 5 adds 3 and a wanted 1 adds none. New
    // nodes hang directly on the node passed in.
    for (int count = counts[rule.Type]; count < wanted; ++count) {
      // Drawn anew for each child, so positions may repeat.
      const Vec2 position = unit && !unit->Positions.empty() ? ListExtend::RandomGet(unit->Positions) : Vec2(0);
      const auto child = CreateNodeData(rule.Type, maturity, growth, health, position, 0);
      if (child) node.ChildNodes.push_back(child);
    }
  }
}

void CropConfig::UpdateProperties(CropNodeData& node, const CropStageData& stage, GrowthValue value) const {
  const CropConfigUnitData* unit = GetNodeData(node.Type, node.ConfigId);
  // Ends the walk here, so the nodes below keep their look as well.
  if (!unit) return;
  const auto rule = std::ranges::find(stage.Nodes, node.Type, &CropStageData::Node::Type);
  if (rule != stage.Nodes.end() && !rule->HasInheritProperty) {
    node.EntityData.Scale = rule->RandomScale(value.Maturity, value.Growth, value.Health);
  }
  node.EntityData.SpriteName = unit->ImagePath;
  node.EntityData.ImgPivot = unit->ImgPivot;
  for (const std::shared_ptr<CropNodeData>& child : node.ChildNodes) {
    UpdateProperties(*child, stage, value);
  }
}

}  // namespace sprout
