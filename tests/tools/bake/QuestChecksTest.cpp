#include <gmock/gmock.h>

#include "bake/QuestChecks.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The description contains a 1, so a condition that asks for 1 finds its number there, while one
// that asks for 3 or 4 is a fault.
RofQuestsRow Row(int id, int type = 1) {
  RofQuestsRow row;
  row.ID = id;
  row.QuestType = type;
  row.Title = "标题";
  row.Description = "做一件事 1 次。";
  // A system quest with neither a prerequisite nor a start condition is a fault, so a plain row
  // needs this to be sound.
  if (type == 1) row.RerConditions = "[QuestsVarEqus:Unlock_Comm,1]";
  return row;
}

// Enough daily quests for a day's draw.
std::vector<RofQuestsRow> Dailies(int firstId) {
  std::vector<RofQuestsRow> rows;
  for (int id = firstId; id < firstId + 12; ++id) {
    RofQuestsRow daily = Row(id, 2);
    daily.ExpirationTime = 24;
    // A quest that counts a Daily_ variable needs a mask that starts at 6. The description below
    // says 3 because the condition asks for 3. Change one and the other must follow.
    daily.mask = "6,30";
    daily.Conditions = "[QuestsVar:Daily_RunSubmit,3]";
    daily.Description = "今日结算培育 3 次。";
    rows.push_back(daily);
  }
  return rows;
}

// The check takes pointers into the caller's rows, which stay in place until it returns. Known is
// the only story tag that exists here.
std::vector<std::string> Faults(const std::vector<RofQuestsRow>& rows) {
  std::vector<const RofQuestsRow*> pointers;
  for (const RofQuestsRow& row : rows)
    pointers.push_back(&row);
  return FindQuestTableFaults(pointers, [](std::string_view tag) { return tag == "Known"; });
}

// The link between two quests must be given from both sides: the first names 2 as its follow-up
// and the second names 1 as its prerequisite. A reward may hold another reward as an argument.
TEST(QuestChecks, ASoundChainPasses) {
  RofQuestsRow first = Row(1);
  first.RerConditions = "[QuestsVarEqus:Unlock_Comm,1]";
  first.NextQuestID = "2";
  first.Reward = "[smallGold:1][unlockSeed:2,[bigGold:1]]";
  first.RewardAction = "[PlayStory:Known]";
  RofQuestsRow second = Row(2);
  second.PerQusetID = "1";
  // A quest with a prerequisite may do without start conditions.
  second.RerConditions.clear();
  second.Conditions = "[QuestsVar:Main_10020_Submit,1][ResearchLevel:3]";
  // The research level has its 3 written out as a digit. The single report passes with the words
  // for a first one and no digit.
  second.Description = "研究所达到 3 级后，提交第一份评定。";
  // The daily quests take the ids 3 to 14, clear of the chain's 1 and 2.
  std::vector<RofQuestsRow> rows = Dailies(3);
  rows.insert(rows.begin(), {first, second});
  EXPECT_THAT(Faults(rows), IsEmpty());
}

TEST(QuestChecks, EachFaultIsNamedWithItsQuest) {
  // Spoil changes a sound row in place. Fault is a part of the expected sentence, and some cases
  // leave out its beginning.
  struct Case {
    std::function<void(RofQuestsRow&)> Spoil;
    std::string Fault;
  };
  const std::vector<Case> cases = {
      {[](RofQuestsRow& row) { row.QuestType = 4; }, "quest 7: its QuestType must be 1 (system), 2 (daily) or 3"},
      {[](RofQuestsRow& row) { row.ID = 10004; }, "quest 10004: the ids 10001 to 10009 are taken out of play"},
      {[](RofQuestsRow& row) { row.ExpirationTime = 2; }, "quest 7: a system quest has no ExpirationTime"},
      {[](RofQuestsRow& row) { row.NextQuestID = "99"; }, "quest 7: its follow-up 99 (NextQuestID) does not exist"},
      {[](RofQuestsRow& row) { row.PerQusetID = "98"; }, "quest 7: its prerequisite 98 (PerQusetID) does not exist"},
      {[](RofQuestsRow& row) { row.NextQuestID = "8"; }, "quest 7: its follow-up 8 must name it in PerQusetID"},
      {[](RofQuestsRow& row) { row.StartQuestAction = "[Dance:1]"; },
       "quest 7: its StartQuestAction names the action \"Dance\", which does not exist"},
      {[](RofQuestsRow& row) { row.CompleteAction = "[PlayStory:Lost]"; },
       "quest 7: its CompleteAction plays the story \"Lost\", which the story table does not have"},
      {[](RofQuestsRow& row) { row.RewardAction = "[SetQuestVar:A][SetQuestVar:B]"; },
       "quest 7: its RewardAction holds 2 actions, but only the first runs"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestVar:K,1]"; },
       "quest 7: its Conditions names the condition \"QuestVar\", which does not exist"},
      {[](RofQuestsRow& row) { row.Conditions = "no brackets"; }, "quest 7: its Conditions holds no condition"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVar:Main_11080_ViewOtherCollection,1]"; },
       "which needs the game server"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVar:Run_Start,1]"; }, "which nothing in play writes"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVarEqus:Main_10010_OpenCom,1]"; },
       "quest 7: its Conditions waits for Main_10010_OpenCom, which nothing in the game sets"},
      {[](RofQuestsRow& row) { row.RerConditions = "[QuestsVarEqus:Unlock_Hybird,1]"; },
       "its RerConditions waits for Unlock_Hybird, which nothing in the game sets"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVar:Daily_RunSubmit,1]"; }, "its mask must start at 6"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVar:K,#i1x]"; }, "quest 7: its Conditions cannot be read"},
      {[](RofQuestsRow& row) { row.Reward = "[moreGold:1]"; }, "quest 7: its Reward names \"moreGold\""},
      {[](RofQuestsRow& row) { row.CompleteAction = "[SetQuestVar:K][@NoSuchKeyword]"; },
       "quest 7: it names the keyword [@NoSuchKeyword]"},
      {[](RofQuestsRow& row) { row.Description = "[@SceneName]的第一份评定。"; },
       "quest 7: its Description holds a keyword, which the quest list shows unexpanded"},
      {[](RofQuestsRow& row) { row.Conditions = "[QuestsVar:Main_10020_Submit,3]"; },
       "quest 7: its Description does not say the 3 that its QuestsVar asks for"},
      {[](RofQuestsRow& row) { row.Conditions = "[ResearchLevel:4]"; },
       "quest 7: its Description does not say the 4 that its ResearchLevel asks for"},
      {[](RofQuestsRow& row) { row.RerConditions.clear(); }, "quest 7: it has no prerequisite, so its RerConditions"},
      {[](RofQuestsRow& row) { row.PerQusetID = "Range(1"; }, "quest 7: its PerQusetID cannot be read"},
      {[](RofQuestsRow& row) { row.NextQuestID = "Range(8,"; }, "quest 7: its NextQuestID cannot be read"},
      {[](RofQuestsRow& row) { row.Description = ""; }, "quest 7: it has no Description"},
      {[](RofQuestsRow& row) { row.mask = "Range(6,30)"; }, "quest 7: its mask \"Range(6,30)\" must be \"min,max\""},
  };
  for (const Case& test : cases) {
    RofQuestsRow row = Row(7);
    test.Spoil(row);
    // Row 8 is there for the case whose follow-up is 8: that quest exists but does not name 7 as
    // its prerequisite. Contains lets other faults stand beside the expected one, since these few
    // rows are not a complete table.
    const std::vector<std::string> faults = Faults({row, Row(8)});
    EXPECT_THAT(faults, testing::Contains(testing::HasSubstr(test.Fault))) << test.Fault;
  }
}

// Chain_Step is written by the first quest's CompleteAction, so the check must gather the
// variables that all rows set before it judges a condition. No row here sets the other two, yet
// they pass as well. Unlock_Hybrid differs from the faulted Unlock_Hybird above only in its
// spelling.
TEST(QuestChecks, AVariableSetByAQuestOfTheTableHasItsWriter) {
  RofQuestsRow setter = Row(7);
  setter.CompleteAction = "[SetQuestVar:Chain_Step,1]";
  RofQuestsRow waiter = Row(8);
  waiter.Conditions =
      "[QuestsVarEqus:Chain_Step,1][QuestsVarEqus:Unlock_Hybrid,1][QuestsVarEqus:Main_12030_StartAFK,1]";
  EXPECT_THAT(Faults({setter, waiter}),
              testing::Not(testing::Contains(testing::HasSubstr("nothing in the game sets"))));
}

// The first row of a type fixes the cycle for the rest, so quest 2 with its 8 is at fault and not
// quest 1 with its 6. ElementsAre demands exactly these four faults in this order: the one for the
// id used twice comes before that of quest 3, though its rows stand later, and the count of daily
// quests comes last.
TEST(QuestChecks, ATypeHasOneCycleAndAnIdOneRow) {
  RofQuestsRow first = Row(1, 3);
  first.ExpirationTime = 6;
  first.mask = "6,30";
  RofQuestsRow second = first;
  second.ID = 2;
  second.ExpirationTime = 8;
  RofQuestsRow unbounded = Row(3, 2);
  EXPECT_THAT(Faults({first, second, unbounded, Row(4), Row(4)}),
              ElementsAre(testing::HasSubstr("quest 2: its ExpirationTime 8 differs from the 6"),
                          "quest 4: the id is used twice", "quest 3: a daily or urgent quest needs an ExpirationTime",
                          testing::HasSubstr("the table has 1 daily quests")));
}

}  // namespace
}  // namespace sprout
