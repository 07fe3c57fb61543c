#include "devtools/panels/PanelsScene.h"
#include "engine/ui/graphics/Canvas.h"
#include "engine/ui/graphics/GraphicQueries.h"
#include "support/Content.h"
#include "support/Finger.h"
#include "support/PanelTest.h"
#include "support/Sounds.h"
#include "ui/panels/TipWindowPanel.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

using namespace UIManagerExtend;
using testing::ElementsAre;
using testing::IsEmpty;

class DialogsTest : public PanelTest {
 protected:
  Callback<> Note(std::string word) {
    return [this, word] { _notes.push_back(word); };
  }

  static void TapDialog(std::string_view button) { Finger::Tap(NodeOf(UIPanel::CommonTipPanel, button)); }

  std::vector<std::string> _notes;
};

TEST_F(DialogsTest, EachFormOfTheDialogHasItsButtonsAndCallbacks) {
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
    for (const char* button : {"Confirm", form.HasCancel ? "Cancel" : "Confirm"}) {
      _notes.clear();
      form.Open();
      RunSeconds(MotionSeconds);
      EXPECT_THAT(ShownTexts(), testing::IsSupersetOf({"提示", "问"}));
      EXPECT_EQ(NodeOf(UIPanel::CommonTipPanel, "Cancel").IsActiveSelf(), form.HasCancel);
      EXPECT_EQ(NodeOf(UIPanel::CommonTipPanel, "Picture").IsActiveSelf(), form.HasPicture);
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
  RunSeconds(1.5);
  OpenProp2Tip("四");
  RunSeconds(0.2);
  EXPECT_THAT(ShownTexts(), ElementsAre("三", "四"));
  EXPECT_EQ(Views().GetView(UIPanel::PropTipPanel)->OpenCount(), 1);
  EXPECT_FALSE(TopGraphicAt(Finger::MiddleOf(NodeOf(UIPanel::PropTipPanel, "Line"))));
  RunSeconds(1);
  EXPECT_THAT(ShownTexts(), ElementsAre("四"));

  OpenPropTip("五");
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
  for (const int index : {0, 1, 2}) {
    root->GetComponent<ChooseController>()->ActiveChoose(index);
    EXPECT_EQ(choice.GetSelectedChoice(), index);
    EXPECT_EQ(root->Find("Evaluate")->IsActiveSelf(), index == 0);
    EXPECT_EQ(root->Find("Bag")->IsActiveSelf(), index != 0);
  }
}

class TipWindowTest : public PanelTest {
 protected:
  TipWindowTest() { Views().OpenView(UIPanel::TipWindowPanel); }

  static Node& Window() { return NodeOf(UIPanel::TipWindowPanel, "Window"); }

  static void ShowTipAt(Vec2 offset, PayloadValue data = {}) {
    const Ref<Node> target = BuildNodes(R"(<Node at="30,40"/>)", Views().GetCanvasParent(0));
    Bus().SendEvent(GameEventCode::SHOW_TipWindow, "题", "文", target, nullptr, offset, data);
  }

  static void ShowSkill(std::string_view state, std::string_view description = "效果{0}") {
    const std::string xml = fmt::format(R"(<SampleSkillNode nodeLevel="6" {}>
      <specialSkill skillName="光" upgradeRpCosts="120 480" description="{}" lockedDescription="锁"/>
    </SampleSkillNode>)",
                                        state, description);
    BuildNodes(xml, Views().GetCanvasParent(0))->GetComponent<SampleSkillNode>()->ShowTip();
    RunSeconds(MotionSeconds);
  }
};

TEST_F(TipWindowTest, SitsAtTheTargetAndStaysOnTheScreen) {
  for (const PayloadValue& data : {PayloadValue(), PayloadValue(TipWindowDirectPlacementData())}) {
    ShowTipAt({0, -100}, data);
    EXPECT_EQ(Window().AnchoredPosition(), Vec2(30, -60));
    ShowTipAt({5000, -5000}, data);
    RunSeconds(MotionSeconds);
    EXPECT_NEAR(ScreenBounds(Window()).Max.x, 1080, 0.01);
    EXPECT_NEAR(ScreenBounds(Window()).Min.y, 0, 0.01);
  }
}

TEST_F(TipWindowTest, OnlyAPressOutsideClosesItAndOnlyOnceItHasArrived) {
  ShowTipAt({0, 0});
  Finger::Tap({10, 10});
  RunSeconds(MotionSeconds);
  Finger::Tap(Window());
  RunSeconds(MotionSeconds);
  EXPECT_THAT(ShownTexts(), ElementsAre("文", "题"));
  EXPECT_FALSE(TopGraphicAt({10, 10}));
  Finger::Tap({10, 10});
  RunSeconds(MotionSeconds);
  EXPECT_FALSE(Window().IsActiveSelf());
  EXPECT_TRUE(Views().IsOpenedView(UIPanel::TipWindowPanel));
}

TEST_F(TipWindowTest, KeepsOnlyTheLaterTimer) {
  ShowTipAt({0, 0});
  RunSeconds(10);
  ShowTipAt({0, 0});
  RunSeconds(14);
  EXPECT_TRUE(Window().IsActiveSelf());
  RunSeconds(2);
  EXPECT_FALSE(Window().IsActiveSelf());

  // The first timer would run out while the second tip is still arriving.
  ShowTipAt({0, 0});
  RunSeconds(15.15);
  ShowTipAt({0, 0});
  RunSeconds(1);
  EXPECT_TRUE(Window().IsActiveSelf());
}

TEST_F(TipWindowTest, ShowsEachStateOfASkill) {
  ShowSkill("");
  EXPECT_THAT(ShownTexts(), ElementsAre("锁", "光", "需要协议等级", "6"));
  ShowSkill(R"(isLevelReached="true")");
  EXPECT_THAT(ShownTexts(), ElementsAre("锁", "光"));
  ShowSkill(R"(isLevelReached="true" isPurchased="true" currentLevel="1")", "坏{7");
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7", "光Lv.1", "升级", "120"));

  Finger::Tap(NodeOf(UIPanel::TipWindowPanel, "Upgrade"));
  RunSeconds(0.1);
  EXPECT_THAT(ShownTexts(), testing::Contains("光Lv.1"));
  RunSeconds(0.6);
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7", "光Lv.2", "升级", "480"));
  Finger::Tap(NodeOf(UIPanel::TipWindowPanel, "Upgrade"));
  RunSeconds(0.7);
  EXPECT_THAT(ShownTexts(), ElementsAre("坏{7\n\n已达最大等级", "光Lv.MAX"));
}

}  // namespace
}  // namespace sprout
