#pragma once

#include <memory>
#include <string_view>

#include "framework/singletons/MgrMonoBase.h"
#include "plants/model/crops/PlantConfig.h"

namespace sprout {

class BasilTween;

// Draws plants: one pooled image for each part, nested as the parts are. The seed or the root stands on the target's
// pivot. A target holds nothing else, since clearing it destroys whatever is no part of a plant.
class RenderSystem : public MgrMonoBase<RenderSystem> {
 public:
  static constexpr std::string_view PlantPoolGroup = "PlantPool_Group";
  // The value of a stat from which pictures get no better.
  static constexpr float FullStat = 165;

  // These three draw into plantRoot. The first two grow the plant to its stage first, and pop it in.
  void Render();
  void RenderCultivate(UserCultivateData& record);
  // With a negative score the pictures are those of the record's grade.
  void RenderCultivate(const UserCultivateData& record, float normalizedScore, float uiScale, float trunkScale,
                       float leafScale, float flowerFruitScale, bool playPopIn);

  // These draw a stored skin, at maturity unless a stage is given. A part's quality of Any is the picture's.
  void RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent, E_PlantQuality quality,
                          float scale = 1, float plantScale = 1, float trunkScale = 1, float leafScale = 1,
                          float flowerFruitScale = 1);
  void RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent, E_PlantQuality quality,
                          E_PlantQuality rootQuality, E_PlantQuality leafQuality, E_PlantQuality flowerFruitQuality,
                          float scale, float plantScale, float trunkScale, float leafScale, float flowerFruitScale);
  void RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent, E_GrowthStage stage,
                          E_PlantQuality quality, float scale = 1, float plantScale = 1, float trunkScale = 1,
                          float leafScale = 1, float flowerFruitScale = 1);
  // At the qualities of the latest drawing. With no configuration it only clears the target.
  void RenderToTarget(const PlantSkinData& skin, const std::shared_ptr<PlantConfig>& config, E_GrowthStage stage,
                      Ref<Node> target, float uiScale, float trunkScale, float leafScale, float flowerFruitScale);

  void Clear() { ClearUI(plantRoot); }
  static void ClearUI(Ref<Node> uiParent);
  static float ResolveSnapshotPlantScale(float plantScale) { return PlantGrowthConfig::ResolveScale(plantScale); }

  // Where the home screen shows the current plant.
  Ref<Node> plantRoot;

  // The grades that choose the pictures of a drawing.
  struct Qualities {
    E_PlantQuality Of(PlantNodeType type) const;

    E_PlantQuality Whole = E_PlantQuality::Any;
    E_PlantQuality Root = E_PlantQuality::Any;
    E_PlantQuality Leaf = E_PlantQuality::Any;
    E_PlantQuality FlowerFruit = E_PlantQuality::Any;
  };
  // Null when the crop has no picture for it.
  static std::shared_ptr<Sprite> ResolveSprite(const PlantConfig& config, E_GrowthStage stage, PlantNodeType type,
                                               uint16_t spriteIndex, E_PlantQuality quality);

 protected:
  void InitMgr() override;

 private:
  void SetRootScale(Vec3 scale);

  std::shared_ptr<BasilTween> _scaleTween;
  Qualities _qualities;
};

}  // namespace sprout
