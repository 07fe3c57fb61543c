/*
 * Drives buttons, lists, sliders, toggles and keyboard focus through simulated input. One screen
 * is built from markup for each test, and the fixture finds its controls by name and counts
 * clicks. Finger plays whole gestures, while direct Feed calls on Input supply the wheel, key,
 * text and cancel events. Expected positions follow from the sizes in the markup, so changing a
 * size there changes the numbers in the tests. The handlers and the screen share the fixture's
 * click counter.
 */
#include "engine/input/Input.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollArea.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/AlphaGroup.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace sprout {
namespace {

// Writes down the pointer coming and going, and what is typed at it.
class Witness : public Component, public HoverHandler, public KeyboardHandler {
 public:
  void OnPointerEnter(const PointerEvent&) override { Heard += "enter "; }
  void OnPointerExit(const PointerEvent&) override { Heard += "exit "; }
  // The control key itself arrives with Control set, so pressing ctrl+g is heard as two chords.
  void OnKey(KeyStroke stroke) override { Heard += stroke.Control ? "chord " : "key "; }
  void OnText(std::string_view text) override { Heard += text; }
  void OnKeyboardFocusLost() override { Heard += " lost"; }

  std::string Heard;
};

class InputTest : public EngineTest {
 protected:
  InputTest() {
    button->Clicked.Add([this] { ++clicks; });
    // Lets the new screen go through a frame before a test touches it.
    RunFrames();
  }

  template <class T>
  Ref<T> Find(std::string_view name) const {
    return screen->FindDescendant(name)->GetComponent<T>();
  }

  // Later siblings lie above earlier ones, so Cover, when active, takes the touches meant for
  // everything before it. The content is 2000 high in a window of 600, which leaves 1400 to
  // scroll.
  const Ref<Node> screen = BuildNodes(R"(
    <Node name="Screen">
      <Canvas/>
      <Node name="List" size="600,600" at="0,500">
        <Image/>
        <RectMask/>
        <ScrollArea content="@Content" verticalBar="@Bar"/>
        <Node name="Content" anchor="top" pivot="0.5,1" size="600,2000">
          <Node name="Button" anchor="top" at="0,-300" size="200,100">
            <Button face="@Face" sink="10"/>
            <Image name="Face" size="200,100"/>
          </Node>
        </Node>
      </Node>
      <Node name="Bar" size="40,600" at="400,500">
        <Image/>
        <Scrollbar handle="@Thumb"/>
        <Node name="Thumb" anchor="fill"/>
      </Node>
      <Node name="Slider" size="400,100" at="0,-200">
        <Image/>
        <Slider fill="@Fill" maxValue="10" wholeNumbers="true"/>
        <Node name="Fill" anchor="fill"/>
      </Node>
      <Node name="Toggle" size="100,100" at="0,-500">
        <Image/>
        <Toggle whenOn="@Tick"/>
        <Node name="Tick"/>
      </Node>
      <Image name="Cover" anchor="fill" active="false"/>
    </Node>)");
  // These are initialized in order of declaration: the lookups need the screen, and onButton needs
  // the button. All of them are ready before the constructor body adds its click handler.
  const Ref<Button> button = Find<Button>("Button");
  const Ref<ScrollArea> list = Find<ScrollArea>("List");
  const Vec2 onButton = Finger::MiddleOf(button->GetNode());
  int clicks = 0;
};

TEST_F(InputTest, ATapOnAChildClicksTheButtonWhichSinksAndRises) {
  const Ref<Node> face = screen->FindDescendant("Face");
  Finger::Press(onButton);
  EXPECT_TRUE(Input::Get().WasPointerPressed());
  EXPECT_EQ(face->AnchoredPosition().y, -10);
  Finger::Release();
  EXPECT_FALSE(Input::Get().WasPointerPressed());
  EXPECT_EQ(clicks, 1);
  RunSeconds(0.2);
  EXPECT_EQ(face->AnchoredPosition().y, 0);
  EXPECT_EQ(face->LocalScale(), Vec3(1));
}

TEST_F(InputTest, ATapAtTheEdgeStillClicksAlthoughTheFaceHasSunkAway) {
  // The button reaches 100 to the side and 50 up from its middle. With the face sunk by 10, its
  // upper edge is at 40, so a finger at 48 is no longer on it when released.
  Finger::Tap(onButton + Vec2(98, 48));
  EXPECT_EQ(clicks, 1);
}

TEST_F(InputTest, WhatShutsAButtonOff) {
  const Ref<AlphaGroup> group = screen->AddComponent<AlphaGroup>();
  // Each entry takes true for a working button and false for a blocked one. The cover is therefore
  // reversed: it is shown when the button should be off.
  const std::function<void(bool)> switches[] = {
      [&](bool on) { button->SetInteractable(on); },
      [&](bool on) { button->SetEnabled(on); },
      [&](bool on) { group->SetInteractable(on); },
      [&](bool on) { Input::Get().SetEnabled(on); },
      [&](bool on) { screen->Find("Cover")->SetActive(!on); },
  };
  for (const auto& turn : switches) {
    const int before = clicks;
    turn(false);
    // Of three attempts, only the last may click. The first is made while switched off, and the
    // second is switched off between press and release.
    Finger::Tap(onButton);
    turn(true);
    Finger::Press(onButton);
    turn(false);
    Finger::Release();
    turn(true);
    Finger::Tap(onButton);
    EXPECT_EQ(clicks, before + 1) << &turn - switches;
  }
}

TEST_F(InputTest, ACancelledPressDoesNotClick) {
  Finger::Press(onButton);
  Input::Get().FeedPointerCancel();
  Finger::Release();
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, AButtonMayDestroyItsScreenInItsOwnClick) {
  // This handler is tied to the button that it destroys. The click in progress must still reach
  // the handlers added after it.
  button->Clicked.Add(button.Get(), [this] { screen->DestroyNow(); });
  button->Clicked.Add([this] { ++clicks; });
  Finger::Tap(onButton);
  Finger::Tap(onButton);
  // One click comes from the fixture's handler and one from the handler added above; the second
  // tap finds no button left.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(LiveTaskCount(), 0);
}

TEST_F(InputTest, ADragOnAButtonScrollsItsListWithoutClickingAndGlidesOn) {
  Finger::Drag(onButton, onButton + Vec2(0, 200), 0.2);
  const float released = list->Offset().y;
  // The offset falls a little short of the finger's 200, with some room left for how the gesture
  // is divided into frames.
  EXPECT_NEAR(released, 180, 25);
  RunSeconds(5);
  EXPECT_EQ(clicks, 0);
  EXPECT_GT(list->Offset().y, released + 200);
  // The bar runs from 0 to 1 over the 1400 that can be scrolled.
  EXPECT_NEAR(Find<Scrollbar>("Bar")->Value(), list->Offset().y / 1400, 1e-4);
}

TEST_F(InputTest, AListPulledPastItsEndResistsAndSpringsBack) {
  Finger::Drag(onButton, onButton - Vec2(0, 400), 0.2);
  // The finger pulled 400 past the start, but resistance lets the list follow only part of the
  // way.
  EXPECT_THAT(list->Offset().y, testing::AllOf(testing::Lt(-50), testing::Gt(-250)));
  RunSeconds(1);
  EXPECT_NEAR(list->Offset().y, 0, 1e-3);
}

TEST_F(InputTest, WheelAndScrollbarMoveTheList) {
  Input::Get().FeedPointerMove(onButton);
  Input::Get().FeedWheel({0, -2});
  RunFrames();
  // Two notches move the list by 280, so one is worth 140.
  EXPECT_EQ(list->Offset().y, 280);
  // The bar is 600 high, so 290 below its middle is close to the lower end, and the list goes to
  // its last offset.
  Finger::Tap(Finger::MiddleOf(*screen->Find("Bar")) - Vec2(0, 290));
  EXPECT_EQ(list->Offset().y, 1400);
}

TEST_F(InputTest, ASliderFollowsTheFingerBeyondItsEndsAndAToggleFlips) {
  const Ref<Slider> slider = Find<Slider>("Slider");
  const Vec2 middle = Finger::MiddleOf(slider->GetNode());
  std::vector<float> values;
  slider->Changed.Add([&](float value) { values.push_back(value); });
  // The finger is at 285 of 400, which is 7.125 on a scale of 10 and rounds to 7. The fill then
  // covers 0.7 of 400, or 280.
  Finger::Tap(middle + Vec2(85, 0));
  EXPECT_FLOAT_EQ(screen->FindDescendant("Fill")->Size().x, 280);
  // The drag starts where the value is already 7, so nothing is reported until it changes. Going
  // past the end stops at 10.
  Finger::Drag(middle + Vec2(85, 0), middle + Vec2(500, 300), 0);
  EXPECT_THAT(values, testing::ElementsAre(7, 10));

  EXPECT_FALSE(screen->FindDescendant("Tick")->IsActiveSelf());
  Finger::Tap(*screen->Find("Toggle"));
  EXPECT_TRUE(Find<Toggle>("Toggle")->IsOn());
  EXPECT_TRUE(screen->FindDescendant("Tick")->IsActiveSelf());
}

TEST_F(InputTest, DraggingASliderDoesNotClickWhatItLiesOn) {
  // The screen is an ancestor of the slider, so a press that the slider did not claim would count
  // as a click here.
  screen->AddComponent<Button>()->Clicked.Add([this] { ++clicks; });
  const Vec2 middle = Finger::MiddleOf(*screen->Find("Slider"));
  Finger::Drag(middle, middle + Vec2(120, 0), 0.1);
  EXPECT_EQ(Find<Slider>("Slider")->Value(), 8);
  EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, HoveringReachesAncestorsOnceAndTheKeyboardFollowsTheFocus) {
  const Ref<Witness> witness = list->GetNode().AddComponent<Witness>();
  Input& input = Input::Get();
  input.SetKeyboardFocus(witness);
  Finger::Tap(onButton);
  // Still inside the list, which reaches 300 to each side, so moving off the button must not cause
  // another exit or enter.
  input.FeedPointerMove(onButton + Vec2(250, 0));
  input.FeedKey(Key::Control, true);
  input.FeedKey(Key('g'), true);
  input.FeedText("芽");
  RunFrames();
  EXPECT_TRUE(input.WasPressed(*KeyStroke::Parse("ctrl+g")));
  // The modifiers have to match too: with control held, a plain g does not count as pressed.
  EXPECT_FALSE(input.WasPressed({Key('g')}));
  // A tap outside the list ends both the hovering and the keyboard focus, in that order.
  Finger::Tap(Vec2(5, 5));
  EXPECT_EQ(witness->Heard, "enter chord chord 芽exit  lost");
}

}  // namespace
}  // namespace sprout
