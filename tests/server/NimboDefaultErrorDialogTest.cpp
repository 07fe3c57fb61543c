/*
 * Checks the error dialog from its layout numbers up to the presenter that fills it. The first two
 * tests call static functions and compare values. The others show the dialog in a running engine,
 * let frames pass so that it opens, then press it and let time pass again, because closing is
 * animated and its action comes at the end.
 */
#include <cmath>

#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "engine/input/Handlers.h"
#include "engine/scene/SceneTree.h"
#include "server/Nimbo.h"
#include "server/NimboDefaultErrorDialog.h"
#include "server/NimboErrorPresenter.h"
#include "server/core/NimboErrors.h"
#include "support/EngineTest.h"
#include "support/Finger.h"

namespace sprout {
namespace {

// Looks the dialog up by its host's name among the top nodes and gives an empty reference if there
// is none. ConfirmButton() uses the result unchecked, so it may be called only while the dialog's
// node exists.
Ref<NimboDefaultErrorDialog> Dialog() {
  for (const std::shared_ptr<Node>& top : SceneTree::Get().TopNodes()) {
    if (top->Name() == NimboDefaultErrorDialog::HostName) return top->GetComponent<NimboDefaultErrorDialog>();
  }
  return {};
}

Ref<Node> ConfirmButton() {
  return Dialog()->GetNode().Find("Root/Stage/Panel/Confirm");
}

TEST(NimboDialogMetricsTest, FollowsTheScreen) {
  const NimboDefaultErrorDialog::Metrics tall = NimboDefaultErrorDialog::Metrics::For({1080, 1920});
  // 64.8 is 6 percent of the width 1080, and 460.8 is 24 percent of the height 1920.
  EXPECT_FLOAT_EQ(tall.Scale, 1.22f);
  EXPECT_FLOAT_EQ(tall.Margin, 64.8f);
  EXPECT_FLOAT_EQ(tall.MaxWidth, 900);
  EXPECT_FLOAT_EQ(tall.MinHeight, 460.8f);
  const NimboDefaultErrorDialog::Metrics wide = NimboDefaultErrorDialog::Metrics::For({640, 360});
  EXPECT_FLOAT_EQ(wide.Scale, 1);
  // 6 percent of the shorter side, 360, would be only 21.6, yet 24 is expected here.
  EXPECT_FLOAT_EQ(wide.Margin, 24);
  EXPECT_FLOAT_EQ(wide.OverlayWidth, 524.8f);
  EXPECT_FLOAT_EQ(wide.MinHeight, 320);
  EXPECT_FLOAT_EQ(wide.SafeLeft, 20);
  EXPECT_FLOAT_EQ(wide.SafeTop, 20);

  // A notch of 80 at the top and a bar of 30 at the bottom push the padding in by as much; the sides keep the base.
  const NimboDefaultErrorDialog::Metrics notched =
      NimboDefaultErrorDialog::Metrics::For({1080, 1920}, Rect{{0, 30}, {1080, 1840}});
  EXPECT_FLOAT_EQ(notched.SafeLeft, 43.2f);
  EXPECT_FLOAT_EQ(notched.SafeRight, 43.2f);
  // The rect holds two corners, with y counted from the bottom: 1920 - 1840 leaves 80 at the top,
  // and 80 + 43.2 is 123.2. At the bottom, 30 + 43.2 is 73.2.
  EXPECT_NEAR(notched.SafeTop, 123.2f, 1e-3f);
  EXPECT_NEAR(notched.SafeBottom, 73.2f, 1e-3f);

  // A bar two units high along a corner of radius 20 starts where the curve is one unit below the edge.
  EXPECT_NEAR(NimboDefaultErrorDialog::CornerInset(20, 2), 20 - std::sqrt(400.0f - 361.0f), 1e-4f);
  // Without a radius there is no curve to keep clear of, so the inset is zero.
  EXPECT_FLOAT_EQ(NimboDefaultErrorDialog::CornerInset(0, 2), 0);
}

TEST(NimboPresenterTextsTest, NeverShowTheServersOwnMessage) {
  const NimboMaintenanceException maintenance("内部：数据库迁移", 10025);
  const NimboAccountBannedException banned("x", 10004);
  const NimboClientUpdateRequiredException old("x", 0);
  using Texts = std::pair<std::string, std::string>;
  // The text follows the type of the exception: code 10025 here and 10003 in the last test both
  // give the maintenance title.
  EXPECT_EQ(NimboDefaultErrorPresenter::BlockingTexts(&maintenance), Texts("服务维护中", "服务正在维护，请稍后再试。"));
  EXPECT_EQ(NimboDefaultErrorPresenter::BlockingTexts(&banned), Texts("账号受限", "当前账号暂时无法使用该服务。"));
  EXPECT_EQ(NimboDefaultErrorPresenter::BlockingTexts(&old), Texts("需要更新", "当前版本过低，请更新后继续。"));
  EXPECT_EQ(NimboDefaultErrorPresenter::BlockingTexts(nullptr), Texts("服务暂不可用", "服务暂时不可用，请稍后再试。"));

  const NimboAuthExpiredException missing("Missing access token.", 0);
  const NimboAuthExpiredException stale("Stored session expired before initialization.", 0);
  // Both errors have the same type and code, so only their messages can tell the two texts apart.
  EXPECT_EQ(NimboDefaultErrorPresenter::AuthExpiredMessage(&missing), "当前登录状态不可用，请重新登录。");
  EXPECT_EQ(NimboDefaultErrorPresenter::AuthExpiredMessage(&stale), "登录状态已失效，请重新登录后继续。");
}

class NimboDialogTest : public EngineTest {};

TEST_F(NimboDialogTest, OnePressOnBothDrawingsActsOnceInPausedTime) {
  // With game time stopped, the dialog can open and close only if its animation does not depend on
  // the time scale.
  Time::SetScale(0);
  int confirmed = 0;
  // A title of one space counts as blank and falls back to "Nimbo"; the empty message gets the
  // default sentence.
  NimboDefaultErrorDialog::Show(" ", "", "", Callback<>([&] { ++confirmed; }), false, false);
  RunFrames(30);
  ASSERT_TRUE(NimboDefaultErrorDialog::IsVisible());
  EXPECT_EQ(Dialog()->Title(), "Nimbo");
  EXPECT_EQ(Dialog()->Message(), "服务暂时不可用，请稍后再试。");

  // The developer-GUI copy lies over the retained one and takes the tap; the retained button hears a click as well.
  Finger::Tap(*ConfirmButton());
  ConfirmButton()->FindComponent<ClickHandler>()->OnClick({});
  // A third press, made while the dialog is already closing, must not add a second action.
  Finger::Tap(*ConfirmButton());
  EXPECT_EQ(confirmed, 0) << "the action waits for the closing animation";
  RunSeconds(NimboDefaultErrorDialog::CloseDuration + 0.05);
  EXPECT_FALSE(NimboDefaultErrorDialog::IsVisible());
  EXPECT_EQ(confirmed, 1);
  // A further second gives a doubled action time to show itself.
  RunSeconds(1);
  EXPECT_EQ(confirmed, 1);
}

TEST_F(NimboDialogTest, TheBackdropAndEscapeDoNothingForThePresenter) {
  const NimboAuthExpiredException missing("Missing access token.", 0);
  // The log carries the exception's own message, unlike the dialog, whose texts the presenter
  // chooses.
  ExpectWarning("[Nimbo] Auth expired: Missing access token.");
  NimboDefaultErrorPresenter::Instance()->ShowAuthExpired(&missing);
  RunFrames(30);
  EXPECT_EQ(Dialog()->Title(), "登录已过期");
  Dialog()->OnBackdropPressed(true);
  Dialog()->OnEscape();
  // Long enough for a closing animation to finish, so a dialog that had begun to close would be
  // gone.
  RunSeconds(1);
  EXPECT_TRUE(NimboDefaultErrorDialog::IsVisible());
}

TEST_F(NimboDialogTest, TheBlockingButtonQuitsUnlessTheClientHasAnExitHandler) {
  ExpectError("[Nimbo] Blocking error: 服务正在维护，请稍后再试。");
  const NimboMaintenanceException maintenance("any", 10003);
  NimboDefaultErrorPresenter::Instance()->ShowBlockingError(&maintenance);
  RunFrames(30);
  EXPECT_EQ(Dialog()->Title(), "服务维护中");
  // This test installs no exit handler, so the press has to end in a quit request.
  Finger::Tap(*ConfirmButton());
  RunSeconds(0.3);
  EXPECT_TRUE(Application::Get().IsQuitRequested());
}

}  // namespace
}  // namespace sprout
