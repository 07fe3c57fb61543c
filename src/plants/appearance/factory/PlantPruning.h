#pragma once

#include <span>
#include <unordered_set>

#include "plants/model/crops/PlantConfig.h"

namespace sprout {

// How parts leave a plant. Each takes what grows on it along.
namespace PlantPruning {

using KeySet = std::unordered_set<uint64_t>;

int CountType(const PlantSkinData& skin, PlantNodeType type);
std::vector<uint64_t> KeysOfType(const PlantSkinData& skin, PlantNodeType type);
// Null when the parent is missing or has no such point.
const GrowthPointData* FindGrowthPoint(const PlantConfig& config, const PlantSkinData& skin, uint64_t parentKey,
                                       int growthPointIndex);
std::span<const int> GetBlacklistForSlot(const PlantConfig& config, const PlantSkinData& skin, uint64_t parentKey,
                                         int growthPointIndex);
bool IsBlacklisted(std::span<const int> blacklist, int index);
bool IsMustGrowNode(const PlantConfig& config, const PlantSkinData& skin, const PlantNodeData& node);

void RemoveSubtree(PlantSkinData& skin, uint64_t key);
// Both answer whether anything went.
bool PruneBlacklisted(const PlantConfig& config, PlantSkinData& skin);
bool PruneOrphans(PlantSkinData& skin);
// The lightest go first, and equals by chance. Parts that must grow go after the others, and evolved fruits last of
// all.
void RemoveByPriorityWeight(const PlantConfig& config, PlantSkinData& skin, PlantNodeType type, int removeCount);

// The branches that carry a flower or a fruit.
KeySet BuildProtectedBranchKeys(const PlantSkinData& skin);
// Gives the number that went.
int RemoveBranchByLowWeightSkippingProtected(const PlantConfig& config, PlantSkinData& skin, int removeCount,
                                             const KeySet& protectedKeys);

}  // namespace PlantPruning

}  // namespace sprout
