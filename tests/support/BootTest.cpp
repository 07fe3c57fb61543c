#include "support/BootTest.h"

#include "game/startup/boot/BeginStaticPanel.h"

namespace sprout {

void BootTest::RunUntil(const std::function<bool()>& condition) {
  constexpr int MostFrames = 60 * 60;
  for (int frame = 0; frame < MostFrames && !HasQuit() && !condition(); ++frame) {
    Do("run 0.016");
  }
  ASSERT_FALSE(HasQuit());
  ASSERT_TRUE(condition()) << "in state " << EnumName(State());
}

void BootTest::RunToHome() {
  RunUntil([] { return State() == GameState::GameHome && !BeginStaticPanel::Exists(); });
  Do("run 1");
}

std::string BootTest::RunToMessage() {
  RunUntil([this] { return TextAt("Card/Message").has_value(); });
  Do("run 0.3");
  return TextAt("Card/Message").value_or("");
}

}  // namespace sprout
