/*
 * Checks the thin layer between the game and the device: store and chat links, the system's link
 * opener, the vibrator and the shake detector. Requests enter through the game-facing calls, and
 * the tests read the outcome from recorded links, toasts and the motor's last values. An expected
 * warning is announced before the call that logs it. The opener test runs a real script found
 * through PATH, and the shake test feeds acceleration by hand while it steps time.
 */
#include <cstdlib>

#include "engine/core/Singletons.h"
#include "engine/input/MotionSensors.h"
#include "engine/system/Files.h"
#include "framework/settings/GameGlobalConfig.h"
#include "platform/device/AccelerationListener.h"
#include "platform/device/AndroidUtils.h"
#include "platform/device/LaunchAppUtils.h"
#include "platform/device/SystemOpener.h"
#include "platform/device/VibratorImp.h"
#include "support/Content.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class DeviceBridgesTest : public EngineTest {
 protected:
  DeviceBridgesTest() {
    Singletons::Put<Toasts>(_toasts);
    // The cast is unchecked, so the opener registered by the time this body runs must be a
    // RecordingOpener.
    _opener = static_cast<RecordingOpener*>(&SystemOpener::Get());
  }

  std::shared_ptr<RecordedToasts> _toasts = std::make_shared<RecordedToasts>();
  RecordingOpener* _opener;
};

TEST_F(DeviceBridgesTest, AStoreLinkWithoutItsIdOpensNothingAndSaysSo) {
  ExpectWarning("TaptapAppID 尚未配置");
  LaunchAppUtils::ToTapTapTargetApp();
  ExpectWarning("TapTap 页面链接 尚未配置");
  LaunchAppUtils::ToTapTapTargetApp("");
  ExpectWarning("好游快爆页面链接 尚未配置");
  LaunchAppUtils::ToKuaiBaoTargetApp("");
  ExpectWarning("QQ 群号 尚未配置");
  LaunchAppUtils::ToQQGroup("");
  EXPECT_THAT(_opener->Links, testing::IsEmpty());
  EXPECT_THAT(_toasts->Texts, testing::Each(std::string(LaunchAppUtils::NotSetUp)));
  EXPECT_EQ(_toasts->Texts.size(), 4u);
}

TEST_F(DeviceBridgesTest, FilledLinksGoToTheSystemWhole) {
  GameGlobalConfig::Instance()->TaptapAppID = "12345";
  LaunchAppUtils::ToTapTapTargetApp();
  // The new id replaces the configured one and is escaped: & becomes %26 and = becomes %3D, so it
  // cannot add a parameter of its own.
  LaunchAppUtils::SetTaptapAppID("9&x=1");
  LaunchAppUtils::ToTapTapTargetApp();
  // The store's app is never on a desktop, so its page falls back on the address.
  LaunchAppUtils::ToKuaiBaoTargetApp("https://example.invalid/game?id=1");
  // This key ends up inside an address that is itself a parameter, so it is escaped twice: the
  // space becomes %20, then %2520.
  LaunchAppUtils::ToQQGroup("ab c&k=evil");
  EXPECT_THAT(
      _opener->Links,
      testing::ElementsAre("taptap:///app?app_id=12345&source=outer%7Cupdate",
                           "taptap:///app?app_id=9%26x%3D1&source=outer%7Cupdate", "https://example.invalid/game?id=1",
                           "mqqopensdkapi://bizAgent/qm/qr?url=https%3A%2F%2Fqm.qq.com%2Fcgi-bin%2Fqm%2Fqr%3Ffrom%3Dapp"
                           "%26p%3Dandroid%26jump_from%3Dwebapi%26k%3Dab%2520c%2526k%253Devil"));
  EXPECT_THAT(_toasts->Texts, testing::IsEmpty());
}

TEST_F(DeviceBridgesTest, ALinkThatCannotBeOpenedShowsTheMissingAppMessage) {
  _opener->Succeeds = false;
  LaunchAppUtils::SetTaptapAppID("1");
  LaunchAppUtils::ToTapTapTargetApp();
  LaunchAppUtils::ToQQGroup("k");
  EXPECT_THAT(_toasts->Texts, testing::ElementsAre("未检测到Taptap平台", "未检测到QQ平台"));
}

// The desktop's opener, with a stand-in for the system's that writes down each argument it is given.
TEST_F(DeviceBridgesTest, TheSystemOpenerGetsTheLinkAsOneArgumentAndNoShell) {
  const std::filesystem::path bin = DataFolder() / "bin";
  const std::filesystem::path written = DataFolder() / "arguments";
  Files::WriteAtomically(
      bin / "xdg-open",
      fmt::format("#!/bin/sh\nfor a in \"$@\"; do printf '[%s]\\n' \"$a\" >> '{}'; done\n", written.string()));
  // Without the execute bit the PATH search could not run the script.
  std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
  const std::string path = std::getenv("PATH");
  // The script's folder goes first, so its xdg-open is found before an installed one.
  setenv("PATH", (bin.string() + ":" + path).c_str(), 1);
  const std::string link = "https://example.invalid/a b;touch $(echo pwned)&c=`id`";
  SystemOpener desktop;
  const bool opened = desktop.Open(link);
  // A link that starts with a dash would be read as an option, so it is refused and the script
  // never writes a line for it.
  ExpectWarning("拒绝打开链接：--help");
  EXPECT_FALSE(desktop.Open("--help"));
  // PATH is restored before the ASSERT, which may leave the test early.
  setenv("PATH", path.c_str(), 1);
  ASSERT_TRUE(opened);
  // The opener runs on its own: its shell creates the file before it writes the line, so wait for the whole line.
  const auto wholeLine = [&] {
    const std::string text = Files::Read(written).value_or("");
    return !text.empty() && text.back() == '\n';
  };
  // At most 1000 waits of 10 ms, so a script that never runs fails the comparison after about ten
  // seconds instead of hanging.
  for (int wait = 0; wait < 1000 && !wholeLine(); ++wait)
    usleep(10'000);
  EXPECT_EQ(Files::Read(written).value_or(""), fmt::format("[{}]\n", link));
  EXPECT_FALSE(Files::Exists(DataFolder() / "pwned"));
}

TEST_F(DeviceBridgesTest, TheVibratorKeepsItsRequestsInRange) {
  VibratorImp& vibrator = *VibratorImp::Instance();
  QVibratorTool& motor = *vibrator.VibratorInstance;
  vibrator.StartVibrator(0);
  EXPECT_TRUE(motor.IsStopped);
  vibrator.StartVibrator(100);
  EXPECT_EQ(std::pair(motor.LastMilliseconds, motor.LastAmplitude), std::pair(100, -1));
  // The duration is cut, not rounded, from 20.7 to 20, and the strength is held between 1 and 255.
  vibrator.Vibrator_Normal(20.7f, 300);
  EXPECT_EQ(std::pair(motor.LastMilliseconds, motor.LastAmplitude), std::pair(20, 255));
  vibrator.Vibrator_Normal(5, 0);
  EXPECT_EQ(motor.LastAmplitude, 1);
  vibrator.Vibrator_Effect(12, 3);
  EXPECT_EQ(std::pair(motor.LastPrimitive, motor.LastScale), std::pair(8, 1.0f));
  vibrator.Vibrator_Effect(-4, 0.5f);
  EXPECT_EQ(motor.LastPrimitive, 0);
  // The last primitive was already 0, so this shows that a scale of 0 does not send primitive 3
  // on.
  vibrator.Vibrator_Effect(3, 0);
  EXPECT_EQ(motor.LastPrimitive, 0);
  vibrator.LoopStartVibrator({10, 20, 30, 40}, 7);
  EXPECT_THAT(motor.LastAmplitudes, testing::ElementsAre(1, 0, 1, 0));
  vibrator.StopVibrator();
  EXPECT_TRUE(motor.IsStopped);
}

TEST_F(DeviceBridgesTest, ShakesCountOnlyWhenNeitherTooCloseNorTooFarApart) {
  const auto listener =
      BuildNodes(R"(<AccelerationListener ActiveCount="3" isVibrator="false"/>)")->GetComponent<AccelerationListener>();
  int completions = 0;
  listener->AccelerationComplete = [&] { ++completions; };
  // Each pair is a pause and the count expected after it. The second shake comes too soon and
  // leaves 1, the third is far enough from the first to give 2, and the 0.6 pause starts again at
  // 1. Two more reach the required 3, which completes and returns the count to 0.
  for (const auto& [pause, count] : {std::pair{0.1, 1}, {0.1, 1}, {0.1, 2}, {0.6, 1}, {0.3, 2}, {0.3, 0}}) {
    RunSeconds(pause);
    MotionSensors::Get().Acceleration.x = -1;
    RunFrames();
    MotionSensors::Get().Acceleration.x = 0;
    EXPECT_EQ(listener->CurActiveCount(), count);
  }
  EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace sprout
