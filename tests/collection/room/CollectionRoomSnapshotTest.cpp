/*
 * Checks the room snapshot in both directions: a kept room is built into a public snapshot and
 * written as JSON, and JSON is parsed and restored into the save data a visitor sees. The helpers
 * build the text from the inside out, Node into Plant into Room, so a test spells out only what is
 * unusual about it. Parsing and restoring each correct values of their own, so the tests look at
 * the result after either step. Limits are taken from the adapter's constants, so the oversized
 * inputs grow along with them.
 */
#include <gmock/gmock.h>

#include "collection/room/CollectionRoomService.h"
#include "collection/room/CollectionRoomSnapshot.h"
#include "framework/json/QJsonUtility.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/tables/RofRows.h"
#include "game/startup/account/Account.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using Outcome = CollectionRoomSnapshotAdapter::ParseOutcome;

class CollectionRoomSnapshotTest : public EngineTest {
 protected:
  // Uses EXPECT because ASSERT cannot stand in a function that returns a value. A refused text
  // therefore still returns, with a null snapshot, and the failure message carries the JSON.
  static std::shared_ptr<CollectionRoomSnapshotData> Read(const std::string& json) {
    std::shared_ptr<CollectionRoomSnapshotData> snapshot;
    EXPECT_EQ(CollectionRoomSnapshotAdapter::Parse(json, snapshot), Outcome::Parsed) << json;
    return snapshot;
  }

  // Doubled braces come out of the formatter as single ones. An empty plants text gives an empty
  // array, and several plants have to be joined by commas beforehand.
  static std::string Room(const std::string& plants, int capacity = 2) {
    return fmt::format(R"({{"SnapshotVersion":3,"PlayerId":"tap-a","CabinetCapacity":{},"Plants":[{}]}})", capacity,
                       plants);
  }

  // The extra text lands straight after the SlotIndex value, so it must begin with a comma and not
  // end with one, as in ,"Scale":50 for instance.
  static std::string Plant(const std::string& extra, const std::string& nodes = "") {
    return fmt::format(R"({{"PlantId":7,"PropItemId":107,"SlotIndex":2{},"Skin":{{"Nodes":[{}]}}}})", extra, nodes);
  }

  // Keys are written as bare JSON numbers, not strings. The VariantIndex is deliberately too large
  // for 16 bits.
  static std::string Node(uint64_t key, uint64_t parent) {
    return fmt::format(R"({{"Key":{},"ParentKey":{},"NodeType":2,"VariantIndex":70000}})", key, parent);
  }

  static std::vector<uint64_t> KeysOf(const CollectionRoomSnapshotPlantData& plant) {
    std::vector<uint64_t> keys;
    for (const auto& node : plant.Skin.Nodes)
      keys.push_back(node.Key);
    return keys;
  }
};

TEST_F(CollectionRoomSnapshotTest, NodeKeysKeepAllSixtyFourBitsBothWays) {
  // The largest unsigned 64-bit value, 2^64 - 1; the next one is 2^63 + 1, which a signed 64-bit
  // integer cannot hold.
  constexpr uint64_t Top = 18446744073709551615u;
  constexpr uint64_t JustPastSigned = 9223372036854775809u;
  // 2^53 + 1, which a double would round.
  constexpr uint64_t PastDouble = 9007199254740993u;
  // The three nodes form one chain, root to child to grandchild, so none is dropped as part of a
  // loop.
  const auto snapshot =
      Read(Room(Plant("", Node(JustPastSigned, 0) + "," + Node(Top, JustPastSigned) + "," + Node(PastDouble, Top))));
  ASSERT_EQ(snapshot->Plants.size(), 1u);
  EXPECT_THAT(KeysOf(*snapshot->Plants[0]), testing::ElementsAre(JustPastSigned, Top, PastDouble));
  EXPECT_EQ(snapshot->Plants[0]->Skin.Nodes[2].ParentKey, Top);

  // The text itself is checked as well, because a key that went out quoted or rounded could
  // otherwise go unnoticed until another reader met it.
  const std::string written = QJsonUtility::ToJson(*snapshot);
  EXPECT_THAT(written, testing::HasSubstr("\"Key\":18446744073709551615"));
  EXPECT_THAT(written, testing::HasSubstr("\"Key\":9007199254740993"));
  EXPECT_THAT(KeysOf(*Read(written)->Plants[0]), testing::ElementsAre(JustPastSigned, Top, PastDouble));

  const auto room = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(snapshot);
  const PlantSkinData& skin = *room->PlantSlots[0]->PlantData->Skin;
  ASSERT_EQ(skin.Count(), 3);
  // Top's parent is the first key of the chain, so links survive restoring as well as the keys
  // themselves.
  EXPECT_EQ(skin.TryGet(Top)->ParentKey, JustPastSigned);
  // The 16-bit fields keep their low bits.
  EXPECT_EQ(skin.TryGet(Top)->VariantIndex, 70000 % 65536);
}

TEST_F(CollectionRoomSnapshotTest, NodesOnALoopOfParentsAndBelowItAreDropped) {
  // 1 is a root with the child 2; 3 and 4 hang on each other, 5 on itself, and 6 below the loop. 7's parent is not
  // there, which the drawing skips by itself. A parent of 0 is none, so 0 is a root like 1.
  const std::string nodes = Node(1, 0) + "," + Node(2, 1) + "," + Node(3, 4) + "," + Node(4, 3) + "," + Node(5, 5) +
                            "," + Node(6, 3) + "," + Node(7, 99) + "," + Node(0, 0);
  const auto snapshot = Read(Room(Plant("", nodes)));
  // From 6 the climb goes 3, 4, 3 and never ends, while 2 ends at 1 and 7 ends at the absent 99.
  // The nodes left keep their order in the text, so 0 comes last.
  EXPECT_THAT(KeysOf(*snapshot->Plants[0]), testing::ElementsAre(1, 2, 7, 0));
}

TEST_F(CollectionRoomSnapshotTest, OutOfRangeValuesReadAsTheirNeutralOnes) {
  // The first plant carries one odd value per field, with ordinary ones among them; the other two
  // differ only in their timestamps, one too large and one that is kept.
  const auto snapshot =
      Read(Room(Plant(R"(,"Scale":1000,"TrunkScale":50,"LeafScale":1e300,"FlowerFruitScale":-2,"PutInTimestamp":-5,)"
                      R"("BaseData":{"Appearance":1e39,"Taste":12.5,"Quality":-1e300,"Storage":"x","Nutrition":3})") +
                "," + Plant(R"(,"PutInTimestamp":99999999999999)") + "," + Plant(R"(,"PutInTimestamp":1767225600)")));
  const CollectionRoomSnapshotPlantData& odd = *snapshot->Plants[0];
  // A scale falls back to 1 and not 0: 1000 is refused, while 50 just below passes unchanged.
  EXPECT_EQ(odd.Scale, 1);
  EXPECT_EQ(odd.TrunkScale, 50);
  EXPECT_EQ(odd.LeafScale, 1);
  EXPECT_EQ(odd.PutInTimestamp, 0);
  // 1e39 is a valid double but exceeds the largest float, about 3.4e38. Base values fall back to
  // 0, and so does the text given for Storage.
  EXPECT_EQ(odd.BaseData.Appearance, 0);
  EXPECT_EQ(odd.BaseData.Taste, 12.5f);
  EXPECT_EQ(odd.BaseData.Quality, 0);
  EXPECT_EQ(odd.BaseData.Storage, 0);
  EXPECT_EQ(odd.BaseData.Nutrition, 3);
  EXPECT_EQ(snapshot->Plants[1]->PutInTimestamp, 0);
  EXPECT_EQ(snapshot->Plants[2]->PutInTimestamp, 1767225600);

  // The FlowerFruitScale of -2 is looked at only after restoring, so the test leaves open which of
  // the two steps replaces it.
  const auto room = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(snapshot);
  // A scale that is not above 0 is 1.
  EXPECT_EQ(room->PlantSlots[0]->PlantData->FlowerFruitScale, 1);
}

TEST_F(CollectionRoomSnapshotTest, WhatIsTooLargeOrNoRoomIsRefused) {
  std::string manyPlants;
  // Counting up to and including the limit gives one plant too many.
  for (size_t i = 0; i <= CollectionRoomSnapshotAdapter::MaxPlants; ++i)
    manyPlants += (i ? "," : "") + Plant("");
  std::string manyNodes;
  // Each key is distinct and each node a root, so only their number can be the reason for refusal.
  for (uint64_t i = 1; i <= CollectionRoomSnapshotAdapter::MaxNodesPerPlant + 1; ++i) {
    manyNodes += (i > 1 ? "," : "") + Node(i, 0);
  }
  std::string nodesOverAll;
  // Rounding down and adding one makes four shares exceed the total: a limit of 10 would give 3
  // each, 12 in all. MaxNodes / 4 + 1 has to stay within MaxNodesPerPlant, or the limit per plant
  // would answer first.
  const std::string quarter = [] {
    std::string nodes;
    for (uint64_t i = 1; i <= CollectionRoomSnapshotAdapter::MaxNodes / 4 + 1; ++i)
      nodes += (i > 1 ? "," : "") + Node(i, 0);
    return nodes;
  }();
  for (int i = 0; i < 4; ++i)
    nodesOverAll += (i ? "," : "") + Plant("", quarter);
  // The first text is nothing but spaces and yet counts as TooLarge, not Empty, so size is judged
  // before content. The four TooLarge cases share one outcome, so the byte limit must leave room
  // for the three built from plants, or they would no longer reach the limits they are meant for.
  const struct {
    std::string Text;
    Outcome Expected;
  } cases[] = {
      {std::string(CollectionRoomSnapshotAdapter::MaxSnapshotBytes + 1, ' '), Outcome::TooLarge},
      {Room(manyPlants), Outcome::TooLarge},
      {Room(Plant("", manyNodes)), Outcome::TooLarge},
      {Room(nodesOverAll), Outcome::TooLarge},
      {"  \n", Outcome::Empty},
      {"{}", Outcome::NotAnObject},
      {"[1,2]", Outcome::NotAnObject},
  };
  // An object without members gets the same answer as an array. The message shows only the first
  // 60 characters, as some of these texts are huge.
  for (const auto& [text, expected] : cases) {
    std::shared_ptr<CollectionRoomSnapshotData> snapshot;
    EXPECT_EQ(CollectionRoomSnapshotAdapter::Parse(text, snapshot), expected) << text.substr(0, 60);
    EXPECT_FALSE(snapshot);
  }
  std::shared_ptr<CollectionRoomSnapshotData> snapshot;
  // Malformed JSON throws instead of giving an outcome, so a caller of Parse has to be ready for
  // both.
  EXPECT_ANY_THROW(CollectionRoomSnapshotAdapter::Parse("not json", snapshot));
}

TEST_F(CollectionRoomSnapshotTest, AVisitedRoomKeepsToFourPlacesAndPlantsThatNeverExpire) {
  // Capacity is held between 1 and 4, and the expand count is always one less: 9 becomes 4 with 3
  // expands, -4 becomes 1 with none.
  const struct {
    int Capacity;
    int ExpectedCapacity;
    int ExpectedExpands;
  } capacities[] = {{0, 1, 0}, {1, 1, 0}, {3, 3, 2}, {9, 4, 3}, {-4, 1, 0}};
  for (const auto& [capacity, expected, expands] : capacities) {
    const auto room = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(Read(Room("", capacity)));
    EXPECT_EQ(room->CabinetCapacity, expected) << capacity;
    EXPECT_EQ(room->ExpandCount, expands) << capacity;
  }

  // An older snapshot without pictures still loads; a plant without a prop is dropped.
  const auto room = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(Read(
      R"({"SnapshotVersion":2,"CabinetCapacity":2,"Plants":[{"PlantId":3,"PropItemId":0},)"
      R"({"PlantId":4,"PropItemId":104,"SlotIndex":-3,"RootQuality":-2,"LeafQuality":4,"DisplayName":"晨光番茄"}]})"));
  // The plant with PropItemId 0 came first in the text, so slot 0 now holds the second one.
  ASSERT_EQ(room->PlantSlots.size(), 1u);
  const InventorySlot& slot = *room->PlantSlots[0];
  EXPECT_EQ(slot.Index, 0);
  EXPECT_EQ(slot.ItemId, 104);
  // The JSON has no count; restoring supplies 1.
  EXPECT_EQ(slot.Count, 1);
  const PlantInventoryData& plant = *slot.PlantData;
  // A plant without a Skin still gets an empty one, not null, so drawing code can read it
  // directly.
  EXPECT_EQ(plant.Skin->Count(), 0);
  // A quality below the known range turns into Any, while 4 is a proper grade and stays.
  EXPECT_EQ(plant.RootQuality, E_PlantQuality::Any);
  EXPECT_EQ(plant.LeafQuality, E_PlantQuality::A);
  EXPECT_EQ(plant.FinalPlantName, "晨光番茄");
  // No handler together with a duration of 0 is what keeps a visited plant from expiring.
  EXPECT_FALSE(plant.ExpirationHandler);
  EXPECT_EQ(plant.BaseFreshDurationSeconds, 0);
  // A null snapshot gives an empty room, not null.
  EXPECT_TRUE(CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(nullptr)->PlantSlots.empty());
}

// A plant of the crop with so many seconds of freshness left, in a room of two places.
std::shared_ptr<InventorySlot> Keep(CollectionRoomSaveData& room, int index, int cropId, float secondsLeft) {
  // The crop needs a prop row of type 3, because the slot takes its ItemId from the row found
  // here.
  const RofPropsRow* prop = nullptr;
  for (const RofPropsRow& row : RofManagerConfig::Instance()->PropsTable()->Rows()) {
    if (row.PropType == 3 && row.PlantType == cropId && !prop) prop = &row;
  }
  auto plant = std::make_shared<PlantInventoryData>();
  plant->PlantId = cropId;
  plant->PlantInstanceId = "plant-" + std::to_string(index);
  plant->PutInTimestamp = 1772400000 + index;
  plant->BaseData = {.Appearance = 40.5f, .Taste = 1, .Quality = 2, .Storage = 3, .Nutrition = 4};
  // Scale is left at 0 on purpose, to see it published as 1, while the valid LeafScale must go
  // through untouched.
  plant->Scale = 0;
  plant->LeafScale = 2.5f;
  plant->Skin = std::make_shared<PlantSkinData>();
  // The largest key and the largest 16-bit index, so that any narrowing on the way would show.
  plant->Skin->Upsert({.Key = 18446744073709551615u, .NodeType = PlantNodeType::Root, .SpriteIndex = 65535});
  // This handler serves only to read the present time.
  const auto now = OfflineTimeHandler::CreateHandler(1);
  // The start lies 60,000 milliseconds back, so 60 seconds are already used up. With secondsLeft
  // 3600 the span is 3660 and 3600 remain; with -10 it is 50 and ran out ten seconds ago.
  plant->ExpirationHandler = std::make_shared<OfflineTimeHandler>(now->TimeStamp() - 60'000, 60 + secondsLeft);
  auto slot = std::make_shared<InventorySlot>();
  slot->Index = index;
  slot->ItemId = prop->ID;
  slot->Count = 1;
  slot->RarityId = 4;
  slot->PlantData = plant;
  room.CabinetCapacity = 2;
  room.ExpandCount = 1;
  // The room and the caller share the same slot, so later changes to it show in both.
  room.PlantSlots.push_back(slot);
  return slot;
}

TEST_F(CollectionRoomSnapshotTest, APublishedRoomShowsItsFreshPlantsAsTheOwnerKeepsThem) {
  // The clock has to be running before Keep reads the time from it.
  LoadAccountAndStartClock();
  Account::Instance()->UserName = "阿甲";
  auto room = std::make_shared<CollectionRoomSaveData>();
  Keep(*room, 0, 1, 3600);
  Keep(*room, 1, 2, -10);
  const CollectionRoomSnapshotData snapshot = CollectionRoomSnapshotBuilder::BuildPublicSnapshot("tap-a", "", "", room);
  EXPECT_EQ(snapshot.SnapshotVersion, 3);
  EXPECT_EQ(snapshot.PlayerId, "tap-a");
  EXPECT_EQ(snapshot.PlayerName, "阿甲");
  EXPECT_EQ(snapshot.CabinetCapacity, 2);
  // The expired plant stays private.
  ASSERT_EQ(snapshot.VisiblePlantCount, 1);
  ASSERT_EQ(snapshot.Plants.size(), 1u);
  const CollectionRoomSnapshotPlantData& plant = *snapshot.Plants[0];
  EXPECT_EQ(plant.PlantInstanceId, "plant-0");
  // Keep sets no FinalPlantName, so the name shown is the crop's own from the table.
  EXPECT_EQ(plant.DisplayName, RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(1)->Name);
  EXPECT_EQ(plant.Scale, 1);
  EXPECT_EQ(plant.LeafScale, 2.5f);
  EXPECT_EQ(plant.RarityId, 4);
  EXPECT_EQ(plant.PutInTimestamp, 1772400000);
  ASSERT_EQ(plant.Skin.Nodes.size(), 1u);
  EXPECT_EQ(plant.Skin.Nodes[0].SpriteIndex, 65535);

  // What a visitor reads back is the same plant, but for its freshness.
  std::shared_ptr<CollectionRoomSnapshotData> read;
  // Going through real JSON text makes this cover writing and parsing together, not just the
  // structures in memory.
  ASSERT_EQ(CollectionRoomSnapshotAdapter::Parse(QJsonUtility::ToJson(snapshot), read), Outcome::Parsed);
  const auto visited = CollectionRoomSnapshotAdapter::RestoreVisitorSaveData(read);
  ASSERT_EQ(visited->PlantSlots.size(), 1u);
  const PlantInventoryData& shown = *visited->PlantSlots[0]->PlantData;
  EXPECT_EQ(shown.BaseData.Appearance, 40.5f);
  // Comparing whole nodes covers the 64-bit key and the index of 65535 in one step.
  EXPECT_EQ(shown.Skin->Nodes(), room->PlantSlots[0]->PlantData->Skin->Nodes());
  EXPECT_FALSE(shown.ExpirationHandler);
}

}  // namespace
}  // namespace sprout
