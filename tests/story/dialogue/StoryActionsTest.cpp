/*
 * Turns action strings into story actions, runs them and checks the story's values, the gold
 * events and the log. Run takes the whole way from the reader through the action manager to the
 * action's answer, and other tests enter at the manager with a parser of their own. All actions of
 * a test share _context, so a value changed by one is what the next one finds.
 */
#include "framework/actions/ActionReader.h"
#include "story/dialogue/StoryActionManager.h"
#include "story/dialogue/StoryActions.h"
#include "story/dialogue/StoryManager.h"
#include "support/PanelTest.h"
#include "support/StoryFixture.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

class StoryActionsTest : public PanelTest {
 protected:
  StoryActionsTest() {
    // The second story is there for ToStory to switch to by its id, 20010.
    InstallStoryFixture({StoryLine(1, -1, -1, "开头", 0, "Start"), StoryLine(20010, -1, -1, "另一个故事")});
    Bus().BindEvent(GameEventCode::AddGold,
                    UIEventHandler([this](const EventArg& arg) { _gold.push_back(arg[0].GetNumber<int64_t>()); }));
  }

  // Runs an action string as a line's close action would; an answer still awaited is none.
  std::optional<bool> Run(std::string_view text) {
    const std::optional<ActionParser> parser = ActionReader::ReadActionParser(text);
    const std::shared_ptr<IStoryAction> action = _actions.CreateStoryAction(parser ? &*parser : nullptr, _context);
    // A text that yields no action counts as answered, so it holds nothing up.
    if (!action) return true;
    const Task<bool> answer = action->Active(_context);
    return answer.IsDone() ? std::optional(answer.Result()) : std::nullopt;
  }

  StoryActionManager _actions;
  std::shared_ptr<StoryContext> _context =
      std::make_shared<StoryContext>(nullptr, nullptr, std::make_shared<StoryActionManager>());
  std::vector<int64_t> _gold;
};

TEST_F(StoryActionsTest, OverlyGoldSendsTheAmountAndKeepsTheBagAboveNothing) {
  _context->SetValue("Gold", 100);
  // The stored gold stops at 0, since 100 - 300 would be negative, but the event still carries the
  // full -300.
  EXPECT_EQ(true, Run("[OverlyGold:-300]"));
  EXPECT_EQ(_context->GetValue("Gold"), JsonValue(0));
  // The number behind #s loses its fraction: 2.9 adds 2 to the 0 left above, and the event says 2
  // as well.
  EXPECT_EQ(true, Run("[OverlyGold:#s2.9]"));
  EXPECT_EQ(_context->GetValue("Gold"), JsonValue(2));
  EXPECT_THAT(_gold, testing::ElementsAre(-300, 2));
  EXPECT_EQ(CountLogged("[OverlyGold] 修改金币: -300"), 1);
  EXPECT_EQ(CountLogged("[OverlyGold] 修改金币: +2"), 1);

  ExpectError("[OverlyGold] 无法解析金币数量: 很多");
  ExpectError("[OverlyGold] 参数不足，无法修改金币");
  // A bad or missing amount is logged and still answers true, so the story goes on. No event is
  // sent, and the two from above remain the whole list.
  EXPECT_EQ(true, Run("[OverlyGold:很多]"));
  EXPECT_EQ(true, Run("[OverlyGold]"));
  EXPECT_EQ(_gold.size(), 2u);
}

TEST_F(StoryActionsTest, NamesResolveExactlyAndUnknownOnesAreSkipped) {
  ExpectError("未找到Action: none");
  const ActionParser none = *ActionReader::ReadActionParser("[None]");
  const ActionParser lowered = *ActionReader::ReadActionParser("[none]");
  EXPECT_TRUE(_actions.CreateStoryAction(&none, _context));
  // The case of the letters counts, so the lowered name finds nothing and gives no action.
  EXPECT_FALSE(_actions.CreateStoryAction(&lowered, _context));
  EXPECT_FALSE(_actions.CreateStoryAction(nullptr, _context));
  // Each use gets its own action.
  EXPECT_NE(_actions.CreateStoryAction(&none, _context), _actions.CreateStoryAction(&none, _context));
}

TEST_F(StoryActionsTest, IfRunsItsFirstActionOnlyForAPositiveNumber) {
  const struct {
    std::string_view Test;
    // The first action runs for any number above zero, 0.5 included. Zero, negative numbers and
    // text that is no number lead to the second.
    bool PlaysTheOtherStory;
  } cases[] = {{"0", true}, {"-1", true}, {"abc", true}, {"2", false}, {"0.5", false}};
  for (const auto& entry : cases) {
    SCOPED_TRACE(entry.Test);
    // A story has to be playing for ToStory to replace it. Its task is done once the other one
    // takes over, and stays pending when IF picks None.
    const Task<StoryResult> playing = StoryManager::Instance()->PlayStory("Start");
    const std::optional<bool> answer = Run(fmt::format("[IF:[None],[ToStory:20010],{}]", entry.Test));
    // ToStory waits for the story it plays.
    EXPECT_EQ(answer, entry.PlaysTheOtherStory ? std::nullopt : std::optional(true));
    EXPECT_EQ(playing.IsDone(), entry.PlaysTheOtherStory);
    // Ends whichever story is left playing, so that the next case starts afresh.
    StoryManager::Instance()->StopStory();
  }
  ExpectWarning("[StoryIFAction] 参数不足");
  // Two arguments are too few for IF: it warns, runs neither and answers true.
  EXPECT_EQ(Run("[IF:None,None]"), true);
}

// The argument that holds an operator is worked out before the action sees it.
TEST_F(StoryActionsTest, ArgumentsWithExpressionsAreExpandedFirst) {
  _context->SetValue("Fee", 120);
  _context->SetValue("Gold", 500);
  ActionParser grant("OverlyGold", "", false);
  // The manager expands the argument while creating the action: "-[@Fee]" becomes "-120", which
  // takes the gold from 500 to 380.
  grant.ActionArgs = {ActionArgument(std::string("-[@Fee]"))};
  EXPECT_TRUE(_actions.CreateStoryAction(&grant, _context)->Active(_context).Result());
  EXPECT_THAT(_gold, testing::ElementsAre(-120));
  EXPECT_EQ(_context->GetValue("Gold"), JsonValue(380));
}

}  // namespace
}  // namespace sprout
