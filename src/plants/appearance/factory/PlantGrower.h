#pragma once

#include "plants/appearance/factory/FruitEvolution.h"
#include "plants/appearance/factory/PartPicks.h"
#include "plants/appearance/factory/PlantPruning.h"

namespace sprout {

// A place where a part may grow, taken or not.
struct CandidateSlot {
  uint64_t SlotKey() const { return PlantSkinData::MakeSlotKey(ParentKey, GrowthPointIndex); }

  uint64_t ParentKey = 0;
  uint16_t GrowthPointIndex = 0;
  int Weight = 0;
  bool MustGrow = false;
  std::span<const int> Blacklist;
};

// One growth of one skin: adds and removes parts until their numbers meet the targets. The growth points are always
// those of the plant's own crop.
class PlantGrower {
 public:
  static constexpr int MaxClosureIterations = 6;

  PlantGrower(const PlantConfig& config, const PartSources& sources, PlantSkinData& skin, E_GrowthStage stage,
              E_PlantQuality quality);

  void ResetToSeedOnly();
  // A skin that has a root keeps all but its seeds.
  void EnsureRootOnly();
  void BeginEvolution(PhaseExecutionContext& context);
  // Repeats while one change may have made room, or need, for another.
  void ApplyStageClosedLoop(const GrowthResult& targets);
  // A crop without fruits shows a global evolution in its root.
  void TryApplyProtocolToRootIfLettuce();

 private:
  // The lists that every growth uses, kept so that they need not be allocated again.
  struct Scratch {
    PlantPruning::KeySet Occupied;
    std::vector<CandidateSlot> Candidates;
    std::vector<int> Weights;
  };

  static GrowthPointType MapPointType(PlantNodeType type);

  // Those that answer do so with whether anything changed.
  bool GrowYoung(const GrowthResult& targets);
  bool GrowMature(const GrowthResult& targets);
  bool EnsureType(PlantNodeType type, int target);
  void AlignType(PlantNodeType type, int target);
  bool EnsureMustGrowForType(PlantNodeType type);
  bool EnsureBranchProtected(int target);

  bool ApplyReplaceFlowerMaturity(int targetFruitCount);
  void ConvertAllFlowersToFruits();
  void AddFruitsOnFlowerPoints(int addCount);

  void AddByCandidates(PlantNodeType type, int addCount);
  void BuildCandidates(PlantNodeType type);
  void BuildCandidatesByPointType(GrowthPointType pointType);
  void AddCandidatesOf(const PlantNodeData& parent, GrowthPointType pointType);
  void FillCandidates(PlantNodeType type, int addCount);
  bool TrySpawnIfFree(PlantNodeType type, const CandidateSlot& candidate);
  bool TrySpawnAtCandidate(PlantNodeType type, const CandidateSlot& candidate);
  std::optional<PartLook> PickLook(PlantNodeType type, const CandidateSlot& candidate);
  std::optional<uint16_t> PickSpriteIndexFor(PlantNodeType type, uint64_t slotKey, std::span<const int> blacklist);

  void StartWith(PlantNodeType type);
  uint64_t KeyOfFirst(PlantNodeType type) const;
  const PlantNodeData* FindRoot() const;
  int CountType(PlantNodeType type) const { return PlantPruning::CountType(_skin, type); }
  bool CanSpawn(PlantNodeType type) const;
  bool HasStageSprite(PlantNodeType type) const;
  int EffectiveTarget(PlantNodeType type, int target) const { return target > 0 && CanSpawn(type) ? target : 0; }

  const PlantConfig& _config;
  const PartSources& _sources;
  PlantSkinData& _skin;
  E_GrowthStage _stage;
  E_PlantQuality _quality;
  FruitEvolutionContext _evolution;
  Scratch& _scratch;
};

}  // namespace sprout
