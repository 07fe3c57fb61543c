/*
 * Brings the parts of one skin to their target numbers by pruning and adding in repeated passes. A
 * skin starts from a single seed or root, and all else hangs on a parent's growth points. Removing
 * a branch can orphan its children, and adding one can open new places, so ApplyStageClosedLoop
 * runs until a pass reports no change or the limit is reached. BeginEvolution has to come before
 * it if fruits are to evolve.
 */
#include "plants/appearance/factory/PlantGrower.h"

#include "engine/core/Singletons.h"

namespace sprout {

using enum PlantNodeType;

// The scratch lists come from the singletons and are shared between growers, so one growth must
// not start in the middle of another.
PlantGrower::PlantGrower(const PlantConfig& config, const PartSources& sources, PlantSkinData& skin,
                         E_GrowthStage stage, E_PlantQuality quality)
    : _config(config),
      _sources(sources),
      _skin(skin),
      _stage(stage),
      _quality(quality),
      _scratch(Singletons::Get<Scratch>()) {}

void PlantGrower::ResetToSeedOnly() {
  StartWith(Seed);
}

void PlantGrower::EnsureRootOnly() {
  for (const uint64_t key : PlantPruning::KeysOfType(_skin, Seed)) {
    _skin.Remove(key);
  }
  // Without a root, whatever else the skin holds is cleared, for it would have no base.
  if (!FindRoot()) StartWith(Root);
}

void PlantGrower::StartWith(PlantNodeType type) {
  _skin.Clear();
  _skin.Upsert({.Key = KeyOfFirst(type),
                .NodeType = type,
                .HasSourceCropId = true,
                .SourceCropId = _sources.GetSourceCropIdForNode(type),
                .Weight = 1});
}

uint64_t PlantGrower::KeyOfFirst(PlantNodeType type) const {
  return PlantNodeData::MakeKey(_config.plantID, type, false, 0, 0, 0);
}

const PlantNodeData* PlantGrower::FindRoot() const {
  const auto root = std::ranges::find(_skin.Nodes(), Root, &PlantNodeData::NodeType);
  // A root with key 0 counts as none, so EnsureRootOnly replaces it.
  return root == _skin.Nodes().end() || root->Key == 0 ? nullptr : &*root;
}

void PlantGrower::BeginEvolution(PhaseExecutionContext& context) {
  _evolution =
      FruitEvolutionContext::Begin(context, _skin, _stage, _sources.GetResourceConfigForNode(Fruit), _config.plantID);
}

void PlantGrower::ApplyStageClosedLoop(const GrowthResult& targets) {
  const bool isYoung = _stage == E_GrowthStage::Development || _stage == E_GrowthStage::Growth;
  bool hasChanged = true;
  for (int pass = 0; hasChanged && pass < MaxClosureIterations; ++pass) {
    // The steps are joined with |= because it always evaluates its right side; with || a first
    // change would skip the rest of the pass.
    hasChanged = PlantPruning::PruneBlacklisted(_config, _skin);
    hasChanged |= PlantPruning::PruneOrphans(_skin);
    hasChanged |= isYoung ? GrowYoung(targets) : GrowMature(targets);
    hasChanged |= PlantPruning::PruneOrphans(_skin);
  }
}

bool PlantGrower::GrowYoung(const GrowthResult& targets) {
  bool hasChanged = EnsureType(Branch, targets.BranchCount);
  hasChanged |= EnsureType(Leaf, targets.LeafCount);
  // Flowers wait for the Growth stage. A target of 0 also takes away those already there, as it
  // does for fruits below.
  hasChanged |= EnsureType(Flower, _stage == E_GrowthStage::Growth ? targets.FlowerCount : 0);
  hasChanged |= EnsureType(Fruit, 0);
  return hasChanged;
}

bool PlantGrower::GrowMature(const GrowthResult& targets) {
  bool hasChanged = false;
  // Here fruits and flowers have targets of their own. In the other case fruits take the places of
  // the flowers.
  if (_config.fruitMode == FruitGenerateMode::GrowOnFruitPoint || targets.FruitCount < 1) {
    hasChanged |= EnsureType(Fruit, targets.FruitCount);
    hasChanged |= EnsureType(Flower, targets.FlowerCount);
  } else {
    // Branches first, or the fruits would have nowhere to hang.
    const int missingBranches = targets.BranchCount - CountType(Branch);
    AddByCandidates(Branch, missingBranches);
    hasChanged |= missingBranches > 0;
    hasChanged |= ApplyReplaceFlowerMaturity(targets.FruitCount);
  }
  hasChanged |= EnsureType(Leaf, targets.LeafCount);
  // Branches are trimmed last, when it is known which of them bear something.
  hasChanged |= EnsureBranchProtected(targets.BranchCount);
  return hasChanged;
}

bool PlantGrower::EnsureType(PlantNodeType type, int target) {
  const int before = CountType(type);
  const bool hasAdded = EffectiveTarget(type, target) > 0 && EnsureMustGrowForType(type);
  AlignType(type, target);
  // The count alone can hide a change: with 4 leaves and a target of 4, a part that must grow
  // makes 5 and the alignment goes back to 4.
  return hasAdded || CountType(type) != before;
}

void PlantGrower::AlignType(PlantNodeType type, int target) {
  // Both calls below are made every time, one of them with a count of zero or less. With 7 leaves
  // and a target of 5, two are to be removed and -2 added, so the helpers must accept such counts.
  const int excess = CountType(type) - EffectiveTarget(type, target);
  PlantPruning::RemoveByPriorityWeight(_config, _skin, type, excess);
  AddByCandidates(type, -excess);
}

bool PlantGrower::EnsureBranchProtected(int target) {
  const int before = CountType(Branch);
  const int excess = before - EffectiveTarget(Branch, target);
  if (excess > 0) {
    // The keys gathered here are spared, so the count may stay above the target.
    const PlantPruning::KeySet bearing = PlantPruning::BuildProtectedBranchKeys(_skin);
    PlantPruning::RemoveBranchByLowWeightSkippingProtected(_config, _skin, excess, bearing);
  }
  AddByCandidates(Branch, -excess);
  return CountType(Branch) != before;
}

bool PlantGrower::ApplyReplaceFlowerMaturity(int targetFruitCount) {
  // Compared as a pair, since turning 4 flowers into 4 fruits changes neither the sum nor the need
  // for another pass.
  const auto counts = [this] { return std::pair(CountType(Flower), CountType(Fruit)); };
  const auto before = counts();
  if (CanSpawn(Fruit)) {
    ConvertAllFlowersToFruits();
    PlantPruning::RemoveByPriorityWeight(_config, _skin, Fruit, CountType(Fruit) - targetFruitCount);
    // Counts again after the trimming. With 4 flowers turned into fruits and a target of 6,
    // nothing is trimmed and 2 are added.
    AddFruitsOnFlowerPoints(targetFruitCount - CountType(Fruit));
  } else {
    AlignType(Flower, 0);
    AlignType(Fruit, 0);
  }
  return counts() != before;
}

void PlantGrower::ConvertAllFlowersToFruits() {
  // Walks over a copy, because spawning and removing change the skin's own list.
  for (const PlantNodeData& flower : std::vector(_skin.Nodes())) {
    if (flower.NodeType != Flower) continue;
    const GrowthPointData* point =
        PlantPruning::FindGrowthPoint(_config, _skin, flower.ParentKey, flower.GrowthPointIndex);
    if (point && point->keepFlowerInMaturity) continue;
    // The fruit inherits the flower's parent, growth point and weight. If the point is no longer
    // found, it has no blacklist.
    CandidateSlot slot{flower.ParentKey, flower.GrowthPointIndex, flower.Weight};
    if (point) slot.Blacklist = point->spriteBlacklist;
    TrySpawnAtCandidate(Fruit, slot);
    // The flower goes even if no fruit could be spawned in its place.
    _skin.Remove(flower.Key);
  }
}

void PlantGrower::TryApplyProtocolToRootIfLettuce() {
  // Looks for the root by the fixed key that StartWith gives it.
  const PlantNodeData* found = _skin.TryGet(KeyOfFirst(Root));
  if (!found || _config.fruitPrefab || !_evolution.Enabled || !_evolution.GlobalHit) return;
  PlantNodeData root = *found;
  // A root that already shows this protocol keeps its sprite, or each redraw would pick another.
  if (PackedSpriteIndex::Unpack(root.SpriteIndex).ProtocolCode == _evolution.ProtocolCode()) return;
  root.SpriteIndex = _evolution.PickEvolvedSprite({}).value_or(root.SpriteIndex);
  _skin.Upsert(root);
}

}  // namespace sprout
