/*
 * Checks three text widgets that sit on one label and so write to the same text and visible limit.
 * The main concern is when callbacks run: once for each text shown, at once for an empty text or
 * no duration, and not at all for a number that is stopped.
 */
#include "support/Content.h"
#include "support/EngineTest.h"
#include "ui/widgets/texts/RichTextTyper.h"
#include "ui/widgets/texts/TextAdjust.h"
#include "ui/widgets/texts/TextNumber.h"

namespace sprout {
namespace {

class TextWidgetsTest : public EngineTest {
 protected:
  const Ref<Node> node = BuildNodes(
      R"(<Label size="2000,10"><TextNumber IsStandardizeText="false"/><TextAdjust minHeight="90"/><RichTextTyper/></Label>)");
  const Ref<Label> label = node->GetComponent<Label>();
  const Ref<TextNumber> number = node->GetComponent<TextNumber>();
  const Ref<TextAdjust> adjust = node->GetComponent<TextAdjust>();
  const Ref<RichTextTyper> typer = node->GetComponent<RichTextTyper>();
  int calls = 0;
  const Callback<> count = [this] { ++calls; };
};

TEST_F(TextWidgetsTest, ANumberShowsTheDecimalsThatItsTargetNeeds) {
  for (const auto& [value, text] : {std::pair{1.37f, "1.37"}, {1.3f, "1.3"}, {5.0f, "5"}}) {
    number->ToNumber(value, 0);
    EXPECT_EQ(label->Text(), text);
  }
  // Counting goes on from the 5 shown last: 5 + 15 * 0.4 = 11, with 10 allowed for frame timing.
  // Starting from 0 would give 8.
  number->ToNumber("x{0}", 20, 1);
  RunSeconds(0.4);
  EXPECT_THAT(label->Text(), testing::MatchesRegex("x1[01]"));
}

TEST_F(TextWidgetsTest, ANumberCallsBackBeforeItsLastTextAndNotWhenStopped) {
  std::string seen;
  number->SetText("before");
  number->ToNumber(7, 0, [&] { seen = label->Text(); });
  EXPECT_EQ(seen, "before");
  EXPECT_EQ(label->Text(), "7");

  number->ToNumber(10, 1, count);
  RunSeconds(0.5);
  // Setting a text ends the count, so neither its callback nor the 10 may come later.
  number->SetText("stop");
  RunSeconds(1);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(label->Text(), "stop");
}

TEST_F(TextWidgetsTest, TheTyperRevealsEvenlyAndCallsEachCallbackOnce) {
  typer->ShowTextFixed("<b>01234</b>56789", 0.1f, count);
  RunSeconds(0.56);
  // Five steps of 0.1 have passed, and the tags do not count as letters.
  EXPECT_EQ(label->VisibleLimit(), 5);
  typer->ShowText("", 1, count);
  // One call is for the first text, cut off by the next, and one for the empty text.
  EXPECT_EQ(calls, 2);
  typer->ShowText("ab", 1, count);
  typer->SkipAnim();
  typer->SkipAnim();
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(label->VisibleLimit(), 2);
  EXPECT_FALSE(typer->IsPlaying());
}

TEST_F(TextWidgetsTest, ACallbackMayStartTheNextText) {
  typer->ShowText("ab", 0, [&] { typer->ShowText("cde", 0.2f, count); });
  // The first text ends inside ShowText, and its ending must not stop the one that its callback
  // has started.
  EXPECT_TRUE(typer->IsPlaying());
  RunSeconds(0.3);
  EXPECT_EQ(calls, 1);

  adjust->ShowText("ab", 20, [&] { adjust->ShowText("cdef", 1, count); });
  RunSeconds(0.3);
  EXPECT_EQ(label->VisibleLimit(), 1);
  // Shows the rest and calls back at once, without waiting for the time that is left.
  adjust->CompleteStop();
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(label->VisibleLimit(), 4);
  EXPECT_EQ(node->Size(), Vec2(2000, 90));
}

}  // namespace

}  // namespace sprout
