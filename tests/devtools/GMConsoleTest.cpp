/*
 * Exercises the developer console: its table of commands, running a line, the history, completion
 * by Tab, the log and the showing and hiding by keys. Many tests call the console's methods
 * directly. Those about the keyboard feed keys and text into Input and then run frames, since the
 * console takes them up frame by frame. Commands are registered through static functions, so they
 * do not belong to a single console.
 */
#include "devtools/console/GMCommands.h"
#include "devtools/console/GMConsole.h"
#include "engine/input/Input.h"
#include "engine/scene/Node.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class GMConsoleTest : public EngineTest {
 protected:
  GMConsoleTest() {
    console = Node::Create("GMConsole")->AddComponent<GMConsole>();
    // The console needs a frame to start before a test uses it.
    RunFrames(1);
  }

  static void Press(Key key, bool control = false) {
    if (control) Input::Get().FeedKey(Key::Control, true);
    // Control goes down before the key and comes up after it, and a frame runs while both are
    // held, so the console sees them together.
    Input::Get().FeedKey(key, true);
    RunFrames(1);
    Input::Get().FeedKey(key, false);
    if (control) Input::Get().FeedKey(Key::Control, false);
    RunFrames(1);
  }

  static void Type(std::string text) {
    // Text arrives apart from key presses, so a typed letter does not count as that key going
    // down.
    Input::Get().FeedText(std::move(text));
    RunFrames(1);
  }

  std::string LastLog() const { return console->Logs().empty() ? "" : console->Logs().back().Text; }

  Ref<GMConsole> console;
};

TEST_F(GMConsoleTest, HoldsFortyFiveKeywordsInOrderAndLowerCase) {
  const auto& descriptions = GMConsole::_GetDescriptions();
  ASSERT_EQ(descriptions.size(), 45u);
  EXPECT_EQ(descriptions.begin()->first, "help");
  EXPECT_TRUE(GMConsole::HasCommand("setoverheat"));
  EXPECT_TRUE(GMConsole::HasCommand("entercard"));
  // Keywords are kept in lower case and this lookup does not convert its argument. Execute does,
  // as the upper-case HELP below shows.
  EXPECT_FALSE(GMConsole::HasCommand("setOverheat"));
  EXPECT_EQ((descriptions.end() - 1)->first, "chip");
  // help lists them in that order.
  const std::string help = *console->Execute("HELP");
  EXPECT_LT(help.find("addgold"), help.find("simcult"));
  EXPECT_LT(help.find("simcult"), help.find("addstar"));
}

TEST_F(GMConsoleTest, AnswersUnknownAndBlankLinesAndSurvivesAThrowingCommand) {
  // A blank line gives no answer at all, which differs from the empty answer of a command, and it
  // leaves no trace in the log.
  EXPECT_EQ(console->Execute("   "), std::nullopt);
  EXPECT_TRUE(console->Logs().empty());
  EXPECT_EQ(*console->Execute("nosuch 1"), "未知命令: nosuch，输入 help 查看可用命令");
  // The line itself is logged first and the answer follows, here in yellow.
  EXPECT_EQ(console->Logs()[0].Text, "> nosuch 1");
  EXPECT_EQ(console->Logs()[1].Color, (Color{1, 0.92156863f, 0.015686275f, 1}));

  GMConsole::RegisterCommands(std::vector<GMCommandAttribute>{
      {"Boom", "", [](CommandArgs) -> std::string { throw std::runtime_error("bang"); }}});
  ExpectError("bang");
  // Registered as Boom and called as boom: registering turns the name into lower case.
  EXPECT_EQ(*console->Execute("boom"), "命令执行异常: bang");
  EXPECT_EQ(console->Logs().back().Color, (Color{1, 0, 0, 1}));
  // Whatever is thrown.
  GMConsole::RegisterCommands(
      std::vector<GMCommandAttribute>{{"odd", "", [](CommandArgs) -> std::string { throw 7; }}});
  ExpectError("command odd");
  // An int carries no message and is not a std::exception, so it takes a handler for everything
  // and a fixed text.
  EXPECT_EQ(*console->Execute("odd"), "命令执行异常: unknown exception");
  // The arguments are split at runs of spaces and joined again with one.
  EXPECT_EQ(*console->Execute("echo  a   b "), "a b");
  EXPECT_EQ(*console->Execute("echo"), "");
  // An empty answer adds no line, so the echoed input stays the last one.
  EXPECT_EQ(LastLog(), "> echo");
}

TEST_F(GMConsoleTest, KeepsHistoryWithoutRepeatsAndWithinItsLimit) {
  console->SetInputText("  HELP  ");
  console->SubmitInput();
  // The spaces around the line are cut off, but its case is kept.
  EXPECT_THAT(console->History(), ElementsAre("HELP"));
  console->SetInputText("   ");
  console->SubmitInput();
  console->SetInputText("HELP");
  console->SubmitInput();
  // Neither the blank line nor the repeated HELP was added.
  EXPECT_EQ(console->History().size(), 1u);
  for (int line = 0; line < 50; ++line) {
    console->PushHistory(fmt::format("echo {}", line));
  }
  // HELP and 50 new lines make 51, one over the limit, so the oldest, HELP, falls out.
  EXPECT_EQ(console->History().size(), 50u);
  EXPECT_EQ(console->History().front(), "echo 0");

  // Browsing: the stash comes back past the newest.
  console->SetInputText("typing");
  // The first step back puts the unfinished text aside before it shows the newest line.
  console->HistoryPrev();
  EXPECT_EQ(console->InputText(), "echo 49");
  // More steps than there are lines: browsing stops at the oldest and does not wrap.
  for (int step = 0; step < 60; ++step)
    console->HistoryPrev();
  EXPECT_EQ(console->InputText(), "echo 0");
  for (int step = 0; step < 49; ++step)
    console->HistoryNext();
  EXPECT_EQ(console->InputText(), "echo 49");
  console->HistoryNext();
  EXPECT_EQ(console->InputText(), "typing");
}

TEST_F(GMConsoleTest, CompletesKeywordsAndCyclesThroughThem) {
  console->SetInputText("");
  console->HandleTabComplete();
  EXPECT_EQ(console->InputText(), "");
  // The list starts with addexp, although help is the first command in the table.
  EXPECT_THAT(LastLog(), HasSubstr("可用命令:</color> addexp  addgold"));

  console->SetInputText("fly");
  console->HandleTabComplete();
  EXPECT_EQ(console->InputText(), "flygold");
  EXPECT_EQ(LastLog(), "<color=#88DDFF>匹配:</color> <color=#FFDD44>[flygold]</color>  flyheat  flyrp  flystar  ");
  const size_t logged = console->Logs().size();
  // Further presses walk through the matches found for fly and return to the first. They do not
  // search again for the word just filled in.
  for (const char* expected : {"flyheat", "flyrp", "flystar", "flygold"}) {
    console->HandleTabComplete();
    EXPECT_EQ(console->InputText(), expected);
  }
  // The four presses add one line between them, not one each.
  EXPECT_EQ(console->Logs().size(), logged + 1);

  console->SetInputText("TIMEF");
  console->HandleTabComplete();
  // A single match is completed with a space after it, ready for an argument.
  EXPECT_EQ(console->InputText(), "timefetch ");
  console->SetInputText("timefetch 1");
  console->HandleTabComplete();
  // Once an argument has been started, Tab leaves the line alone.
  EXPECT_EQ(console->InputText(), "timefetch 1");
}

TEST_F(GMConsoleTest, KeepsTheNewestLogLinesAndScrollsToThem) {
  for (int line = 0; line < 81; ++line)
    console->AppendLog(fmt::format("{}", line), Color::White());
  EXPECT_EQ(console->Logs().size(), 80u);
  EXPECT_EQ(console->Logs().front().Text, "1");
  // The largest float asks for the very end, however tall the log is.
  EXPECT_EQ(console->ScrollPosition().y, std::numeric_limits<float>::max());
}

TEST_F(GMConsoleTest, ControlGTogglesOnceAndTheGameHearsNothingWhileOpen) {
  EXPECT_FALSE(console->IsVisible());
  Press(Key('g'));
  EXPECT_FALSE(console->IsVisible());
  Press(Key('g'), true);
  EXPECT_TRUE(console->IsVisible());
  EXPECT_FALSE(Input::Get().IsEnabled());

  Type("ech");
  Press(Key::Tab);
  EXPECT_EQ(console->InputText(), "echo ");
  // The g in this text must not close the console, as it comes without Control.
  Type("hi g");
  Press(Key::Enter);
  EXPECT_EQ(LastLog(), "hi g");
  EXPECT_EQ(console->InputText(), "");
  Press(Key::Up);
  EXPECT_EQ(console->InputText(), "echo hi g");

  Press(Key('g'), true);
  EXPECT_FALSE(console->IsVisible());
  EXPECT_TRUE(Input::Get().IsEnabled());
  Press(Key('g'), true);
  Press(Key::Escape);
  EXPECT_FALSE(console->IsVisible());
  // Closing keeps the unfinished line for the next opening.
  EXPECT_EQ(console->InputText(), "echo hi g");
}

TEST_F(GMConsoleTest, HidesItselfWhenLeftAloneIfAskedTo) {
  console->_autoHideEnabled = true;
  console->Show();
  RunSeconds(4);
  // Typing starts the wait anew: 8 seconds after opening the console still shows, and 6 seconds
  // after this letter it is gone.
  Type("x");
  RunSeconds(4);
  EXPECT_TRUE(console->IsVisible());
  RunSeconds(2);
  EXPECT_FALSE(console->IsVisible());
  EXPECT_TRUE(Input::Get().IsEnabled());
}

TEST_F(GMConsoleTest, ASecondConsoleGoesAway) {
  const Ref<GMConsole> second = Node::Create("GMConsole")->AddComponent<GMConsole>();
  RunFrames(1);
  // The reference turns empty because the second console is destroyed, while the first stays the
  // instance.
  EXPECT_FALSE(second);
  EXPECT_EQ(GMConsole::Instance(), console.Get());
}

TEST(GMConsoleFontTest, SizesTheFontFromTheDisplay) {
  EXPECT_EQ(GMConsole::CalcAutoFontSize(0), 16);
  EXPECT_EQ(GMConsole::CalcAutoFontSize(300), 40);
  EXPECT_EQ(GMConsole::CalcAutoFontSize(200), 28);
}

TEST_F(GMConsoleTest, SplitsColourTagsIntoRuns) {
  const auto runs = GMConsole::ParseColorTags("a<color=#88DDFF>b</color><color=red>c</color>");
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].Text, "a");
  EXPECT_FALSE(runs[0].Tint);
  EXPECT_EQ(runs[1].Tint, Color::FromHex(0x88DDFF));
  EXPECT_EQ(runs[2].Text, "c");
}

TEST(GMCommandsParseTest, ReadsWholeWordsAndFiniteNumbersOnly) {
  EXPECT_EQ(GMCommands::ParseInt32("-12"), -12);
  // Above the 32-bit maximum of 2147483647, so it is refused and not wrapped or cut.
  EXPECT_EQ(GMCommands::ParseInt32("3000000000"), std::nullopt);
  EXPECT_EQ(GMCommands::ParseInt32("12x"), std::nullopt);
  EXPECT_EQ(GMCommands::ParseInt64("3000000000"), 3000000000);
  EXPECT_EQ(GMCommands::ParseFloat("NaN"), std::nullopt);
  EXPECT_EQ(GMCommands::ParseFloat("Infinity"), std::nullopt);
  EXPECT_EQ(GMCommands::ParseFloat("0.5"), 0.5f);
  // Zero counts as positive and gets a plus sign.
  EXPECT_EQ(GMCommands::FormatSignedValue(0), "+0");
  EXPECT_EQ(GMCommands::FormatSignedValue(-5), "-5");
}

}  // namespace
}  // namespace sprout
