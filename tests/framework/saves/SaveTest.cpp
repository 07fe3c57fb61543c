/*
 * Checks that saves keep their stored bytes, survive failing disks and can be read when files are
 * missing or damaged. A test saves a Diary through the store, which picks folder, serializer and
 * handler by kind. The helpers then look either through the store, with its fallbacks, or straight
 * at one file on the disk. For the Game kind the current file may be joined by .bak, which holds
 * the save before, and .tmp, which holds newer content not yet in place.
 */
#include "engine/core/Utf.h"
#include "engine/system/Files.h"
#include "framework/saves/SaveManager.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "support/DiskFailure.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

struct Diary {
  int SaveVersion = 0;
  std::string Name;
  std::vector<int> Seeds;
  FIELDS(Diary, SaveVersion, Name, Seeds)
};

class SaveTest : public EngineTest {
 protected:
  static SaveControl<SaveData>& Store() {
    // The settings are applied on the first use, so a test that alters what they are built from
    // must do so before it calls this.
    if (!SaveManager::HasInstance()) SetAccountSaveConfigs();
    return *SaveManager::Instance();
  }
  static bool Save(std::string name, SaveData kind = SaveData::Game) {
    return Store().Save(kind, Diary{.Name = std::move(name)}, "player");
  }
  static std::string Load(SaveData kind = SaveData::Game) {
    const auto diary = Store().Load<Diary>(kind, "player");
    return diary ? diary->Name : "none";
  }
  static std::string File(std::string_view suffix = "") {
    return Store().PathOf(SaveData::Game, "player").append(suffix);
  }
  static void Put(std::string_view suffix, const std::string& name) {
    Files::WriteAtomically(File(suffix),
                           name.empty() ? "" : *SaveSerializerCommonJson().Serialize(Diary{.Name = name}));
  }
  // Looks at this one file alone, so that a fallback cannot hide what it holds. The serializer
  // reads plain and scrambled content, so files from Put and from Save can both be checked.
  static std::string NameIn(std::string_view suffix) {
    const auto diary = SaveSerializerCommonJson().Deserialize<Diary>(Files::Read(File(suffix)));
    return diary ? diary->Name : "none";
  }

  // Fails each disk operation of a save in turn, once and for good, starting each time from what `prepare` leaves.
  void FailEveryOperation(SaveData kind, const std::string& old, const std::function<void()>& prepare) {
    for (const DiskFailure::Kind how : {DiskFailure::Once, DiskFailure::Crash}) {
      // The number of operations is not known beforehand: the loop runs up to the first number
      // that the save does not reach, which is a save without failure.
      bool hasStruck = true;
      for (int operation = 1; hasStruck; ++operation) {
        SCOPED_TRACE(fmt::format("over {}, operation {}, kind of failure {}", old, operation, int(how)));
        Files::RemoveTree(Store().GetConfig(kind).RootPath);
        prepare();
        // Armed only now, so that clearing and preparing are not counted as operations.
        DiskFailure failure(operation, how);
        bool isSaved = false;
        bool isInPlace = false;
        try {
          isSaved = Save("new", kind);
        } catch (const UnflushedFolderError&) {
          // Only the folder's flush after the last rename failed: the new content is the file.
          isInPlace = true;
        } catch (const FileError&) {
          // For the Game kind a failed write is logged and returned as false, while other kinds
          // may let the error through.
          EXPECT_NE(kind, SaveData::Game);
        }
        hasStruck = failure.HasStruck();
        failure.End();
        // A failure that a later step makes good, as a folder's flush that the next flushes again, is no failure.
        if (!hasStruck) EXPECT_TRUE(isSaved);

        Restart();
        // A save reported as done must be there. After a failure either the new or the old content
        // will do, but no third one, such as an older backup.
        EXPECT_THAT(Load(kind), testing::AnyOf("new", isSaved || isInPlace ? "new" : old));
        // Files left over from the failure must not get in the way of the next save.
        EXPECT_TRUE(Save("later", kind));
        EXPECT_EQ(Load(kind), "later");
      }
    }
  }
};

TEST(TextHashTest, GivesTheValuesThatNameStoredFiles) {
  // A zero character ends the text, so the three characters a, zero, b hash like a alone. Negative
  // values are valid and become part of file names.
  const std::pair<std::string_view, int32_t> cases[] = {{"", 371857150},          {"a", 372029373},
                                                        {"ab", 1093630535},       {"abc", 1099313834},
                                                        {{"a\0b", 3}, 372029373}, {"萌🌱", -1806169515}};
  for (const auto& [text, hash] : cases) {
    EXPECT_EQ(TextHash(text), hash) << text;
  }
}

// Stored files depend on this layout as much as on the table.
TEST(ScrambleTest, MirrorsTheBytesAndMasksEachPairByThePlaceOfItsFrontByte) {
  ScrambleTable table{};
  for (size_t index = 0; index < table.size(); ++index) {
    table[index] = uint8_t(0x10 + index);
  }
  const SaveSerializerJsonEncrypt serializer(table);
  const auto scrambled = [&](std::string bytes) {
    serializer.Scramble(bytes);
    return bytes;
  };
  EXPECT_EQ(scrambled(""), "");
  EXPECT_EQ(scrambled("a"), "a");
  EXPECT_EQ(scrambled("ab"), std::string({char('b' ^ 0x10), char('a' ^ 0x10)}));
  // The middle byte of an odd length has no partner and stays as it is.
  EXPECT_EQ(scrambled("abc"), std::string({char('c' ^ 0x10), 'b', char('a' ^ 0x10)}));

  // Fourteen pairs: the table runs out at the thirteenth and starts again.
  const std::string masks = scrambled(std::string(28, '\0'));
  for (size_t pair = 0; pair < 14; ++pair) {
    SCOPED_TRACE(pair);
    EXPECT_EQ(masks[pair], char(table[pair % 13]));
    EXPECT_EQ(masks[27 - pair], char(table[pair % 13]));
  }
  // Mirroring undoes itself, and so does masking, as both bytes of a pair share one mask. The same
  // call therefore also unscrambles.
  EXPECT_EQ(scrambled(masks), std::string(28, '\0'));
}

// A snapshot is made of the value as it was when it was taken, into the bytes that Serialize gives for that value.
TEST(SaveSnapshotTest, GivesTheBytesOfTheValueAsItWasTaken) {
  ScrambleTable table{};
  table.fill(0x5a);
  const SaveSerializerJson json;
  const SaveSerializerJsonEncrypt scrambled(table);
  const SaveSerializerBytes bytes;
  for (const ISaveSerializer* serializer : std::initializer_list<const ISaveSerializer*>{&json, &scrambled}) {
    Diary diary{.SaveVersion = 3, .Name = "种子 \"一\"", .Seeds = {1, 2}};
    const SaveBytes expected = serializer->Serialize(diary);
    const SaveSnapshot snapshot = serializer->Snapshot(diary);
    diary.Name = "changed";
    diary.Seeds.push_back(3);
    EXPECT_EQ(snapshot(), expected);
  }
  std::string raw("\x89PNG", 4);
  const SaveSnapshot snapshot = bytes.Snapshot(raw);
  raw = "changed";
  EXPECT_EQ(snapshot(), std::string("\x89PNG", 4));
  // This serializer takes only raw bytes, so a structured value gives nothing.
  EXPECT_EQ(bytes.Snapshot(Diary())(), std::nullopt);
}

// If this fails, players' saves no longer load: mend the code or the settings, never the stored file.
TEST_F(SaveTest, ReadsAndWritesAStoredSaveByteForByte) {
  std::filesystem::copy(SourceFolder() / "tests/framework/saves/stored", DataFolder(),
                        std::filesystem::copy_options::recursive);
  const auto diary = Store().Load<Diary>(SaveData::Game, "player");
  ASSERT_TRUE(diary);
  EXPECT_EQ(diary->Name, "萌芽实验室");
  EXPECT_TRUE(Store().Save(SaveData::Game, diary, "player"));
  // After the save, .bak holds the stored file as it was, so this compares the old bytes with the
  // newly written ones.
  EXPECT_EQ(Files::Read(File()), Files::Read(File(".bak")));
}

TEST_F(SaveTest, AnUnusableTableStopsEverythingBeforeAFileIsTouched) {
  GameGlobalConfig::Instance()->EncryptMaps.pop_back();
  EXPECT_THAT([] { Load(); }, ThrowsMessage<std::runtime_error>(HasSubstr("must be 13 bytes, but is 12")));
  EXPECT_THROW(Save("first"), std::runtime_error);
  EXPECT_FALSE(Files::Exists(DataFolder() / "system"));
}

TEST_F(SaveTest, ADocumentSurvivesTheFailureOfAnyDiskOperation) {
  ExpectError("[SaveHandlerBackupFileStream] 写入存档失败：");
  FailEveryOperation(SaveData::Game, "none", [] {});
  FailEveryOperation(SaveData::Game, "old", [] {
    Put("", "old");
    Put(".bak", "older");
  });
  // The main file is missing, as after a stop between setting the old file aside and renaming the
  // new one. What .tmp holds is then the newest save and must win over .bak.
  FailEveryOperation(SaveData::Game, "old", [] {
    Put(".tmp", "old");
    Put(".bak", "older");
  });
  FailEveryOperation(SaveData::Game, "old", [] { Put(".bak", "old"); });
}

TEST_F(SaveTest, SoDoesAFileWithoutBackup) {
  FailEveryOperation(SaveData::Data, "none", [] {});
  FailEveryOperation(SaveData::Data, "old", [] { Save("old", SaveData::Data); });
}

TEST_F(SaveTest, KindsWithoutAConfigurationShareThePlainOneOfTheSystemFolder) {
  for (const SaveData kind : {SaveData::GM, SaveData::Temp1, SaveData::Temp2, SaveData::Scene, SaveData::Data}) {
    const std::string name(EnumName(kind));
    EXPECT_TRUE(Save(name, kind));
    // The second save has something to back up, and still no .bak may appear.
    EXPECT_TRUE(Save(name, kind));
    // The kind's name is part of the hashed text, which keeps kinds with the same key apart in one
    // folder.
    const std::filesystem::path file = DataFolder() / "system" / std::to_string(TextHash(name + "player"));
    EXPECT_TRUE(Files::Exists(file)) << name;
    EXPECT_FALSE(Files::Exists(file.string() + ".bak")) << name;
    EXPECT_EQ(Load(kind), name);
  }
}

struct CountedHandler : SaveHandlerFileStream {
  explicit CountedHandler(int& disposals) : Disposals(disposals) {}
  void Dispose() override { ++Disposals; }
  // Held by reference, so the test's counter has to outlive the handler.
  int& Disposals;
};

TEST_F(SaveTest, AConfigurationThatIsReplacedLetsGoOfItsHandler) {
  int disposals = 0;
  SaveConfig counted = SaveConfig::CreateConfig("", true);
  Store().SetConfig(SaveData::Scene, counted.SetDataHandler(std::make_shared<CountedHandler>(disposals)));
  EXPECT_EQ(disposals, 0);
  Store().SetConfig(SaveData::Scene, SaveConfig::CreateConfig("", true));
  EXPECT_EQ(disposals, 1);
}

TEST_F(SaveTest, TheBackupHoldsTheSaveBeforeAndOutlivesDeleting) {
  Save("first");
  EXPECT_EQ(Files::List(DataFolder() / "system").size(), 1u);
  Save("second");
  EXPECT_EQ(Files::List(DataFolder() / "system").size(), 2u);
  // An emptied main file must not replace a good backup: .bak still holds first after the third
  // save.
  Put("", "");
  Save("third");
  EXPECT_EQ(NameIn(".bak"), "first");

  Store().DeleteSave(SaveData::Game, "player");
  // Deleting leaves .bak, so the save still counts as present and loads as first.
  EXPECT_TRUE(Store().HasSave(SaveData::Game, "player"));
  EXPECT_EQ(Load(), "first");
}

TEST_F(SaveTest, ReadingFallsBackInOrderAndRestoresTheFile) {
  // A backup that was not finished does not count as a save.
  Put(".bak.tmp", "unfinished");
  EXPECT_FALSE(Store().HasSave(SaveData::Game, "player"));
  Put("", "");
  Put(".tmp", "newer");
  Put(".bak", "older");
  EXPECT_EQ(Load(), "newer");
  EXPECT_EQ(NameIn(""), "newer");
  EXPECT_EQ(NameIn(".tmp"), "newer");
}

TEST_F(SaveTest, APassingReadErrorDoesNotCostTheNewestSave) {
  Save("older");
  Save("newest");
  ExpectWarning("读取存档失败，尝试备用文件：" + File());
  // The failure strikes the read of the main file. That file is kept under another name, so that
  // falling back to the older save does not lose the newest.
  const DiskFailure failure(1);
  EXPECT_EQ(Load(), "older");
  EXPECT_EQ(NameIn(".unreadable-1"), "newest");
}

TEST_F(SaveTest, PlainJsonIsReadAndGarbageIsReported) {
  Files::WriteAtomically(File(), std::string(ByteOrderMark) + " {\"Name\":\"plain\"}\r\n");
  EXPECT_EQ(Load(), "plain");

  Files::WriteAtomically(File(), "\xFF garbage");
  ExpectError("数据加载失败： Game_player");
  EXPECT_EQ(Load(), "none");
  EXPECT_EQ(CountLogged("Save deserialize failed. PlainError=DataException:"), 1);
  EXPECT_EQ(CountLogged("; EncryptedError=DataException:"), 1);
}

TEST_F(SaveTest, TheCacheKindHoldsOnlyBytesUnderReadableNames) {
  const std::string bytes("\x89PNG\0\xFF", 6);
  EXPECT_TRUE(Store().Save(SaveData::Cache, bytes, "-7.png"));
  // The refused save leaves the bytes of the earlier one in the file.
  EXPECT_FALSE(Store().Save(SaveData::Cache, Diary(), "-7.png"));
  EXPECT_EQ(Files::Read(DataFolder() / "cache/Cache_-7.png"), bytes);
  EXPECT_EQ(*Store().QuickLoad<std::string>(SaveData::Cache, "-7.png"), bytes);
  EXPECT_THROW(Store().QuickLoad<Diary>(SaveData::Cache, "-7.png"), std::invalid_argument);
}

TEST_F(SaveTest, QuickSavesReachTheDiskOnlyWhenFlushed) {
  Store().Save(SaveData::Game, Diary(), "never cached");
  Store().QuickSave(SaveData::Game, Diary(), "deleted");
  Store().DeleteSave(SaveData::Game, "deleted");
  Store().QuickSave(SaveData::Game, Diary{.Name = "quick"}, "player");
  EXPECT_FALSE(Store().QuickLoad<Diary>(SaveData::Game, "absent"));
  EXPECT_EQ(Store().QuickLoad<Diary>(SaveData::Game, "player")->Name, "quick");
  EXPECT_EQ(Load(), "none");

  Store().FlushAll();
  // There is one write only: the deleted entry is gone from the cache, and the direct save never
  // entered it.
  EXPECT_EQ(CountLogged("写入数据： Game"), 1);
  EXPECT_EQ(Load(), "quick");

  Save("at once");
  // Whatever is still cached, releasing must not put the older quick value over the newer file.
  Store().Release();
  EXPECT_EQ(Load(), "at once");
}

}  // namespace
}  // namespace sprout
