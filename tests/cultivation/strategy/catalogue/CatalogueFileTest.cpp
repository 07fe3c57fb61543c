/*
 * Round-trips an illustrated catalogue through its MessagePack file and checks what survives, what
 * is normalised and what happens when the disk or the file is bad. IllustratedMessagePackStorage
 * turns a catalogue into bytes and keeps one file per local user id, while IllustratedSaveGateway
 * holds the current user's catalogue in memory and saves or reloads it through that file. Since
 * the gateway answers from memory, a test that wants to see the disk has to call Reload or Restart
 * first, or read through the storage directly. The tests share the account loaded by the fixture,
 * whose LocalUserID decides which file is in play.
 */
#include <gtest/gtest.h>

#include "cultivation/strategy/catalogue/IllustratedMessagePackData.h"
#include "cultivation/strategy/catalogue/IllustratedMessagePackStorage.h"
#include "cultivation/strategy/catalogue/IllustratedSaveData.h"
#include "cultivation/strategy/catalogue/IllustratedSaveGateway.h"
#include "engine/system/Files.h"
#include "framework/msgpack/MessagePack.h"
#include "support/Accounts.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Loads an account before each test body, because the file path and the gateway's catalogue both
// depend on the local user id.
class CatalogueFileTest : public EngineTest {
 protected:
  CatalogueFileTest() { LoadAccount(); }

  static std::string UserId() { return Account::Instance()->LocalId(); }
  // Worked out from the current id on each call, so the result moves when a test changes
  // LocalUserID. A test that needs the earlier user's path has to store it before switching.
  static std::filesystem::path FileOfUser() { return IllustratedMessagePackStorage::GetFilePath(UserId()); }

  // Builds an entry whose values sit at the edges of the format: a leaf scale of 0, keys with the
  // top bit set, and 16-bit fields near or at their maximum. Only the id and the time differ
  // between callers.
  static std::shared_ptr<IllustratedEntrySaveData> Entry(std::string id, int64_t time) {
    auto entry = std::make_shared<IllustratedEntrySaveData>();
    entry->EntryId = std::move(id);
    entry->CropId = 3;
    entry->ProtocolName = "BLUE";
    entry->AtlasIndex = 1;
    entry->FirstUnlockTimestamp = time;
    entry->QualityAtUnlock = E_PlantQuality::S;
    entry->PlantScale = 1.25f;
    entry->LeafScale = 0;
    entry->StatsSnapshot->Taste = 57.9f;
    // UINT64_MAX and 0x8000000000000002 would both turn negative in a signed 64-bit integer, so a
    // reader or writer that narrows or signs the keys shows up at once. The leaf's ParentKey
    // repeats the root's key and tests the same range.
    PlantNodeData root{.Key = UINT64_MAX, .NodeType = PlantNodeType::Root, .SpriteIndex = 40000, .Weight = 7};
    PlantNodeData leaf{.Key = 0x8000000000000002,
                       .ParentKey = UINT64_MAX,
                       .NodeType = PlantNodeType::Leaf,
                       .HasSourceCropId = true,
                       .SourceCropId = 4,
                       .VariantIndex = 65535,
                       .GrowthPointIndex = 2};
    entry->SnapshotSkin->Upsert(root);
    entry->SnapshotSkin->Upsert(leaf);
    return entry;
  }

  // The ids go in out of alphabetical order, 3_BLUE_1 before 0_GREEN_0, so comparing Keys after a
  // load also proves that insertion order is kept.
  static std::shared_ptr<IllustratedSaveData> TwoEntriesAndAMark() {
    auto catalogue = std::make_shared<IllustratedSaveData>();
    catalogue->EntryMap.Set("3_BLUE_1", Entry("3_BLUE_1", 1772416800));
    catalogue->EntryMap.Set("0_GREEN_0", Entry("0_GREEN_0", 5));
    catalogue->HybridAppearanceShownEntryMap.Set("1_RED_0", 1);
    return catalogue;
  }
};

TEST_F(CatalogueFileTest, ACatalogueComesBackAsItWasWritten) {
  ASSERT_TRUE(IllustratedSaveGateway::ReplaceData(TwoEntriesAndAMark()));
  // Restarting drops the catalogue that ReplaceData left in memory. Without it the checks below
  // could pass on the very objects that were written.
  Restart();
  LoadAccount();

  const auto catalogue = IllustratedSaveGateway::Data();
  ASSERT_EQ(catalogue->EntryMap.Keys, (std::vector<std::string>{"3_BLUE_1", "0_GREEN_0"}));
  const IllustratedEntrySaveData& entry = *catalogue->EntryMap["3_BLUE_1"];
  EXPECT_EQ(entry.EntryId, "3_BLUE_1");
  EXPECT_EQ(entry.CropId, 3);
  EXPECT_EQ(entry.ProtocolName, "BLUE");
  EXPECT_EQ(entry.AtlasIndex, 1);
  EXPECT_EQ(entry.FirstUnlockTimestamp, 1772416800);
  EXPECT_EQ(entry.QualityAtUnlock, E_PlantQuality::S);
  EXPECT_EQ(entry.PlantScale, 1.25f);
  EXPECT_EQ(entry.LeafScale, 1) << "a scale of 0 is written as 1";
  // Exact equality holds although 57.9 has no exact binary form: the same 32-bit float is written
  // and read back, with no detour through decimal text or rounding.
  EXPECT_EQ(entry.StatsSnapshot->Taste, 57.9f);
  // Keys keep all 64 bits and the 16-bit fields their full range; the source crop is not kept.
  const auto& nodes = entry.SnapshotSkin->Nodes();
  ASSERT_EQ(nodes.size(), 2u);
  EXPECT_EQ(nodes[0],
            (PlantNodeData{.Key = UINT64_MAX, .NodeType = PlantNodeType::Root, .SpriteIndex = 40000, .Weight = 7}));
  // HasSourceCropId and SourceCropId are left at their defaults here, although Entry set them to
  // true and 4.
  EXPECT_EQ(nodes[1], (PlantNodeData{.Key = 0x8000000000000002,
                                     .ParentKey = UINT64_MAX,
                                     .NodeType = PlantNodeType::Leaf,
                                     .VariantIndex = 65535,
                                     .GrowthPointIndex = 2}));
  EXPECT_EQ(catalogue->HybridAppearanceShownEntryMap.Keys, std::vector<std::string>{"1_RED_0"});
}

TEST_F(CatalogueFileTest, TheFileHasItsKeysInOrderAndFloatsAsFloat32) {
  auto catalogue = std::make_shared<IllustratedSaveData>();
  auto entry = std::make_shared<IllustratedEntrySaveData>();
  // Only PlantScale is set, so its bytes differ from the three other scales, which have to appear
  // as 1.
  entry->PlantScale = 2;
  entry->SnapshotSkin->Upsert({.Key = 1, .SpriteIndex = 40000});
  catalogue->EntryMap.Set("0_RED_0", entry);
  const std::string bytes = IllustratedMessagePackStorage::Encode(*catalogue);

  // Pins the layout byte for byte; a reordered, added or renamed key changes it. In MessagePack
  // 0x82 opens a map of two pairs and 0xca a float32, so a scale of 2 reads ca 40 00 00 00, and
  // sprite index 40000 is cd 9c 40. The entry's id appears only as its map key, which is where a
  // load has to get EntryId from. Literals are split after an escape because a following hex digit
  // would join it, and zero bytes are appended separately because a C string ends at the first
  // one.
  const std::string expected = std::string(
                                   "\x82\xa8"
                                   "EntryMap"
                                   "\x81\xa7"
                                   "0_RED_0"
                                   "\x8b") +
                               "\xa6"
                               "CropId" +
                               '\0' +
                               "\xac"
                               "ProtocolName"
                               "\xa0"
                               "\xaa"
                               "AtlasIndex" +
                               '\0' +
                               "\xb4"
                               "FirstUnlockTimestamp" +
                               '\0' +
                               "\xaf"
                               "QualityAtUnlock" +
                               '\0' +
                               "\xaa"
                               "PlantScale"
                               "\xca\x40" +
                               std::string(3, '\0') +
                               "\xaa"
                               "TrunkScale"
                               "\xca\x3f\x80" +
                               std::string(2, '\0') +
                               "\xa9"
                               "LeafScale"
                               "\xca\x3f\x80" +
                               std::string(2, '\0') +
                               "\xb0"
                               "FlowerFruitScale"
                               "\xca\x3f\x80" +
                               std::string(2, '\0') +
                               "\xac"
                               "SnapshotSkin"
                               "\x81\xa5"
                               "Nodes"
                               "\x91\x87"
                               "\xa3"
                               "Key"
                               "\x01"
                               "\xa9"
                               "ParentKey" +
                               '\0' +
                               "\xa8"
                               "NodeType" +
                               '\0' +
                               "\xac"
                               "VariantIndex" +
                               '\0' +
                               "\xb0"
                               "GrowthPointIndex" +
                               '\0' +
                               "\xab"
                               "SpriteIndex"
                               "\xcd\x9c\x40"
                               "\xa6"
                               "Weight" +
                               '\0' +
                               "\xad"
                               "StatsSnapshot"
                               "\x85"
                               "\xaa"
                               "Appearance"
                               "\xca" +
                               std::string(4, '\0') +
                               "\xa5"
                               "Taste"
                               "\xca" +
                               std::string(4, '\0') +
                               "\xa7"
                               "Quality"
                               "\xca" +
                               std::string(4, '\0') +
                               "\xa7"
                               "Storage"
                               "\xca" +
                               std::string(4, '\0') +
                               "\xa9"
                               "Nutrition" +
                               "\xca" + std::string(4, '\0') +
                               "\xbd"
                               "HybridAppearanceShownEntryMap"
                               "\x80";
  EXPECT_EQ(bytes, expected);
}

TEST_F(CatalogueFileTest, LooseFilesAreReadKindly) {
  // Despite its name this touches no disk: it packs the given file structure and decodes the bytes
  // straight away, so a test can shape fields that Encode would not produce.
  const auto write = [](IllustratedMessagePackSaveData file) {
    return IllustratedMessagePackStorage::Decode(MessagePack::Pack(file));
  };
  // An entry without stats, a scale of 0, and a key that this version does not know.
  using namespace std::string_view_literals;
  // The sv suffix matters: it takes the length from the literal, while a plain C string would stop
  // at the zero byte after PlantScale. The entry holds three pairs: an unknown key with an array
  // to skip, a scale given as integer 0 instead of a float, and a nil skin.
  const auto bytes =
      "\x81\xa8"
      "EntryMap"
      "\x81\xa7"
      "0_RED_0"
      "\x83\xa5"
      "Other"
      "\x93\x01\x02\x03"
      "\xaa"
      "PlantScale"
      "\x00"
      "\xac"
      "SnapshotSkin"
      "\xc0"sv;
  const auto loose = IllustratedMessagePackStorage::Decode(bytes);
  const auto& entry = *loose->EntryMap["0_RED_0"];
  EXPECT_EQ(entry.PlantScale, 1);
  EXPECT_EQ(*entry.StatsSnapshot, IllustratedPlantStatsSnapshot());
  // A nil skin has to come back as an empty object, not as null, since this line dereferences it.
  EXPECT_EQ(entry.SnapshotSkin->Count(), 0);

  // Without an entry map the hybrid marks are not read either.
  IllustratedMessagePackSaveData noEntries;
  // The mark is put in next to a null entry map, so a count of 0 shows that it was dropped on
  // reading and not that it was absent.
  noEntries.EntryMap = nullptr;
  noEntries.HybridAppearanceShownEntryMap->Set("0_RED_0", 1);
  EXPECT_EQ(write(noEntries)->HybridAppearanceShownEntryMap.Count(), 0);
}

TEST_F(CatalogueFileTest, AnUnreadableFileIsSetAsideAndNeverOverwritten) {
  // Each pair is a file's content and the message it must log. The third is well-formed
  // MessagePack, but its entry map has the key "a" twice, and a duplicate key counts as a failed
  // load.
  const std::pair<std::string, std::string> cases[] = {{"", "Empty save file"},
                                                       {"garbage\x01", "Load failed"},
                                                       {"\x81\xa8"
                                                        "EntryMap"
                                                        "\x82\xa1"
                                                        "a"
                                                        "\xc0\xa1"
                                                        "a"
                                                        "\xc0",
                                                        "Load failed"}};
  for (const auto& [content, message] : cases) {
    // Written past the gateway, which still holds the catalogue of the round before; Reload makes
    // it meet the bad file.
    Files::WriteAtomically(FileOfUser(), content);
    IllustratedSaveGateway::Reload();
    if (content.empty()) {
      ExpectWarning(message);
    } else {
      ExpectError(message);
    }
    EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 0);
    // Saving over the failed load is the point of the test: the new catalogue takes the user's
    // path, so the unreadable bytes must by then be under another name.
    IllustratedSaveGateway::Data()->EntryMap.Set("0_RED_0", Entry("0_RED_0", 9));
    EXPECT_TRUE(IllustratedSaveGateway::Save());

    const auto kept = Files::List(IllustratedMessagePackStorage::GetSaveDirectoryPath());
    // The name of the set-aside file is left open. Any other file in the folder with the same
    // bytes will do.
    const bool setAside = std::ranges::any_of(
        kept, [&](const std::filesystem::path& path) { return path != FileOfUser() && Files::Read(path) == content; });
    // An empty file holds nothing to keep.
    EXPECT_EQ(setAside, !content.empty()) << message;
    // Empties the folder, so that a copy set aside in one round cannot satisfy the search in the
    // next.
    for (const auto& path : kept)
      Files::Remove(path);
  }
}

TEST_F(CatalogueFileTest, EachFailingDiskOperationLeavesTheOldOrTheNewCatalogue) {
  ASSERT_TRUE(IllustratedSaveGateway::ReplaceData(TwoEntriesAndAMark()));
  ExpectError("Save failed");
  // Fails the first disk operation of a save, then the second, and so on. Once n exceeds the
  // number of operations the failure does not strike, the save must succeed, and the loop ends.
  // The number of operations therefore need not be known here.
  for (int n = 1;; ++n) {
    auto catalogue = IllustratedSaveGateway::Data();
    catalogue->EntryMap.Set("1_RED_0", Entry("1_RED_0", n));
    bool struck = false;
    {
      DiskFailure failure(n, DiskFailure::Crash);
      const bool saved = IllustratedSaveGateway::Save();
      struck = failure.HasStruck();
      // A struck save may report either result; what counts is the file it leaves, which is
      // checked after the reload.
      if (!struck) EXPECT_TRUE(saved);
    }
    // Runs after the block has destroyed the failure, so the disk works again and the catalogue
    // seen is the one really in the file.
    IllustratedSaveGateway::Reload();
    const auto loaded = IllustratedSaveGateway::Data();
    const std::vector<std::string> old{"3_BLUE_1", "0_GREEN_0"};
    const std::vector<std::string> fresh{"3_BLUE_1", "0_GREEN_0", "1_RED_0"};
    EXPECT_TRUE(loaded->EntryMap.Keys == old || loaded->EntryMap.Keys == fresh) << "failing operation " << n;
    // Start each round from the old catalogue.
    loaded->EntryMap.Remove("1_RED_0");
    ASSERT_TRUE(IllustratedSaveGateway::Save());
    if (!struck) break;
    // Stops the test if failures keep striking, which would otherwise make the loop endless.
    ASSERT_LT(n, 50);
  }
}

TEST_F(CatalogueFileTest, EachDeviceLocalIdHasItsOwnFile) {
  ASSERT_TRUE(IllustratedSaveGateway::ReplaceData(TwoEntriesAndAMark()));
  const std::string first = UserId();
  EXPECT_TRUE(IllustratedMessagePackStorage::HasSave(first));
  EXPECT_EQ(FileOfUser().filename().string(), "Illustrated_" + first + ".mpac");
  EXPECT_EQ(FileOfUser().parent_path().filename(), "illustrated_save");

  // No file was written for this id, so the call also covers deleting a save that does not exist.
  IllustratedMessagePackStorage::Delete("someone-else");
  IllustratedMessagePackStorage::Delete(first);
  EXPECT_FALSE(IllustratedMessagePackStorage::HasSave(first));
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 2) << "the gateway keeps what it holds until Reload";
  // Deleting through the storage goes round the gateway, so only this call makes it notice that
  // the file is gone and start from an empty catalogue.
  IllustratedSaveGateway::Reload();
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Count(), 0);
}

TEST_F(CatalogueFileTest, ANewDeviceLocalIdBringsThatUsersCatalogue) {
  ASSERT_TRUE(IllustratedSaveGateway::ReplaceData(TwoEntriesAndAMark()));
  const std::string first = UserId();
  const std::filesystem::path firstFile = FileOfUser();
  const std::optional<std::string> firstBytes = Files::Read(firstFile);
  auto theirs = std::make_shared<IllustratedSaveData>();
  theirs->EntryMap.Set("5_RED_2", Entry("5_RED_2", 77));
  // Goes through the storage with an explicit id, because the gateway would save under the id of
  // the current account, which is still the first one.
  ASSERT_EQ(IllustratedMessagePackStorage::Save("someone-else", theirs.get()), WriteOutcome::Written);

  // No Reload follows: the gateway has to notice the changed id by itself on the next Data call.
  Account::Instance()->LocalUserID = "someone-else";
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Keys, std::vector<std::string>{"5_RED_2"});
  IllustratedSaveGateway::Data()->EntryMap.Set("0_RED_0", Entry("0_RED_0", 9));
  ASSERT_TRUE(IllustratedSaveGateway::Save());
  // Read from the file and not from the gateway: 5_RED_2 was there before and 0_RED_0 was added,
  // which makes 2. It shows that Save used the new id's path.
  EXPECT_EQ(IllustratedMessagePackStorage::Load("someone-else")->EntryMap.Count(), 2);
  EXPECT_EQ(Files::Read(firstFile), firstBytes) << "the first user's file is left alone";

  Account::Instance()->LocalUserID = first;
  EXPECT_EQ(IllustratedSaveGateway::Data()->EntryMap.Keys, (std::vector<std::string>{"3_BLUE_1", "0_GREEN_0"}));
}

}  // namespace
}  // namespace sprout
