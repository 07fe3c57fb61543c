/*
 * Exercises the common dialog, the banners and the choice panel as a player would, with taps on
 * buttons and a look at the texts on screen. Callbacks write words into a list, so a test can tell
 * which button answered and that it did so once. MotionSeconds is waited after opening and
 * closing, because the texts and nodes are checked when the movement is over.
 */
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/panels/ChoicePanel.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

using namespace UIManagerExtend;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public PanelTest {
 protected:
  Callback<> Note(std::string word) {
    // The word is captured by copy, since the callback runs long after Note has returned.
    return [this, word] { _notes.push_back(word); };
  }

  static void TapDialog(std::string_view button) { Finger::Tap(NodeOf(UIPanel::CommonTipPanel, button)); }

  std::vector<std::string> _notes;
};

TEST_F(DialogsTest, EachFormOfTheDialogHasItsButtonsAndCallbacks) {
  // The first form passes no title, yet the same title is expected on all four, so the dialog must
  // fill it in by itself.
  const struct {
    std::function<void()> Open;
    bool HasCancel;
    bool HasPicture;
  } forms[] = {
      {[&] { OpenTip("问", Note("Confirm")); }, false, false},
      {[&] { OpenImageTip("提示", "问", "Sprout", Note("Confirm"), Note("Cancel")); }, true, true},
      {[&] { OpenTip("提示", "问", Note("Confirm"), Note("Cancel")); }, true, false},
      {[&] { OpenImageTip("提示", "问", "Sprout", Note("Confirm")); }, false, true},
  };
  for (const auto& form : forms) {
    // A form without Cancel goes through Confirm twice, which also shows that the dialog works
    // again after it has closed.
    for (const char* button : {"Confirm", form.HasCancel ? "Cancel" : "Confirm"}) {
      _notes.clear();
      form.Open();
      RunSeconds(MotionSeconds);
      EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"提示", "问"}));
      EXPECT_EQ(NodeOf(UIPanel::CommonTipPanel, "Cancel").IsActiveSelf(), form.HasCancel);
      EXPECT_EQ(NodeOf(UIPanel::CommonTipPanel, "Picture").IsActiveSelf(), form.HasPicture);
      // A tap outside the buttons must do nothing. The list would otherwise hold more than one
      // word, or the dialog would be gone.
      Finger::Tap({20, 20});
      TapDialog(button);
      // A second tap lands on the dialog while it is leaving.
      TapDialog(button);
      RunSeconds(MotionSeconds);
      EXPECT_THAT(_notes, ElementsAre(button));
      EXPECT_THAT(ShownTexts(), IsEmpty());
    }
  }
}

TEST_F(DialogsTest, ACallbackOpensAnotherDialog) {
  // The second dialog uses the same panel and opens while the first is closing, so that close must
  // not take the new one away or leave it without focus.
  OpenTip("一", [&] { OpenTip("二", Note("second")); });
  RunSeconds(MotionSeconds);
  TapDialog("Confirm");
  RunSeconds(1);
  EXPECT_THAT(ShownTexts(), ElementsAre("二", "确定", "提示"));
  EXPECT_TRUE(Views().GetView(UIPanel::CommonTipPanel)->IsFocused());
  TapDialog("Confirm");
  EXPECT_THAT(_notes, ElementsAre("second"));
}

TEST_F(DialogsTest, TheNewestBannerTextWinsOnEachLine) {
  for (const char* text : {"一", "二", "三"}) {
    OpenPropTip(text);
  }
  // Each new text is heard, though only the last is seen.
  EXPECT_EQ(std::ranges::count(SoundingEffects(), SeAudio::PropTip), 3);
  // The two lines keep separate time. The first is last seen 1.7 seconds after it opened and gone
  // at 2.7, when the other is 1.2 seconds old and still up.
  RunSeconds(1.5);
  OpenProp2Tip("四");
  RunSeconds(0.2);
  EXPECT_THAT(ShownTexts(), ElementsAre("三", "四"));
  EXPECT_EQ(Views().GetView(UIPanel::PropTipPanel)->OpenCount(), 1);
  // Nothing is found at the middle of the line, so a banner lets touches through to what lies
  // below.
  EXPECT_FALSE(TopGraphicAt(Finger::MiddleOf(NodeOf(UIPanel::PropTipPanel, "Line"))));
  RunSeconds(1);
  EXPECT_THAT(ShownTexts(), ElementsAre("四"));

  OpenPropTip("五");
  // The interruption comes before the new banner has had a frame. It clears both lines, and the
  // panel must still open normally afterwards.
  Bus().SendEvent(GameEventCode::InterruptPropTip);
  RunSeconds(MotionSeconds);
  EXPECT_THAT(ShownTexts(), IsEmpty());
  Views().OpenView(UIPanel::PropTipPanel, SW_ViewData("六"));
  RunSeconds(MotionSeconds);
  EXPECT_THAT(ShownTexts(), ElementsAre("六"));
}

TEST_F(DialogsTest, TheChoiceMarksOnlyItsFirstTwoEntries) {
  const Ref<Node> root = BuildNodes(R"(<ChooseController>
    <ChoicePanel chooseController="@" evaluateSelect="@Evaluate" bagSelect="@Bag"/>
    <Node name="Evaluate"/><Node name="Bag"/>
    <ChooseEntity name="A"/><ChooseEntity name="B"/><ChooseEntity name="C"/>
  </ChooseController>)");
  ChoicePanel& choice = *root->GetComponent<ChoicePanel>();
  choice.Init();
  EXPECT_EQ(choice.GetSelectedChoice(), std::nullopt);
  // The order matters: index 1 lights Bag, and index 2 has no mark of its own and leaves Bag lit.
  for (const int index : {0, 1, 2}) {
    root->GetComponent<ChooseController>()->ActiveChoose(index);
    EXPECT_EQ(choice.GetSelectedChoice(), index);
    EXPECT_EQ(root->Find("Evaluate")->IsActiveSelf(), index == 0);
    EXPECT_EQ(root->Find("Bag")->IsActiveSelf(), index != 0);
  }
}

}  // namespace
}  // namespace sprout
