/*
 * Checks story rows built in memory with CheckStoryRows and compares the sentences that it
 * returns. SoundStory gives a small table without faults, and the tests break one thing in it at a
 * time. The table must be sound to begin with, or a test could find a fault that it did not cause.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bake/StoryChecks.h"
#include "support/StoryFixture.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Only the speakers 1 to 4 exist here, which makes 9 a stranger. A line with the speaker -1 passes
// although this lookup refuses it.
std::vector<std::string> Check(const std::vector<RofStoryRow>& rows) {
  return CheckStoryRows(rows, [](int id) { return id >= 1 && id <= 4; });
}

// A story of three lines with a choice, a jump to a second story and a grant, all of it sound.
std::vector<RofStoryRow> SoundStory() {
  // Story 1 has the tag Hello and leads on to 2 and 3, where a NextID of -1 ends the chain. Story
  // 10 has no tag, so it needs the jump below.
  std::vector<RofStoryRow> rows = {StoryLine(1, 2, 1, "所长好，今天有 [@Gold] 金币。", 0, "Hello"),
                                   StoryLine(2, 3, 2, "选一个吧！"), StoryLine(3, -1, -1, "[@Add:1,2] 和 [@[@Gold]/2]"),
                                   StoryLine(10, -1, 3, "……修好了。", 2)};
  // The number of choices must equal the number of actions. The third choice does nothing and
  // still needs its None.
  rows[1].MenuStr = "[自然协议][精密协议][[@GreenName]也行]";
  rows[1].MenuAction = "[SetQuestVar:InitStory_SelectedProtocol,1][SetQuestVar:InitStory_SelectedProtocol,2][None]";
  // The jump to story 10 sits inside an IF, so the check has to look into nested actions to find
  // it.
  rows[2].CloseAction = "[OverlyGold:100][IF:None,[ToStory:10],[@Gold]]";
  return rows;
}

TEST(StoryChecksTest, ASoundTableHasNothingToSay) {
  EXPECT_THAT(Check(SoundStory()), IsEmpty());
}

TEST(StoryChecksTest, EachFaultIsNamedWithItsLine) {
  const struct {
    // Break works on the whole table, so a case can also add a row. The indices 0 to 3 stand for
    // the stories 1, 2, 3 and 10.
    std::function<void(std::vector<RofStoryRow>&)> Break;
    std::string Message;
  } cases[] = {
      {[](auto& rows) { rows[0].NextID = 7; }, "story 1: NextID 7 is no line of the table"},
      {[](auto& rows) { rows[1].CharacterID = 9; }, "story 2: the speaker 9 is not in the character table"},
      {[](auto& rows) { rows[3].StoryType = 3; }, "story 10: StoryType 3 is none of 0, 1 and 2"},
      {[](auto& rows) { rows[2].CloseAction = "[Overlygold:5]"; },
       "story 3: CloseAction names the action \"Overlygold\""},
      {[](auto& rows) { rows[2].CloseAction = "[IF:Nothing,None,1]"; },
       "story 3: CloseAction names the action \"Nothing\""},
      {[](auto& rows) { rows[2].CloseAction = "[ToStory:55]"; }, "story 3: CloseAction goes to story 55"},
      {[](auto& rows) { rows[0].Content = "[@Glod]"; },
       "story 1: Content has the expression [@Glod], and there is no keyword \"Glod\""},
      {[](auto& rows) { rows[0].TextAction = "[OverlyGold:[@Mul:2,x]][None:[@Nope:1]]"; },
       "there is no keyword \"Nope\""},
      {[](auto& rows) { rows[1].MenuStr = "[你好[@PlayerName]][b][c]"; }, "story 2: MenuStr holds the player's name"},
      {[](auto& rows) { rows[1].MenuStr = "[自然协议][自然协议][c]"; },
       "story 2: the choice \"自然协议\" is given twice"},
      {[](auto& rows) { rows[1].MenuStr = "[选项：一][b][c]"; }, "story 2: the choice \"选项：一\" holds a colon"},
      {[](auto& rows) { rows[1].MenuStr = "[选项:一][b][c]"; }, "story 2: the choice \"选项:一\" holds a colon"},
      {[](auto& rows) { rows[1].MenuAction = "[None][None]"; }, "story 2: it offers 3 choices and 2 actions for them"},
      {[](auto& rows) { rows[2].CloseAction = "[SetQuestVar:InitStory_GreenStep,40]"; }, "writes InitStory_GreenStep"},
      {[](auto& rows) { rows.push_back(StoryLine(20, -1, -1, "没人来")); }, "story 20: it can never be shown"},
      {[](auto& rows) { rows[3].StoryTable = "Hello"; }, "story 10: the tag \"Hello\" starts story 1 already"},
      {[](auto& rows) { rows[2].NextID = 2; }, "story 1: its chain comes back to story 2 and never ends"},
      {[](auto& rows) { rows[0].Content = "[@Add:1"; }, "story 1: Content opens an expression that never closes"},
  };
  for (const auto& entry : cases) {
    std::vector<RofStoryRow> rows = SoundStory();
    entry.Break(rows);
    // One change may cause several faults, so Contains looks for the expected one only. Replacing
    // the CloseAction of story 3, for example, also takes away the only way to story 10. Names are
    // compared with their case: OverlyGold is an action and Overlygold is not. In the endless
    // chain, 3 leads back to 2, and the fault is reported for story 1, where the chain starts.
    EXPECT_THAT(Check(rows), testing::Contains(HasSubstr(entry.Message))) << entry.Message;
  }
}

// These names pass without any row here defining them. The misspelt one at the end shows that they
// are matched whole and that the prefix Expo alone is not enough.
TEST(StoryChecksTest, TheValuesThatTheExpoPutsInTheBagPass) {
  std::vector<RofStoryRow> rows = SoundStory();
  rows[0].Content = "第[@ExpoEdition]届[@ExpoDisplayName]，门票[@ExpoTicketFeeText]。";
  EXPECT_THAT(Check(rows), IsEmpty());
  rows[0].Content = "[@ExpoEditon]";
  EXPECT_THAT(Check(rows), ElementsAre(HasSubstr("there is no keyword \"ExpoEditon\"")));
}

// The jump in story 3 was all that led to story 10. ElementsAre shows that losing it causes this
// one fault and no other.
TEST(StoryChecksTest, OnlyWhatATagOrAJumpReachesCounts) {
  std::vector<RofStoryRow> rows = SoundStory();
  rows[2].CloseAction.clear();
  EXPECT_THAT(Check(rows), ElementsAre("story 10: it can never be shown: it has no tag, and no line leads to it"));
}

}  // namespace
}  // namespace sprout
