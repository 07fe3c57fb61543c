/*
 * Runs the collection room through its changes: putting in a grown plant, expanding, maintaining,
 * recovering and removing, and then the views for owner and visitor. A change touches the room's
 * own file and, where it ends a cultivation or costs gold, the game document as well. The room
 * goes to the disk first and is written back if the game document cannot follow, so much of the
 * code makes the disk fail at a chosen point and compares the state before and after. Restarts
 * then show what the disk really held.
 */
#include <gtest/gtest.h>

#include "collection/inventory/PropData.h"
#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/CollectionRoomService.h"
#include "cultivation/engine/host/PlantV3Host.h"
#include "engine/core/Singletons.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/AccountRecords.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/research/ResearchInstituteData.h"
#include "plants/strategy/PlantStrategySystem.h"
#include "story/quests/QuestManager.h"
#include "support/DiskFailure.h"
#include "support/RunTest.h"

namespace sprout {
namespace {

// Looked up at each call, so that the lambdas in the tables below do not hold on to a service from
// before a Restart.
Ref<CollectionRoomService> Room() {
  return CollectionRoomService::Instance();
}

// The first plant row of the crop in the shipped table.
const RofPropsRow& PlantRow(int cropId) {
  for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    if (row.PropType == 3 && row.PlantType == cropId) return row;
  }
  // The function returns a reference into the table, so a crop without a row has nothing to return
  // and ends the test here.
  throw std::runtime_error("no plant row");
}

// What a change left behind: the room in memory and on disk, the gold, the cultivation, and what a keep counts.
struct Snapshot {
  std::string RoomInMemory;
  std::optional<std::string> RoomOnDisk;
  int64_t Gold = 0;
  // Compared as a pointer: two snapshots are equal only if the very same cultivation record is
  // still in place, not one with equal contents. Changes inside that record do not show here, so
  // tests that care check the skin separately.
  std::shared_ptr<UserCultivateData> Cultivation;
  int64_t Kept = 0;
  int SavePlantVar = 0;
  size_t WaitingToasts = 0;

  // Compares each field in turn, so a field added to the struct joins the checks without further
  // work.
  bool operator==(const Snapshot&) const = default;
};

class CollectionRoomServiceTest : public RunTest {
 protected:
  CollectionRoomServiceTest() {
    LoadAccountAndStartClock();
    Room()->OnCollectionChanged.Add(_listener.get(), [this] { _events.push_back("changed"); });
    Room()->OnCabinetCapacityChanged.Add(_listener.get(), [this] { _events.push_back("capacity"); });
  }

  static CollectionRoomSaveData& OwnRoom() { return *CollectionRoomSaveGateway::MainData(); }

  // A run of the crop played to its settlement, as the run screen leaves it before the keep button.
  void Settle(int seed = 3) {
    // The keep needs a settled run: the plant's grades come from the final look that the
    // settlement leaves in the run data.
    FinishProtocol(ProtocolType::Natural, seed);
    ASSERT_TRUE(Host.ExecuteSettlement());
  }

  // A plant put straight into a room, with so many seconds of freshness left.
  static std::shared_ptr<InventorySlot> Keep(CollectionRoomSaveData& room, int index, int cropId, int rarity,
                                             int64_t putIn, float secondsLeft = 3600) {
    auto plant = std::make_shared<PlantInventoryData>();
    plant->PlantId = cropId;
    plant->PutInTimestamp = putIn;
    // The length that a recovery restores, kept apart from the countdown below, which may be
    // shorter or already over.
    plant->BaseFreshDurationSeconds = 7200;
    plant->BaseData = {.Appearance = 40, .Taste = 40, .Quality = 40, .Storage = 40, .Nutrition = 40};
    // Made only to read the current time stamp in the form that the handlers use.
    const auto now = OfflineTimeHandler::CreateHandler(1);
    // The countdown began a minute ago and runs for a minute more than `secondsLeft`, so that much
    // is left now. With -10 it is 50 seconds long and ended ten seconds ago, which makes a stale
    // plant without moving the clock.
    plant->ExpirationHandler = std::make_shared<OfflineTimeHandler>(now->TimeStamp() - 60'000, 60 + secondsLeft);
    auto slot = std::make_shared<InventorySlot>();
    slot->Index = index;
    slot->Set(PlantRow(cropId).ID, 1, "", rarity, plant);
    room.PlantSlots.push_back(slot);
    return slot;
  }

  // A room of three places with a fresh plant and a stale one, and `gold` to pay with: where each table of failing disk
  // operations starts.
  static void LayOutFreshAndStale(int64_t gold) {
    // The tables call this once per pass, so the plants of the pass before must go first. Nothing
    // is saved here; the caller writes both documents afterwards.
    OwnRoom().PlantSlots.clear();
    Keep(OwnRoom(), 0, 0, 1, 100, 1000);
    Keep(OwnRoom(), 1, 1, 1, 100, -10);
    // Two plants in three places leave room for one more plant and for one more expansion, since
    // four is the most.
    OwnRoom().CabinetCapacity = 3;
    SetGold(gold);
  }

  Snapshot Take() const {
    // The room is taken both from memory and from its file, because a failed change could put one
    // of them right and not the other.
    return {CollectionRoomMessagePackStorage::Encode(OwnRoom()),
            Files::Read(CollectionRoomMessagePackStorage::GetFilePath(Account::Instance()->LocalId())),
            Gold(),
            Saved().CultivateData,
            AchievementMgr::Instance()->GetAchieveCount(AchievementCode::PutPlantToCollectionRoom),
            QuestManager::Instance()->GetQuestVar(SavePlantVar),
            AchievementMgr::Instance()->CurAchievementCompletes.size()};
  }

  static constexpr const char* SavePlantVar = "Main_10080_SavePlant";

  // What the run screen counts for a plant that it keeps.
  static void CountTheKeep() {
    // These are the counts that the snapshot's `Kept` and `SavePlantVar` read. The function is
    // passed to the keep as a callback, which lets a test see whether it ran.
    AchievementMgr::Instance()->Push(AchievementCode::PutPlantToCollectionRoom, 1);
    QuestManager::Instance()->SetQuestVar(SavePlantVar, 1, false);
  }

  static std::vector<int> IndexesOf(const std::vector<std::shared_ptr<CollectionPlantRuntimeData>>& plants) {
    std::vector<int> indexes;
    for (const auto& plant : plants)
      indexes.push_back(plant->SlotData->Index);
    return indexes;
  }

  // Both handlers are added under this object.
  std::shared_ptr<Object> _listener = std::make_shared<Object>();
  std::vector<std::string> _events;
};

TEST_F(CollectionRoomServiceTest, APlantThatGoesInIsTheVeryOneThatWasGrown) {
  Settle();
  // Holding the record and its skin here keeps them alive after the keep has cleared the
  // cultivation, so they can be compared with the plant in the room.
  const std::shared_ptr<UserCultivateData> record = Saved().CultivateData;
  const std::shared_ptr<PlantSkinData> skin = record->PlantSkinData;
  const PlantBaseData stats = record->PlantAttributes();
  const int rarity = int(record->GetQualityLevel());
  const int64_t full = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::CollectionRoomFullDisplayCount);
  // Starts as something other than empty, so the check below shows that a permitted plant clears
  // the message.
  std::string message = "?";
  ASSERT_TRUE(Room()->CanAddPlant(message));
  EXPECT_EQ(message, "");

  ASSERT_TRUE(Room()->SaveCurrentCultivatePlantToCollectionRoom());
  EXPECT_EQ(_events, std::vector<std::string>{"changed"});
  EXPECT_FALSE(Saved().CultivateData) << "the cultivation is over";
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game)) << "and the game document says so on disk";
  ASSERT_EQ(OwnRoom().PlantSlots.size(), 1u);
  const InventorySlot& slot = *OwnRoom().PlantSlots[0];
  const RofPropsRow& row = PlantRow(record->CropId);
  EXPECT_EQ(slot.Index, 0);
  EXPECT_EQ(slot.ItemId, row.ID);
  EXPECT_EQ(slot.Count, 1);
  EXPECT_EQ(slot.RarityId, rarity);
  const PlantInventoryData& plant = *slot.PlantData;
  // The same object, not a copy: the skin that was grown passes into the room.
  EXPECT_EQ(plant.Skin, skin);
  EXPECT_EQ(plant.PlantId, record->CropId);
  EXPECT_EQ(plant.PlantInstanceId.size(), 32u);
  EXPECT_EQ(plant.PlantInstanceId.find_first_not_of("0123456789abcdef"), std::string::npos);
  EXPECT_EQ(plant.BaseData, stats);
  EXPECT_FALSE(plant.FinalPlantName.empty());
  // An hour for each point of storage plus the row's days, in seconds.
  EXPECT_EQ(plant.BaseFreshDurationSeconds, 3600 * stats.Storage + float(row.ExpirationTime) * 86400);
  EXPECT_NEAR(plant.ExpirationHandler->RemainingTime(), plant.BaseFreshDurationSeconds, 1);
  EXPECT_EQ(plant.MaintenanceCount, 0);
  // Each part shows the grade that the run's settled look gave it.
  const PlantV3RunData& run = *record->V3RunData;
  // Without a settled look the ranks below would hold nothing that the run had decided.
  ASSERT_TRUE(run.HasFinalVisualScale);
  EXPECT_EQ(EnumName(plant.RootQuality), EnumName(run.FinalRootRank));
  EXPECT_EQ(EnumName(plant.LeafQuality), EnumName(run.FinalLeafRank));
  EXPECT_EQ(EnumName(plant.FlowerFruitQuality), EnumName(run.FinalFruitRank));
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::CollectionRoomFullDisplayCount), full)
      << "only a full cabinet of four counts";

  // After a restart the same plant is there, its countdown running on, and the cabinet is full.
  const std::vector<PlantNodeData> nodes = skin->Nodes();
  // Copied out together with the nodes, as `plant` refers into a room that the restart replaces.
  const float freshness = plant.BaseFreshDurationSeconds;
  Host = PlantV3Host();
  Restart();
  LoadAccountAndStartClock();
  Clock::Jump(600);
  RunFrames();
  ASSERT_EQ(CollectionRoomSaveGateway::MainData()->PlantSlots.size(), 1u);
  const PlantInventoryData& again = *CollectionRoomSaveGateway::MainData()->PlantSlots[0]->PlantData;
  // After the load the skin is a new object, so its nodes are compared by value where the earlier
  // check compared pointers.
  EXPECT_EQ(again.Skin->Nodes(), nodes);
  EXPECT_NEAR(again.ExpirationHandler->RemainingTime(), freshness - 600, 2);
  EXPECT_FALSE(Saved().CultivateData);
  // One plant fills this cabinet, as the room has not been expanded.
  EXPECT_FALSE(Room()->CanAddPlant(message));
  EXPECT_EQ(message, "当前展柜已满");
}

TEST_F(CollectionRoomServiceTest, FreshnessIsAnHourForEachPointOfStorageAndTheRowsDays) {
  // Ten points are 36,000 seconds, and the other 259,200 are three days: a row with no days, or
  // with a negative number as in the last case, gets three. There, half a point adds 1,800 to make
  // 261,000.
  EXPECT_EQ(CollectionRoomService::ResolveBaseFreshDuration(10, 0), 295200);
  EXPECT_EQ(CollectionRoomService::ResolveBaseFreshDuration(0, 2), 172800);
  EXPECT_EQ(CollectionRoomService::ResolveBaseFreshDuration(0.5f, -1), 261000);
}

TEST_F(CollectionRoomServiceTest, TheEveOfAnExpoRefusesEvenWithRoomToSpare) {
  std::string message;
  // The lock needs both conditions, a countdown at one day and the quest variable that opens
  // expos, so each is tried without the other.
  Saved().ResearchInstituteData->DaysToExpo = 1;
  EXPECT_TRUE(Room()->CanAddPlant(message)) << "only once expos are open";
  QuestManager::Instance()->SetQuestVar("Unlock_Expo", 1, false);
  EXPECT_TRUE(Room()->IsCollectionLockedByExpoCountdown());
  EXPECT_FALSE(Room()->CanAddPlant(message));
  EXPECT_EQ(message, "大赛前一天不可放入收藏室");
  Saved().ResearchInstituteData->DaysToExpo = 2;
  EXPECT_TRUE(Room()->CanAddPlant(message));
}

TEST_F(CollectionRoomServiceTest, ExpansionsCostTwentyFortyAndFiftyThousandThenNoMore) {
  SetGold(200'000);
  for (const int price : {20'000, 40'000, 50'000}) {
    SCOPED_TRACE(price);
    EXPECT_EQ(Room()->GetNextExpandCost(), price);
    const int64_t before = Gold();
    _events.clear();
    // With -1 the price charged is the one that GetNextExpandCost has just given.
    ASSERT_TRUE(Room()->TryExpandCabinet(-1));
    EXPECT_EQ(Gold(), before - price);
    // The order matters to listeners: the new capacity is announced before the general change.
    EXPECT_EQ(_events, (std::vector<std::string>{"capacity", "changed"}));
  }
  EXPECT_EQ(Room()->CabinetCapacity(), 4);
  EXPECT_EQ(Room()->GetNextExpandCost(), 0);
  std::string message;
  EXPECT_FALSE(Room()->CanExpandCabinet(message));
  EXPECT_EQ(message, "当前展柜已达到最高上限");
  ExpectWarning("[CollectionRoomService] 当前展柜已达到最高上限");
  EXPECT_FALSE(Room()->TryExpandCabinet(-1));
  EXPECT_EQ(Gold(), 90'000);
  // Reading the files again shows that the expansions were saved and not just made in memory.
  CollectionRoomSaveGateway::Reload();
  EXPECT_EQ(CollectionRoomSaveGateway::MainData()->CabinetCapacity, 4);
}

TEST_F(CollectionRoomServiceTest, RoomsAreNormalisedOwnByTheirCapacityVisitedByTheirPlants) {
  OwnRoom().CabinetCapacity = 0;
  EXPECT_EQ(Room()->CabinetCapacity(), 1);
  // Above the limit the capacity falls to four, and the expansion count follows from it as
  // capacity minus one: the 9 becomes 3. Asking for the capacity corrects the stored room itself,
  // so the count has to be read after it.
  OwnRoom().CabinetCapacity = 7;
  OwnRoom().ExpandCount = 9;
  EXPECT_EQ(Room()->CabinetCapacity(), 4);
  EXPECT_EQ(OwnRoom().ExpandCount, 3);
  EXPECT_EQ(Room()->GetNextExpandCost(), 0);

  auto visited = std::make_shared<CollectionRoomSaveData>();
  visited->CabinetCapacity = 0;
  for (int i = 0; i < 3; ++i)
    Keep(*visited, i, i, 1, 100);
  // A visited room that claims fewer places than it has plants is widened to hold them: three
  // plants make three places and two expansions. It is then exactly full.
  EXPECT_EQ(Room()->GetCabinetCapacity(visited), 3);
  EXPECT_EQ(visited->ExpandCount, 2);
  EXPECT_TRUE(Room()->IsCabinetFullBySaveData(visited));
  EXPECT_EQ(Room()->GetRemainCapacity(visited), 0);
}

TEST_F(CollectionRoomServiceTest, TooLittleGoldChangesNothing) {
  Keep(OwnRoom(), 0, 0, 1, 100);
  Keep(OwnRoom(), 1, 1, 1, 100, -10);
  OwnRoom().CabinetCapacity = 2;
  // The room must be on the disk before the snapshot, as the snapshot compares the file too.
  ASSERT_TRUE(Room()->SaveCollectionRoomOnly());
  SetGold(10);
  const Snapshot before = Take();
  ExpectWarning("[CollectionRoomService] 金币不足，当前金币：10，所需金币：30000");
  EXPECT_FALSE(Room()->TryExpandCabinet(-1));
  ExpectWarning("[CollectionRoomService] 金币不足，当前金币：10，所需金币：5000");
  EXPECT_FALSE(Room()->TryMaintainPlant(0, 5000, 86400));
  ExpectWarning("[CollectionRoomService] 金币不足，当前金币：10，所需金币：");
  EXPECT_FALSE(Room()->TryRecoverPlant(1));
  ExpectWarning("[CollectionRoomService] 金币消耗不能为负数");
  // A negative price would add gold if it were charged, so it is turned down before the balance
  // matters.
  EXPECT_FALSE(Room()->TryMaintainPlant(0, -1, 86400));
  EXPECT_EQ(Take(), before);
  EXPECT_TRUE(_events.empty());
}

TEST_F(CollectionRoomServiceTest, MaintenanceIsForFreshPlantsAndRecoveryForExpiredOnes) {
  Keep(OwnRoom(), 0, 0, 1, 100, 1000);
  Keep(OwnRoom(), 1, 1, 1, 100, -10);
  OwnRoom().CabinetCapacity = 2;
  const int64_t gold = Gold();

  ExpectWarning("[CollectionRoomService] 收藏植物 1 已过期，无法保养");
  EXPECT_FALSE(Room()->TryMaintainPlant(1, 5000, 86400));
  ExpectWarning("[CollectionRoomService] 收藏植物 0 未过期，无法恢复");
  EXPECT_FALSE(Room()->TryRecoverPlant(0));
  ExpectWarning("[CollectionRoomService] 保养增加时长必须大于 0");
  EXPECT_FALSE(Room()->TryMaintainPlant(0, 5000, 0));
  EXPECT_FALSE(Room()->TryMaintainPlant(7, 5000, 86400)) << "no such plant, no log";
  EXPECT_EQ(Gold(), gold);

  ASSERT_TRUE(Room()->TryMaintainPlant(0, 5000, 86400));
  const PlantInventoryData& fresh = *OwnRoom().PlantSlots[0]->PlantData;
  EXPECT_EQ(Gold(), gold - 5000);
  // Maintenance adds to what is left and does not start the countdown anew: 1,000 and 86,400
  // seconds make 87,400.
  EXPECT_NEAR(fresh.ExpirationHandler->RemainingTime(), 1000 + 86400, 1);
  EXPECT_EQ(fresh.MaintenanceAddedSeconds, 86400);
  EXPECT_EQ(fresh.MaintenanceCount, 1);
  EXPECT_GT(fresh.LastMaintenanceTimestamp, 0);

  PlantInventoryData& expired = *OwnRoom().PlantSlots[1]->PlantData;
  // Set to something other than zero, so that the recovery's reset can be seen.
  expired.MaintenanceAddedSeconds = 500;
  const int cost = Room()->GetRecoverCost(&expired);
  // The price of the plant's stats, rounded down. The cost is read before the recovery, so that
  // the payment can be checked against it.
  EXPECT_EQ(cost, int(std::floor(PlantStrategySystem::Instance()->CalculatePrice(expired.BaseData).Price)));
  EXPECT_GT(cost, 0);
  ASSERT_TRUE(Room()->TryRecoverPlant(1));
  EXPECT_EQ(Gold(), gold - 5000 - cost);
  EXPECT_EQ(expired.MaintenanceAddedSeconds, 0);
  // Recovery starts the full base duration again, 7,200 seconds, without the time that maintenance
  // had added.
  EXPECT_NEAR(expired.ExpirationHandler->RemainingTime(), 7200, 1);
  // Two events for the two changes that went through; the refusals before them raised none.
  EXPECT_EQ(_events, (std::vector<std::string>{"changed", "changed"}));
  EXPECT_EQ(Room()->GetRecoverCost(nullptr), 0);
}

TEST_F(CollectionRoomServiceTest, AFailedRoomWriteLeavesRoomPlantAndGoldAsTheyWere) {
  Keep(OwnRoom(), 0, 0, 1, 100, 1000);
  Keep(OwnRoom(), 1, 1, 1, 100, -10);
  OwnRoom().CabinetCapacity = 3;
  ASSERT_TRUE(Room()->SaveCollectionRoomOnly());
  Settle();
  ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
  // The order counts, because each change succeeds at the end of its pass and the next one builds
  // on it. The stale plant can be recovered once, and plant 0 is removed last because maintenance
  // needs it.
  const struct {
    const char* what;
    std::function<bool()> change;
  } cases[] = {
      {"put in", [] { return Room()->SaveCurrentCultivatePlantToCollectionRoom(); }},
      {"expand", [] { return Room()->TryExpandCabinet(-1); }},
      {"maintain", [] { return Room()->TryMaintainPlant(0, 5000, 86400); }},
      {"recover", [] { return Room()->TryRecoverPlant(1); }},
      {"remove", [] { return Room()->TryRemovePlant(0); }},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const Snapshot before = Take();
    const std::shared_ptr<PlantSkinData> skin = Saved().CultivateData->PlantSkinData;
    const int skinNodes = skin->Count();
    ExpectError("[CollectionRoomMessagePackStorage] 保存失败");
    {
      // From the first operation on, the disk takes nothing until the block ends, so the room's
      // own file cannot be written.
      DiskFailure failure(1, DiskFailure::Crash);
      EXPECT_FALSE(test.change());
      EXPECT_TRUE(failure.HasStruck());
    }
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(Saved().CultivateData->PlantSkinData, skin);
    // The refused keep must not have taken the skin away from the cultivation, nor emptied it.
    EXPECT_EQ(skin->Count(), skinNodes);
    EXPECT_TRUE(_events.empty());
    // It works once the disk does.
    EXPECT_TRUE(test.change());
    _events.clear();
    // A successful keep ends the cultivation, and the next pass reads the skin from it, so another
    // run is settled.
    if (!Saved().CultivateData) Settle();
  }
}

// The room file is written first. When the game document then cannot be written, the room is written back, so that a
// restart finds neither the plant twice (in the room and still in the cultivation) nor a change that was never paid;
// and a plant kept so is not counted, nor is the achievement that its count completes toasted.
TEST_F(CollectionRoomServiceTest, AGameDocumentThatCannotBeWrittenPutsTheRoomFileBack) {
  Keep(OwnRoom(), 0, 0, 1, 100, 1000);
  Keep(OwnRoom(), 1, 1, 1, 100, -10);
  OwnRoom().CabinetCapacity = 3;
  ASSERT_TRUE(Room()->SaveCollectionRoomOnly());
  SetGold(1'000'000);
  Settle();
  ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
  const std::filesystem::path roomFolder = CollectionRoomMessagePackStorage::GetSaveDirectoryPath();
  const struct {
    const char* what;
    std::function<bool()> change;
  } cases[] = {
      {"put in", [] { return Room()->SaveCurrentCultivatePlantToCollectionRoom(CountTheKeep); }},
      {"expand", [] { return Room()->TryExpandCabinet(-1); }},
      {"maintain", [] { return Room()->TryMaintainPlant(0, 5000, 86400); }},
      {"recover", [] { return Room()->TryRecoverPlant(1); }},
  };
  // The toast count in the snapshot can prove something only if this keep would be the first.
  ASSERT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::PutPlantToCollectionRoom), 0)
      << "the first plant kept completes an achievement";
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const Snapshot before = Take();
    int roomWrites = 0;
    // The room's folder takes everything, while elsewhere writes and renames are refused. That
    // lets the first half of a change through and stops the second.
    Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const std::filesystem::path& path) {
      const bool isRoom = path.parent_path() == roomFolder;
      // A file is written as a new copy and renamed into place, so counting renames counts
      // finished writes.
      if (isRoom && operation == DiskOperation::Rename) ++roomWrites;
      return isRoom || (operation != DiskOperation::Write && operation != DiskOperation::Rename);
    };
    ExpectError("写入存档失败");
    ExpectError("[CollectionRoomService] 游戏存档写入失败，收藏室的改动已撤回");
    EXPECT_FALSE(test.change());
    // The gate holds references to this pass's `roomWrites`, so it has to go before the pass ends,
    // and the retry below needs the disk.
    Singletons::Get<DiskGate>().Allows = nullptr;
    EXPECT_EQ(roomWrites, 2) << "the change, and then the room as it was";
    // The snapshot includes the keep's count, the quest variable and the waiting toasts, so this
    // also shows that the callback's work did not happen.
    EXPECT_EQ(Take(), before);
    EXPECT_TRUE(_events.empty());

    EXPECT_TRUE(test.change());
    EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
    _events.clear();
    if (!Saved().CultivateData) Settle();
  }
}

// The disk starts failing at any operation of a change, and works again. Whatever the disk held of the room when the
// change was undone, the pause after it writes the room and the game document so that they agree, and as the change
// answered: made and paid for, or neither. Removing pays nothing, but a refused one leaves the plant on the disk too.
TEST_F(CollectionRoomServiceTest, ARoomThatCouldNotBeWrittenBackIsWrittenAtTheNextPause) {
  // The `isPaid` checks compare against this amount, so each pass has to start with exactly this
  // much gold.
  constexpr int64_t GoldBefore = 1'000'000;
  const struct {
    const char* what;
    std::function<bool()> change;
    // Asked after the restart and not straight after the change, so it tells what the disk held.
    std::function<bool()> isMade;
    // None for a change that pays nothing.
    std::function<bool()> isPaid;
  } cases[] = {
      {"put in", [] { return Room()->SaveCurrentCultivatePlantToCollectionRoom(); },
       [] { return OwnRoom().PlantSlots.size() == 3; }, [] { return !Saved().CultivateData; }},
      {"expand", [] { return Room()->TryExpandCabinet(-1); }, [] { return OwnRoom().CabinetCapacity == 4; },
       [] { return Gold() < GoldBefore; }},
      {"maintain", [] { return Room()->TryMaintainPlant(0, 5000, 86400); },
       [] { return OwnRoom().PlantSlots[0]->PlantData->MaintenanceCount == 1; }, [] { return Gold() < GoldBefore; }},
      {"recover", [] { return Room()->TryRecoverPlant(1); }, [] { return !Room()->GetPlant(1)->IsExpired(); },
       [] { return Gold() < GoldBefore; }},
      {"remove", [] { return Room()->TryRemovePlant(0); }, [] { return !Room()->GetPlant(0); }, nullptr},
  };
  ExpectError("写入存档失败");
  ExpectError("[CollectionRoomMessagePackStorage] 保存失败");
  ExpectError("[CollectionRoomService] 游戏存档写入失败，收藏室的改动已撤回");
  ExpectError("[CollectionRoomService] 收藏室未能写回原样，下次保存时再写");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // Each pass lets the failure begin one operation later. If a change took eight operations,
    // passes one to eight would be struck and the ninth would run through undisturbed and end the
    // loop, so every step of the change gets its turn.
    for (int operation = 1;; ++operation) {
      SCOPED_TRACE(operation);
      LayOutFreshAndStale(GoldBefore);
      if (!Saved().CultivateData) Settle();
      // Both documents start each pass complete and in agreement, so a later difference comes from
      // the change.
      ASSERT_TRUE(Room()->SaveCollectionRoomAndGameData());
      bool isDone = false;
      bool hasStruck = false;
      {
        const DiskFailure failure(operation, DiskFailure::Crash, DataFolder());
        isDone = test.change();
        hasStruck = failure.HasStruck();
      }
      // The disk works again here, and the pause is what writes the room and the game document
      // that the failed change left behind.
      Application::Get().SetPaused(true);
      // The host belongs to the run of the old engine, so it is replaced before the restart.
      Host = PlantV3Host();
      Restart();
      LoadAccountAndStartClock();
      EXPECT_EQ(test.isMade(), isDone);
      if (test.isPaid) EXPECT_EQ(test.isPaid(), isDone);
      // Left after the checks, so the pass without a failure is checked as well.
      if (!hasStruck) break;
    }
  }
}

// One disk operation of a change fails, and the game is killed before it writes again, as a phone's system ends a game
// in the background: the room and the gold on the disk agree, whichever it was. A write whose new copy is in place
// when only its folder's flush fails holds the change, which is then paid for, and not undone.
TEST_F(CollectionRoomServiceTest, OneFailedOperationAndAKillLeaveTheRoomAndTheGoldOnTheDiskAgreeing) {
  constexpr int64_t GoldBefore = 1'000'000;
  // These changes cost gold, so a room and an account that disagree show up as a change without
  // its payment or the reverse.
  const struct {
    const char* what;
    std::function<bool()> change;
    std::function<bool()> isMade;
  } cases[] = {
      {"maintain", [] { return Room()->TryMaintainPlant(0, 5000, 86400); },
       [] { return OwnRoom().PlantSlots[0]->PlantData->MaintenanceCount == 1; }},
      {"expand", [] { return Room()->TryExpandCabinet(-1); }, [] { return OwnRoom().CabinetCapacity == 4; }},
      {"recover", [] { return Room()->TryRecoverPlant(1); }, [] { return !Room()->GetPlant(1)->IsExpired(); }},
  };
  ExpectError("写入存档失败");
  ExpectError("[CollectionRoomMessagePackStorage] 保存失败");
  ExpectError("[CollectionRoomService] 游戏存档写入失败，收藏室的改动已撤回");
  // What the quit writes, which the kill stops.
  ExpectWarning("分析记录写入失败");
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    for (int operation = 1;; ++operation) {
      SCOPED_TRACE(operation);
      LayOutFreshAndStale(GoldBefore);
      ASSERT_TRUE(Room()->SaveCollectionRoomAndGameData());
      bool isDone = false;
      bool hasStruck = false;
      {
        // One operation fails and those after it work, so the attempt to undo the change can
        // itself reach the disk.
        const DiskFailure failure(operation, DiskFailure::Once, DataFolder());
        isDone = test.change();
        hasStruck = failure.HasStruck();
      }
      Host = PlantV3Host();
      {
        // Killed: nothing that the quit would write reaches the disk.
        const DiskFailure killed(1, DiskFailure::Crash, DataFolder());
        // There is no pause before this restart, unlike in the test above: the documents must
        // already agree as the change left them.
        Restart();
      }
      LoadAccountAndStartClock();
      EXPECT_EQ(test.isMade(), Gold() < GoldBefore) << "the room and the gold on the disk";
      // Agreement between room and gold is not enough. A change that answered no must not turn up
      // after the restart, and one that answered yes must not be missing.
      EXPECT_EQ(test.isMade(), isDone) << "what the change answered";
      if (!hasStruck) break;
    }
  }
}

TEST_F(CollectionRoomServiceTest, TheOwnerSeesEveryPlantAndEveryPlaceAndAVisitorOnlyTheFreshPlants) {
  CollectionRoomSaveData& room = OwnRoom();
  room.CabinetCapacity = 4;
  Keep(room, 0, 2, 3, 500);
  Keep(room, 1, 1, 5, 900);
  Keep(room, 2, 0, 3, 900);
  Keep(room, 3, 3, 3, 900, -10);
  // Plants 1, 2 and 3 share the later stamp, so they come before plant 0. Among them plant 1 is
  // the rarest, and plants 2 and 3, equally rare, go by crop, 0 before 3.
  EXPECT_EQ(IndexesOf(Room()->GetPlantsForSelf(-1)), (std::vector<int>{1, 2, 3, 0}))
      << "newest first, then rarer, then by crop";
  EXPECT_EQ(IndexesOf(Room()->GetPlantsForVisitor(-1)), (std::vector<int>{1, 2, 0}));
  // The owner's filter takes a crop number, with -1 for all crops, and keeps stale plants.
  EXPECT_EQ(IndexesOf(Room()->GetPlantsForSelf(3)), std::vector<int>{3});

  const auto names = [](const std::vector<CollectionRoomFilterOption>& options) {
    std::vector<std::string> all;
    for (const auto& option : options)
      all.push_back(fmt::format("{}:{}", option.CropId, option.DisplayName));
    return all;
  };
  EXPECT_EQ(names(Room()->GetFilterOptions(CollectionRoomMode::Self)),
            (std::vector<std::string>{"-1:全部", "0:番茄", "1:玉米", "2:辣椒", "3:葡萄"}));
  // The grape is missing because its one plant is stale: a visitor is not offered a filter that
  // would show an empty list.
  EXPECT_EQ(names(Room()->GetFilterOptions(CollectionRoomMode::Visitor)),
            (std::vector<std::string>{"-1:全部", "0:番茄", "1:玉米", "2:辣椒"}));
  // An unknown crop still gets a name, made from its number.
  EXPECT_EQ(CollectionRoomService::GetCropDisplayName(99), "作物99");

  // Filtered to one crop, the owner still sees the places that are free in the whole room, and the expansion.
  room.PlantSlots.resize(2);
  room.CabinetCapacity = 3;
  // One plant matches, one place of three is free because two plants occupy the room, and the
  // expansion comes last. Counting free places from the filtered list would give two.
  auto cells = Room()->GetCellDataForSelf(1, true);
  ASSERT_EQ(cells.size(), 3u);
  EXPECT_EQ(cells[0]->SlotIndex(), 1);
  EXPECT_EQ(cells[0]->CropId(), 1);
  EXPECT_EQ(cells[0]->RarityId(), 5);
  EXPECT_TRUE(cells[1]->IsEmptyCell());
  EXPECT_EQ(cells[1]->SlotIndex(), -1);
  EXPECT_TRUE(cells[2]->IsExpandCell);
  EXPECT_FALSE(cells[2]->IsEmptyCell());
  room.CabinetCapacity = 4;
  // Two plants and two free places make the four cells.
  EXPECT_EQ(Room()->GetCellDataForSelf(-1, true).size(), 4u) << "no expansion at full size";

  // A separate room, so the stale plant added next is not put into the owner's. Its slot number
  // lies beyond the capacity, which does not matter here.
  auto visited = std::make_shared<CollectionRoomSaveData>(room);
  Keep(*visited, 9, 3, 3, 900, -10);
  const auto visitorCells = Room()->GetCellDataForVisitor(-1, visited);
  // Three plants less the stale one. The visitor gets no cells for free places or for an
  // expansion.
  ASSERT_EQ(visitorCells.size(), 2u);
  for (const auto& cell : visitorCells) {
    EXPECT_TRUE(cell->IsVisitorMode);
    EXPECT_TRUE(cell->HasPlant());
    EXPECT_FALSE(cell->IsExpired());
  }
}

TEST_F(CollectionRoomServiceTest, ASlotWhoseRowIsGoneTakesAPlaceUnseen) {
  OwnRoom().CabinetCapacity = 2;
  // No row has this number, so the plant cannot be shown, yet its slot stays in the save.
  Keep(OwnRoom(), 0, 0, 1, 100)->ItemId = 99999;
  Keep(OwnRoom(), 1, 1, 1, 100);
  EXPECT_EQ(Room()->OccupiedCount(), 2);
  EXPECT_EQ(IndexesOf(Room()->GetPlantsForSelf(-1)), std::vector<int>{1});
  EXPECT_FALSE(Room()->GetPlant(0));
  // The hidden plant still uses up a place: with both places taken there is no empty cell beside
  // the visible plant.
  EXPECT_EQ(Room()->GetCellDataForSelf(-1, false).size(), 1u);
}

TEST_F(CollectionRoomServiceTest, AHybridShowsItsFlowerAndFruitsIcon) {
  auto slot = Keep(OwnRoom(), 0, 0, 1, 100);
  slot->PlantData->IsHybridPlant = true;
  // The icon follows this crop, while the plant's own crop number, which filters go by, stays as
  // it was.
  slot->PlantData->HybridFlowerFruitCropId = 2;
  EXPECT_EQ(CollectionRoomService::ResolvePlantIconCropId(slot->PlantData.get()), 2);
  EXPECT_EQ(Room()->GetPlant(0)->PropData->IconPath, PlantRow(2).IconPath);
  EXPECT_EQ(Room()->GetPlant(0)->CropId(), 0) << "it is still its own crop";
}

TEST_F(CollectionRoomServiceTest, RemovingIsFreeAndTheNextPlantTakesTheHighestNumberPlusOne) {
  OwnRoom().CabinetCapacity = 3;
  Keep(OwnRoom(), 0, 0, 1, 100);
  // The gap between 0 and 4 tells a slot's number from its position in the list: removal has to
  // find number 4 although only two slots exist.
  Keep(OwnRoom(), 4, 1, 1, 100, -10);
  const int64_t gold = Gold();
  ExpectWarning("[CollectionRoomService] 未找到待移出的收藏植物格子：7");
  EXPECT_FALSE(Room()->TryRemovePlant(7));
  ASSERT_TRUE(Room()->TryRemovePlant(4));
  EXPECT_EQ(Gold(), gold);
  EXPECT_EQ(_events, std::vector<std::string>{"changed"});
  CollectionRoomSaveGateway::Reload();
  EXPECT_EQ(Room()->OccupiedCount(), 1);

  Settle();
  ASSERT_TRUE(Room()->SaveCurrentCultivatePlantToCollectionRoom());
  // After the removal the highest number left is 0, so the next is 1. The freed number 4 plays no
  // part.
  EXPECT_EQ(OwnRoom().PlantSlots.back()->Index, 1);
}

TEST_F(CollectionRoomServiceTest, FillingTheFourthPlaceCountsOnce) {
  OwnRoom().CabinetCapacity = 4;
  // These plants go straight into the save and past the service, so they do not count towards the
  // achievement themselves.
  for (int i = 0; i < 3; ++i)
    Keep(OwnRoom(), i, 0, 1, 100);
  const int64_t full = AchievementMgr::Instance()->GetAchieveCount(AchievementCode::CollectionRoomFullDisplayCount);
  Settle();
  ASSERT_TRUE(Room()->SaveCurrentCultivatePlantToCollectionRoom());
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::CollectionRoomFullDisplayCount), full + 1);
  Settle(4);
  EXPECT_FALSE(Room()->SaveCurrentCultivatePlantToCollectionRoom()) << "a full cabinet refuses, and says nothing";
  // The refused plant stays in the cultivation and is not lost.
  EXPECT_TRUE(Saved().CultivateData);
}

TEST_F(CollectionRoomServiceTest, NoPlantOrNoRowIsLogged) {
  Saved().CultivateData = nullptr;
  ExpectWarning("[CollectionRoomService] 当前没有可放入收藏室的植物");
  EXPECT_FALSE(Room()->SaveCurrentCultivatePlantToCollectionRoom());
  Settle();
  // A settled plant whose crop has no plant row gives the service no item to store, so it is
  // refused before the room changes.
  Saved().CultivateData->CropId = 77;
  ExpectWarning("[CollectionRoomService] 作物 77 没有对应的植物道具配置");
  EXPECT_FALSE(Room()->SaveCurrentCultivatePlantToCollectionRoom());
  EXPECT_TRUE(OwnRoom().PlantSlots.empty());
}

}  // namespace
}  // namespace sprout
