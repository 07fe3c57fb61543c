/*
 * Tests the bag against a small props table built in memory. The slots belong to the loaded
 * account, so the fixture loads one before anything else, then installs the table and listens to
 * the bag's signals. Tests put slots in place directly or through the bag, then compare the slots'
 * contents, the reported changes and the account's dirty flag. Expected warnings and errors are
 * announced before the call that logs them.
 */
#include "collection/inventory/BagManager.h"
#include "framework/tables/RofFormat.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using testing::ElementsAre;

constexpr int Seed = 5;
constexpr int Tool = 6;
constexpr int Plant = 7;
constexpr int Unbounded = 8;
constexpr int Decoration = 9;
constexpr int Odd = 10;
// A plant type, not an item ID, so 0 is a real value here although an item ID of 0 is refused.
constexpr int Tomato = 0;

// The defaults mean no expiry and plant type 0, which is also Tomato. The expiry is in seconds.
RofPropsRow Row(int id, int propType, int maxStack, int expiration = 0, int plantType = 0) {
  RofPropsRow row;
  row.ID = id;
  row.PropType = propType;
  row.MaxStackCount = maxStack;
  row.ExpirationTime = expiration;
  row.PlantType = plantType;
  // The rarity an item gets when it is added with -1 as its rarity.
  row.RarityId = 2;
  row.Name = "道具" + std::to_string(id);
  row.IconPath = "icons/coin";
  row.CommonValue = "值";
  return row;
}

// A bag over a props table of the test's own.
class BagManagerTest : public EngineTest {
 protected:
  BagManagerTest() {
    LoadAccountAndStartClock();
    UseProps({Row(Seed, 4, 99, 60), Row(Tool, 1, 10), Row(Plant, 3, 1, 3, Tomato), Row(Unbounded, 4, 0),
              Row(Decoration, 2, 5), Row(Odd, 5, 5, 30)});
    Bag.OnSlotUpdated.Add(Callback<int>([this](int index) { Updated.push_back(index); }));
    Bag.OnItemCountChanged.Add(Callback<int, int>([this](int item, int count) { Counts.emplace_back(item, count); }));
    Bag.OnInventoryRefreshed.Add(Callback<>([this] { ++Refreshed; }));
  }

  // Writes the rows in the table format and has the RofProps slot construct its table from the
  // bytes, so that the bag finds them where it looks up its items. A test can call it again for a
  // table of its own, as the last one does.
  static void UseProps(const std::vector<RofPropsRow>& rows) {
    std::string bytes;
    RofFormat::AppendHeader(bytes, TypeOf<RofPropsRow>(), int(rows.size()));
    for (const RofPropsRow& row : rows)
      RofFormat::AppendRow(bytes, TypeOf<RofPropsRow>(), &row);
    for (const RofSlot& slot : RofManagerConfig::Slots()) {
      if (slot.Path.TxtName == "RofProps") slot.Construct(&*RofManagerConfig::Instance(), bytes);
    }
  }

  // A reference to the account's own list: a change made through it is a change to what the bag
  // works on.
  static std::vector<std::shared_ptr<InventorySlot>>& Slots() {
    return Account::Instance()->AccountGameData->InventorySlots;
  }

  // Goes past the bag, so the bag reports nothing. The index is a label of the slot and need not
  // match its position in the list.
  static std::shared_ptr<InventorySlot> AddSlot(int index, int item, int count, int rarity) {
    auto slot = std::make_shared<InventorySlot>();
    slot->Index = index;
    slot->Set(item, count, "", rarity);
    Slots().push_back(slot);
    return slot;
  }

  static std::vector<int> CountsOf() {
    std::vector<int> counts;
    for (const auto& slot : Slots())
      counts.push_back(slot->Count);
    return counts;
  }

  // The plant's countdown runs for that many seconds, whatever expiry the item's row has.
  static std::shared_ptr<PlantInventoryData> FreshPlant(float seconds) {
    auto plant = std::make_shared<PlantInventoryData>();
    plant->ExpirationHandler = OfflineMgr::Instance()->CreateTimeHandler(seconds);
    return plant;
  }

  BagManager& Bag = *BagManager::Instance();
  // Slot indexes, not positions in the list, in the order they were reported.
  std::vector<int> Updated;
  // Pairs of an item and its new total over all slots, not the amount of the change.
  std::vector<std::pair<int, int>> Counts;
  int Refreshed = 0;
};

TEST_F(BagManagerTest, NothingIsAddedForNoItemNoCountOrAnItemWithoutARow) {
  // In turn: item 0, a count of 0, a negative ID, and an ID without a row.
  for (const auto [item, count] : {std::pair{0, 1}, {Seed, 0}, {-3, 2}, {404, 1}}) {
    EXPECT_FALSE(Bag.AddItem(item, count, "", -1, nullptr)) << item << " " << count;
  }
  EXPECT_TRUE(Slots().empty());
  EXPECT_TRUE(Updated.empty());
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
}

TEST_F(BagManagerTest, AStackFillsUpAndTheRestGoesToANewSlotAboveTheHighestIndex) {
  // One of the 3 new seeds fits below the limit of 99, and the other 2 go to a new slot. Its index
  // is 9 + 1 = 10, as gaps between indexes are not filled. The total reported is 99 + 2 = 101.
  AddSlot(4, Seed, 98, 3);
  AddSlot(9, Tool, 1, 2);
  ASSERT_TRUE(Bag.AddItem(Seed, 3, "", 3, nullptr));
  EXPECT_THAT(CountsOf(), ElementsAre(99, 1, 2));
  EXPECT_EQ(Slots()[2]->Index, 10);
  EXPECT_EQ(Slots()[2]->RarityId, 3);
  EXPECT_THAT(Updated, ElementsAre(4, 10));
  EXPECT_THAT(Counts, ElementsAre(std::pair{Seed, 101}));
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
}

TEST_F(BagManagerTest, WhatFitsInNoSlotIsRefusedButWhatWasPlacedStays) {
  ExpectWarning("[BagManager] 背包已满，无法添加物品 ID: 5");
  // One new slot takes 99 and the other 151 find no place. The 99 stay although the call returns
  // false, but no count is reported and the account is not marked dirty, so a caller cannot read
  // false as "nothing changed".
  EXPECT_FALSE(Bag.AddItem(Seed, 250, "", -1, nullptr));
  EXPECT_THAT(CountsOf(), ElementsAre(99));
  EXPECT_EQ(Slots()[0]->RarityId, 2);
  EXPECT_TRUE(Counts.empty());
  EXPECT_FALSE(Account::Instance()->IsDirty(SaveData::Game));
}

TEST_F(BagManagerTest, ARowWithoutAStackLimitStacksToNinetyNine) {
  // A limit of 0 falls back to 99 rather than meaning that nothing fits: 90 + 20 become 99 and 11.
  ASSERT_TRUE(Bag.AddItem(Unbounded, 90, "", -1, nullptr));
  ASSERT_TRUE(Bag.AddItem(Unbounded, 20, "", -1, nullptr));
  EXPECT_THAT(CountsOf(), ElementsAre(99, 11));
}

TEST_F(BagManagerTest, OnlyPlainPropsOfTheSameRarityStack) {
  const struct {
    const char* Case;
    std::string ExtraData;
    int Rarity;
    bool WithPlant;
  } cases[] = {{"another rarity", "", 4, false}, {"extra data", "{}", 3, false}, {"a plant", "", 3, true}};
  // Each case differs from the slot in place (rarity 3, no extra data, no plant) in one respect,
  // which is enough to need a slot of its own.
  for (const auto& item : cases) {
    Slots().clear();
    AddSlot(0, Seed, 1, 3);
    ASSERT_TRUE(Bag.AddItem(Seed, 1, item.ExtraData, item.Rarity, item.WithPlant ? FreshPlant(60) : nullptr));
    EXPECT_THAT(CountsOf(), ElementsAre(1, 1)) << item.Case;
    EXPECT_EQ(Slots()[1]->InstanceData, item.ExtraData) << item.Case;
    EXPECT_EQ(Slots()[1]->PlantData != nullptr, item.WithPlant) << item.Case;
  }
}

TEST_F(BagManagerTest, AnEmptiedSlotIsFilledFirstAndANewEmptyOneIsStillAppended) {
  AddSlot(3, Tool, 0, 0)->Clear();
  AddSlot(5, Seed, 2, 2);
  ASSERT_TRUE(Bag.AddItem(Tool, 4, "", -1, nullptr));
  // The emptied slot takes all 4 tools, yet a slot with count 0 and index 5 + 1 = 6 is appended.
  // Code that walks the slots must therefore expect empty ones.
  EXPECT_THAT(CountsOf(), ElementsAre(4, 2, 0));
  EXPECT_EQ(Slots()[0]->ItemId, Tool);
  EXPECT_EQ(Slots()[2]->Index, 6);
  EXPECT_TRUE(Slots()[2]->IsEmpty());
}

TEST_F(BagManagerTest, AHarvestedPlantTakesTheFirstPlantRowOfItsCrop) {
  const PlantBaseData stats{1, 2, 3, 4, 5};
  // The rows of this table all have plant type 0, so the crop alone does not settle the choice:
  // the seed row comes first, but the row of the plant's prop type is taken.
  ASSERT_TRUE(Bag.AddHarvestedPlant(Tomato, stats, 4));
  ASSERT_EQ(Slots().size(), 1u);
  const InventorySlot& slot = *Slots()[0];
  EXPECT_EQ(slot.ItemId, Plant);
  EXPECT_EQ(slot.RarityId, 4);
  ASSERT_TRUE(slot.PlantData);
  EXPECT_EQ(slot.PlantData->PlantId, Tomato);
  EXPECT_EQ(slot.PlantData->StageIndex, 3);
  EXPECT_EQ(slot.PlantData->BaseData, stats);
  EXPECT_EQ(slot.PlantData->Scale, 1);
  // One harvest raises the refresh of the whole inventory once.
  EXPECT_EQ(Refreshed, 1);

  ExpectError("[BagManager] 作物ID 3 没有对应的道具配置，无法收获");
  EXPECT_FALSE(Bag.AddHarvestedPlant(3, stats, 4));
}

TEST_F(BagManagerTest, ARemovalTakesOnlyWhatTheSlotHoldsAndKeepsItsIndex) {
  AddSlot(7, Tool, 3, 2);
  // Asking for 4 of 3, for a slot that is not there or for a count of 0 is refused outright, with
  // nothing taken.
  EXPECT_FALSE(Bag.RemoveItem(7, 4));
  EXPECT_FALSE(Bag.RemoveItem(8, 1));
  EXPECT_FALSE(Bag.RemoveItem(7, 0));
  EXPECT_THAT(CountsOf(), ElementsAre(3));
  ASSERT_TRUE(Bag.RemoveItem(7, 3));
  EXPECT_TRUE(Slots()[0]->IsEmpty());
  // An emptied slot stays in the list under its index, with its rarity back at 0. Other slots thus
  // keep their places.
  EXPECT_EQ(Slots()[0]->Index, 7);
  EXPECT_EQ(Slots()[0]->RarityId, 0);
  EXPECT_THAT(Counts, ElementsAre(std::pair{Tool, 0}));
}

TEST_F(BagManagerTest, TheQualityFilterIsAMaskAndTheLowestRaritiesGoFirst) {
  AddSlot(0, Seed, 2, 4);
  AddSlot(1, Seed, 5, 1);
  AddSlot(2, Seed, 0, 2);
  AddSlot(3, Seed, 3, 3);
  EXPECT_EQ(Bag.GetItemCount(Seed), 10);
  // Bits 0, 2 and 3: D, B and A.
  const auto mask = EItemQuality(0b1101);
  EXPECT_EQ(Bag.GetItemCount(Seed, mask), 10);
  // A rarity's bit is one below its number: bit 2 selects rarity 3, the slot that holds 3 seeds.
  EXPECT_EQ(Bag.GetItemCount(Seed, EItemQuality(0b0100)), 3);
  // There are 5 + 3 + 2 = 10 seeds under the mask. Asking for 11 takes none of them, unlike an
  // addition that does not fit, which keeps what it placed.
  EXPECT_FALSE(Bag.RemoveItemByQuality(Seed, 11, mask));
  EXPECT_THAT(CountsOf(), ElementsAre(2, 5, 0, 3));
  // All 5 of rarity 1 go first, then 2 of the 3 of rarity 3; the seeds of rarity 4 are not
  // reached.
  ASSERT_TRUE(Bag.RemoveItemByQuality(Seed, 7, mask));
  EXPECT_THAT(CountsOf(), ElementsAre(2, 0, 0, 1));
  EXPECT_TRUE(Slots()[1]->IsEmpty());
  EXPECT_THAT(Updated, ElementsAre(1, 3));
}

TEST_F(BagManagerTest, EachKindOfRowMakesItsRecord) {
  const struct {
    int Item;
    bool IsSeed;
  } cases[] = {{Seed, true}, {Decoration, true}, {Tool, true}, {Odd, false}};
  for (const auto& item : cases) {
    InventorySlot slot;
    slot.Set(item.Item, 1, "", 4);
    const auto prop =
        PropDataFactory::Create(RofManagerConfig::Instance()->PropsTable()->GetDataByID(item.Item), &slot);
    ASSERT_TRUE(prop) << item.Item;
    EXPECT_EQ(dynamic_cast<SeedPropData*>(prop.get()) != nullptr, item.IsSeed) << item.Item;
    // The slot's rarity counts, not the 2 of the row.
    EXPECT_EQ(prop->RarityId, 4);
  }
  EXPECT_EQ(PropDataFactory::Create(nullptr, nullptr), nullptr);

  // A prop type of -1 still gives a record, a ToolPropData. With no slot to read from, the rarity
  // is 0 and not the row's 2.
  RofPropsRow negative = Row(11, -1, 1);
  const auto tool = std::dynamic_pointer_cast<ToolPropData>(PropDataFactory::Create(&negative, nullptr));
  ASSERT_TRUE(tool);
  EXPECT_EQ(tool->CommonValue, "值");
  EXPECT_EQ(tool->RarityId, 0);
}

TEST_F(BagManagerTest, ARowWithoutAnExpiryGivesAPermanentPropAndOneWithItCountsDown) {
  const RofTable<RofPropsRow>& props = *RofManagerConfig::Instance()->PropsTable();
  const auto permanent = PropDataFactory::Create(props.GetDataByID(Tool), nullptr);
  EXPECT_TRUE(permanent->IsPermanent());
  EXPECT_FALSE(permanent->IsExpired());
  // Zero stands for "no countdown" here, not for "expired", so the remaining time alone does not
  // tell the two apart.
  EXPECT_EQ(permanent->RemainingSeconds(), 0);

  const auto seed = PropDataFactory::Create(props.GetDataByID(Seed), nullptr);
  EXPECT_FALSE(seed->IsPermanent());
  EXPECT_NEAR(seed->RemainingSeconds(), 60, 0.5);
  // The last argument replaces the row's expiry: 5 seconds instead of 30.
  const ToolPropData shortened(*props.GetDataByID(Odd), 1, 5);
  EXPECT_NEAR(shortened.RemainingSeconds(), 5, 0.5);
}

TEST_F(BagManagerTest, APlantPropSharesThePlantsLookAndItsSavedCountdown) {
  InventorySlot slot;
  auto plant = FreshPlant(100);
  plant->BaseData = {9, 8, 7, 6, 5};
  plant->Skin = std::make_shared<PlantSkinData>();
  slot.Set(Plant, 1, "", 5, plant);
  const auto prop = std::dynamic_pointer_cast<PlantPropData>(
      PropDataFactory::Create(RofManagerConfig::Instance()->PropsTable()->GetDataByID(Plant), &slot));
  ASSERT_TRUE(prop);
  // The skin and the countdown are the saved plant's own objects, not copies. The time left
  // therefore follows the plant's 100 seconds and does not restart at the row's 3 whenever a
  // record is made.
  EXPECT_EQ(prop->PlantSkinData, plant->Skin);
  EXPECT_EQ(prop->ExpirationHandler, plant->ExpirationHandler);
  EXPECT_EQ(prop->BaseData, plant->BaseData);
  EXPECT_EQ(prop->RarityId, 5);
  EXPECT_EQ(prop->PlantID, Tomato);

  const auto bare = std::dynamic_pointer_cast<PlantPropData>(
      PropDataFactory::Create(RofManagerConfig::Instance()->PropsTable()->GetDataByID(Plant), nullptr));
  // The row does have an expiry, but a plant's countdown comes from its saved data, so without a
  // slot there is none.
  EXPECT_TRUE(bare->IsPermanent());
  EXPECT_EQ(bare->PlantSkinData, nullptr);
}

TEST_F(BagManagerTest, ASlotsStatsAreReadFromItsDataAndBadDataGivesNone) {
  AddSlot(0, Plant, 1, 3)->InstanceData = R"({"Appearance":12,"Nutrition":3})";
  AddSlot(1, Plant, 1, 3)->InstanceData = "{\"Appearance\":";
  AddSlot(2, Tool, 1, 3);
  const auto read = std::dynamic_pointer_cast<PlantPropData>(Bag.GetPropDataBySlot(0));
  ASSERT_TRUE(read);
  // Stats that the data does not name stay at 0.
  EXPECT_EQ(read->BaseData, (PlantBaseData{12, 0, 0, 0, 3}));
  ExpectWarning("[BagManager] 格子 1 的 InstanceData 解析失败: ");
  const auto broken = std::dynamic_pointer_cast<PlantPropData>(Bag.GetPropDataBySlot(1));
  // Data that cannot be parsed costs the stats, not the record: it is still made, with default
  // stats and a warning.
  ASSERT_TRUE(broken);
  EXPECT_EQ(broken->BaseData, PlantBaseData());
  EXPECT_TRUE(std::dynamic_pointer_cast<ToolPropData>(Bag.GetPropDataBySlot(2)));
  EXPECT_EQ(Bag.GetPropDataBySlot(3), nullptr);
  EXPECT_EQ(Bag.GetPropDataBySlot(-1), nullptr);
}

TEST_F(BagManagerTest, OnlyAnExpiredPlantIsCleared) {
  AddSlot(0, Tool, 1, 2);
  const auto fresh = AddSlot(1, Plant, 1, 3);
  fresh->PlantData = FreshPlant(3600);
  const auto stale = AddSlot(2, Plant, 1, 3);
  stale->PlantData = FreshPlant(1);
  // The extra 5 seconds count as time passed. They exceed the 1 second the plant was given, so it
  // has expired without the test having to wait.
  stale->PlantData->ExpirationHandler->AddExtraTime(5);
  // An item without a row is refused for the missing row, whatever its age.
  AddSlot(3, 404, 1, 1);

  ExpectWarning("[BagManager] 无效的格子索引: 9");
  EXPECT_FALSE(Bag.ClearExpiredItem(9));
  ExpectWarning("[BagManager] 格子 0 的道具未过期，无法清理");
  EXPECT_FALSE(Bag.ClearExpiredItem(0));
  ExpectWarning("[BagManager] 格子 1 的道具未过期，无法清理");
  EXPECT_FALSE(Bag.ClearExpiredItem(1));
  ExpectWarning("[BagManager] 找不到物品配置 ID: 404");
  EXPECT_FALSE(Bag.ClearExpiredItem(3));
  ASSERT_TRUE(Bag.ClearExpiredItem(2));
  EXPECT_TRUE(stale->IsEmpty());
  // The same slot, just cleared, is now refused as empty rather than as not expired.
  ExpectWarning("[BagManager] 格子 2 为空，无需清理");
  EXPECT_FALSE(Bag.ClearExpiredItem(2));

  stale->Set(Plant, 1, "", 3, FreshPlant(1));
  stale->PlantData->ExpirationHandler->AddExtraTime(5);
  // The result is the number of slots cleared, so a second pass gives 0. The tool, the fresh plant
  // and the item without a row are passed over.
  EXPECT_EQ(Bag.ClearAllExpiredItems(), 1);
  EXPECT_EQ(Bag.ClearAllExpiredItems(), 0);
  EXPECT_FALSE(fresh->IsEmpty());
}

TEST_F(BagManagerTest, ScreensGetTheSlotsByIndexAndWhatIsThereFreshAndRareFirst) {
  AddSlot(6, Tool, 1, 2);
  const auto stale = AddSlot(2, Plant, 1, 5);
  stale->PlantData = FreshPlant(1);
  stale->PlantData->ExpirationHandler->AddExtraTime(5);
  AddSlot(4, Seed, 3, 1);
  AddSlot(1, 404, 1, 5);
  AddSlot(3, Seed, 0, 0)->Clear();
  AddSlot(5, Seed, 1, 4);

  const auto indexes = [](const std::vector<BagCellData>& cells) {
    std::vector<int> found;
    for (const BagCellData& cell : cells)
      found.push_back(cell.SlotData->Index);
    return found;
  };
  const std::vector<BagCellData> all = Bag.GetAllSlotsForUI();
  EXPECT_THAT(indexes(all), ElementsAre(1, 2, 3, 4, 5, 6));
  // Slot 1 holds an item without a row and slot 3 is empty. Both are listed, so a screen has to
  // cope with a null Config.
  EXPECT_EQ(all[0].Config, nullptr);
  EXPECT_EQ(all[2].Config, nullptr);
  EXPECT_THAT(indexes(Bag.GetFilteredSlotsForUI(Seed)), ElementsAre(4, 5));
  // For an item ID, 0 means no filter; for a prop type, that value is -1.
  EXPECT_EQ(Bag.GetFilteredSlotsForUI(0).size(), 6u);
  EXPECT_THAT(indexes(Bag.GetSlotsByTypeForUI(int(E_ProType::Plant))), ElementsAre(2));
  EXPECT_EQ(Bag.GetSlotsByTypeForUI(-1).size(), 6u);
  // The empty slot and the item without a row are left out. The rest go by falling rarity, 4, 2,
  // 1, and the expired plant comes last despite its rarity of 5.
  EXPECT_THAT(indexes(Bag.GetExistingItemsForUI()), ElementsAre(5, 6, 4, 2));
  // The argument is a position in the unsorted list, not a slot index: position 0 is the slot
  // added first, whose index is 6. Position 6 is past the end of the six slots, so it gives null.
  EXPECT_EQ(Bag.GetSlotDataForUI(0)->SlotData->Index, 6);
  EXPECT_EQ(Bag.GetSlotDataForUI(6), nullptr);
}

TEST_F(BagManagerTest, TheShortFormsNameTheirItems) {
  UseProps({Row(int(PropItemID::TomatoSeed), 4, 20)});
  ASSERT_TRUE(BagManagerExtensions::AddSeed(Bag, PropItemID::TomatoSeed, 3, 4));
  ASSERT_TRUE(BagManagerExtensions::AddItem(Bag, PropItemID::TomatoSeed, 2));
  EXPECT_EQ(BagManagerExtensions::GetItemCount(Bag, PropItemID::TomatoSeed), 5);
  // The 3 seeds of rarity 4 and the 2 added without a rarity do not share a slot, although the
  // limit is 20. The count adds both, 3 + 2 = 5.
  EXPECT_THAT(CountsOf(), ElementsAre(3, 2));
  // The table now has the tomato seed's row alone, so a fence is refused.
  EXPECT_FALSE(Bag.AddTaskRewardProp(int(PropItemID::Fence), 1));
  EXPECT_TRUE(Bag.AddTaskRewardProp(int(PropItemID::TomatoSeed), 1));
}

}  // namespace
}  // namespace sprout
