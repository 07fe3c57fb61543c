/*
 * Covers the text-driven side of quests: keywords expanded in text, conditions that give a
 * progress from 0 to 1, actions that change quest state, the daily counters and the context that
 * carries an action's data. The fixture starts with two quest rows, and most checks run a
 * bracketed text and then read the quest package or the log. Steps within a test build on each
 * other, since the variables and the level set earlier stay in place.
 */
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/QuestActionExecutor.h"
#include "story/quests/QuestKeywordResolver.h"
#include "support/QuestTest.h"

namespace sprout {
namespace {

// A group whose second keyword has no handler at all.
struct HalfBuiltKeywords {
  // Registers one good keyword, one with an empty handler and one with a blank name, to show that
  // a bad entry does not cost the group its good ones.
  static void DeclareKeywords(QuestKeywordResolver::Registrar& registrar) {
    registrar.Keyword("Weather", [](const QuestRuntimeData*) { return std::string("晴"); });
    registrar.Keyword("Moon", QuestKeywordResolver::Handler());
    registrar.Keyword(" ", [](const QuestRuntimeData*) { return std::string("?"); });
  }
};

class QuestActionTest : public QuestTest {
 protected:
  QuestActionTest() { Start({Row(101), Row(102)}); }

  static float Condition(std::string_view text) {
    // The parser takes the text without its brackets: "[QuestsVar:K,5]" becomes "QuestsVar:K,5".
    const ActionParser parser(text.substr(1, text.size() - 2));
    return QuestActionExecutor::ExecuteCondition(nullptr, &parser);
  }
  static void Run(const std::string& action) {
    EXPECT_TRUE(QuestActionExecutor::ExecuteAction(nullptr, action, nullptr).Result()) << action;
  }
};

TEST_F(QuestActionTest, KeywordsExpandAtTheTopLevelOnly) {
  Account::Instance()->AccountGameData->Currency.Write(int64_t(12345));
  struct Case {
    std::string Raw;
    std::string Expanded;
  };
  // Keyword names ignore case. Unknown, unclosed and empty keywords stay as written, and so does a
  // keyword nested in another bracket, which is left for the action to deal with. A known keyword
  // that lacks its argument gives an empty text instead.
  for (const Case& test :
       {Case{"金币：[@Gold]", "金币：12345"}, Case{"金币：[@gold]", "金币：12345"},
        Case{"a [@Unknown] b", "a [@Unknown] b"}, Case{"x [@Gold", "x [@Gold"}, Case{"[@ActorName:3]", "Actor_3"},
        Case{"[@ActorName]", ""}, Case{"[SetQuestVar:[@Gold]]", "[SetQuestVar:[@Gold]]"},
        Case{"[@SceneName]", "<b>青岩实验站</b>"}, Case{"[@]", "[@]"}, Case{"没有关键字", "没有关键字"}}) {
    EXPECT_EQ(QuestKeywordResolver::Resolve(test.Raw), test.Expanded) << test.Raw;
  }
}

TEST_F(QuestActionTest, AKeywordWithNoHandlerIsRefusedAndTheOthersWork) {
  ExpectError("签名不支持 (key=Moon)");
  QuestKeywordResolver::RegisterFrom<HalfBuiltKeywords>();
  // The second registration must do nothing; the error count below would be 2 if the group were
  // taken again.
  QuestKeywordResolver::RegisterFrom<HalfBuiltKeywords>();
  EXPECT_EQ(QuestKeywordResolver::Resolve("[@weather]，[@Moon]"), "晴，[@Moon]");
  EXPECT_EQ(CountLogged("签名不支持"), 1) << "a group is taken once";
}

TEST_F(QuestActionTest, ConditionsGiveTheirProgress) {
  EXPECT_FLOAT_EQ(Condition("[QuestsVar:K,5]"), 0);
  Quests().SetQuestVar("K", 3, false);
  // Progress is the value over the target, 3 / 5 = 0.6. An unset variable gives 0 although it
  // reads as -1, and 6 / 5 is capped at 1.
  EXPECT_FLOAT_EQ(Condition("[QuestsVar:K,5]"), 0.6f);
  Quests().SetQuestVar("K", 6, false);
  EXPECT_FLOAT_EQ(Condition("[QuestsVar:K,5]"), 1);
  EXPECT_FLOAT_EQ(Condition("[QuestsVar:Missing]"), 0) << "met only once it exists";
  // K is still 6 here. Without a target the condition compares with 1 for equality, so a larger
  // value does not meet it.
  EXPECT_FLOAT_EQ(Condition("[QuestsVarEqus:K]"), 0);
  Quests().SetQuestVar("K", 1, false);
  EXPECT_FLOAT_EQ(Condition("[QuestsVarEqus:K]"), 1);
  SetTrueLevel(3);
  EXPECT_FLOAT_EQ(Condition("[ResearchLevel:6]"), 0.5f);
  EXPECT_FLOAT_EQ(Condition("[ResearchLevel:3]"), 1);
  ExpectWarning("[QuestCondition] 未找到处理器: Nothing");
  EXPECT_FLOAT_EQ(Condition("[Nothing:1]"), 0);
}

TEST_F(QuestActionTest, ActionsSetVariablesAndAcceptQuests) {
  // The value defaults to 1, also when it cannot be read as a number, as with "x". A third
  // argument of 1 stores the variable among the daily ones, so B is missing from the lasting ones.
  Run("[SetQuestVar:A]");
  Run("[SetQuestVar:B,7,1]");
  Run("[SetQuestVar:C,x]");
  EXPECT_EQ(Package().GetQuestVar("A", false), 1);
  EXPECT_EQ(Package().GetQuestVar("B", true), 7);
  EXPECT_EQ(Package().GetQuestVar("B", false), -1);
  EXPECT_EQ(Package().GetQuestVar("C", false), 1);

  Run("[StartQuest:101][StartQuest:102]");
  EXPECT_EQ(Package().AppendQuestIds.size(), 1u) << "only the first action of a text runs";
  ExpectError("任务前置条件不满足：任务id：-1");
  // Text that is no number becomes quest ID 0, as the log line shows; the action still reports
  // success, which Run() checks.
  Run("[StartQuest:abc]");
  EXPECT_EQ(CountLogged("StartQuest 装载任务 ： 0 , false"), 1);

  ExpectWarning("[QuestAction] 未找到处理器: PlayStory");
  Run("[PlayStory:X]");
  Run("");
}

TEST_F(QuestActionTest, TheDailyCountersCountOnlyFromLevelSix) {
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  // Below level six the call leaves no trace: the counter stays unset instead of being created at
  // 0.
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), -1);
  SetTrueLevel(6);
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  DailyQuestProgressGate::Overly("Daily_RunSubmit", 1);
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), 2);
  DailyQuestProgressGate::ClearAllProgress();
  // Clearing writes every daily counter as 0, creating those never touched, so afterwards they
  // read 0 and not -1.
  EXPECT_EQ(Package().CyclicQuestVars.Count(), 22);
  EXPECT_EQ(Quests().GetQuestVar("Daily_RunSubmit"), 0);
  EXPECT_EQ(Package().CyclicQuestVars.Keys.back(), "Daily_StartAFK");
}

TEST_F(QuestActionTest, AContextReadsBackWhatASaveTurnedIntoText) {
  auto context = std::make_shared<ExecutionContext>();
  context->Set("count", JsonValue("2"));
  context->Set("half", JsonValue(2.5));
  context->Set("flag", JsonValue("true"));
  context->Set("none", JsonValue());
  EXPECT_EQ(context->GetInt("count"), 2);
  // Rounding goes to the nearest even number on a tie, so 2.5 gives 2, where rounding half up
  // would give 3.
  EXPECT_EQ(context->GetInt("half"), 2) << "half to even";
  EXPECT_TRUE(context->GetBool("flag"));
  EXPECT_EQ(context->GetInt("none", 7), 7);
  EXPECT_EQ(context->GetString("count"), "2");
  // The typed context is a view over the child's storage, so a count set through it can be read
  // back by its plain key.
  StoryProgressContext progress =
      ExecutionContext::As<StoryProgressContext>(context->GetOrCreateChild(StoryProgressContext::ChildName));
  progress.SetCompletedDialogCount(3);
  EXPECT_EQ(context->GetChild("playStory")->GetInt("CompletedDialogCount"), 3) << "one storage";
  EXPECT_FALSE(progress.StoryTag());
  context->ClearChildren();
  EXPECT_FALSE(context->HasChild("playStory"));
  context->Clear();
  EXPECT_TRUE(context->IsEmpty());
}

}  // namespace
}  // namespace sprout
