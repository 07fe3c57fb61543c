/*
 * Checks the command driver from two sides. Some tests run the built sproutlab and playtest
 * programs in the test's data folder, feed them lines of commands, and judge the exit status and
 * the text that comes back. The others launch the gallery scene within the test and send single
 * commands through Do and Try, reading the JSON answers.
 */
#include <sstream>

#include "engine/scene/SceneTree.h"
#include "engine/system/Files.h"
#include "engine/ui/controls/Button.h"
#include "support/Content.h"
#include "support/PlayTest.h"
#include "support/Programs.h"

namespace sprout {
namespace {

using testing::HasSubstr;

// Hears presses and leaves clicks to its ancestors, as an effect on a button's face does.
class PressEffect : public Component, public PressHandler {};

class DriverTest : public PlayTest {
 protected:
  // Runs one of the built programs within the test's folder.
  ProgramOutcome RunProgram(std::string_view programAndOptions, std::string_view input = {}) {
    // Only the folder is quoted, so a build path with spaces stays whole while the program's
    // options are still split into words.
    return RunInFolder(DataFolder().Path(), fmt::format("'{}'/{}", BuildFolder().string(), programAndOptions), input);
  }
};

TEST_F(DriverTest, TheSameSeedAndCommandsGiveTheSameAnswersAndPictures) {
  const auto play = [&](int seed, std::string_view folder) {
    const ProgramOutcome outcome = RunProgram(
        fmt::format("playtest --scene gallery --now 2026-03-02T10:00:00 --seed {} --data-dir {}", seed, folder),
        "tap Grow\nrun 1.7\nlook\nshot frame.png\ntap Tabs/Controls\nrun 3\nlook\ndocs\n");
    EXPECT_EQ(outcome.Status, 0) << outcome.Output << outcome.Log;
    // Answers and picture bytes are joined into one string, so a single comparison covers both.
    // The next run overwrites frame.png in the same place, so it has to be read here.
    return outcome.Output + Files::Read(DataFolder().Path() / "frame.png").value();
  };
  const std::string first = play(5, "first");
  // Each run has its own data folder, so nothing saved by one can sway another. Comparing to a
  // bool keeps a failure from printing the picture's bytes.
  EXPECT_TRUE(play(5, "second") == first);
  // Another seed has to show a difference; otherwise the equality above would say nothing about
  // the seed.
  EXPECT_FALSE(play(6, "third") == first);
}

TEST_F(DriverTest, ABadCommandIsAnsweredAndChangesNothing) {
  Launch("gallery");
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"dance", "no command"},
      {"run", "expected SECONDS"},
      {"run soon", "not \"soon\""},
      {"run -1", "negative"},
      {"run 1 2", "unexpected"},
      {"jump NaN", "expected SECONDS"},
      {"tap 5 x", "expected Y"},
      {"tap Nowhere", "no button"},
      {"tap s", "fits both"},
      {"key hyper+x", "no key"},
      {"until Never 0", "not open"},
      {"shot /dev/null/x.png", "/dev/null"},
      {"ready", "expected PATH"},
      {"ready Nowhere", "expected SECONDS"},
      {"ready Nowhere 0", "within 0 s"},
  };
  for (const auto& [command, complaint] : cases) {
    const nlohmann::json answer = Try(command);
    EXPECT_EQ(answer["ok"], false) << command;
    // A missing error field reads as an empty text, which then fails the match with the command's
    // name beside it.
    EXPECT_THAT(answer.value("error", ""), HasSubstr(complaint)) << command;
  }
  // None of the refused commands may have let time pass, not even those about running or waiting.
  EXPECT_EQ(Do("stats")["frames"], 0);
}

TEST_F(DriverTest, TapPointsAreInWindowPixelsAlsoBetweenSideBars) {
  // At a height of 960 a 9:16 picture is 540 wide, which leaves (1540 - 540) / 2 = 500 for each
  // side bar. The button's left edge at 513 is therefore 13 pixels into the picture, and a tap
  // that ignored the bar would miss it.
  Launch("gallery", {1540, 960});
  const nlohmann::json buttons = Do("look")["buttons"];
  const auto shop = std::ranges::find(buttons, "商店", [](const nlohmann::json& button) { return button["text"]; });
  ASSERT_NE(shop, buttons.end());
  EXPECT_EQ((*shop)["rect"], nlohmann::json({513, 208, 69, 69}));
  // The numbers are passed on just as the answer wrote them, without rounding on the way.
  Do(fmt::format("tap {} {}", (*shop)["at"][0].dump(), (*shop)["at"][1].dump()));
  EXPECT_EQ(TextAt("Points/Amount"), "1490");
}

TEST_F(DriverTest, ButtonsAreFoundWhereALayoutPutsThemEvenBeforeTheFirstFrame) {
  Launch("gallery");
  SceneTree::Get().ReplaceScene("Row");
  const Ref<Node> screen = BuildNodes(R"(
    <Canvas name="Screen">
      <RowLayout name="Row" anchor="fill">
        <Node name="1" size="200"><Button/><Image name="Face" anchor="fill"/></Node>
        <Image name="2" size="200"><Button/></Image>
      </RowLayout>
    </Canvas>)");
  // The face fills the button and lies over it, so it takes the press first; the button must still
  // be listed, and the click must pass up to it.
  screen->Find("Row/1/Face")->AddComponent<PressEffect>();
  bool clicked = false;
  screen->Find("Row/1")->GetComponent<Button>()->Clicked.Add([&] { clicked = true; });

  const nlohmann::json first = Do("look");
  EXPECT_EQ(first["buttons"].size(), 2u);
  // Looking ran no frame, so the places in the first answer come from the layout being worked out
  // on demand.
  EXPECT_EQ(Do("stats")["frames"], 0);
  Do("ready 1 0");
  Do("tap 1");
  EXPECT_TRUE(clicked);
  Do("run 0.5");
  // The same answer after half a second of frames shows that the early places were already the
  // final ones.
  EXPECT_EQ(Do("look"), first);
}

TEST_F(DriverTest, TheProgramsAnswerTheirOptionsClearly) {
  // Status 2 stands for options that are missing or malformed, 1 for a start or a command that
  // failed, and 0 for success. One refused command is enough for 1, even when quit follows it.
  const struct {
    std::string_view Command;
    std::string_view Input;
    int Status;
    std::string_view Says;
  } cases[] = {
      {"sproutlab --help", "", 0, "--data-dir"},
      {"sproutlab --size big", "", 2, "WIDTHxHEIGHT"},
      {"sproutlab --scene list", "", 0, "gallery\n"},
      {"playtest", "", 2, "--data-dir"},
      {"playtest --data-dir data --now noon", "", 2, "YYYY-MM-DD"},
      {"playtest --data-dir data --scene attic", "", 1, "no scene \"attic\""},
      {"playtest --data-dir data --settings absent.json", "", 1, "absent.json"},
      {"playtest --data-dir /dev/null/data", "", 1, "/dev/null"},
      {"playtest --data-dir data --scene gallery", "dance\nquit\n", 1, "\"ok\":false"},
  };
  for (const auto& [command, input, status, says] : cases) {
    const ProgramOutcome outcome = RunProgram(command, input);
    EXPECT_EQ(outcome.Status, status) << command;
    // Output and log are searched together, so a case need not say which of them carries the
    // message.
    EXPECT_THAT(outcome.Output + outcome.Log, HasSubstr(says)) << command;
  }
}

// The scripts that ./play and tools/shots feed to the driver still play through the game as it stands.
TEST_F(DriverTest, TheScriptsOfTheToolsPlayThrough) {
  for (const std::string_view script : {"opening", "road"}) {
    std::string commands;
    std::istringstream lines(Files::Read(SourceFolder() / "tools/playtest" / fmt::format("{}.txt", script)).value());
    for (std::string line; std::getline(lines, line);) {
      // Lines starting with # are notes for the reader and are not sent; getline drops the line
      // end, so it is put back.
      if (!line.starts_with('#')) commands += line + '\n';
    }
    // The script's name also serves as its data folder, which keeps the two games apart.
    const ProgramOutcome outcome =
        RunProgram(fmt::format("playtest --data-dir {} --seed 1 --now 2026-03-02T10:00:00", script), commands);
    EXPECT_EQ(outcome.Status, 0) << script << '\n' << outcome.Output;
    EXPECT_THAT(outcome.Output, testing::Not(HasSubstr("\"ok\":false"))) << script;
  }
}

}  // namespace
}  // namespace sprout
