/*
 * Checks that the developer overlay stays dormant without listeners, draws above the game, claims
 * the pointer over its windows and outlives a failing listener. Tests add callbacks to Draw, run
 * frames through the fixture, then read pixels or pointer state.
 */
#include <imgui.h>

#include "engine/render/DeveloperGui.h"
#include "engine/render/Renderer.h"
#include "support/DrawingTest.h"

namespace sprout {
namespace {

using DeveloperGuiTest = DrawingTest;

// A window over the top left 400 units of the screen.
void BeginCornerWindow() {
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize({400, 400});
  ImGui::Begin("Corner", nullptr, ImGuiWindowFlags_NoDecoration);
}

TEST_F(DeveloperGuiTest, CostsNothingUntilSomeoneListens) {
  DeveloperGui::Get().SetFontSource([]() -> std::string { throw std::logic_error("asked for the font"); });
  DeveloperGui::Get().MovePointer({10, 10});
  RunFrames(2);
  EXPECT_EQ(ImGui::GetCurrentContext(), nullptr);
  EXPECT_FALSE(DeveloperGui::Get().WantsPointer());
}

TEST_F(DeveloperGuiTest, DrawsAboveEverythingAndHearsAQuickClick) {
  AddBox(Red, {0, 0}, Vec2(3000), AddCanvas(DrawLayer::Overlay, 32767)->GetNode());
  DeveloperGui& gui = DeveloperGui::Get();
  int clicks = 0;
  gui.Draw.Add([&clicks] {
    BeginCornerWindow();
    clicks += ImGui::Button("Press", {200, 100});
    ImGui::GetWindowDrawList()->AddRectFilled({100, 300}, {900, 350}, IM_COL32(0, 255, 0, 255));
    ImGui::End();
  });
  RunFrames(2);
  Shoot();
  // The bar lies 300 to 350 below the top edge, or 660 to 610 above the centre. Its x of -340 is
  // 200 from the left, inside the window; x of 0 is 540, past the window's clip at 400.
  EXPECT_THAT(PixelAt({-340, 635}), LooksLike(Green));
  EXPECT_THAT(PixelAt({0, 635}), LooksLike(Red));

  gui.MovePointer({800, 1850});
  EXPECT_FALSE(gui.WantsPointer());
  gui.MovePointer({100, 1850});
  EXPECT_TRUE(gui.WantsPointer());
  // Press and release both arrive before a frame runs, so keeping just the latest button state
  // would lose the click.
  gui.SetButton(0, true);
  gui.SetButton(0, false);
  RunFrames(3);
  EXPECT_EQ(clicks, 1);

  gui.Draw.Clear();
  Shoot();
  EXPECT_THAT(PixelAt({-340, 635}), LooksLike(Red));
  EXPECT_FALSE(gui.WantsPointer());
}

TEST_F(DeveloperGuiTest, SurvivesAListenerThatThrowsWithAWindowOpen) {
  DeveloperGui::Get().Draw.Add([] {
    BeginCornerWindow();
    throw std::runtime_error("console broke");
  });
  ExpectError("console broke");
  RunFrames();
}

}  // namespace
}  // namespace sprout
