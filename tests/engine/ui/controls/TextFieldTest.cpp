/*
 * Drives a TextField as a user would, through pointer, key, text and composition input, and checks
 * the shown text, the caret and the events. Build makes the field and taps it so that it has the
 * keyboard. Tap, Type and Press feed input and then run frames, and the listeners write what they
 * hear, in order, into Heard.
 */
#include "engine/input/Input.h"
#include "engine/ui/controls/TextField.h"
#include "support/Content.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using testing::ElementsAre;

// The field is centred on the screen and five Chinese characters wide.
class TextFieldTest : public DrawingTest {
 protected:
  // Before Heard is gone.
  ~TextFieldTest() override { Input::Get().SetKeyboardFocus(nullptr); }

  void Build(const std::string& options = "") {
    Field = BuildNodes(R"(<Image size="200,120">
                            <TextField label="@Text" placeholder="@Hint" )" +
                           options + R"(/>
                            <Label name="Text" anchor="fill" fontSize="40" align="TopLeft"/>
                            <Label name="Hint" anchor="fill" text="名字"/>
                          </Image>)",
                       Root)
                ->GetComponent<TextField>();
    Shown = Field->GetNode().Find("Text")->GetComponent<Label>();
    Field->Changed.Add([this](const std::string& text) { Heard.push_back("changed " + text); });
    Field->Submitted.Add([this](const std::string& text) { Heard.push_back("submitted " + text); });
    Field->Ended.Add([this](const std::string& text) { Heard.push_back("ended " + text); });
    Tap({0, 0});
  }

  static void Tap(Vec2 fromCenter) {
    Input::Get().FeedPointerMove(Vec2(540, 960) + fromCenter);
    Input::Get().FeedPointerButton(true);
    Input::Get().FeedPointerButton(false);
    RunFrames();
  }

  static void Type(std::string text) {
    Input::Get().FeedText(std::move(text));
    RunFrames();
  }

  static void Press(std::initializer_list<Key> keys) {
    for (const Key key : keys) {
      Input::Get().FeedKey(key, true);
      Input::Get().FeedKey(key, false);
    }
    RunFrames();
  }

  Ref<Node> Caret() const { return Field->GetNode().Find("Text/Caret"); }

  Ref<TextField> Field;
  Ref<Label> Shown;
  std::vector<std::string> Heard;
};

TEST_F(TextFieldTest, EditsWholeCharactersAtTheCaret) {
  Build();
  Type("一二三");
  EXPECT_FALSE(Field->GetNode().Find("Hint")->IsActiveSelf());
  // Five keys make one change: Delete at the end and Backspace at the start do nothing, and Left
  // then Backspace takes out 二.
  Press({Key::Delete, Key::Left, Key::Backspace, Key::Home, Key::Backspace});
  Type("<b>");
  EXPECT_EQ(Shown->PlainText(), "<b>一三");
  Press({Key::Right, Key::Delete, Key::Enter});
  Type("ignored");
  EXPECT_THAT(Heard, ElementsAre("changed 一二三", "changed 一三", "changed <b>一三", "changed <b>一",
                                 "submitted <b>一", "ended <b>一"));
  EXPECT_FALSE(Caret()->IsActiveSelf());
}

TEST_F(TextFieldTest, PastesWithinTheLimitAndWithoutControlCharacters) {
  Build(R"(characterLimit="4" text="芽")");
  // Line breaks and the tab are dropped, which leaves 芽ab and one free place of four. The moon
  // does not fit there, and the c behind it is cut as well instead of taking the place.
  Input::Get().ReadClipboard = [] { return std::string("a\r\n\tb\U0001F331c"); };
  Input::Get().FeedKey(Key::Control, true);
  Press({Key('v')});
  EXPECT_EQ(Field->Text(), "芽ab");
  Field->SetTextSilently("123456");
  Type("7");
  EXPECT_EQ(Field->Text(), "1234");
  EXPECT_THAT(Heard, ElementsAre("changed 芽ab"));
}

TEST_F(TextFieldTest, ShowsACompositionWithoutTakingItIn) {
  Build(R"(text="一二")");
  // Characters are 40 wide and start at -100, so -62 is next to the end of 一 at -60 and the caret
  // goes between the two.
  Tap({-62, 40});
  Input::Get().FeedComposition("ya");
  Press({Key::Backspace, Key::Enter});
  EXPECT_EQ(Shown->PlainText(), "一ya二");
  EXPECT_THAT(Heard, testing::IsEmpty());
  Type("芽");
  Input::Get().FeedComposition("zi");
  Tap({400, 400});
  EXPECT_EQ(Shown->PlainText(), "一芽二");
  EXPECT_THAT(Heard, ElementsAre("changed 一芽二", "ended 一芽二"));
}

TEST_F(TextFieldTest, MovesBetweenLines) {
  Build(R"(multiline="true")");
  // Lines wrap after five characters, so the caret stands after 七 in the second line and Up puts
  // it after 二. Typing 甲 there pushes 五 down into the second line.
  Type("一二三四五六七");
  Press({Key::Up});
  Type("甲");
  Press({Key::Down, Key::End, Key::Enter, Key::Enter, Key::Up});
  Type("乙");
  EXPECT_EQ(Field->Text(), "一二甲三四五六七\n乙\n");
  Press({Key::Down});
  // Four lines do not fit into a height of 120, so the text has scrolled until the caret stands on
  // the lower edge.
  EXPECT_NEAR(Caret()->WorldCorners()[0].y, -60, 0.01f);
}

TEST_F(TextFieldTest, ScrollsToKeepTheCaretInView) {
  Build();
  Type("一二三四五六七八");
  // Eight characters are 320 wide in a field of 200 and seven are still 280, so Backspace leaves
  // the caret at the right edge.
  EXPECT_NEAR(Caret()->WorldCorners()[2].x, 100, 0.01f);
  Press({Key::Backspace});
  EXPECT_NEAR(Caret()->WorldCorners()[2].x, 100, 0.01f);
  Press({Key::Home});
  EXPECT_NEAR(Caret()->WorldCorners()[0].x, -100, 0.01f);
  Press({Key::End, Key::Escape});
  EXPECT_NEAR(Shown->GetNode().AnchoredPosition().x, 0, 0.01f);
}

TEST_F(TextFieldTest, MayBeDestroyedByItsOwnListenerOrWhileEditing) {
  Build();
  // The field is gone before Left, the second key of the same batch, is handled.
  Field->Submitted.Add([this](const std::string&) { Field->GetNode().DestroyNow(); });
  Press({Key::Enter, Key::Left});
  EXPECT_FALSE(Input::Get().KeyboardFocus());

  Build();
  Field->SetInteractable(false);
  RunFrames();
  EXPECT_FALSE(Field->IsEditing());
}

}  // namespace
}  // namespace sprout
