/*
 * Builds the views of one plant from its skin data in two passes. DrawInto first takes a pooled
 * view for each part and puts it straight into the target; then Join hangs each view on that of
 * its parent, which may come later in the list than the part itself. _views links the two passes
 * by part key, and _sources keeps the configs of the crops that parts take their looks from.
 * Turning fruits upright and moving them behind their siblings in the child list must wait until
 * the joining is done.
 */
#include "plants/appearance/PlantDrawing.h"

#include "framework/pools/GamePoolManager.h"
#include "plants/appearance/PlantNode.h"
#include "plants/appearance/factory/PartPicks.h"

namespace sprout {
namespace {

void LoadPool(int cropId) {
  GamePoolManager::Instance()->LoadPoolObjects(fmt::format("Prefab/{}", cropId), RenderSystem::PlantPoolGroup);
}

// The position counts from the parent's pivot, which is its joint.
void PlaceOnParent(Node& view, Vec2 position, float degrees, float scale) {
  Placement placement = view.GetPlacement();
  // Reads the pivot of the current parent, so a view that changes its parent must do so before
  // this call.
  placement.AnchorMin = view.Parent()->Pivot();
  placement.AnchorMax = placement.AnchorMin;
  placement.AnchoredPosition = position;
  placement.EulerAngles = {0, 0, degrees};
  placement.Scale = Vec3(scale);
  view.SetPlacement(placement);
}

void ShowSprite(Image& image, const std::shared_ptr<Sprite>& sprite) {
  image.SetSprite(sprite);
  image.SetEnabled(sprite != nullptr);
  // Pivot and size are taken from the sprite, so without one the image is just emptied and
  // switched off.
  if (!sprite) return;
  image.UseSpritePivot();
  image.SetNativeSize();
}

}  // namespace

// A type with no scale of its own, such as a seed, gets the plant's alone. With Whole 2 and Leaf
// 0.5 a leaf is drawn at 1.
float PlantScales::AbsoluteScaleOf(PlantNodeType type) const {
  float own = 1;
  if (type == PlantNodeType::Root || type == PlantNodeType::Branch) own = Trunk;
  if (type == PlantNodeType::Leaf) own = Leaf;
  if (type == PlantNodeType::Flower || type == PlantNodeType::Fruit) own = FlowerFruit;
  return PlantGrowthConfig::ResolveScale(Whole) * PlantGrowthConfig::ResolveScale(own);
}

PlantDrawing::PlantDrawing(const PlantSkinData& skin, std::shared_ptr<PlantConfig> config, E_GrowthStage stage,
                           RenderSystem::Qualities qualities, PlantScales scales)
    : _skin(skin), _config(std::move(config)), _stage(stage), _qualities(qualities), _scales(scales) {}

void PlantDrawing::DrawInto(Node& target) {
  LoadPool(_config->plantID);
  // Entered up front, so that a part which names this same crop finds it and does not load the
  // pool again.
  _sources[_config->plantID] = _config;
  _views.reserve(_skin.Nodes().size());
  for (const PlantNodeData& part : _skin.Nodes()) {
    _views[part.Key] = Spawn(part, target);
  }
  for (const PlantNodeData& part : _skin.Nodes()) {
    if (const Ref<Node> view = ViewOf(part.Key)) Join(part, *view);
  }
  // Only now is every branch turned as it will stay.
  for (const Ref<Node>& fruit : _uprightFruits) {
    fruit->SetWorldEulerAngles(Vec3(0));
  }
  if (_stage == E_GrowthStage::Maturity) AdjustFruitHierarchyOrder();
}

const PlantConfig& PlantDrawing::ResourceConfigOf(const PlantNodeData& part) {
  if (!part.HasSourceCropId || part.SourceCropId < 0) return *_config;
  // A new entry starts out null, so a crop is resolved and its pool loaded when its first part
  // asks for it. The map then keeps the config alive for the reference returned here.
  std::shared_ptr<PlantConfig>& source = _sources[part.SourceCropId];
  if (!source) {
    source = PartSources::ResolveResourceConfig(part.SourceCropId, _config);
    LoadPool(source->plantID);
  }
  return *source;
}

Ref<Node> PlantDrawing::Spawn(const PlantNodeData& part, Node& target) {
  const PlantConfig& source = ResourceConfigOf(part);
  std::shared_ptr<Layout> prefab = source.GetPrefab(part.NodeType);
  // A source crop without a template for this type borrows that of the plant; the sprite below
  // still comes from the source.
  if (!prefab) prefab = _config->GetPrefab(part.NodeType);
  const Ref<GamePoolAbstract> pooled = prefab ? GamePoolManager::Instance()->InstantiatePoolObject<GamePoolAbstract>(
                                                    prefab->Root().Name(), "", RenderSystem::PlantPoolGroup, target)
                                              : nullptr;
  if (!pooled) {
    Log::Error("[RenderSystem] Crop {} has no template for a {}", source.plantID, EnumName(part.NodeType));
    // DrawInto stores this empty view and skips its Join; children of the part then stay on the
    // target.
    return nullptr;
  }
  if (const Ref<PlantNode> view = pooled.As<PlantNode>()) {
    view->BindRuntime(part.Key, part.ParentKey, part.NodeType, part.VariantIndex, part.GrowthPointIndex);
  }
  if (const Ref<Image> image = pooled->GetComponent<Image>()) {
    const E_PlantQuality quality = _qualities.Of(part.NodeType);
    ShowSprite(*image, RenderSystem::ResolveSprite(source, _stage, part.NodeType, part.SpriteIndex, quality));
  }
  return pooled->GetNode();
}

void PlantDrawing::Join(const PlantNodeData& part, Node& view) {
  const float scale = _scales.AbsoluteScaleOf(part.NodeType);
  // Key 0 stands for no parent. A part without a parent view stays where Spawn put it, directly in
  // the target, and so takes its absolute scale.
  const PlantNodeData* parent = part.ParentKey == 0 ? nullptr : _skin.TryGet(part.ParentKey);
  const Ref<Node> parentView = parent ? ViewOf(parent->Key) : nullptr;
  // The links of a damaged save may form a ring.
  if (!parentView || parentView->IsWithin(view)) return PlaceOnParent(view, Vec2(0), 0, scale);

  view.SetParent(parentView);
  // The parent's scale already acts on the child, so it is divided out. A leaf meant to be 1 on a
  // branch drawn at 2 gets 0.5.
  const float localScale = scale / _scales.AbsoluteScaleOf(parent->NodeType);
  // Joints come from the plant's own config, even for a part that looks like another crop's.
  const GrowthPointData* point =
      _config->GetGrowthPointForChildData(parent->NodeType, parent->VariantIndex, part.GrowthPointIndex);
  if (!point || !Fits(part.NodeType, point->pointType)) return PlaceOnParent(view, Vec2(0), 0, localScale);
  PlaceOnParent(view, point->localPosition, point->rotation, localScale);
  if (part.NodeType == PlantNodeType::Fruit && !_config->fruitInheritRotation) _uprightFruits.emplace_back(view);
}

bool PlantDrawing::Fits(PlantNodeType type, GrowthPointType pointType) const {
  if (type == PlantNodeType::Seed || type == PlantNodeType::Root) return true;
  const bool replacesFlower = type == PlantNodeType::Fruit && _config->fruitMode != FruitGenerateMode::GrowOnFruitPoint;
  // The cast needs both enums to give a part and its growth point the same number.
  return pointType == (replacesFlower ? GrowthPointType::Flower : GrowthPointType(type));
}

void PlantDrawing::AdjustFruitHierarchyOrder() const {
  for (const PlantNodeData& part : _skin.Nodes()) {
    const Ref<Node> fruit = part.NodeType == PlantNodeType::Fruit ? ViewOf(part.Key) : nullptr;
    if (fruit) fruit->SetAsLastSibling();
  }
}

Ref<Node> PlantDrawing::ViewOf(uint64_t key) const {
  const auto found = _views.find(key);
  return found == _views.end() ? nullptr : found->second;
}

}  // namespace sprout
