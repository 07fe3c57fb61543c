/*
 * Draws plants from their skin data, either the account's growing plant under plantRoot or a
 * snapshot under a given UI node. Each entry point settles the quality, stage and scales, stores
 * the qualities in _qualities and ends in RenderToTarget, which clears the target and lets a
 * short-lived PlantDrawing fill it. PlantDrawing in turn calls ResolveSprite for the picture of a
 * part. Since _qualities is shared by all these calls, it must be set anew before each drawing.
 * InitMgr has to run before the growing plant is drawn, because that uses _scaleTween without a
 * check.
 */
#include "plants/appearance/RenderSystem.h"

#include "framework/pools/GamePoolManager.h"
#include "game/startup/account/Account.h"
#include "plants/appearance/PlantDrawing.h"
#include "plants/appearance/factory/PlantDataFactory.h"
#include "plants/model/UserCultivateData.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "ui/tween/BasilTween.h"

namespace sprout {
namespace {

constexpr Vec3 PopInStart{0.5f, 0.5f, 1};
constexpr float PopInSeconds = 0.35f;

E_PlantQuality ResolveRenderQuality(const UserCultivateData& record, float score) {
  // A negative score means that none is given, and the record's own grade is used. A grade outside
  // D to S leaves the quality at Any.
  if (score >= 0) return PlantGrowthConfig::PlantQualityFromNormalized(score);
  E_PlantQuality quality = E_PlantQuality::Any;
  Guarded("a plant's grade", [&] {
    const EQualityLevel grade = record.GetQualityLevel();
    if (grade >= EQualityLevel::D && grade <= EQualityLevel::S) quality = E_PlantQuality(grade);
  });
  return quality;
}

std::shared_ptr<Sprite> SpriteAtOrFirst(const std::shared_ptr<SpriteAtlas>& atlas, size_t index) {
  const std::span<const std::shared_ptr<Sprite>> sprites = GetCachedSprites(atlas);
  if (sprites.empty()) return nullptr;
  // An index past the end falls back to the first sprite: 7 in an atlas of 5 gives sprite 0.
  return sprites[index < sprites.size() ? index : 0];
}

std::shared_ptr<Sprite> EvolvedSprite(const PlantConfig& config, PackedSpriteIndex index) {
  // Code 0 means not evolved. The others count from 1, so code 1 reads the first protocol name. An
  // empty result sends ResolveSprite on to the ordinary pictures.
  if (index.ProtocolCode == 0) return nullptr;
  const PlantConfig::Atlases& atlases = *config.GetEvolutionAtlases(ProtocolNames[index.ProtocolCode - 1]);
  if (atlases.empty()) return nullptr;
  return SpriteAtOrFirst(atlases[index.AtlasIndex < std::ssize(atlases) ? index.AtlasIndex : 0], index.SpriteNumber);
}

}  // namespace

E_PlantQuality RenderSystem::Qualities::Of(PlantNodeType type) const {
  E_PlantQuality own = E_PlantQuality::Any;
  if (type == PlantNodeType::Root || type == PlantNodeType::Branch) own = Root;
  if (type == PlantNodeType::Leaf) own = Leaf;
  if (type == PlantNodeType::Flower || type == PlantNodeType::Fruit) own = FlowerFruit;
  // Any in a part's own slot means no choice of its own, so the plant's quality applies. A seed
  // has no slot and always takes that of the plant.
  return own == E_PlantQuality::Any ? Whole : own;
}

void RenderSystem::InitMgr() {
  _scaleTween = BasilTween::Create(Callback<Vec3>(this, &RenderSystem::SetRootScale), PopInStart, Vec3(1),
                                   BasilTweenOptions::Create(TweenType::Game, PopInSeconds, BasilEaseMethod::OutBack));
}

void RenderSystem::SetRootScale(Vec3 scale) {
  if (plantRoot) plantRoot->SetLocalScale(scale);
}

void RenderSystem::Render() {
  if (const auto record = Account::Instance()->AccountGameData->CultivateData) RenderCultivate(*record);
}

void RenderSystem::RenderCultivate(UserCultivateData& record) {
  const float score = record.PlantAttributes().NormalizedAvg01_0to200Percent(FullStat);
  // Applied before the drawing, which reads its skin and scales from this same record.
  PlantDataFactory::Apply(record, score);
  RenderCultivate(record, score, record.Scale, record.TrunkScale, record.LeafScale, record.FlowerFruitScale, true);
}

void RenderSystem::RenderCultivate(const UserCultivateData& record, float normalizedScore, float uiScale,
                                   float trunkScale, float leafScale, float flowerFruitScale, bool playPopIn) {
  _qualities = {.Whole = ResolveRenderQuality(record, normalizedScore)};
  // The clamp keeps a stored index within the stages: -1 becomes 0, and one that is too high
  // becomes Maturity.
  const auto stage = E_GrowthStage(Clamp(record.CurrentStageIndex, 0, int(E_GrowthStage::Maturity)));
  RenderToTarget(*record.PlantSkinData, PlantsDataManager::Instance()->GetPlantData(record.CropId), stage, plantRoot,
                 uiScale, trunkScale, leafScale, flowerFruitScale);
  if (playPopIn) return _scaleTween->Start();
  // A pop-in still running from an earlier drawing would go on scaling the root, so it is ended
  // before the scale is set to 1.
  _scaleTween->End();
  SetRootScale(Vec3(1));
}

void RenderSystem::RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent,
                                      E_PlantQuality quality, float scale, float plantScale, float trunkScale,
                                      float leafScale, float flowerFruitScale) {
  RenderSnapshotToUI(skin, plantId, uiParent, E_GrowthStage::Maturity, quality, scale, plantScale, trunkScale,
                     leafScale, flowerFruitScale);
}

void RenderSystem::RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent,
                                      E_PlantQuality quality, E_PlantQuality rootQuality, E_PlantQuality leafQuality,
                                      E_PlantQuality flowerFruitQuality, float scale, float plantScale,
                                      float trunkScale, float leafScale, float flowerFruitScale) {
  // Filled by position, so these must stay in the order in which Qualities declares its fields.
  _qualities = {quality, rootQuality, leafQuality, flowerFruitQuality};
  RenderToTarget(skin, PlantsDataManager::Instance()->GetPlantData(plantId), E_GrowthStage::Maturity, uiParent,
                 ResolveSnapshotPlantScale(plantScale) * scale, trunkScale, leafScale, flowerFruitScale);
}

void RenderSystem::RenderSnapshotToUI(const PlantSkinData& skin, int plantId, Ref<Node> uiParent, E_GrowthStage stage,
                                      E_PlantQuality quality, float scale, float plantScale, float trunkScale,
                                      float leafScale, float flowerFruitScale) {
  _qualities = {.Whole = quality};
  RenderToTarget(skin, PlantsDataManager::Instance()->GetPlantData(plantId), stage, uiParent,
                 ResolveSnapshotPlantScale(plantScale) * scale, trunkScale, leafScale, flowerFruitScale);
}

void RenderSystem::RenderToTarget(const PlantSkinData& skin, const std::shared_ptr<PlantConfig>& config,
                                  E_GrowthStage stage, Ref<Node> target, float uiScale, float trunkScale,
                                  float leafScale, float flowerFruitScale) {
  // Cleared before the checks, so a plant without a config leaves an empty target and not the
  // plant drawn before.
  ClearUI(target);
  if (!target || !config) return;
  PlantDrawing(skin, config, stage, _qualities, {uiScale, trunkScale, leafScale, flowerFruitScale}).DrawInto(*target);
}

void RenderSystem::ClearUI(Ref<Node> uiParent) {
  if (!uiParent) return;
  // Runs backwards, because a child that leaves the list shifts the ones after it but not those
  // still to come.
  for (int index = uiParent->ChildCount() - 1; index >= 0; --index) {
    const Ref<Node> child = uiParent->Child(index);
    // Joined parts hang inside one another. The inner ones are cleared first, so that each goes
    // back to the pool by itself and not inside its parent.
    ClearUI(child);
    const Ref<GamePoolAbstract> pooled = child->GetComponent<GamePoolAbstract>();
    // Only a view of the plant group with a pool table goes back, and only while the pool manager
    // exists; whatever else hangs here is destroyed.
    if (pooled && pooled->Group == PlantPoolGroup && !pooled->Table.empty() && GamePoolManager::HasInstance()) {
      GamePoolManager::Instance()->Destroy(pooled);
    } else {
      child->DestroyNow();
    }
  }
}

std::shared_ptr<Sprite> RenderSystem::ResolveSprite(const PlantConfig& config, E_GrowthStage stage, PlantNodeType type,
                                                    uint16_t spriteIndex, E_PlantQuality quality) {
  // Only roots and fruits of a mature plant carry a packed index; for other parts the number is a
  // plain position in the atlas.
  const bool isPacked =
      stage == E_GrowthStage::Maturity && (type == PlantNodeType::Root || type == PlantNodeType::Fruit);
  const PackedSpriteIndex packed = PackedSpriteIndex::Unpack(spriteIndex);
  if (const std::shared_ptr<Sprite> evolved = isPacked ? EvolvedSprite(config, packed) : nullptr) return evolved;

  const PrefabSpriteConfig* pictures = config.GetSpriteConfig(type);
  const QualitySpriteSlot* slot = pictures ? pictures->TryGetStageSlot(stage, quality) : nullptr;
  // Without a sprite the caller in PlantDrawing switches the image off.
  if (!slot) return nullptr;
  if (pictures->isSingleSprite) return slot->sprite;
  // The raw value of a packed index also holds the protocol and the atlas, so just its sprite
  // number may be used here.
  return SpriteAtOrFirst(slot->atlas, isPacked ? packed.SpriteNumber : spriteIndex);
}

}  // namespace sprout
