/*
 * Sends events through a bus of its own and through the game-wide one, and reads their arguments
 * back. Handlers made by Noting append a letter to _heard, so one string shows who was called and
 * in what order. The remaining tests set the lenient GetNumber, which falls back to 0, against the
 * strict GetValue, which throws on a wrong type.
 */
#include "engine/ui/controls/Button.h"
#include "support/EngineTest.h"
#include "ui/view/SW_ViewData.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

enum class Hue { Green, Blue, Red };

class EventBusTest : public EngineTest {
 protected:
  UIEventHandler Noting(char letter, std::function<void()> then = [] {}) {
    return [this, letter, then](const EventArg&) {
      _heard += letter;
      then();
    };
  }

  SW_UIEventManager _bus;
  std::string _heard;
};

TEST_F(EventBusTest, BindingAndUnbindingDuringASend) {
  const UIEventHandler dropped = Noting('x');
  const UIEventHandler late = Noting('c');
  UIEventHandler first;
  // first is captured by reference because it gets its value only after this lambda is built; by
  // the time of the send it holds the bound handler.
  first = Noting('a', [&] {
    _bus.UnBindEvent(1, first);
    _bus.UnBindEvent(1, dropped);
    _bus.BindEvent(1, late);
  });
  const UIEventHandler second = Noting('b');
  for (const UIEventHandler& handler : {first, second, dropped, second}) {
    _bus.BindEvent(1, handler);
  }
  _bus.SendEvent(2);
  _bus.SendEvent(1);
  _bus.SendEvent(1);
  // The second binding of b is ignored. The first send gives a, b and c: x is dropped before its
  // turn and c, bound during the send, is still reached. The second gives b and c.
  EXPECT_EQ(_heard, "abcbc");
}

TEST_F(EventBusTest, AnExceptionReachesTheSenderAndEndsTheSend) {
  _bus.BindEvent(1, Noting('a', [] { throw std::runtime_error("no"); }));
  _bus.BindEvent(1, Noting('b'));
  EXPECT_THROW(_bus.SendEvent(1), std::runtime_error);
  EXPECT_EQ(_heard, "a");
}

TEST_F(EventBusTest, TheGameWideBusIsTheControllersEvenWithNoCanvas) {
  EventManager::Instance()->BindEvent(GameEventCode::AddGold, Noting('a'));
  UIManager::Instance()->EventManager()->SendEvent(GameEventCode::AddGold, 5);
  EXPECT_EQ(_heard, "a");
}

TEST_F(EventBusTest, GetNumberConvertsWhatItCan) {
  const std::pair<PayloadValue, int> cases[] = {
      {int64_t(5), 5}, {"12", 12},   {"", 0},  {"abc", 0}, {"1.5", 0}, {true, 0}, {'7', 0},
      {Hue::Red, 2},   {2.5f, 2},    {3.5, 4}, {1e12, 0},  {NAN, 0},   {-7, -7},  {int64_t(1) << 40, 0},
      {nullptr, 0},    {Vec2(1), 0},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(EventArg(value).GetNumber<int>(0), expected) << value.TypeLabel();
  }
  const EventArg event(2, true, "1.5");
  EXPECT_EQ(event.GetNumber<Hue>(0), Hue::Red);
  EXPECT_TRUE(event.GetNumber<bool>(0));
  EXPECT_TRUE(event.GetNumber<bool>(1));
  EXPECT_EQ(event.GetNumber<float>(2), 1.5f);
  EXPECT_EQ(event.GetNumber<std::optional<int64_t>>(0), 2);
  EXPECT_EQ(event.GetNumber<int>(-1), 0);
  EXPECT_EQ(event.GetNumber<int>(3), 0);
}

TEST_F(EventBusTest, GetValueConvertsNothing) {
  const Ref<Button> button = Node::Create("Button")->AddComponent<Button>();
  const EventArg event(5, std::string_view("text"), button, Callback<>());
  EXPECT_EQ(event.GetValue<std::string>(1), "text");
  EXPECT_TRUE(event.GetValue<Ref<Control>>(2) == button);
  EXPECT_FALSE(event.IsNotNull(3));
  // Index 4 lies just past the four arguments and yields the default value, whereas -1 throws, as
  // does a missing index in SW_ViewData.
  EXPECT_FALSE(event.GetValue<bool>(4));
  EXPECT_TRUE(event.GetValueOr(4, true));
  EXPECT_THROW(event.GetValue<int64_t>(0), std::invalid_argument);
  EXPECT_THROW(event.GetValue<Ref<Node>>(2), std::invalid_argument);
  EXPECT_THROW(event.GetValue<int>(-1), std::out_of_range);
  EXPECT_THROW(SW_ViewData(5).GetValue<int>(1), std::out_of_range);
  button->DestroyNow();
  EXPECT_FALSE(event.GetValue<Ref<Control>>(2));
}

}  // namespace
}  // namespace sprout
