/*
 * Expands bracketed expressions in story texts and compares the results, from plain values and
 * arithmetic to keywords that fail. Values come from the context's bag and keywords from a
 * controller that the contexts share, so a handler registered during a test is found at once.
 * Expand uses the fixture's context. Tests about gold and the player's name build contexts of
 * their own, because a story keeps the first value it reads.
 */
#include "game/startup/account/Account.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryCMDKeywordExtension.h"
#include "story/dialogue/StoryExpressionParser.h"
#include "story/dialogue/StoryKeywordController.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class StoryExpressionTest : public EngineTest {
 protected:
  StoryExpressionTest() {
    StoryCMDKeywordExtension::RegisterKeywords(_keywords.get());
    _context->SetValue("Fee", 200);
  }

  std::string Expand(std::string_view text) { return StoryExpressionParser::Evaluate(text, _context, _actions.get()); }

  std::shared_ptr<StoryKeywordController> _keywords = std::make_shared<StoryKeywordController>();
  std::shared_ptr<StoryActionManager> _actions = std::make_shared<StoryActionManager>();
  // Declared after the controller and the manager because members are initialised in that order
  // and this one takes both.
  std::shared_ptr<StoryContext> _context = std::make_shared<StoryContext>(nullptr, _keywords, _actions);
};

TEST_F(StoryExpressionTest, ExpressionsGiveValuesKeywordsAndArithmetic) {
  // Inner expressions go first: [@[@Fee]/4] becomes [@200/4] and then 50. A name nobody knows
  // stays as bare text, and so does one whose bracket is never closed, even though Fee has a
  // value. Arithmetic passes over arguments it cannot use: Sub ignores the x, and Div skips the 0
  // to give 10 / 2 = 5. Mod takes the sign of its first number, so -7 and 3 give -1.
  const struct {
    std::string_view Text;
    std::string_view Expanded;
  } cases[] = {
      {"报名费 [@Fee] 金币", "报名费 200 金币"},
      {"[@Add:1,2.5]", "3.5"},
      {"[@1+2*3]", "7"},
      {"[@(1+2)*3]", "9"},
      {"[@7/2]", "3.5"},
      {"[@[@Fee]/4]", "50"},
      {"[@Unknown]", "Unknown"},
      {"甲[@]乙[@]丙", "甲乙丙"},
      {"还剩[@Fee", "还剩Fee"},
      {"[@Sub:10,2.5,x]", "7.5"},
      {"[@Mul]", "0"},
      {"[@Mul:2,2.5]", "5"},
      {"[@Div:10,0,2]", "5"},
      {"[@Mod:7,0]", "0"},
      {"[@Mod:-7,3]", "-1"},
      {"[@Floor:2.7]", "2"},
      {"[@Floor:x]", "0"},
      {"[@Fraction:2.25]", "0.25"},
      {"[@Bool2Int:TRUE]", "1"},
      {"[@Bool2Int:1]", "1"},
      {"[@Bool2Int:yes]", "0"},
      {"[@Int2Bool:0]", "False"},
      {"[@Int2Bool:0.5]", "True"},
      {"[@GreenName]", "<b><color=green>自然协议</color></b>"},
      {"[@BlueName]", "<b><color=blue>精密协议</color></b>"},
      {"[@RedName]", "<b><color=red>极限协议</color></b>"},
      {"[@ActorName]", "<b>未知角色</b>"},
      {"没有表达式", "没有表达式"},
      {"", ""},
  };
  for (const auto& entry : cases) {
    EXPECT_EQ(Expand(entry.Text), entry.Expanded) << entry.Text;
  }
}

TEST_F(StoryExpressionTest, WithoutAContextNothingIsExpanded) {
  EXPECT_EQ(StoryExpressionParser::Evaluate("[@Add:1,2]", nullptr, nullptr), "[@Add:1,2]");
}

TEST_F(StoryExpressionTest, TooManyReplacementsGiveTheTextBackUnchanged) {
  std::string many;
  // Each expression costs a replacement, and 300 are too many. The text comes back as it was, not
  // expanded halfway.
  for (int i = 0; i < 300; ++i)
    many += "[@Fee]";
  ExpectError("表达式处理达到最大迭代次数");
  EXPECT_EQ(Expand(many), many);

  std::string enough;
  // 254 replacements still go through, so the limit lies above that.
  for (int i = 0; i < 254; ++i)
    enough += "[@1]";
  EXPECT_EQ(Expand(enough), std::string(254, '1'));
}

TEST_F(StoryExpressionTest, AFailingKeywordLeavesTheTextAsWritten) {
  // The exception does not leave Evaluate. It is logged with the keyword's name, and the
  // expression stays in the text without its brackets.
  _keywords->RegisterKeyword(
      "Broken", [](auto&, auto&, auto&) -> std::optional<std::string> { throw std::runtime_error("坏了"); });
  // A handler that returns nothing ends the same way, but without an error in the log.
  _keywords->RegisterKeyword("Silent", [](auto&, auto&, auto&) { return std::optional<std::string>(); });
  ExpectError("关键字处理器执行失败 [Broken]: 坏了");
  EXPECT_EQ(Expand("[@Broken:1]"), "Broken:1");
  EXPECT_EQ(Expand("[@Silent]"), "Silent");
}

TEST_F(StoryExpressionTest, RandomNumbersStayWithinTheirRanges) {
  const struct {
    std::string_view Text;
    int Min, Max;
  } cases[] = {{"[@Rand]", 0, 100},
               {"[@Rand:5]", 5, 100},
               {"[@Rand:9,3]", 3, 9},
               {"[@RandRange:9,3]", 3, 9},
               {"[@RandRange:4]", 0, 0}};
  for (const auto& entry : cases) {
    std::set<int> seen;
    for (int draw = 0; draw < 400; ++draw) {
      const int value = std::stoi(Expand(entry.Text));
      EXPECT_GE(value, entry.Min) << entry.Text;
      EXPECT_LE(value, entry.Max) << entry.Text;
      seen.insert(value);
    }
    // Both ends have to turn up among the draws, which shows that the upper bound is included.
    EXPECT_TRUE(seen.contains(entry.Min) && seen.contains(entry.Max)) << entry.Text;
  }
}

TEST_F(StoryExpressionTest, GoldAndThePlayersNameAreReadOnceIntoTheStory) {
  const auto bagless = std::make_shared<StoryContext>(nullptr, _keywords, _actions);
  // A value already in the story is used as it stands; no account is loaded here.
  bagless->SetValue("Gold", 321);
  EXPECT_EQ(StoryExpressionParser::Evaluate("[@Gold]", bagless, nullptr), "321");
  bagless->SetValue("PlayerName", "小蓝");
  EXPECT_EQ(StoryExpressionParser::Evaluate("[@PlayerName]", bagless, nullptr), "小蓝");
}

TEST_F(StoryExpressionTest, GoldAndTheNameComeFromTheAccountOnceAStoryFirstAsks) {
  // Without an account the name falls back to a general word for a player.
  EXPECT_EQ(Expand("[@PlayerName]"), "玩家");
  LoadAccount()->AccountGameData->OverlyCurrency(450, false);
  // A new context, so that gold is asked for the first time after the account holds 450.
  const auto story = std::make_shared<StoryContext>(nullptr, _keywords, _actions);
  EXPECT_EQ(StoryExpressionParser::Evaluate("[@Gold]", story, nullptr), "450");
  Account::Instance()->AccountGameData->OverlyCurrency(50, false);
  // The account has gained 50 since, but the story still answers with the 450 it stored on first
  // reading.
  EXPECT_EQ(StoryExpressionParser::Evaluate("[@Gold]", story, nullptr), "450");
}

TEST_F(StoryExpressionTest, KeywordsCompareExactly) {
  EXPECT_TRUE(_keywords->ContainsKeyword("Add"));
  EXPECT_FALSE(_keywords->ContainsKeyword("add"));
  EXPECT_FALSE(_keywords->ContainsKeyword(""));
  // The wrong case makes it an unknown name, which is left as text together with its arguments.
  EXPECT_EQ(Expand("[@add:1,2]"), "add:1,2");
  StoryCMDKeywordExtension::UnregisterKeywords(_keywords.get());
  EXPECT_FALSE(_keywords->ContainsKeyword("Add"));
  ExpectError("KeywordHandler为空，无法注册关键字");
  StoryCMDKeywordExtension::RegisterKeywords(nullptr);
}

TEST_F(StoryExpressionTest, TheBagReadsWholeNumbersWhateverTheyWereStoredAs) {
  StoryCommonData bag;
  bag.Set("Int", 7);
  bag.Set("Float", 7.0f);
  bag.Set("Text", "12");
  bag.Set("Word", "十二");
  bag.Set("Null", JsonValue());
  EXPECT_EQ(bag.GetIntegerValue("Int"), 7);
  EXPECT_EQ(bag.GetIntegerValue("Float"), 7);
  EXPECT_EQ(bag.GetIntegerValue("Text"), 12);
  // Text that is no number, null and a missing key all read as 0 and raise no error.
  EXPECT_EQ(bag.GetIntegerValue("Word"), 0);
  EXPECT_EQ(bag.GetIntegerValue("Null"), 0);
  EXPECT_EQ(bag.GetIntegerValue("Missing"), 0);
  // Reading is not without effect: asking for the missing key has put it into the bag, and the key
  // that held null now holds 0.
  EXPECT_TRUE(bag.ContainsKey("Missing"));
  EXPECT_EQ(bag["Null"], JsonValue(0));
}

}  // namespace
}  // namespace sprout
