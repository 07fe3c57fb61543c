/*
 * Builds a table file byte by byte and checks what RofTable reads from it, which rows it finds,
 * and which damaged variants end in TableError. The pieces are joined as start, row count, columns
 * and rows, and most damaged files reuse them with one part changed.
 */
#include <gmock/gmock.h>

#include "engine/fields/Fields.h"
#include "framework/tables/RofTable.h"

namespace sprout {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

struct LineRow : RofRow<LineRow> {
  int ID = 0;
  std::string Text;
  float Time = 0;
  FIELDS(LineRow, ID, Text, Time)
};

using LineTable = RofTable<LineRow>;

// Spelled out by hand, so that the reader is held to the format and not merely to the writer.
const std::string Start(64, '?');
// One byte gives a name's length and two more bytes follow the name, so the second column needs
// 255 + 2 = 257 letters. The s suffix keeps the zero bytes, at which a plain literal would end.
const std::string Columns = "\0\0\0\2"s + "\0--"s + "\xFF"s + std::string(257, 'n');
// Numbers are big-endian: the id is 1 * 256 + 2 = 258, the text has 6 bytes of UTF-8 and a stray
// 0xFF, and 3FC00000 is 1.5.
const std::string FirstRow = "\0\0\1\2"s + "\0\0\0\7萌芽\xFF"s + "\x3F\xC0\0\0"s;
const std::string SecondRow = "\xFF\xFF\xFF\xFF"s + "\0\0\0\0"s + "\0\0\0\0"s;
const std::string File = Start + "\0\0\0\2"s + Columns + FirstRow + SecondRow;

TEST(RofTable, FindsRowsByIdAndByNumber) {
  const LineTable table(File + "ignored");
  EXPECT_EQ(table.RowNum(), 2);
  EXPECT_EQ(table.ColNum(), 2);
  EXPECT_THAT(table.GetAllIds(), ElementsAre(258, -1));
  EXPECT_THAT(table.GetAllRow(), ElementsAre(table.GetDataByID(258), table.GetDataByID(-1)));
  EXPECT_EQ(table.GetDataByRow(0)->Text, "萌芽\uFFFD");
  EXPECT_EQ(table.GetDataByRow(0)->Time, 1.5f);
  EXPECT_EQ(table.GetDataByID(0), nullptr);
  EXPECT_EQ(table.GetDataByRow(-1), nullptr);
  EXPECT_EQ(table.GetDataByRow(2), nullptr);
}

TEST(RofTable, CountsThatReadAsNegativeMeanNone) {
  EXPECT_THAT(LineTable(Start + "\x80\0\0\0\x80\0\0\0"s).GetAllIds(), ElementsAre());
}

TEST(RofTable, RefusesADamagedFile) {
  for (size_t length = 0; length < File.size(); ++length) {
    EXPECT_THROW(LineTable{File.substr(0, length)}, TableError) << length;
  }
  // The id 258 comes twice here, and a repeated id is refused.
  EXPECT_THROW(LineTable{Start + "\0\0\0\2"s + Columns + FirstRow + FirstRow}, TableError);
  EXPECT_THROW(LineTable{Start + "\x7F\xFF\xFF\xFF"s + Columns + FirstRow}, TableError);
  EXPECT_THROW(LineTable{Start + "\0\0\0\1"s + Columns + "\0\0\0\1\xFF\xFF\xFF\xFF"s}, TableError);
}

}  // namespace
}  // namespace sprout
