/*
 * Moves a collection room across the network boundary in both directions. Going out,
 * BuildPublicSnapshot copies the plants that the room service shows to visitors into flat snapshot
 * records. Coming in, Parse turns bytes into such a snapshot, and RestoreVisitorSaveData turns
 * that into save data of the kind the room's screens read. Parse cleans the JSON tree in place
 * first, deserializes it second and breaks parent loops on the typed nodes last; the Sanitize
 * helpers have no effect if they run after Deserialization. No state is kept between calls.
 */
#include "collection/room/CollectionRoomSnapshot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <unordered_map>

#include <fmt/format.h>

#include "collection/room/CollectionRoomService.h"
#include "engine/core/Utf.h"
#include "engine/system/Clock.h"
#include "framework/json/QJsonUtility.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "plants/model/PlantNodeRecord.h"

namespace sprout {
namespace {

// The names have to match the JSON members of a plant, since a scale that is not listed here would
// reach deserialization unchecked.
constexpr std::string_view ScaleKeys[] = {"Scale", "TrunkScale", "LeafScale", "FlowerFruitScale"};
// These are looked up inside the plant's "BaseData" object, not on the plant itself.
constexpr std::string_view StatKeys[] = {"Appearance", "Taste", "Quality", "Storage", "Nutrition"};

// Zero, negative numbers and NaN all fail the comparison and become 1, so a plant without a usable
// scale is still drawn at normal size; 0.4 stays 0.4.
float PositiveScale(float scale) {
  return scale > 0 ? scale : 1.0f;
}

// The tables, the crop table and the row may each be absent; an empty string tells the caller to
// find another name.
std::string CropName(int cropId) {
  const Ref<RofManagerConfig> tables = RofManagerConfig::Instance();
  const RofTable<RofCropsRow>* crops = tables ? tables->RofCropsTable() : nullptr;
  const RofCropsRow* row = crops ? crops->GetDataByID(cropId) : nullptr;
  return row ? row->Name : std::string();
}

// The plant's own name wins, then the crop table's; with neither, id 12 reads "作物12", so the
// result is never empty.
std::string DisplayNameOf(const PlantInventoryData& plant) {
  if (!plant.FinalPlantName.empty()) return plant.FinalPlantName;
  std::string name = CropName(plant.PlantId);
  return name.empty() ? fmt::format("作物{0}", plant.PlantId) : name;
}

// A number that a float holds and that is finite, else nothing.
std::optional<float> FiniteFloat(const JsonValue& value) {
  const std::optional<double> number = value.ToDouble();
  // The range is tested while the number is still a double, because converting one that a float
  // cannot hold, such as 1e39, is undefined behaviour.
  if (!number || !std::isfinite(*number) || std::abs(*number) > double(std::numeric_limits<float>::max())) {
    return std::nullopt;
  }
  return float(*number);
}

void SanitizeScales(JsonObject& plant) {
  for (const std::string_view key : ScaleKeys) {
    const JsonValue* value = plant.Find(key);
    // An absent or null scale is left for deserialization to deal with; only a value that is
    // present gets replaced.
    if (!value || value->IsNull()) continue;
    const std::optional<float> scale = FiniteFloat(*value);
    // A scale that is too large becomes 1 rather than the limit: 250 turns into 1, while 100
    // stays. A negative one passes here and is caught by PositiveScale when the room is restored.
    plant.Put(key, JsonValue(scale && *scale <= CollectionRoomSnapshotAdapter::MaxScale ? *scale : 1.0f));
  }
}

void SanitizeStats(JsonObject& plant) {
  // Nothing is put back into the plant afterwards, so this counts on GetJsonObject handing out the
  // very object that the tree holds.
  const std::shared_ptr<JsonObject> stats = plant.IsJsonObject("BaseData") ? plant.GetJsonObject("BaseData") : nullptr;
  if (!stats) return;
  for (const std::string_view key : StatKeys) {
    const JsonValue* value = stats->Find(key);
    if (!value || value->IsNull()) continue;
    // Text that is no number, or a value beyond a float's range, becomes 0 without affecting the
    // other stats.
    stats->Put(key, JsonValue(FiniteFloat(*value).value_or(0.0f)));
  }
}

void SanitizePutInTime(JsonObject& plant) {
  const JsonValue* value = plant.Find("PutInTimestamp");
  if (!value || value->IsNull()) return;
  // Only numbers and strings are tried as a time; a bool, an array or an object goes straight to
  // the 0 below.
  const std::optional<int64_t> seconds =
      value->IsNumber() || value->GetIf<std::string>() ? value->ToLong() : std::nullopt;
  // Both ends are included: 253402300799 is kept, while 253402300800 and -1 become 0.
  const bool isDate = seconds && *seconds >= 0 && *seconds <= CollectionRoomSnapshotAdapter::LatestTimestamp;
  plant.Put("PutInTimestamp", JsonValue(isDate ? *seconds : int64_t(0)));
}

// Keeps the nodes whose keys are unsigned 64-bit numbers; answers how many there are.
size_t SanitizeNodes(JsonObject& plant) {
  const std::shared_ptr<JsonObject> skin = plant.IsJsonObject("Skin") ? plant.GetJsonObject("Skin") : nullptr;
  const std::shared_ptr<JsonArray> nodes = skin && skin->IsJsonArray("Nodes") ? skin->GetJsonArray("Nodes") : nullptr;
  if (!nodes) return 0;
  // An oversized list is reported by its raw count and left uncleaned. The caller compares the
  // same limit and refuses the snapshot, so 4096 nodes are filtered and 4097 are not.
  if (size_t(nodes->Count()) > CollectionRoomSnapshotAdapter::MaxNodesPerPlant) return size_t(nodes->Count());
  auto kept = std::make_shared<JsonArray>();
  for (const JsonValue& element : *nodes) {
    const std::shared_ptr<JsonObject> node = element.AsObject();
    if (!node) continue;
    const JsonValue* key = node->Find("Key");
    const JsonValue* parent = node->Find("ParentKey");
    // A missing or null key is accepted. Only a key or parent that is present and cannot be read
    // as an unsigned 64-bit number costs the plant that node.
    if ((key && !key->IsNull() && !key->ToUnsignedLong()) ||
        (parent && !parent->IsNull() && !parent->ToUnsignedLong())) {
      continue;
    }
    kept->Add(element);
  }
  // Counted after the filter, so dropped nodes do not use up the snapshot's total allowance.
  const size_t count = size_t(kept->Count());
  skin->Put("Nodes", kept);
  return count;
}

// The nodes whose chain of parents ends at a root or at a node that is not there; a chain that comes back on itself
// would hang a drawing, so those on it and those below it go.
void DropNodesOnCycles(CollectionRoomSnapshotSkinData& skin) {
  // If several nodes share a key, the last one's parent decides for all of them, and they are kept
  // or dropped together.
  std::unordered_map<uint64_t, uint64_t> parentOf;
  for (const CollectionRoomSnapshotSkinNodeData& node : skin.Nodes) {
    parentOf[node.Key] = node.ParentKey;
  }
  // Walking marks a key on the chain being followed right now; Sound and Looped are final verdicts
  // that later walks reuse.
  enum class Mark : uint8_t { Walking, Sound, Looped };
  std::unordered_map<uint64_t, Mark> marks;
  std::vector<uint64_t> path;
  // A walk stops at the first key that already has a mark, so each key is stepped through once and
  // the work grows with the number of nodes, not with the depth of the chains.
  for (const auto& [start, _] : parentOf) {
    path.clear();
    uint64_t key = start;
    Mark result = Mark::Sound;
    while (true) {
      const auto mark = marks.find(key);
      if (mark != marks.end()) {
        // Meeting a Walking key means that this walk has come back on itself. With parents 1→2,
        // 2→3 and 3→2, a walk from 1 marks 1, 2 and 3, meets 2 again and ends as Looped.
        result = mark->second == Mark::Walking ? Mark::Looped : mark->second;
        break;
      }
      const auto parent = parentOf.find(key);
      // The parent is not among the nodes, so the chain simply ends there and keeps its Sound
      // result.
      if (parent == parentOf.end()) break;
      marks[key] = Mark::Walking;
      path.push_back(key);
      // A parent of 0 is none, as the drawing reads it, even for a part whose own key is 0.
      if (parent->second == 0) break;
      key = parent->second;
    }
    // The whole path shares the verdict, which is how node 1 in the example above goes too,
    // although it only hangs below the loop.
    for (const uint64_t walked : path) {
      marks[walked] = result;
    }
  }
  // Each node's key was a starting point above, so the lookup finds a verdict and adds no new
  // entry.
  std::erase_if(skin.Nodes,
                [&](const CollectionRoomSnapshotSkinNodeData& node) { return marks[node.Key] == Mark::Looped; });
}

// The skin is created even for an empty node list, so a restored plant always has one.
std::shared_ptr<PlantSkinData> RestoreSkin(const CollectionRoomSnapshotSkinData& source) {
  auto skin = std::make_shared<PlantSkinData>();
  for (const CollectionRoomSnapshotSkinNodeData& node : source.Nodes) {
    skin->Upsert(PlantNodeFromRecord(node));
  }
  return skin;
}

// A negative number from a snapshot becomes the enum value 0, so -1 gives 0 and 3 stays 3.
E_PlantQuality QualityOf(int value) {
  return E_PlantQuality(std::max(value, 0));
}

}  // namespace

CollectionRoomSnapshotData CollectionRoomSnapshotBuilder::BuildPublicSnapshot(
    const std::string& playerId, const std::string& playerName, const std::string& playerAvatarUrl,
    const std::shared_ptr<CollectionRoomSaveData>& targetSaveData) {
  CollectionRoomSnapshotData snapshot;
  snapshot.SnapshotVersion = CollectionRoomSnapshotData::CurrentVersion;
  snapshot.SnapshotTimestamp = Clock::UtcNow().UnixSeconds();
  const Ref<Account> account = Account::Instance();
  // Each of the three texts falls back on its own, so a caller may give an id and leave the name
  // and avatar to the account.
  snapshot.PlayerId = !playerId.empty() ? playerId : account->UserID();
  snapshot.PlayerName = !playerName.empty() ? playerName : account->UserName;
  snapshot.PlayerAvatarUrl = !playerAvatarUrl.empty() ? playerAvatarUrl : account->UserAvatar;

  const Ref<CollectionRoomService> room = CollectionRoomService::Instance();
  // The capacity and the plants are both asked for with the same save data, so they describe the
  // same room.
  snapshot.CabinetCapacity = room->GetCabinetCapacity(targetSaveData);
  const std::vector<std::shared_ptr<CollectionPlantRuntimeData>> plants =
      room->GetPlantsForVisitor(CollectionRoomService::AllFilterCropId, targetSaveData);
  // Taken from the service's list before the loop, so an entry that the loop skips is still
  // counted here.
  snapshot.VisiblePlantCount = int(plants.size());
  for (const std::shared_ptr<CollectionPlantRuntimeData>& shown : plants) {
    if (!shown || !shown->PlantData) continue;
    const PlantInventoryData& plant = *shown->PlantData;
    auto published = std::make_shared<CollectionRoomSnapshotPlantData>();
    published->PlantInstanceId = plant.PlantInstanceId;
    // A plant without slot data gets 0 for its index, item id and rarity. RestoreVisitorSaveData
    // leaves out plants whose item id is below 1, so such a record does not appear in a visitor's
    // room.
    published->SlotIndex = shown->SlotData ? shown->SlotData->Index : 0;
    published->PropItemId = shown->SlotData ? shown->SlotData->ItemId : 0;
    published->PlantId = plant.PlantId;
    published->DisplayName = DisplayNameOf(plant);
    published->StageIndex = plant.StageIndex;
    published->Scale = PositiveScale(plant.Scale);
    published->TrunkScale = PositiveScale(plant.TrunkScale);
    published->LeafScale = PositiveScale(plant.LeafScale);
    published->FlowerFruitScale = PositiveScale(plant.FlowerFruitScale);
    published->RarityId = shown->SlotData ? shown->SlotData->RarityId : 0;
    // Qualities travel as plain integers; QualityOf turns them back into the enum on the reading
    // side.
    published->RootQuality = int(plant.RootQuality);
    published->LeafQuality = int(plant.LeafQuality);
    published->FlowerFruitQuality = int(plant.FlowerFruitQuality);
    published->IsHybridPlant = plant.IsHybridPlant;
    published->HybridRootCropId = plant.HybridRootCropId;
    published->HybridLeafCropId = plant.HybridLeafCropId;
    published->HybridFlowerFruitCropId = plant.HybridFlowerFruitCropId;
    published->PutInTimestamp = plant.PutInTimestamp;
    published->BaseData = {plant.BaseData.Appearance, plant.BaseData.Taste, plant.BaseData.Quality,
                           plant.BaseData.Storage, plant.BaseData.Nutrition};
    // A plant without a skin is published with an empty node list.
    if (plant.Skin) {
      for (const PlantNodeData& node : plant.Skin->Nodes()) {
        published->Skin.Nodes.push_back({.Key = node.Key,
                                         .ParentKey = node.ParentKey,
                                         .NodeType = int(node.NodeType),
                                         .VariantIndex = node.VariantIndex,
                                         .GrowthPointIndex = node.GrowthPointIndex,
                                         .SpriteIndex = node.SpriteIndex,
                                         .Weight = node.Weight,
                                         .HasSourceCropId = node.HasSourceCropId,
                                         .SourceCropId = node.SourceCropId});
      }
    }
    snapshot.Plants.push_back(std::move(published));
  }
  return snapshot;
}

CollectionRoomSnapshotAdapter::ParseOutcome CollectionRoomSnapshotAdapter::Parse(
    std::string_view bytes, std::shared_ptr<CollectionRoomSnapshotData>& snapshot) {
  // Cleared first, so that a caller who gets any outcome but Parsed holds no snapshot from an
  // earlier call.
  snapshot = nullptr;
  // The size is tested before the text is repaired or parsed, so an oversized input costs no
  // further work; exactly 4 MiB still passes.
  if (bytes.size() > MaxSnapshotBytes) return ParseOutcome::TooLarge;
  const std::string text = ToValidUtf8(bytes);
  // Blank input is told apart here, before the parser would meet it as text that is not JSON.
  if (QJsonUtility::NormalizeJsonInput(text).empty()) return ParseOutcome::Empty;
  // An array or a bare number fails the cast, and an object without members is refused with them.
  const std::shared_ptr<JsonObject> root =
      std::dynamic_pointer_cast<JsonObject>(QJsonUtility::ToJsonDemoderJson(std::string_view(text)));
  if (!root || root->Count() == 0) return ParseOutcome::NotAnObject;

  // Without a "Plants" array there is nothing to clean, and the remaining members go to
  // deserialization as they are.
  if (const std::shared_ptr<JsonArray> plants = root->IsJsonArray("Plants") ? root->GetJsonArray("Plants") : nullptr) {
    if (size_t(plants->Count()) > MaxPlants) return ParseOutcome::TooLarge;
    size_t nodes = 0;
    for (const JsonValue& element : *plants) {
      const std::shared_ptr<JsonObject> plant = element.AsObject();
      if (!plant) continue;
      SanitizeScales(*plant);
      SanitizeStats(*plant);
      SanitizePutInTime(*plant);
      const size_t count = SanitizeNodes(*plant);
      if (count > MaxNodesPerPlant) return ParseOutcome::TooLarge;
      nodes += count;
    }
    // The total is limited as well as each plant: five plants of 4000 nodes pass one by one, but
    // their 20000 together exceed 16384.
    if (nodes > MaxNodes) return ParseOutcome::TooLarge;
  }

  snapshot = root->Deserialization<CollectionRoomSnapshotData>();
  if (!snapshot) return ParseOutcome::NotAnObject;
  // Loops are looked for only now because the walk needs the typed keys and parents.
  for (const std::shared_ptr<CollectionRoomSnapshotPlantData>& plant : snapshot->Plants) {
    if (plant) DropNodesOnCycles(plant->Skin);
  }
  return ParseOutcome::Parsed;
}

std::shared_ptr<CollectionRoomSaveData> CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(
    const std::shared_ptr<const CollectionRoomSnapshotData>& snapshot) {
  auto room = std::make_shared<CollectionRoomSaveData>();
  if (!snapshot) return room;
  // A capacity above the cabinet's maximum is cut to it, and one below 2 counts as 1. A capacity
  // of 3 gives an ExpandCount of 2; 0 or -5 gives one place and no expansion.
  const int capacity = std::min(snapshot->CabinetCapacity, CollectionRoomService::MaxCabinetCapacity);
  room->CabinetCapacity = capacity >= 2 ? capacity : 1;
  room->ExpandCount = capacity >= 2 ? capacity - 1 : 0;
  for (const std::shared_ptr<CollectionRoomSnapshotPlantData>& plant : snapshot->Plants) {
    // An item id starts at 1 here; a plant without one is left out and the others are still
    // restored.
    if (!plant || plant->PropItemId < 1) continue;
    auto slot = std::make_shared<InventorySlot>();
    slot->Index = std::max(0, plant->SlotIndex);
    slot->ItemId = plant->PropItemId;
    slot->Count = 1;
    slot->RarityId = plant->RarityId;
    auto data = std::make_shared<PlantInventoryData>();
    data->PlantInstanceId = plant->PlantInstanceId;
    data->PlantId = plant->PlantId;
    data->StageIndex = plant->StageIndex;
    // Applied again on this side because Parse lets zero and negative scales through.
    data->Scale = PositiveScale(plant->Scale);
    data->TrunkScale = PositiveScale(plant->TrunkScale);
    data->LeafScale = PositiveScale(plant->LeafScale);
    data->FlowerFruitScale = PositiveScale(plant->FlowerFruitScale);
    data->RootQuality = QualityOf(plant->RootQuality);
    data->LeafQuality = QualityOf(plant->LeafQuality);
    data->FlowerFruitQuality = QualityOf(plant->FlowerFruitQuality);
    const CollectionRoomSnapshotBaseData& stats = plant->BaseData;
    data->BaseData = {stats.Appearance, stats.Taste, stats.Quality, stats.Storage, stats.Nutrition};
    data->Skin = RestoreSkin(plant->Skin);
    // The name that the builder settled on is stored as the plant's own, so the viewer shows it
    // without consulting the crop table.
    data->FinalPlantName = plant->DisplayName;
    data->IsHybridPlant = plant->IsHybridPlant;
    data->HybridRootCropId = plant->HybridRootCropId;
    data->HybridLeafCropId = plant->HybridLeafCropId;
    data->HybridFlowerFruitCropId = plant->HybridFlowerFruitCropId;
    data->PutInTimestamp = plant->PutInTimestamp;
    slot->PlantData = std::move(data);
    room->PlantSlots.push_back(std::move(slot));
  }
  return room;
}

}  // namespace sprout
