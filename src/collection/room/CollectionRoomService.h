#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "collection/room/CollectionRoomOpenArgs.h"
#include "collection/room/CollectionRoomRuntimeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "engine/core/Callback.h"
#include "framework/singletons/MgrBase.h"
#include "plants/model/PlantGrades.h"

namespace sprout {

struct PlantV3RunData;
struct RofPropsRow;
struct UserCultivateData;

// Every rule of the collection room: its places and their price, putting the finished plant in, keeping plants fresh,
// taking them out, and the lists that the room screen shows. Operations without a room work on the player's own; those
// with one work on it when it is given (a visited room, which they normalise in place) and on the own room otherwise.
//
// A change is written at once: the room file first, then the game document. When either cannot be written, the
// operation logs, changes nothing (room, plant, picture and gold stay as they were, and the room file is written back),
// raises no event and answers false.
class CollectionRoomService : public MgrBase<CollectionRoomService> {
 public:
  static constexpr int DefaultExpandCost = 10000;
  static constexpr int DefaultExpandStepCost = 10000;
  static constexpr int DefaultMaintenanceCost = 5000;
  static constexpr float DefaultMaintenanceSeconds = 86400.0f;
  static constexpr int AllFilterCropId = -1;
  static constexpr int DefaultCabinetCapacity = 1;
  static constexpr int MaxCabinetCapacity = 4;
  static constexpr std::string_view CabinetFullMessage = "当前展柜已满";
  static constexpr std::string_view CabinetCapacityLimitMessage = "当前展柜已达到最高上限";
  static constexpr std::string_view ExpoPrepareLockMessage = "大赛前一天不可放入收藏室";
  static constexpr std::string_view AllFilterName = "全部";

  // The own room, normalised.
  std::shared_ptr<CollectionRoomSaveData> CollectionSaveData();
  const std::vector<std::shared_ptr<InventorySlot>>& Slots();
  int CabinetCapacity() { return GetCabinetCapacity(); }
  int OccupiedCount() { return GetOccupiedCount(); }
  int RemainCapacity() { return GetRemainCapacity(); }
  bool IsCabinetFull() { return IsCabinetFullBySaveData(); }

  // 1 to 4.
  int GetCabinetCapacity(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  // The valid slots.
  int GetOccupiedCount(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  int GetRemainCapacity(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  bool IsCabinetFullBySaveData(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  bool IsCabinetAtMaxCapacity(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);

  // Whether the current plant may be put into the room; when not, `message` says why, in words for the player.
  bool CanAddPlant(std::string& message);
  // The day before an expo, when no plant may be put into the room.
  bool IsCollectionLockedByExpoCountdown();
  // Moves the finished plant of the current cultivation into the room and saves both. What the caller counts for the
  // plant kept (`countKept`: achievements, quest variables, the day's counters) is counted with the room's own count
  // once the room file holds the plant, and before the game document, which holds the counts, is written; so they
  // reach the disk with the cleared cultivation, and a keep undone counts nothing.
  bool SaveCurrentCultivatePlantToCollectionRoom(const std::function<void()>& countKept = {});

  bool CanExpandCabinet(std::string& message, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  // 0 once the cabinet is at its largest.
  int GetNextExpandCost(const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  static int GetNormalizedExpandCount(const CollectionRoomSaveData& saveData);
  // A negative cost stands for the price of the next expansion.
  bool TryExpandCabinet(int goldCost);
  // Adds `addedSeconds` of freshness to a plant that has not expired.
  bool TryMaintainPlant(int slotIndex, int goldCost, float addedSeconds);
  // Makes an expired plant fresh again, for GetRecoverCost.
  bool TryRecoverPlant(int slotIndex);
  // 0 for no plant.
  int GetRecoverCost(const PlantInventoryData* inventoryData);
  // Free, fresh or not.
  bool TryRemovePlant(int slotIndex);

  // By slot Index; null when there is no such plant, or it cannot be shown.
  std::shared_ptr<CollectionPlantRuntimeData> GetPlant(
      int slotIndex, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  // "全部" first, then each crop that is shown, by id.
  std::vector<CollectionRoomFilterOption> GetFilterOptions(
      CollectionRoomMode mode, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  // Newest first, then rarer, then by crop. The owner sees expired plants, a visitor does not.
  std::vector<std::shared_ptr<CollectionPlantRuntimeData>> GetPlantsForSelf(
      int cropId, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  std::vector<std::shared_ptr<CollectionPlantRuntimeData>> GetPlantsForVisitor(
      int cropId, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData = nullptr);
  // The plants, then the empty places, then the expansion when asked for and possible.
  std::vector<std::shared_ptr<CollectionRoomCellData>> GetCellDataForSelf(int cropId, bool includeExpandCell);
  // The fresh plants alone.
  std::vector<std::shared_ptr<CollectionRoomCellData>> GetCellDataForVisitor(
      int cropId, const std::shared_ptr<CollectionRoomSaveData>& targetSaveData);

  static std::string GetCropDisplayName(int cropId);
  // The crop whose icon a plant shows: a hybrid's flower and fruit.
  static int ResolvePlantIconCropId(const PlantInventoryData* plantData);
  static int CountValidPlantSlots(const std::vector<std::shared_ptr<InventorySlot>>& slots);
  static bool IsValidSlot(const InventorySlot* slot);
  // Freshness in seconds: an hour for each point of storage, and the row's days or three days.
  static float ResolveBaseFreshDuration(float storage, int expirationDays);

  // Whether the room file was written; the first then writes the game document too, and answers for both.
  bool SaveCollectionRoomAndGameData();
  bool SaveCollectionRoomOnly();

  // The kept plants or their state changed; also after an expansion.
  Signal<> OnCollectionChanged;
  // The cabinet grew.
  Signal<> OnCabinetCapacityChanged;

 protected:
  void OnCreateMge() override {}

 private:
  std::shared_ptr<CollectionRoomSaveData> EnsureSaveData();
  std::shared_ptr<CollectionRoomSaveData> ResolveReadSaveData(const std::shared_ptr<CollectionRoomSaveData>& target);
  int GetNextSlotIndex(const CollectionRoomSaveData& room) const;
  std::shared_ptr<InventorySlot> FindSlot(const CollectionRoomSaveData& room, int slotIndex) const;
  std::shared_ptr<CollectionPlantRuntimeData> BuildRuntimeData(const std::shared_ptr<InventorySlot>& slot) const;
  std::vector<std::shared_ptr<CollectionPlantRuntimeData>> BuildPlantList(const CollectionRoomSaveData& room,
                                                                          bool includeExpired, int cropId) const;
  // Logs when the player cannot pay. Asked before a change, so that a failed write leaves the gold alone.
  bool CanSpendGold(int64_t goldCost) const;
  // Pays, once the change is on disk.
  bool TrySpendGold(int64_t goldCost) const;
  // Gives back what TrySpendGold took.
  void RefundGold(int64_t goldCost) const;
  // Writes the room file after a change to it. When its new content is not in place, `undo` puts memory back as it
  // was, and the answer is false; the player is told, and the account owes the room's write (Account::WriteBeside).
  // A write whose folder alone could not be flushed holds the change, which stays.
  bool SaveRoomOrUndo(const std::function<void()>& undo);
  // Writes the game document after a change that the room file already holds. When its new content is not in place,
  // `undo` puts memory back as it was, the room file is written back too, and the answer is false. A room that cannot
  // be written back is written after the next write of the game document that works.
  bool SaveGameDataOrUndo(const std::function<void()>& undo);
  // Leaves the room file to the next write of the game document that works: it may hold a change that was undone.
  void OweTheRoom();

  static const RofPropsRow* FindPlantPropRow(int cropId);
  static E_PlantQuality ToPlantQuality(int rank);
  static E_PlantQuality ToPlantQuality(EQualityLevel quality);
  // Each part's quality: its final rank once the run's look is settled, else the plant's grade.
  static E_PlantQuality ResolvePartQuality(const UserCultivateData& record, int finalRank);
  static E_PlantQuality ResolveRootQuality(const UserCultivateData& record);
  static E_PlantQuality ResolveLeafQuality(const UserCultivateData& record);
  static E_PlantQuality ResolveFlowerFruitQuality(const UserCultivateData& record);
  static std::string ResolveFinalPlantName(const UserCultivateData* record);
};

}  // namespace sprout
