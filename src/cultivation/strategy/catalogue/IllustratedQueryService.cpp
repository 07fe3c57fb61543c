/*
 * Builds the view models of the catalogue screens by joining the list of definitions with the
 * entries the user has unlocked. BuildListGroups walks the definitions once, placing each under
 * its crop and protocol and counting as it goes, while BuildDetail makes the same join for one id.
 * Both ask TryGetUnlockedEntry whether an entry is unlocked, so a null catalogue shows everything
 * as locked. The skins and stats in the results are shared with the saved entries, not copied, so
 * changing them through a view model changes the catalogue.
 */
#include "cultivation/strategy/catalogue/IllustratedQueryService.h"

#include <unordered_map>

#include <fmt/format.h>

#include "cultivation/strategy/catalogue/IllustratedDefinitionService.h"

namespace sprout {

// Crop 7 with BLUE gives "7_BLUE". The crop id keeps equal protocol names of different crops
// apart.
std::string IllustratedQueryService::BuildProtocolGroupKey(int cropId, std::string_view protocolName) {
  return fmt::format("{}_{}", cropId, protocolName);
}

std::shared_ptr<IllustratedEntrySaveData> IllustratedQueryService::TryGetUnlockedEntry(
    const IllustratedSaveData* saveData, std::string_view entryId) {
  if (!saveData || entryId.empty()) return nullptr;
  std::shared_ptr<IllustratedEntrySaveData> entry;
  // An id that is not in the map leaves the entry null, which callers read as locked. A mark in
  // HybridAppearanceShownEntryMap does not unlock anything here.
  saveData->EntryMap.TryGetValue(std::string(entryId), entry);
  return entry;
}

std::vector<IllustratedCropGroupVM> IllustratedQueryService::BuildListGroups(const IllustratedSaveData* saveData) {
  std::vector<IllustratedCropGroupVM> groups;
  // These maps hold indexes, not pointers, because a growing vector may move its elements. The
  // indexes stay right since groups are only appended, never removed or reordered.
  std::unordered_map<int, size_t> cropPlaces;
  std::unordered_map<std::string, size_t> protocolPlaces;
  const auto& definitions = IllustratedDefinitionService::GetAllDefinitions();
  for (size_t i = 0; i < definitions.size(); ++i) {
    const auto& definition = definitions[i];
    if (!definition || !definition->IsValid) continue;
    const std::shared_ptr<IllustratedEntrySaveData> unlocked = TryGetUnlockedEntry(saveData, definition->EntryId);

    // groups.size() is the index a new group is about to get, and try_emplace stores it only for
    // an unseen crop. With two groups present, a new crop gets 2, while a known one keeps its old
    // index.
    auto [cropPlace, newCrop] = cropPlaces.try_emplace(definition->CropId, groups.size());
    if (newCrop) {
      IllustratedCropGroupVM& crop = groups.emplace_back();
      crop.CropId = definition->CropId;
      crop.CropName = definition->CropName;
    }
    // Taken after the emplace_back above, which may move the groups and would leave an earlier
    // reference dangling.
    IllustratedCropGroupVM& crop = groups[cropPlace->second];
    // The stored index counts within this crop's ProtocolGroups, although one map serves all
    // crops: "7_GREEN" and "8_GREEN" can both hold 0.
    auto [protocolPlace, newProtocol] = protocolPlaces.try_emplace(
        BuildProtocolGroupKey(definition->CropId, definition->ProtocolName), crop.ProtocolGroups.size());
    if (newProtocol) crop.ProtocolGroups.emplace_back().ProtocolName = definition->ProtocolName;
    IllustratedProtocolGroupVM& protocol = crop.ProtocolGroups[protocolPlace->second];

    IllustratedListItemVM& item = protocol.Entries.emplace_back();
    item.EntryId = definition->EntryId;
    item.CropId = definition->CropId;
    item.CropName = definition->CropName;
    item.ProtocolName = definition->ProtocolName;
    item.AtlasIndex = definition->AtlasIndex;
    item.IsUnlocked = unlocked != nullptr;
    item.DisplayName = definition->DefaultTitle;
    // Skipped definitions still use up a number, so there can be gaps: if definition 1 is invalid,
    // the items get 0, 2, 3.
    item.DefinitionOrder = int(i);
    // A locked item keeps the defaults of its view model: no skin, scales of 1, a time of 0 and
    // E_PlantQuality::Any.
    if (unlocked) {
      item.SnapshotSkin = unlocked->SnapshotSkin;
      item.QualityAtUnlock = unlocked->QualityAtUnlock;
      item.FirstUnlockTimestamp = unlocked->FirstUnlockTimestamp;
      item.PlantScale = ResolveScale(unlocked->PlantScale);
      item.TrunkScale = ResolveScale(unlocked->TrunkScale);
      item.LeafScale = ResolveScale(unlocked->LeafScale);
      item.FlowerFruitScale = ResolveScale(unlocked->FlowerFruitScale);
    }
    // Totals include locked entries: a crop with three valid definitions, one of them saved, ends
    // with 1 unlocked of 3.
    ++crop.TotalCount;
    ++protocol.TotalCount;
    if (unlocked) {
      ++crop.UnlockedCount;
      ++protocol.UnlockedCount;
    }
  }
  return groups;
}

std::shared_ptr<IllustratedDetailVM> IllustratedQueryService::BuildDetail(std::string_view entryId,
                                                                          const IllustratedSaveData* saveData) {
  const auto definition = IllustratedDefinitionService::GetDefinition(entryId);
  // The definition decides, not the catalogue: a saved entry whose definition is gone or invalid
  // has no detail.
  if (!definition || !definition->IsValid) return nullptr;
  auto detail = std::make_shared<IllustratedDetailVM>();
  detail->EntryId = definition->EntryId;
  detail->CropId = definition->CropId;
  detail->CropName = definition->CropName;
  detail->ProtocolName = definition->ProtocolName;
  detail->AtlasIndex = definition->AtlasIndex;
  detail->DisplayName = definition->DefaultTitle;
  detail->Description = definition->DefaultDescription;
  const std::shared_ptr<IllustratedEntrySaveData> unlocked = TryGetUnlockedEntry(saveData, definition->EntryId);
  detail->IsUnlocked = unlocked != nullptr;
  if (unlocked) {
    detail->FirstUnlockTimestamp = unlocked->FirstUnlockTimestamp;
    detail->SnapshotSkin = unlocked->SnapshotSkin;
    detail->QualityAtUnlock = unlocked->QualityAtUnlock;
    detail->StatsSnapshot = unlocked->StatsSnapshot;
    detail->PlantScale = ResolveScale(unlocked->PlantScale);
    detail->TrunkScale = ResolveScale(unlocked->TrunkScale);
    detail->LeafScale = ResolveScale(unlocked->LeafScale);
    detail->FlowerFruitScale = ResolveScale(unlocked->FlowerFruitScale);
  }
  return detail;
}

}  // namespace sprout
