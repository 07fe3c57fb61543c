/*
 * Checks how a collection room is kept on disk, from single bytes up to the gateway that the game
 * talks to. The storage turns a room into a MessagePack array and back, and reads or writes it for
 * whichever user id it is given. The gateway holds one live room for the bound local user: tests
 * change it through MainData, and SaveMainData puts it on disk. A test that writes the file behind
 * the gateway's back calls Reload before it asks for MainData again. The hand-written hex pins the
 * layout, and injected disk failures pin what survives when reading, moving aside or writing goes
 * wrong.
 */
#include <gtest/gtest.h>

#include "collection/room/CollectionRoomMessagePackStorage.h"
#include "collection/room/CollectionRoomPendingIncomeData.h"
#include "collection/room/CollectionRoomSaveData.h"
#include "collection/room/CollectionRoomSaveGateway.h"
#include "collection/room/CollectionRoomSerializationData.h"
#include "engine/core/Singletons.h"
#include "engine/system/Files.h"
#include "framework/msgpack/MessagePack.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Goes through uint8_t because a plain char may be signed; a byte such as 0x93 would otherwise be
// formatted as a negative number.
std::string Hex(std::string_view bytes) {
  std::string hex;
  for (const char byte : bytes)
    hex += fmt::format("{:02x}", uint8_t(byte));
  return hex;
}

// Reads two digits at a time and drops a lone digit at the end. Anything that is not hex where a
// pair begins makes std::stoi throw.
std::string Unhex(std::string_view hex) {
  std::string bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) {
    // A space takes one character, not two: the step back by one and the loop's step of two move
    // on by one. At index 0 the unsigned wrap-around still lands on 1.
    if (hex[i] == ' ') {
      --i;
      continue;
    }
    bytes += char(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16));
  }
  return bytes;
}

class CollectionRoomFileTest : public EngineTest {
 protected:
  // The file path is built from the account's local id, so the account is loaded before a test
  // body asks for FileOfUser.
  CollectionRoomFileTest() { LoadAccountAndStartClock(); }

  static std::string UserId() { return Account::Instance()->LocalId(); }
  static std::filesystem::path FileOfUser() { return CollectionRoomMessagePackStorage::GetFilePath(UserId()); }

  // Several values sit at the edge of their type, so a narrower or signed type on the way would
  // show: a key with all 64 bits set, a parent with the top bit set, a variant of 65535, and a
  // sprite of 40000, above the signed 16-bit limit of 32767. No countdown is set, so the encoded
  // bytes do not depend on the time of the run.
  static std::shared_ptr<PlantInventoryData> Plant() {
    auto plant = std::make_shared<PlantInventoryData>();
    plant->PlantInstanceId = "a";
    plant->PlantId = 3;
    plant->StageIndex = 2;
    plant->BaseData.Appearance = 1;
    plant->Skin = std::make_shared<PlantSkinData>();
    plant->Skin->Upsert({.Key = UINT64_MAX,
                         .ParentKey = 0x8000000000000002,
                         .NodeType = PlantNodeType::Leaf,
                         .HasSourceCropId = true,
                         .SourceCropId = 4,
                         .VariantIndex = 65535,
                         .GrowthPointIndex = 2,
                         .SpriteIndex = 40000,
                         .Weight = 7});
    plant->PutInTimestamp = 1772416800;
    plant->BaseFreshDurationSeconds = 295200;
    plant->Scale = 2;
    // Zero is not kept: the encoder writes this scale as 1, so a room that went through the file
    // differs from this one here.
    plant->LeafScale = 0;
    plant->RootQuality = E_PlantQuality::S;
    plant->LeafQuality = E_PlantQuality::A;
    plant->TrunkScale = 1.5f;
    plant->HybridRootCropId = -1;
    return plant;
  }

  // Builds new objects on each call, so a test may change its room freely. Capacity 2 with one
  // expansion is a pair that the gateway's normalising leaves as it is.
  static std::shared_ptr<CollectionRoomSaveData> RoomOfOne() {
    auto room = std::make_shared<CollectionRoomSaveData>();
    room->CabinetCapacity = 2;
    room->ExpandCount = 1;
    auto slot = std::make_shared<InventorySlot>();
    slot->ItemId = 3000;
    slot->Count = 1;
    slot->RarityId = 5;
    slot->PlantData = Plant();
    room->PlantSlots.push_back(slot);
    return room;
  }

  // The file's plant record of Plant(), field by field.
  static constexpr std::string_view PlantHex =
      "dc0017"  // 23 fields
      "a161"
      "03"
      "02"                                                    // id, crop, stage
      "95ca3f800000ca00000000ca00000000ca00000000ca00000000"  // stats
      "9191"
      "99cfffffffffffffffff"
      "cf8000000000000002"
      "03cdffff02cd9c4007c304"  // skin: one node
      "a0"                      // name
      "ce69a4ef20"              // put in
      "ca48902400"
      "ca00000000"
      "00"
      "00"
      "c0"  // freshness, maintenance, no countdown
      "ca40000000"
      "ca3f800000"
      "ca3f800000"  // scale, leaf (0 is written as 1), flower and fruit
      "05"
      "04"
      "00"          // qualities
      "ca3fc00000"  // trunk
      "c2"
      "ff"
      "00"
      "00";  // hybrid
};

// Elements carry no names, so their order is the format: moving or inserting one changes what
// files already on disk mean. Floats stay five bytes even for whole numbers, as with 295200,
// written ca48902400.
TEST_F(CollectionRoomFileTest, TheFileIsPositionalArraysWithFloatsAlwaysFloat32) {
  // 93 opens the room's three elements: capacity 2, expand count 1, and 91, a list of one slot. 96
  // opens the slot's six: index 0, item cd0bb8 = 3000, count 1, an empty string a0, rarity 5, and
  // then the plant.
  const std::string expected =
      "9302019196"
      "00cd0bb801a005" +
      std::string(PlantHex);
  EXPECT_EQ(Hex(CollectionRoomMessagePackStorage::Encode(*RoomOfOne())), expected);
}

TEST_F(CollectionRoomFileTest, ARoomComesBackAsItWasWritten) {
  auto room = RoomOfOne();
  room->ExpandCount = 2;
  // Kept in a local so that its timestamp can be compared after the restart. Equal timestamps show
  // that loading carries the countdown on and does not begin it again.
  const std::shared_ptr<OfflineTimeHandler> countdown = OfflineTimeHandler::CreateHandler(5000);
  countdown->AddExtraTime(2.5f);
  room->PlantSlots[0]->PlantData->ExpirationHandler = countdown;
  room->PlantSlots[0]->PlantData->IsHybridPlant = true;
  room->PlantSlots[0]->PlantData->MaintenanceAddedSeconds = 86400;
  room->PlantSlots[0]->PlantData->MaintenanceCount = 1;
  room->PlantSlots[0]->PlantData->LastMaintenanceTimestamp = 1772416900;
  *CollectionRoomSaveGateway::MainData() = *room;
  ASSERT_TRUE(CollectionRoomSaveGateway::SaveMainData());
  // The file begins with the room's own array of three; no header or version comes before it.
  EXPECT_EQ(uint8_t(Files::Read(FileOfUser())->at(0)), 0x93);
  Restart();
  LoadAccountAndStartClock();

  const auto loaded = CollectionRoomSaveGateway::MainData();
  EXPECT_EQ(loaded->CabinetCapacity, 2);
  EXPECT_EQ(loaded->ExpandCount, 2);
  ASSERT_EQ(loaded->PlantSlots.size(), 1u);
  const InventorySlot& slot = *loaded->PlantSlots[0];
  EXPECT_EQ(slot.ItemId, 3000);
  EXPECT_EQ(slot.Count, 1);
  EXPECT_EQ(slot.RarityId, 5);
  const PlantInventoryData& plant = *slot.PlantData;
  // The copy is shallow and still shares its skin with the room that was written. Only the leaf
  // scale is corrected, from 0 to the 1 that the encoder writes.
  PlantInventoryData expected = *room->PlantSlots[0]->PlantData;
  expected.LeafScale = 1;
  EXPECT_EQ(plant.PlantInstanceId, expected.PlantInstanceId);
  EXPECT_EQ(plant.Scale, 2);
  EXPECT_EQ(plant.LeafScale, 1);
  EXPECT_EQ(plant.TrunkScale, 1.5f);
  EXPECT_EQ(plant.RootQuality, E_PlantQuality::S);
  EXPECT_EQ(plant.LeafQuality, E_PlantQuality::A);
  EXPECT_EQ(plant.BaseData.Appearance, 1);
  EXPECT_TRUE(plant.IsHybridPlant);
  EXPECT_EQ(plant.HybridRootCropId, -1);
  EXPECT_EQ(plant.PutInTimestamp, 1772416800);
  EXPECT_EQ(plant.BaseFreshDurationSeconds, 295200);
  EXPECT_EQ(plant.MaintenanceAddedSeconds, 86400);
  EXPECT_EQ(plant.MaintenanceCount, 1);
  EXPECT_EQ(plant.LastMaintenanceTimestamp, 1772416900);
  ASSERT_TRUE(plant.Skin);
  ASSERT_EQ(plant.Skin->Count(), 1);
  EXPECT_EQ(plant.Skin->Nodes()[0], expected.Skin->Nodes()[0]) << "keys keep all 64 bits, and the source crop stays";
  ASSERT_TRUE(plant.ExpirationHandler);
  EXPECT_EQ(plant.ExpirationHandler->TimeStamp(), countdown->TimeStamp());
  EXPECT_EQ(plant.ExpirationHandler->Duration(), 5000);
  EXPECT_EQ(plant.ExpirationHandler->ExtraTime(), 2.5f);
}

TEST_F(CollectionRoomFileTest, ACountdownRunsOnWhileTheGameIsClosed) {
  // Serves only as a source of the current timestamp; its own ten seconds play no part. Timestamps
  // count in milliseconds and durations in seconds, so 120'000 back is 120 seconds, 50 more than
  // the countdown's 70.
  const std::shared_ptr<OfflineTimeHandler> now = OfflineTimeHandler::CreateHandler(10);
  auto room = RoomOfOne();
  // Seventy seconds long, begun two minutes ago: written with ten seconds left, a minute ago.
  room->PlantSlots[0]->PlantData->ExpirationHandler =
      std::make_shared<OfflineTimeHandler>(now->TimeStamp() - 120'000, 70);
  ASSERT_EQ(CollectionRoomMessagePackStorage::Save(UserId(), room.get()), WriteOutcome::Written);
  const auto loaded = CollectionRoomMessagePackStorage::Load(UserId());
  const OfflineTimeHandler& countdown = *loaded->PlantSlots[0]->PlantData->ExpirationHandler;
  EXPECT_TRUE(countdown.HasCountComplete());
  EXPECT_EQ(countdown.Duration(), 70) << "loading starts no countdown afresh";
}

TEST_F(CollectionRoomFileTest, LooseFilesAreReadByPlace) {
  struct Case {
    const char* what;
    std::string hex;
    std::function<void(const CollectionRoomSaveData&)> check;
  };
  // Uses at(0), so a decode that lost the slot throws and fails the test. The reference is valid
  // only as long as the room passed in.
  const auto onlyPlant = [](const CollectionRoomSaveData& room) -> const PlantInventoryData& {
    return *room.PlantSlots.at(0)->PlantData;
  };
  // A plant record of five fields; the rest keep their defaults.
  const std::string shortPlant = "95a161030290c0";
  const Case cases[] = {
      {"a main record of two elements has no slots", "920302",
       [](const auto& room) {
         // 92 announces two elements, 3 and 2, and the slot list is simply absent. Decoding alone
         // fills the gap with an empty list.
         EXPECT_EQ(room.CabinetCapacity, 3);
         EXPECT_EQ(room.ExpandCount, 2);
         EXPECT_TRUE(room.PlantSlots.empty());
       }},
      {"a main record of five ignores the last two",
       "95020190"
       "c3"
       "92a17801",
       [](const auto& room) { EXPECT_EQ(room.CabinetCapacity, 2); }},
      {"a nil slot list is an empty room", "930201c0", [](const auto& room) { EXPECT_TRUE(room.PlantSlots.empty()); }},
      {"a slot whose plant is nil has none",
       "93020191"
       "96000101c005c0",
       [](const auto& room) {
         // The slot itself survives, and the nil in the place of its string is accepted as well.
         ASSERT_EQ(room.PlantSlots.size(), 1u);
         EXPECT_FALSE(room.PlantSlots[0]->PlantData);
       }},
      {"a short plant keeps the defaults, and an empty stats record is zeros",
       "93020191"
       "96000101c005" +
           shortPlant,
       [&](const auto& room) {
         // 95 announces five elements: id, crop 3, stage 2, an empty stats array and a nil skin.
         // The scales come after those, so they keep the default of 1 and not 0.
         const PlantInventoryData& plant = onlyPlant(room);
         EXPECT_EQ(plant.PlantId, 3);
         EXPECT_EQ(plant.Scale, 1);
         EXPECT_EQ(plant.TrunkScale, 1);
         EXPECT_EQ(plant.BaseData.Appearance, 0);
         EXPECT_FALSE(plant.Skin) << "an empty node list is a skin, but nil is none";
         EXPECT_FALSE(plant.ExpirationHandler);
       }},
      {"a trunk of -1 reads as 1 and a quality of -2 as 0, and floats may be integers or float64",
       "93020191"
       "96000101c005"
       "dc0013a16103029500cb4000000000000000000000c0a0"
       "0000000000c0"
       "ca3f800000"
       "01"
       "01"
       "fe"
       "00"
       "00"
       "ff",
       [&](const auto& room) {
         // The record stops at its 19th element, the trunk, where ff is -1; fe, three places
         // before it, is the root quality of -2. Taste is the second of the stats, written as the
         // float64 2.0, and the scales of 01 are integers.
         const PlantInventoryData& plant = onlyPlant(room);
         EXPECT_EQ(plant.BaseData.Taste, 2);
         EXPECT_EQ(plant.LeafScale, 1);
         EXPECT_EQ(plant.FlowerFruitScale, 1);
         EXPECT_EQ(plant.RootQuality, E_PlantQuality::Any);
         EXPECT_EQ(plant.TrunkScale, 1);
       }},
      {"two nodes of one key are one node, the later; a sprite of 70000 keeps its low 16 bits",
       "93020191"
       "96000101c005"
       "95a16103029091"
       "92"
       "960100010000ce00011170"
       "920100",
       [&](const auto& room) {
         // Both nodes have key 1. The later one has only a key and a parent, and it replaces the
         // earlier whole instead of merging into it, so type and sprite fall back to Seed and 0.
         // The earlier sprite, 0x11170 = 70000, would have been cut to 0x1170 = 4464, as the next
         // case shows.
         const PlantSkinData& skin = *onlyPlant(room).Skin;
         ASSERT_EQ(skin.Count(), 1);
         EXPECT_EQ(skin.Nodes()[0].NodeType, PlantNodeType::Seed);
         EXPECT_EQ(skin.Nodes()[0].SpriteIndex, 0);
       }},
      {"a sprite of 70000 reads as 4464",
       "93020191"
       "96000101c005"
       "95a16103029091"
       "91"
       "960100030000ce00011170",
       [&](const auto& room) { EXPECT_EQ(onlyPlant(room).Skin->Nodes().at(0).SpriteIndex, 4464); }},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    // The decoded room lives until the end of this statement, which covers the references that the
    // checks take into it.
    test.check(*CollectionRoomMessagePackStorage::Decode(Unhex(test.hex)));
  }
}

TEST_F(CollectionRoomFileTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  // The cases fail at different depths. The letter g is 0x67, which MessagePack reads as the
  // integer 103 where an array is due; the third case promises three slots and ends; the fourth
  // breaks inside a slot.
  const std::pair<std::string, std::string> cases[] = {
      {"", "读取到空文件："},
      {"garbage\x01", "读档失败，路径："},
      // The count says more plants than there are.
      {Unhex("930201dc0003"), "读档失败，路径："},
      // An index beyond 32 bits.
      {Unhex("93020191"
             "96cf0000000100000000"),
       "读档失败，路径："},
  };
  for (const auto& [content, message] : cases) {
    SCOPED_TRACE(message);
    Files::WriteAtomically(FileOfUser(), content);
    CollectionRoomSaveGateway::Reload();
    if (content.empty()) {
      ExpectWarning(message);
    } else {
      ExpectError(message);
    }
    EXPECT_TRUE(CollectionRoomSaveGateway::MainData()->PlantSlots.empty());
    EXPECT_EQ(CollectionRoomSaveGateway::MainData()->CabinetCapacity, 1);
    *CollectionRoomSaveGateway::MainData() = *RoomOfOne();
    // Saving works again after a failed load, since the old bytes were moved to another name
    // first. For the empty file there was nothing to move.
    EXPECT_TRUE(CollectionRoomSaveGateway::SaveMainData());

    const auto kept = Files::List(CollectionRoomMessagePackStorage::GetSaveDirectoryPath());
    const bool setAside = std::ranges::any_of(
        kept, [&](const std::filesystem::path& path) { return path != FileOfUser() && Files::Read(path) == content; });
    // An empty file holds nothing to keep.
    EXPECT_EQ(setAside, !content.empty());
    // Clears the set-aside copies too, so the next case finds only files that it made itself.
    for (const auto& path : kept)
      Files::Remove(path);
  }
}

TEST_F(CollectionRoomFileTest, AnUnreadableFileThatCannotBeMovedAsideIsNotWrittenOver) {
  Files::WriteAtomically(FileOfUser(), "garbage");
  CollectionRoomSaveGateway::Reload();
  bool isStuck = true;
  // Refuses only renames whose path has the set-aside mark. Every other disk operation passes, so
  // the failing save below comes from the file that could not be moved aside and not from the
  // write itself.
  Singletons::Get<DiskGate>().Allows = [&](DiskOperation operation, const std::filesystem::path& path) {
    return !isStuck || operation != DiskOperation::Rename || path.string().find(".unreadable-") == std::string::npos;
  };
  ExpectError("读档失败，路径：");
  ExpectError("Could not set aside");
  ExpectError("保存失败");
  *CollectionRoomSaveGateway::MainData() = *RoomOfOne();
  EXPECT_FALSE(CollectionRoomSaveGateway::SaveMainData());
  EXPECT_EQ(Files::Read(FileOfUser()), "garbage");

  isStuck = false;
  // The same save is tried again with no reload between: the pending move is made up for first,
  // and only then does the new room take the file's name.
  EXPECT_TRUE(CollectionRoomSaveGateway::SaveMainData());
  EXPECT_EQ(Files::Read(std::filesystem::path(FileOfUser()).concat(".unreadable-1")), "garbage");
  EXPECT_EQ(CollectionRoomMessagePackStorage::Load(UserId())->PlantSlots.size(), 1u);
  // The gate's function refers to the local isStuck, so it is taken out before that variable is
  // gone.
  Singletons::Get<DiskGate>().Allows = nullptr;
}

TEST_F(CollectionRoomFileTest, EachFailingDiskOperationLeavesTheOldOrTheNewRoom) {
  *CollectionRoomSaveGateway::MainData() = *RoomOfOne();
  ASSERT_TRUE(CollectionRoomSaveGateway::SaveMainData());
  ExpectError("保存失败");
  // Each round lets the save fail at its n-th disk operation, one further than the round before.
  // Once n is greater than the number of operations in a save nothing is struck, and the loop
  // ends.
  for (int n = 1;; ++n) {
    auto room = CollectionRoomSaveGateway::MainData();
    auto second = std::make_shared<InventorySlot>(*room->PlantSlots[0]);
    second->Index = 1;
    room->PlantSlots.push_back(second);
    bool struck = false;
    bool saved = false;
    {
      // The failure lives only in this block, so the reload and the repairing save below run on a
      // working disk. HasStruck has to be read before it goes.
      DiskFailure failure(n, DiskFailure::Crash);
      saved = CollectionRoomSaveGateway::SaveMainData();
      struck = failure.HasStruck();
      if (!struck) EXPECT_TRUE(saved);
    }
    CollectionRoomSaveGateway::Reload();
    const size_t count = CollectionRoomSaveGateway::MainData()->PlantSlots.size();
    EXPECT_TRUE(count == 1 || count == 2) << "failing operation " << n;
    // The answer is whether the new room is in place, also when only the folder's flush after it failed.
    EXPECT_EQ(saved, count == 2) << "failing operation " << n;
    // Puts one slot back on disk whichever room survived, because the next round tells old from
    // new by one slot against two.
    CollectionRoomSaveGateway::MainData()->PlantSlots.resize(1);
    ASSERT_TRUE(CollectionRoomSaveGateway::SaveMainData());
    if (!struck) break;
    // Ends the test if the save never gets through without being struck; otherwise the loop would
    // have no bound.
    ASSERT_LT(n, 50);
  }
}

TEST_F(CollectionRoomFileTest, TheGatewayNormalisesAndFollowsTheLocalUser) {
  const struct {
    int capacity, expandCount, wantCapacity, wantExpandCount;
  } cases[] = {{0, 0, 1, 0}, {7, 9, 4, 3}, {2, 0, 2, 1}, {3, 9, 3, 3}, {1, 2, 1, 2}};
  // Capacity is held to 1 to 4, and the expand count to between capacity - 1 and 3. So {7, 9}
  // becomes {4, 3}, and {2, 0} becomes {2, 1}, as a second cabinet implies one expansion. {1, 2}
  // stays, since a count above capacity - 1 is allowed.
  for (const auto& test : cases) {
    auto room = std::make_shared<CollectionRoomSaveData>();
    room->CabinetCapacity = test.capacity;
    room->ExpandCount = test.expandCount;
    // Goes straight to the storage, which writes the numbers as they are; the gateway would not
    // let such a file come about.
    ASSERT_EQ(CollectionRoomMessagePackStorage::Save(UserId(), room.get()), WriteOutcome::Written);
    CollectionRoomSaveGateway::Reload();
    EXPECT_EQ(CollectionRoomSaveGateway::MainData()->CabinetCapacity, test.wantCapacity) << test.capacity;
    EXPECT_EQ(CollectionRoomSaveGateway::MainData()->ExpandCount, test.wantExpandCount) << test.expandCount;
  }

  const std::string first = UserId();
  EXPECT_EQ(FileOfUser().filename().string(), "CollectionRoomMain_" + first + ".mpac");
  EXPECT_EQ(FileOfUser().parent_path().filename(), "collection_room_main_save");
  ASSERT_EQ(CollectionRoomMessagePackStorage::Save("someone-else", RoomOfOne().get()), WriteOutcome::Written);
  // No Reload follows the change of user: MainData itself notices that the local id differs from
  // the one it is bound to, and loads that user's room.
  Account::Instance()->LocalUserID = "someone-else";
  EXPECT_EQ(CollectionRoomSaveGateway::MainData()->PlantSlots.size(), 1u);
  EXPECT_EQ(CollectionRoomSaveGateway::BoundUserId(), "someone-else");
  // Back to the first user, whose file holds the last case above, a room without slots. The other
  // player's slot must not come along.
  Account::Instance()->LocalUserID = first;
  EXPECT_TRUE(CollectionRoomSaveGateway::MainData()->PlantSlots.empty());
}

TEST_F(CollectionRoomFileTest, PendingIncomeIsKeptAndDeletingThePlayersDataTakesBoth) {
  const auto income = CollectionRoomSaveGateway::PendingIncomeData();
  EXPECT_FALSE(income->HasReward());
  income->PendingOfflineGold = 1200;
  income->PendingOfflineRp = -5;
  income->PendingOfflineSeconds = 28800;
  income->PendingOfflineCycles = 8;
  *CollectionRoomSaveGateway::MainData() = *RoomOfOne();
  ASSERT_TRUE(CollectionRoomSaveGateway::SaveAllData());
  // Saving corrects the live object itself, not just the bytes written, so a holder of this
  // pointer sees the change from -5 to 0.
  EXPECT_EQ(income->PendingOfflineRp, 0) << "nothing below 0 is kept";
  Restart();
  LoadAccountAndStartClock();

  const auto loaded = CollectionRoomSaveGateway::PendingIncomeData();
  EXPECT_EQ(loaded->PendingOfflineGold, 1200);
  EXPECT_EQ(loaded->PendingOfflineSeconds, 28800);
  EXPECT_EQ(loaded->PendingOfflineCycles, 8);
  EXPECT_TRUE(loaded->HasReward());

  const std::string id = UserId();
  Account::DeleteCurrentUserSaveData(id, id);
  EXPECT_FALSE(CollectionRoomMessagePackStorage::HasSave(id));
  // A fresh object asks the disk directly, so the answer cannot come from the income that the
  // gateway holds in memory.
  EXPECT_FALSE(CollectionRoomPendingIncomePersistentData().Load());
  // Deleting must also drop what the gateway had in memory. Otherwise the old room would still be
  // shown here, and the next save would write it back.
  EXPECT_TRUE(CollectionRoomSaveGateway::MainData()->PlantSlots.empty());
  EXPECT_EQ(CollectionRoomSaveGateway::MainData()->CabinetCapacity, 1);
  EXPECT_FALSE(CollectionRoomSaveGateway::PendingIncomeData()->HasReward());
}

}  // namespace
}  // namespace sprout
