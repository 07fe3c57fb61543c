#pragma once

#include "engine/assets/Asset.h"
#include "framework/numbers/PointInt.h"
#include "plants/legacy/CropNodeData.h"
#include "plants/model/GrowthValue.h"

namespace sprout {

// One kind of node, and the growth that it needs.
struct CropConfigUnitData {
  static constexpr float NoBound = -1;

  bool IsValidGrowth(float maturity, float growth, float health) const;

  int Id = 0;
  ECropNodeType Type = ECropNodeType::Main;
  std::string ImagePath;
  Vec2 ImgPivot{0};
  // Where children attach.
  std::vector<Vec2> Positions;
  EGrowthValueType GrowthValueType = EGrowthValueType::None;
  // From x up to, but not including, y.
  Vec2 CreateRange{0};

  FIELDS(CropConfigUnitData, Id, Type, ImagePath, ImgPivot, Positions, GrowthValueType, CreateRange)
};

// How many nodes of each type a stage has, and how large they are.
struct CropStageData {
  // The rule for one type. Its ranges run from a growth value of 0 to one of 1.
  struct Node {
    int RandomAmount(float maturity, float growth, float health) const;
    Vec2 RandomScale(float maturity, float growth, float health) const;

    ECropNodeType Type = ECropNodeType::Main;
    PointInt AmountRange;
    EGrowthValueType GrowthAmountValue = EGrowthValueType::None;
    Vec2 ScaleRange{0};
    EGrowthValueType GrowthScaleValue = EGrowthValueType::None;
    // Nodes keep the scale of the stage before.
    bool HasInheritProperty = false;

    FIELDS(Node, Type, AmountRange, GrowthAmountValue, ScaleRange, GrowthScaleValue, HasInheritProperty)
  };

  std::string StageName;
  std::vector<Node> Nodes;

  FIELDS(CropStageData, StageName, Nodes)
};

// The earlier, simpler way to grow a plant's picture. The game's own plants come from PlantConfig.
class CropConfig : public Asset {
 public:
  // Tells an author which crop CropId names.
  std::string CropIdValidationInfo() const;

  // Throws std::invalid_argument for a value that is no type.
  const std::vector<CropConfigUnitData>& GetNodes(ECropNodeType type) const;
  // These two are null when there is none. The stages are spread evenly over a progress from 0 to 1.
  const CropConfigUnitData* GetNodeData(ECropNodeType type, int id) const;
  const CropStageData* GetStageData(float progress) const;

  // Of the first unit that suits the growth, or else of the first; null when the type has no units.
  std::shared_ptr<CropNodeData> CreateNodeData(float maturity, float growth, float health) const;
  std::shared_ptr<CropNodeData> CreateNodeData(ECropNodeType type, float maturity, float growth, float health,
                                               Vec2 position, float rotation) const;
  // Brings a tree to the stage of that maturity.
  void UpdateCheckData(CropNodeData& data, float maturity, float growth, float health) const;

  int CropId = 0;
  std::vector<CropConfigUnitData> MainNodes;
  std::vector<CropConfigUnitData> BranchNodes;
  std::vector<CropConfigUnitData> FlowerNodes;
  std::vector<CropConfigUnitData> FruitNodes;
  std::vector<CropStageData> Stages;

 private:
  bool IsValid(const CropNodeData& node, GrowthValue value) const;
  void RemoveInvalidNodes(CropNodeData& node, GrowthValue value) const;
  void AddMissingNodes(CropNodeData& node, const CropStageData& stage, GrowthValue value) const;
  void UpdateProperties(CropNodeData& node, const CropStageData& stage, GrowthValue value) const;

  FIELDS(CropConfig, CropId, MainNodes, BranchNodes, FlowerNodes, FruitNodes, Stages)
};

}  // namespace sprout
