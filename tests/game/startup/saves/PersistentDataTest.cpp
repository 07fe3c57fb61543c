/*
 * Saves small records and reads the files back, to fix both the stored format and what happens to
 * damaged data. A single record has a file of its own, while group members share one file under
 * their GroupKey; the chosen user is part of either file's name. Files that cannot be read are
 * kept under an added suffix before new data takes their place. SetUserID therefore has to come
 * before any load or save.
 */
#include "engine/system/Files.h"
#include "game/startup/saves/PersistentData.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

struct Income : SinglePersistentData<Income> {
  std::string SaveKey() const override { return "Income"; }

  int Gold = 0;
  std::vector<int> Days;
  FIELDS(Income, Gold, Days)
};

struct Bed : GroupPersistentData<Bed> {
  explicit Bed(std::string name = "", int plants = 0) : Name(std::move(name)), Plants(plants) {}
  // The name serves as the key inside the group and is not among the FIELDS, so just Plants is
  // stored as the value.
  std::string SaveKey() const override { return Name; }
  std::string GroupKey() const override { return "Garden"; }

  std::string Name;
  int Plants;
  FIELDS(Bed, Plants)
};

class PersistentDataTest : public EngineTest {
 protected:
  PersistentDataTest() { Choose("ann"); }

  static void Choose(std::string user) { SaveDataController::Instance()->SetUserID(std::move(user)); }
  std::string FileOf(const std::string& key) const {
    // The user is fixed here, so this names ann's file whoever is chosen at the moment. The hashed
    // text has no underscore, unlike the one in the logged error.
    return DataFolder() / "save" / std::to_string(TextHash("PersistentDataann" + key));
  }
  static std::string Scrambled(std::string text) {
    SaveSerializerJsonEncrypt().Scramble(text);
    return text;
  }
  // -1 when it does not load.
  static int PlantsIn(std::string name) {
    Bed bed(std::move(name));
    return bed.Load() ? bed.Plants : -1;
  }
};

TEST_F(PersistentDataTest, ARecordBelongsToItsUser) {
  Income income;
  income.Gold = 5;
  income.Days = {1, 2};
  income.Save();
  EXPECT_EQ(Files::Read(FileOf("Income")), Scrambled(R"({"Gold":5,"Days":[1,2]})"));

  Restart();
  Income loaded;
  Choose("bob");
  // The same object fails for bob and loads for ann, so the user is looked up at each load, not
  // when the record is made.
  EXPECT_FALSE(loaded.Load());
  Choose("ann");
  EXPECT_TRUE(loaded.Load());
  EXPECT_EQ(loaded.Days, income.Days);
  EXPECT_EQ(SaveDataController::Instance()->LoadData<Income>("Income")->Gold, 5);
  loaded.Delete();
  EXPECT_FALSE(loaded.Load());
}

TEST_F(PersistentDataTest, AFileThatCannotBeUsedIsSetAsideAndChangesNothing) {
  ExpectError("数据加载失败： PersistentData_annIncome");
  ExpectError("记录无法读取：Income");
  ExpectWarning("已另存为");
  int count = 0;
  // In turn: no JSON, JSON cut short, a wrong element type, and an array where an object is
  // needed. In the third, Gold is readable but must stay 0, because a failed load may not leave
  // half its fields behind.
  for (const std::string text : {"garbage", R"({"Gold":9,"Da)", R"({"Gold":9,"Days":["x"]})", "[1]"}) {
    Files::WriteAtomically(FileOf("Income"), Scrambled(text));
    Income income;
    EXPECT_FALSE(income.Load()) << text;
    EXPECT_EQ(income.Gold, 0);
    income.Save();
    // Earlier copies are not overwritten: the four rounds leave suffixes 1 to 4.
    EXPECT_EQ(Files::Read(fmt::format("{}.unreadable-{}", FileOf("Income"), ++count)), Scrambled(text));
  }
}

TEST_F(PersistentDataTest, AnEmptyDocumentCountsAsAbsentButIsNoDamage) {
  Files::WriteAtomically(FileOf("Income"), Scrambled("{}"));
  EXPECT_FALSE(Income().Load());
  EXPECT_FALSE(SaveDataController::Instance()->LoadData(Income()));
  // No second file means that nothing was set aside.
  EXPECT_THAT(Files::List(DataFolder() / "save"), testing::ElementsAre(FileOf("Income")));
}

TEST_F(PersistentDataTest, NothingIsWrittenOverAFileThatCouldNotBeSetAside) {
  Files::WriteAtomically(FileOf("Income"), "garbage");
  ExpectError("数据加载失败");
  ExpectError("cannot rename");
  DiskGate& gate = Singletons::Get<DiskGate>();
  // Only paths ending in .unreadable-1 are refused. Writing the record itself stays possible, so
  // the exception comes from the failed rename and not from a blocked save.
  gate.Allows = [](DiskOperation, const std::filesystem::path& path) { return path.extension() != ".unreadable-1"; };
  Income income;
  EXPECT_FALSE(income.Load());
  EXPECT_THROW(income.Save(), FileError);
  EXPECT_EQ(Files::Read(FileOf("Income")), "garbage");

  gate.Allows = nullptr;
  ExpectWarning("已另存为");
  // The same object can save once the rename works; the old bytes are moved first.
  income.Save();
  EXPECT_EQ(Files::Read(FileOf("Income") + ".unreadable-1"), "garbage");
}

TEST_F(PersistentDataTest, AGroupSharesOneFileForEachUser) {
  Bed("north", 1).Save();
  Choose("bob");
  Bed("east", 7).Save();
  Choose("ann");
  // Directly after the change of user this leaves north in place, as the file below shows. The
  // later Delete, made after a Save in ann's group, does remove it.
  Bed("north").Delete();
  Bed("south", 2).Save();
  EXPECT_EQ(Files::Read(FileOf("Garden")),
            Scrambled(R"({"_saveDataArray":{"Keys":["north","south"],"Values":[{"Plants":1},{"Plants":2}]},)"
                      R"("_saveKey":"Garden"})"));

  Bed("north").Delete();
  EXPECT_EQ(PlantsIn("north"), -1);
  EXPECT_EQ(PlantsIn("east"), -1);
  EXPECT_EQ(PlantsIn("south"), 2);
}

TEST_F(PersistentDataTest, ADamagedGroupIsKeptAndItsSoundMembersStillLoad) {
  ExpectError("记录无法读取");
  ExpectWarning("已另存为");
  // Keys and Values belong together by position, so one key without a value makes the group
  // unreadable. The save that follows leaves the new file and the old copy.
  Files::WriteAtomically(FileOf("Garden"), Scrambled(R"({"_saveDataArray":{"Keys":["north"],"Values":[]}})"));
  Bed("north", 1).Save();
  EXPECT_EQ(Files::List(DataFolder() / "save").size(), 2u);

  Files::WriteAtomically(FileOf("Garden"), Scrambled(R"({"_saveDataArray":{"Keys":["bare","north","south"],)"
                                                     R"("Values":[{},{"Plants":"many"},{"Plants":2}]}})"));
  EXPECT_EQ(PlantsIn("north"), -1);
  EXPECT_EQ(PlantsIn("north"), -1);
  EXPECT_EQ(PlantsIn("south"), 2);
  // The group file and two copies: north failed twice, but this damage was set aside once. Its
  // neighbour south still loads.
  EXPECT_EQ(Files::List(DataFolder() / "save").size(), 3u);
}

}  // namespace
}  // namespace sprout
