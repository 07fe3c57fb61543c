/*
 * Bakes CSV tables and reads them back through RofManagerConfig, to check the values on their way
 * from the source to typed rows and the errors on the way. The fixture first writes a table with
 * nothing but its header for each slot, because the bake refuses to go without one. A test then
 * replaces the tables it is about and bakes again.
 */
#include <fmt/format.h>

#include "bake/fonts/FontStep.h"
#include "bake/fonts/GlyphChecks.h"
#include "bake/tables/TableStep.h"
#include "engine/assets/Packages.h"
#include "engine/core/Strings.h"
#include "engine/system/Files.h"
#include "framework/actions/ActionReader.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/assets/DefaultPackage.h"
#include "game/startup/assets/GameAssetProvider.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/PackageAssets.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::string SourceOf(std::string_view table) {
  return fmt::format("tables/Config/Rof/{}.csv", table);
}

// Takes the column names from the row type in the order of its fields, so the headers here follow
// when a field is added or moved.
std::string HeaderOf(const RecordType& type) {
  std::vector<std::string> names;
  for (const FieldInfo& field : type.Fields) {
    names.emplace_back(field.Name);
  }
  return Join(names, ",") + '\n';
}

class TableStepTest : public EngineTest {
 protected:
  TableStepTest() {
    AddTableStep(Content.Plan);
    for (const RofSlot& slot : RofManagerConfig::Slots()) {
      Content.Write(SourceOf(slot.Path.TxtName), HeaderOf(*slot.RowType));
    }
  }

  std::string BakeStory(const std::string& rows) {
    Content.Write(SourceOf("RofStory"), HeaderOf(TypeOf<RofStoryRow>()) + rows);
    return Content.Bake();
  }

  TestContent Content;
  PackageAssets& Assets = PackageAssets::Use();
};

TEST_F(TableStepTest, ATableGoesFromItsSourceToTypedArguments) {
  // The comment and the empty line are skipped. The quoted cell keeps its comma and its line
  // break, and each doubled quotation mark in it becomes a single one.
  ASSERT_EQ(
      BakeStory("# The opening.\r\n\r\n"
                "7,-1,0,2,开场,\"你好,\"\"所长\"\"！\r\n请坐。\",1.5,,,\"[奖励:100,0.5,true,番茄,[再来:#s007]]\",\r\n"
                "3,7,0,-1,,,0,,,[Pay:-[@cost]],"),
      "");
  const Ref<RofManagerConfig> tables = RofManagerConfig::Instance();
  // The ids come in the order of the source and are not sorted.
  EXPECT_THAT(tables->RofStoryTable()->GetAllIds(), ElementsAre(7, 3));
  const RofStoryRow& line = *tables->RofStoryTable()->GetDataByID(7);
  // The \r\n inside the cell has become a plain \n.
  EXPECT_EQ(line.Content, "你好,\"所长\"！\n请坐。");
  EXPECT_EQ(line.Time, 1.5f);

  const ActionParser action = ActionReader::ReadActionParser(line.TextAction).value();
  EXPECT_EQ(action.ActionName, "奖励");
  // Each argument gets its type from how it is written: 100 is an integer, 0.5 a float and true a
  // bool. The fifth is an action of its own, looked at below, where #s keeps 007 as text with its
  // zeros.
  ASSERT_THAT(action.ActionArgs, ElementsAre(100, 0.5f, true, "番茄", testing::_));
  EXPECT_THAT(action.ActionArgs[4].GetIf<ActionParser>()->ActionArgs, ElementsAre("007"));

  // The two getters give separate tables with the same content, so a change to one would not show
  // in the other.
  EXPECT_NE(tables->StoryTable(), tables->RofStoryTable());
  EXPECT_EQ(tables->StoryTable()->GetDataByID(7)->Content, line.Content);
  EXPECT_EQ(Assets.Unloaded.size(), RofManagerConfig::Slots().size());
}

TEST_F(TableStepTest, NoFileStaysLoadedOnceItsTableIsBuilt) {
  ASSERT_EQ(Content.Bake(), "");
  UseShippedPackage();
  // The provider has to be in place before Instance is called, since that call loads the tables.
  Singletons::Put<AssetProvider>(std::make_shared<GameAssetProvider>());
  EXPECT_TRUE(RofManagerConfig::Instance()->RofStoryTable());
  EXPECT_EQ(Packages::Get().Default()->LoadedCount(), 0u);
}

TEST_F(TableStepTest, AMistakeIsReportedWithItsLineAndColumn) {
  const std::string twoLines = "1,-1,0,0,,\"a\nb\",0,,,,\n";
  // Without quotation marks, the comma in [A:1,2] splits the cell in two and gives 12 cells. The
  // ID 01 is read as the number 1, so it clashes with the row above.
  const std::pair<const char*, const char*> cases[] = {
      {"2,,0,0,,,0,,,,", "4:2: NextID: \"\" is not a 32-bit integer"},
      {"2,0,0,0,,,NaN,,,,", "4:7: Time: \"NaN\" is not a number"},
      {"2,0,0,0,,,0,,,[A:-],", "4:10: TextAction: The action argument \"-\""},
      {"2,0,0,0,,,0,,,,[A:[@x]", "4:11: CloseAction: the brackets do not pair up"},
      {"2,0,0,0,,,0,,,[A:1,2],", "4:12: the row has 12 cells in place of 11"},
      {"01,0,0,0,,,0,,,,", "4:1: line 2 has the ID 1 too"},
      {"2,\"0\n", "4:2: the quotation mark is never closed"},
      {"2,\"0\"0", "4:2: text follows"},
      {"2,0,0,0,\xC3", "4:5: the text is not UTF-8"},
  };
  for (const auto& [row, error] : cases) {
    EXPECT_THAT(BakeStory(twoLines + row), HasSubstr(fmt::format("content/{}:{}", SourceOf("RofStory"), error)));
  }

  // CharacterID stands where StoryType belongs, so the error points to cell 3, the first that
  // differs. This bake must report the mistakes of all three files together.
  Content.Write(SourceOf("RofStory"), "ID,NextID,CharacterID,StoryType");
  Content.Write(SourceOf("RofQuests"), HeaderOf(TypeOf<RofQuestsRow>()) + "1,1,,,,,,,2;3,,0,,0,,0,,,0");
  Content.Write(SourceOf("RofCorps"), "ID");
  const std::string errors = Content.Bake();
  EXPECT_THAT(errors, HasSubstr("RofStory.csv:1:3: the first row must be ID,NextID,StoryType,"));
  EXPECT_THAT(errors, HasSubstr("RofQuests.csv:2:9: PerQusetID: \"2;3\" is not an id"));
  EXPECT_THAT(errors, HasSubstr("RofCorps.csv: RofManagerConfig has no table"));
}

TEST_F(TableStepTest, ACharacterWithNoGlyphStopsTheBake) {
  for (const char* font : {"fonts/Resources/Fonts/BodyFont.font", "fonts/Resources/Fonts/BoldFont.font"}) {
    // The game's own font settings are used, so the result depends on the glyphs that those fonts
    // have.
    Content.Write(font, Files::Read(SourceFolder() / "content" / font).value());
  }
  AddFontStep(Content.Plan);
  AddGlyphChecks(Content.Plan);
  // The line break inside the cell needs no glyph.
  EXPECT_EQ(BakeStory("1,-1,0,0,,\"萌芽\n实验室\",0,,,,"), "");
  EXPECT_THAT(BakeStory("# 🦕\n7,-1,0,0,,萌芽🦖,0,,,,"),
              testing::StartsWith("content/tables/Config/Rof/RofStory.csv:3:6: there is no glyph for"));
}

TEST_F(TableStepTest, AMissingTableStopsTheBakeAndTheLoading) {
  Content.Remove(SourceOf("RofProps"));
  EXPECT_THAT(Content.Bake(), HasSubstr("RofProps.csv: the game cannot start without this table"));

  // Without its package checks, the bake lets the gap through, so that the loading can be tested
  // on its own.
  Content.Plan.PackageChecks.clear();
  ASSERT_EQ(Content.Bake(), "");
  ExpectError("RofProps.bytes");
  // The first call throws and names the file. Later calls return a config all the same, in which
  // some tables are null, and not only the missing one: QuestsTable is null too, though only
  // RofProps was removed. Code that goes on after the error must expect that.
  EXPECT_THAT(RofManagerConfig::Instance, testing::ThrowsMessage<TableError>(HasSubstr("Config/Rof/RofProps.bytes")));
  EXPECT_NE(RofManagerConfig::Instance()->RofNewsEventTable(), nullptr);
  EXPECT_EQ(RofManagerConfig::Instance()->PropsTable(), nullptr);
  EXPECT_EQ(RofManagerConfig::Instance()->QuestsTable(), nullptr);
}

}  // namespace
}  // namespace sprout
