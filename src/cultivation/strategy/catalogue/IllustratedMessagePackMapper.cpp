/*
 * Copies the catalogue into its file records and back, field by field. BuildSnapshot and Restore
 * walk the maps and pass each entry to BuildEntry or RestoreEntry, which convert the skin and the
 * stats in turn. Both directions drop entries with an empty id or a null value and put defaults in
 * place of missing parts, so no converted entry has a null skin or null stats. A field added to a
 * record has to be copied in both directions here, or its value is lost between saving and
 * loading.
 */
#include "cultivation/strategy/catalogue/IllustratedMessagePackData.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "plants/model/PlantNodeRecord.h"

namespace sprout {

IllustratedMessagePackSaveData IllustratedMessagePackMapper::BuildSnapshot(const IllustratedSaveData* saveData) {
  IllustratedMessagePackSaveData file;
  if (!saveData) return file;
  for (const auto& [entryId, entry] : saveData->EntryMap) {
    if (entryId.empty() || !entry) continue;
    // The map's key is what gets written, not entry->EntryId. If the two differ, the key wins, and
    // RestoreEntry sets EntryId from it on the next load.
    file.EntryMap->Set(entryId, std::make_shared<IllustratedMessagePackEntryData>(BuildEntry(*entry)));
  }
  // Marks are copied whatever their number, and also for ids that have no entry in EntryMap.
  for (const auto& [entryId, shown] : saveData->HybridAppearanceShownEntryMap) {
    if (!entryId.empty()) file.HybridAppearanceShownEntryMap->Set(entryId, shown);
  }
  return file;
}

std::shared_ptr<IllustratedSaveData> IllustratedMessagePackMapper::Restore(const IllustratedMessagePackSaveData* file) {
  auto saveData = std::make_shared<IllustratedSaveData>();
  // A file without entries is read as empty, hybrid marks and all.
  if (!file || !file->EntryMap) return saveData;
  for (const auto& [entryId, entry] : *file->EntryMap) {
    if (entryId.empty() || !entry) continue;
    saveData->EntryMap.Set(entryId, RestoreEntry(entryId, *entry));
  }
  // Missing marks cost only the marks: the entries restored above are kept.
  if (file->HybridAppearanceShownEntryMap) {
    for (const auto& [entryId, shown] : *file->HybridAppearanceShownEntryMap) {
      if (!entryId.empty()) saveData->HybridAppearanceShownEntryMap.Set(entryId, shown);
    }
  }
  return saveData;
}

IllustratedMessagePackEntryData IllustratedMessagePackMapper::BuildEntry(const IllustratedEntrySaveData& entry) {
  IllustratedMessagePackEntryData file;
  file.CropId = entry.CropId;
  file.ProtocolName = entry.ProtocolName;
  file.AtlasIndex = entry.AtlasIndex;
  file.FirstUnlockTimestamp = entry.FirstUnlockTimestamp;
  file.QualityAtUnlock = int32_t(entry.QualityAtUnlock);
  // Scales are corrected on writing as well as on reading, so a 0 in memory is stored as 1, and a
  // 0 found in a file is loaded as 1.
  file.PlantScale = ResolveScale(entry.PlantScale);
  file.TrunkScale = ResolveScale(entry.TrunkScale);
  file.LeafScale = ResolveScale(entry.LeafScale);
  file.FlowerFruitScale = ResolveScale(entry.FlowerFruitScale);
  // BuildSkin and BuildStats accept null and return default records, so both pointers are set even
  // for an entry without a skin or stats. The records are copies: later changes to the live skin
  // do not reach them.
  file.SnapshotSkin = std::make_shared<IllustratedMessagePackSkinData>(BuildSkin(entry.SnapshotSkin.get()));
  file.StatsSnapshot = std::make_shared<IllustratedMessagePackStatsData>(BuildStats(entry.StatsSnapshot.get()));
  return file;
}

std::shared_ptr<IllustratedEntrySaveData> IllustratedMessagePackMapper::RestoreEntry(
    const std::string& entryId, const IllustratedMessagePackEntryData& file) {
  auto entry = std::make_shared<IllustratedEntrySaveData>();
  entry->EntryId = entryId;
  entry->CropId = file.CropId;
  entry->ProtocolName = file.ProtocolName;
  entry->AtlasIndex = file.AtlasIndex;
  entry->FirstUnlockTimestamp = file.FirstUnlockTimestamp;
  entry->QualityAtUnlock = E_PlantQuality(file.QualityAtUnlock);
  entry->PlantScale = ResolveScale(file.PlantScale);
  entry->TrunkScale = ResolveScale(file.TrunkScale);
  entry->LeafScale = ResolveScale(file.LeafScale);
  entry->FlowerFruitScale = ResolveScale(file.FlowerFruitScale);
  entry->SnapshotSkin = RestoreSkin(file.SnapshotSkin.get());
  entry->StatsSnapshot = RestoreStats(file.StatsSnapshot.get());
  return entry;
}

IllustratedMessagePackSkinData IllustratedMessagePackMapper::BuildSkin(const PlantSkinData* skin) {
  IllustratedMessagePackSkinData file;
  if (!skin) return file;
  for (const PlantNodeData& node : skin->Nodes()) {
    auto record = std::make_shared<IllustratedMessagePackNodeData>();
    record->Key = node.Key;
    record->ParentKey = node.ParentKey;
    record->NodeType = int32_t(node.NodeType);
    // Widening to int32_t loses nothing: the largest unsigned 16-bit value, 65535, stays 65535 and
    // does not turn negative.
    record->VariantIndex = node.VariantIndex;
    record->GrowthPointIndex = node.GrowthPointIndex;
    record->SpriteIndex = node.SpriteIndex;
    record->Weight = node.Weight;
    file.Nodes.push_back(std::move(record));
  }
  return file;
}

std::shared_ptr<PlantSkinData> IllustratedMessagePackMapper::RestoreSkin(const IllustratedMessagePackSkinData* file) {
  auto skin = std::make_shared<PlantSkinData>();
  if (!file) return skin;
  for (const auto& record : file->Nodes) {
    // A null record is skipped by itself, and the rest of the skin is still restored.
    if (!record) continue;
    skin->Upsert(PlantNodeFromRecord(*record));
  }
  return skin;
}

IllustratedMessagePackStatsData IllustratedMessagePackMapper::BuildStats(const IllustratedPlantStatsSnapshot* stats) {
  IllustratedMessagePackStatsData file;
  if (!stats) return file;
  file.Appearance = stats->Appearance;
  file.Taste = stats->Taste;
  file.Quality = stats->Quality;
  file.Storage = stats->Storage;
  file.Nutrition = stats->Nutrition;
  return file;
}

std::shared_ptr<IllustratedPlantStatsSnapshot> IllustratedMessagePackMapper::RestoreStats(
    const IllustratedMessagePackStatsData* file) {
  auto stats = std::make_shared<IllustratedPlantStatsSnapshot>();
  // Without a record the snapshot keeps its initial values, so all five stats are 0.
  if (!file) return stats;
  stats->Appearance = file->Appearance;
  stats->Taste = file->Taste;
  stats->Quality = file->Quality;
  stats->Storage = file->Storage;
  stats->Nutrition = file->Nutrition;
  return stats;
}

}  // namespace sprout
