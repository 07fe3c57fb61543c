#include "devtools/console/GMConsole.h"
#include "engine/core/Time.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineManager.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/BootTest.h"

namespace sprout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ConsoleTest : public BootTest {
 protected:
  void SetUp() override {
    UseDeveloperConsole(true);
    LaunchPastTheOpening({540, 960});
    ASSERT_NE(GMConsole::Instance(), nullptr);
  }
  void TearDown() override { Time::SetScale(1); }

  static std::string Run(std::string_view line) { return GMConsole::Instance()->Execute(line).value_or(""); }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
};

TEST_F(ConsoleTest, TypedGoldArrivesAndTapsDoNotReachTheGameUntilEscape) {
  const int64_t before = Gold();
  const nlohmann::json home = Do("look");
  ASSERT_FALSE(home["buttons"].empty());
  Do("key ctrl+g");
  Do("type addg");
  Do("key tab");
  Do("type 500");
  Do("key enter");
  Do("run 0.2");
  EXPECT_EQ(Gold(), before + 500);
  const nlohmann::json open = Do("look");
  // Every button of the home above the console, tapped, opens nothing while it is up.
  for (const auto& button : home["buttons"]) {
    if (button["at"][1].get<float>() > 540) continue;
    Do(fmt::format("tap {} {}", button["at"][0].get<float>(), button["at"][1].get<float>()));
    Do("run 0.3");
  }
  EXPECT_EQ(Do("look")["panels"], open["panels"]);
  Do("key escape");
  Do("run 0.1");
  EXPECT_FALSE(GMConsole::Instance()->IsVisible());
  EXPECT_EQ(Do("look")["focus"], open["focus"]);
}

TEST_F(ConsoleTest, OnlyTheDeveloperFlagAddsTheConsole) {
  UseDeveloperConsole(false);
  Launch();
  EXPECT_EQ(GMConsole::Instance(), nullptr);
}

TEST_F(ConsoleTest, CommandsClampAndRefuseAsTheyShould) {
  struct Case {
    const char* Line;
    const char* Answer;
  };
  const Case cases[] = {
      // A 64-bit amount would fly in cut to 32 bits, with the other sign.
      {"flygold 3000000000", "<color=yellow>用法: flygold <数量> [x 0~1] [y 0~1]</color>"},
      {"flygold 10 0 0", "飞行金币 +10 从 (0, 1920)"},
      {"setheat 150", "热度设为 100"},
      {"setoverheat 250", "热度设为 200"},
      {"addstar -100", "星星 +-100，当前: 0"},
      {"addstar 2147483647", "星星 +2147483647，当前: 2147483647"},
      {"addstar 1", "星星 +1，当前: 2147483647"},
      {"timescale 500", "TimeScale = 100"},
      {"timescale -1", "TimeScale = 0"},
      {"timescale NaN", "<color=yellow>用法: timescale <倍率> (例: 0.5 / 1 / 2 / 10)</color>"},
      {"gmfont 5", "字体大小: 10"},
      {"gmfont 100", "字体大小: 64"},
      {"gmfont -3", "字体大小: 自动"},
      {"days -100", "<color=White>成功：大赛倒计时已修改，当前距大赛还有 0 天</color>"},
      {"rank 8", "<color=red>设置失败：段位只能在 0-7 之间！(0=青铜，7=宇宙王者)</color>"},
      {"strategy green", "<color=green>成功：已打开 GREEN 协议详情页面！</color>"},
      {"greenlevel 11", "<color=red>设置失败：最高只能升10级，且不能为负数！(范围: 0-10)</color>"},
      {"lotteryprize 9", "<color=red>索引范围: -1 ~ 8</color>"},
      {"lotteryprize 3", "<color=red>当前不在抽奖页面，请先打开 HeatLotteryPanel</color>"},
      {"protocolguide", "<color=red>当前未打开 PlantV3HostPanel，请先进入 V3 培育页面。</color>"},
      {"protocolguide foo", "<color=yellow>用法: protocolguide [natural|extreme|precision]</color>"},
      {"echo", ""},
      {"sign 8", "<color=red>天数必须在 1-7 之间</color>"},
  };
  for (const Case& test : cases) {
    EXPECT_EQ(Run(test.Line), test.Answer) << test.Line;
  }
  EXPECT_EQ(HeatEngineManager::Instance()->Data().Heat, 100);
  EXPECT_EQ(ResearchInstituteMgr::Data().DaysToExpo, 0);
}

TEST_F(ConsoleTest, TimeFetchTakesOnlyRealDatesAndSignInFollowsTheTrustedClock) {
  for (const char* bad : {"timefetch 0", "timefetch -5", "timefetch 9223372036854775807", "timefetch soon"}) {
    EXPECT_THAT(Run(bad), StartsWith("<color=yellow>用法: timefetch")) << bad;
  }
  const std::string answer = Run("timefetch 2026-03-09 09:00");
  EXPECT_THAT(answer, StartsWith("<color=#00FF88>已模拟一次时间获取</color>"));
  EXPECT_THAT(answer, HasSubstr("当前时间: 2026-03-09 09:00:"));
  EXPECT_THAT(Run("timefetch 1773018000"), HasSubstr("当前时间戳: 1773018000"));

  // A week after the device's day, the fourth day of the cycle is today's.
  EXPECT_THAT(Run("sign 4"), StartsWith("<color=green>成功：签到已跳转到第 4 天</color>"));
  EXPECT_EQ(Account::Instance()->AccountGameData->SignInData->GetCurrentCycleDay(), 4);
}

}  // namespace
}  // namespace sprout
