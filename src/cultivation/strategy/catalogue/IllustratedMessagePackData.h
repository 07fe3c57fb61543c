/*
 * Defines the shape in which the plant catalogue is kept on disk, and declares the mapper between
 * that shape and the catalogue in memory. The records nest: a save holds entries by id, an entry
 * holds a skin and a stats record, and a skin holds a flat list of nodes. Saving goes through
 * BuildSnapshot and loading through Restore; both hand the nested parts to the smaller Build and
 * Restore methods. A member reaches the file only if it is named in its record's FIELDS.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "framework/json/LiteDictionary.h"

namespace sprout {

// Declarations are enough here, because the mapper's signatures use these types only by pointer,
// by reference or inside a shared_ptr.
struct IllustratedSaveData;
struct IllustratedEntrySaveData;
struct IllustratedPlantStatsSnapshot;
struct PlantSkinData;

// The catalogue file's records. Their FIELDS give the keys of the file's maps and their order.

struct IllustratedMessagePackNodeData {
  uint64_t Key = 0;
  uint64_t ParentKey = 0;
  // Stored as a number, so renumbering the node types would change the meaning of existing files.
  int32_t NodeType = 0;
  // These four carry the node's unsigned 16-bit values.
  int32_t VariantIndex = 0;
  int32_t GrowthPointIndex = 0;
  int32_t SpriteIndex = 0;
  int32_t Weight = 0;

  FIELDS(IllustratedMessagePackNodeData, Key, ParentKey, NodeType, VariantIndex, GrowthPointIndex, SpriteIndex, Weight)
};

struct IllustratedMessagePackSkinData {
  std::vector<std::shared_ptr<IllustratedMessagePackNodeData>> Nodes;

  FIELDS(IllustratedMessagePackSkinData, Nodes)
};

struct IllustratedMessagePackStatsData {
  float Appearance = 0;
  float Taste = 0;
  float Quality = 0;
  float Storage = 0;
  float Nutrition = 0;

  FIELDS(IllustratedMessagePackStatsData, Appearance, Taste, Quality, Storage, Nutrition)
};

// The entry's id is its key in the file's map, and is not stored inside it.
struct IllustratedMessagePackEntryData {
  int32_t CropId = 0;
  std::string ProtocolName;
  int32_t AtlasIndex = 0;
  int64_t FirstUnlockTimestamp = 0;
  // The number of an E_PlantQuality value, which ties existing files to the numbering of that
  // enum.
  int32_t QualityAtUnlock = 0;
  // The mapper passes all four scales through ResolveScale in both directions: 0.8 stays 0.8,
  // while 0, a negative number or NaN becomes 1.
  float PlantScale = 1;
  float TrunkScale = 1;
  float LeafScale = 1;
  float FlowerFruitScale = 1;
  std::shared_ptr<IllustratedMessagePackSkinData> SnapshotSkin = std::make_shared<IllustratedMessagePackSkinData>();
  std::shared_ptr<IllustratedMessagePackStatsData> StatsSnapshot = std::make_shared<IllustratedMessagePackStatsData>();

  FIELDS(IllustratedMessagePackEntryData, CropId, ProtocolName, AtlasIndex, FirstUnlockTimestamp, QualityAtUnlock,
         PlantScale, TrunkScale, LeafScale, FlowerFruitScale, SnapshotSkin, StatsSnapshot)
};

struct IllustratedMessagePackSaveData {
  // Both maps are created with the record, so BuildSnapshot can call Set on them without a null
  // check.
  std::shared_ptr<LiteDictionary<std::string, std::shared_ptr<IllustratedMessagePackEntryData>>> EntryMap =
      std::make_shared<LiteDictionary<std::string, std::shared_ptr<IllustratedMessagePackEntryData>>>();
  std::shared_ptr<LiteDictionary<std::string, int32_t>> HybridAppearanceShownEntryMap =
      std::make_shared<LiteDictionary<std::string, int32_t>>();

  FIELDS(IllustratedMessagePackSaveData, EntryMap, HybridAppearanceShownEntryMap)
};

// Between the catalogue and its file records.
class IllustratedMessagePackMapper {
 public:
  static IllustratedMessagePackSaveData BuildSnapshot(const IllustratedSaveData* saveData);
  static std::shared_ptr<IllustratedSaveData> Restore(const IllustratedMessagePackSaveData* fileData);

  static IllustratedMessagePackEntryData BuildEntry(const IllustratedEntrySaveData& entry);
  static std::shared_ptr<IllustratedEntrySaveData> RestoreEntry(const std::string& entryId,
                                                                const IllustratedMessagePackEntryData& entry);
  static IllustratedMessagePackSkinData BuildSkin(const PlantSkinData* skin);
  static std::shared_ptr<PlantSkinData> RestoreSkin(const IllustratedMessagePackSkinData* skin);
  static IllustratedMessagePackStatsData BuildStats(const IllustratedPlantStatsSnapshot* stats);
  static std::shared_ptr<IllustratedPlantStatsSnapshot> RestoreStats(const IllustratedMessagePackStatsData* stats);
  // Above 0 it stays; otherwise 1.
  static float ResolveScale(float scale) { return scale > 0 ? scale : 1; }
};

}  // namespace sprout
