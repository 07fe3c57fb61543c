/*
 * Grows new parts on a plant by pairing free growth points with a look. BuildCandidatesByPointType
 * refills the shared _scratch with the occupied slots and the matching points of the root and the
 * branches, so it has to run before candidates are tried. FillCandidates serves must-grow points
 * first and then draws among the rest, while EnsureMustGrowForType tries the must-grow points
 * alone. Both go through TrySpawnIfFree, which picks a look, writes the node into _skin and marks
 * the slot as taken.
 */
#include "engine/core/Log.h"
#include "framework/utility/ListExtend.h"
#include "plants/appearance/factory/PlantGrower.h"

namespace sprout {
namespace {

// Two parents may share a serial, and then so do their children's keys.
void WarnOfCollision(const PlantNodeData& old, const PlantNodeData& node) {
  const bool isSamePlace = old.ParentKey == node.ParentKey && old.GrowthPointIndex == node.GrowthPointIndex;
  // The same type at the same point of the same parent is a part being replaced, which is no
  // collision.
  if (isSamePlace && old.NodeType == node.NodeType) return;
  Log::Warning("[KEY COLLISION] type={} key={} oldParent={} newParent={} oldGp={} newGp={} oldType={} newType={}",
               EnumName(node.NodeType), node.Key, old.ParentKey, node.ParentKey, old.GrowthPointIndex,
               node.GrowthPointIndex, EnumName(old.NodeType), EnumName(node.NodeType));
}

}  // namespace

GrowthPointType PlantGrower::MapPointType(PlantNodeType type) {
  // The cast relies on Leaf to Fruit having the same numbers in both enums. Other types give None,
  // which is why BuildCandidates handles Branch itself.
  const bool isOutgrowth = type >= PlantNodeType::Leaf && type <= PlantNodeType::Fruit;
  return isOutgrowth ? GrowthPointType(type) : GrowthPointType::None;
}

bool PlantGrower::CanSpawn(PlantNodeType type) const {
  return _config.GetPrefab(type) && HasStageSprite(type);
}

bool PlantGrower::HasStageSprite(PlantNodeType type) const {
  return _sources.GetResourceConfigForNode(type).GetSpriteConfig(type)->TryGetStageSlot(_stage, _quality) != nullptr;
}

bool PlantGrower::EnsureMustGrowForType(PlantNodeType type) {
  BuildCandidates(type);
  bool hasAdded = false;
  for (const CandidateSlot& candidate : _scratch.Candidates) {
    // An || here would skip the remaining points after the first success.
    if (candidate.MustGrow) hasAdded |= TrySpawnIfFree(type, candidate);
  }
  return hasAdded;
}

void PlantGrower::AddByCandidates(PlantNodeType type, int addCount) {
  if (addCount <= 0 || !CanSpawn(type)) return;
  BuildCandidates(type);
  FillCandidates(type, addCount);
}

void PlantGrower::AddFruitsOnFlowerPoints(int addCount) {
  if (addCount <= 0) return;
  BuildCandidatesByPointType(GrowthPointType::Flower);
  FillCandidates(PlantNodeType::Fruit, addCount);
}

void PlantGrower::BuildCandidates(PlantNodeType type) {
  BuildCandidatesByPointType(type == PlantNodeType::Branch ? GrowthPointType::Branch : MapPointType(type));
}

void PlantGrower::BuildCandidatesByPointType(GrowthPointType pointType) {
  _skin.BuildOccupiedSlots(_scratch.Occupied);
  _scratch.Candidates.clear();
  const PlantNodeData* root = FindRoot();
  if (!root) return;
  AddCandidatesOf(*root, pointType);
  // Branch points count on the root alone; for other types each branch offers its points too.
  if (pointType == GrowthPointType::Branch) return;
  for (const PlantNodeData& node : _skin.Nodes()) {
    if (node.NodeType == PlantNodeType::Branch) AddCandidatesOf(node, pointType);
  }
}

void PlantGrower::AddCandidatesOf(const PlantNodeData& parent, GrowthPointType pointType) {
  const std::span<const GrowthPointData> points = _config.GetGrowthPoints(parent.NodeType, parent.VariantIndex);
  for (size_t index = 0; index < points.size(); ++index) {
    const GrowthPointData& point = points[index];
    if (point.pointType != pointType) continue;
    // The index is the place in the whole list, not among the matches: if only the third point
    // fits, it is stored as 2. The parent is kept by key, so spawning may change the skin's nodes
    // meanwhile.
    _scratch.Candidates.push_back({parent.Key, uint16_t(index), point.weight, point.mustGrow, point.spriteBlacklist});
  }
}

void PlantGrower::FillCandidates(PlantNodeType type, int addCount) {
  // A candidate that has been tried has no weight left.
  std::vector<int>& weights = _scratch.Weights;
  weights.clear();
  for (const CandidateSlot& candidate : _scratch.Candidates) {
    if (candidate.MustGrow && addCount > 0 && TrySpawnIfFree(type, candidate)) --addCount;
    // Pushed for every candidate, to keep both lists on the same indices. With addCount 2 and a
    // must-grow point followed by weights 3 and 1, a first spawn leaves addCount 1 and weights 0,
    // 3, 1, so one draw between the last two remains.
    weights.push_back(candidate.MustGrow ? 0 : std::max(candidate.Weight, 0));
  }
  while (addCount > 0) {
    const std::optional<size_t> drawn = ListExtend::DrawIndex(weights);
    if (!drawn) return;
    // Cleared before the outcome is known: a candidate whose spawn fails leaves addCount as it was
    // and could otherwise be drawn without end.
    weights[*drawn] = 0;
    if (TrySpawnIfFree(type, _scratch.Candidates[*drawn])) --addCount;
  }
}

bool PlantGrower::TrySpawnIfFree(PlantNodeType type, const CandidateSlot& candidate) {
  if (_scratch.Occupied.contains(candidate.SlotKey()) || !TrySpawnAtCandidate(type, candidate)) return false;
  // Occupied is not rebuilt between spawns, so without this a later candidate could take the same
  // slot.
  _scratch.Occupied.insert(candidate.SlotKey());
  return true;
}

bool PlantGrower::TrySpawnAtCandidate(PlantNodeType type, const CandidateSlot& candidate) {
  const std::optional<PartLook> look = PickLook(type, candidate);
  if (!look) return false;
  // The stored weight is held to 16 bits: 70000 becomes 65535, and a negative one 0. Pruning ranks
  // parts by it.
  const PlantNodeData node{
      .Key = PlantNodeData::MakeKey(_config.plantID, type, false, look->VariantIndex, candidate.GrowthPointIndex,
                                    MakeSerialFromParent(candidate.ParentKey)),
      .ParentKey = candidate.ParentKey,
      .NodeType = type,
      .HasSourceCropId = true,
      .SourceCropId = _sources.GetSourceCropIdForNode(type),
      .VariantIndex = look->VariantIndex,
      .GrowthPointIndex = candidate.GrowthPointIndex,
      .SpriteIndex = look->SpriteIndex,
      .Weight = uint16_t(Clamp(candidate.Weight, 0, UINT16_MAX))};
  // Looked up before Upsert, while the old node can still be read. The new one is stored even
  // after a warning.
  if (const PlantNodeData* old = _skin.TryGet(node.Key)) WarnOfCollision(*old, node);
  _skin.Upsert(node);
  return true;
}

std::optional<PartLook> PlantGrower::PickLook(PlantNodeType type, const CandidateSlot& candidate) {
  if (type == PlantNodeType::Branch) return PickBranchVariantAndSprite(_config, _stage, _quality, candidate.Blacklist);
  const std::optional<uint16_t> spriteIndex = PickSpriteIndexFor(type, candidate.SlotKey(), candidate.Blacklist);
  return spriteIndex ? std::optional(PartLook{.SpriteIndex = *spriteIndex}) : std::nullopt;
}

std::optional<uint16_t> PlantGrower::PickSpriteIndexFor(PlantNodeType type, uint64_t slotKey,
                                                        std::span<const int> blacklist) {
  const PlantConfig& source = _sources.GetResourceConfigForNode(type);
  // Its numbers mean nothing among the sprites of another crop.
  if (&source != &_config) blacklist = {};
  if (type == PlantNodeType::Fruit) {
    // Tried first: an evolved look is returned as it comes, without the slot lookup and packing
    // below.
    if (const std::optional<uint16_t> evolved = _evolution.TryEvolveFruit(slotKey, blacklist)) return evolved;
  }
  const PrefabSpriteConfig& pictures = *source.GetSpriteConfig(type);
  const QualitySpriteSlot* slot = pictures.TryGetStageSlot(_stage, _quality);
  if (!slot) return std::nullopt;
  // 0 is a real index here, not a failure, and the blacklist is not consulted.
  if (pictures.isSingleSprite) return 0;
  const std::optional<int> number = TryPickSpriteIndexFromAtlas(slot->atlas, blacklist);
  return number ? std::optional(PackedSpriteIndex{.SpriteNumber = *number}.Pack()) : std::nullopt;
}

}  // namespace sprout
