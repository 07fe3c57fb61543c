/*
 * Checks the shipped story table against what the story flows rely on. Story() follows a tag's
 * chain of rows, and ActionNames() turns an action text into the names of its actions, so the
 * tests can look at structure instead of prose. One test covers every story that the flows and
 * feature definitions name; the other covers the rules that let the opening be replayed without
 * paying gold twice.
 */
#include <set>

#include "framework/actions/ActionReader.h"
#include "framework/tables/RofManagerConfig.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// The shipped story table, read as the game reads it.
class OpeningStoriesTest : public EngineTest {
 protected:
  OpeningStoriesTest() { LoadAccount(); }

  static const RofTable<RofStoryRow>& Stories() { return *RofManagerConfig::Instance()->RofStoryTable(); }

  // The lines of the story with that tag, in order; empty when there is none.
  static std::vector<const RofStoryRow*> Story(std::string_view tag) {
    // The first row with the tag is the head. From there only the NextID links count, so later
    // rows join the chain whatever tag they carry. It ends at -1 or at an ID with no row; a chain
    // that looped back would never end.
    std::vector<const RofStoryRow*> lines;
    for (const RofStoryRow& row : Stories().Rows()) {
      if (row.StoryTable != tag) continue;
      for (const RofStoryRow* line = &row; line; line = Stories().GetDataByID(line->NextID)) {
        lines.push_back(line);
        if (line->NextID == -1) break;
      }
      // Only the first matching row starts a chain; going on would add the tails of the same story
      // again.
      break;
    }
    return lines;
  }

  static std::vector<std::string> ActionNames(const std::string& text) {
    std::vector<std::string> names;
    for (const ActionParser& action : ActionReader::ReadActionParsers(text, true))
      names.push_back(action.ActionName);
    return names;
  }
};

TEST_F(OpeningStoriesTest, EveryStoryThatTheFlowsNameIsThere) {
  std::vector<std::string> tags{"C1_Q01_Intro",  "C1_Q02_GreenIntro", "C1_Q03_FirstRunComplete",
                                "C4_StoryStart", "C2_Q01_Intro",      "C2_Q02_BlueIntro",
                                "C2_Red",        "C2_Q07_Final",      "C3_Init",
                                "C3_GetRed",     "C3_Cost",           "C3_OtherShop",
                                "C3_End"};
  for (const FeatureUnlockDefinition& feature : FeatureUnlockFlow::Definitions)
    tags.push_back(feature.StoryTag);
  for (const std::string& tag : tags) {
    SCOPED_TRACE(tag);
    const auto lines = Story(tag);
    ASSERT_FALSE(lines.empty());
    for (const RofStoryRow* line : lines) {
      EXPECT_GE(line->StoryType, 0);
      EXPECT_LE(line->StoryType, 2);
      EXPECT_FALSE(line->Content.empty());
      // No story may move a flow's step: from a stage step the flows never end.
      for (const std::string& text : {line->TextAction, line->CloseAction, line->MenuAction}) {
        // A plain substring search, so any action text containing "Step" fails, whichever variable
        // it names.
        EXPECT_EQ(text.find("Step"), std::string::npos) << line->ID;
      }
    }
  }
}

TEST_F(OpeningStoriesTest, TheOpeningReplaysSafelyAndGivesGoldOnceWithTheChoice) {
  int choices = 0;
  for (const char* tag : {"C1_Q01_Intro", "C1_Q02_GreenIntro", "C1_Q03_FirstRunComplete", "C4_StoryStart"}) {
    for (const RofStoryRow* line : Story(tag)) {
      for (const std::string& text : {line->TextAction, line->CloseAction, line->MenuAction}) {
        EXPECT_THAT(ActionNames(text), testing::Not(testing::Contains("ToStory"))) << line->ID;
      }
      // Text actions run again when a story resumes: nothing is granted there.
      EXPECT_TRUE(line->TextAction.empty()) << line->ID;
      if (line->MenuStr.empty()) {
        // A line without a menu must not pay on closing either, which leaves the choice line as
        // the one place for gold.
        EXPECT_EQ(line->CloseAction.find("OverlyGold"), std::string::npos) << line->ID;
        continue;
      }
      ++choices;
      const std::vector<std::string> captions = ActionNames(line->MenuStr);
      // A set drops duplicates, so equal sizes mean that no two captions are the same.
      EXPECT_EQ(std::set(captions.begin(), captions.end()).size(), captions.size());
      for (const std::string& caption : captions) {
        EXPECT_EQ(caption.find(':'), std::string::npos);
        EXPECT_EQ(caption.find("所长"), std::string::npos) << "no name in a caption";
      }
      const auto actions = ActionReader::ReadActionParsers(line->MenuAction, true);
      ASSERT_EQ(actions.size(), 3);
      for (int protocol = 1; protocol <= 3; ++protocol) {
        // Actions pair with captions by position: the first must write protocol 1, the second 2
        // and the third 3.
        const ActionParser& choice = actions[protocol - 1];
        EXPECT_EQ(choice.ActionName, "SetQuestVar");
        EXPECT_EQ(choice.ActionStrArg().value_or(""), fmt::format("InitStory_SelectedProtocol,{}", protocol));
      }
      // The gold belongs to closing the choice line and must be its only action there.
      EXPECT_THAT(ActionNames(line->CloseAction), testing::ElementsAre("OverlyGold"));
    }
  }
  // Counted over all four stories, so a missing choice fails as well as a second one, which would
  // pay again.
  EXPECT_EQ(choices, 1);
}

}  // namespace
}  // namespace sprout
