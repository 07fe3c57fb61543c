/*
 * Exercises the developer console of a running game, through typed keys in the first test and
 * through direct calls to Execute in the others. Commands are judged by the exact answer text and,
 * where it matters, by the account, institute or panel state they leave behind. A command that
 * sets off something slower, such as a story or a spin of the wheel, is followed by driver steps
 * that run the game until a condition holds.
 */
#include "autoplay/RunPlayer.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "devtools/console/GMConsole.h"
#include "engine/core/Time.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineLottery.h"
#include "home/heat/HeatEngineManager.h"
#include "home/heat/views/HeatLotteryPanel.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/ranking/RankingDataUtility.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "support/BootTest.h"
#include "support/DiskFailure.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

class ConsoleTest : public BootTest {
 protected:
  void SetUp() override {
    // The flag has to be set before the launch, since the launch is what creates the console or
    // leaves it out.
    UseDeveloperConsole(true);
    LaunchPastTheOpening({540, 960});
    ASSERT_NE(GMConsole::Instance(), nullptr);
  }
  void TearDown() override {
    // These are statics that outlive the launched game. Without the reset, a time scale of 0 or a
    // forced prize from one test would carry over to the next one in the same process. An index of
    // -1 means that no prize is forced.
    Time::SetScale(1);
    HeatLotteryPanel::DebugForcePrizeIndex = -1;
    HeatLotteryPanel::DebugForceAbsolute = false;
    HeatLotteryPanel::DebugRepeatMode = false;
  }

  // Bypasses the keyboard and needs no frame to pass. A command without an answer comes back as an
  // empty string, which is what the table below expects of echo.
  static std::string Run(std::string_view line) { return GMConsole::Instance()->Execute(line).value_or(""); }
  static int64_t Gold() { return Account::Instance()->AccountGameData->GoldCurrency(); }
  static Ref<HeatLotteryPanel> Lottery() {
    return UIManager::Instance()->GetViewModule<HeatLotteryPanel>(UIPanel::HeatLotteryPanel);
  }
  // Asks for the view, runs the game until the manager reports it open, then gives it half a
  // second more before the test touches it.
  void Open(std::string_view panel) {
    UIManager::Instance()->OpenView(panel);
    RunUntil([&] { return UIManager::Instance()->IsOpenedView(panel); });
    Do("run 0.5");
  }
  void RunToSettled() {
    // The panel is looked up afresh at each check and used at once, so it must already be open
    // when this is called.
    RunUntil([] { return Lottery()->HasLotterySettled(); });
    Do("run 0.5");
  }
};

TEST_F(ConsoleTest, TypedGoldArrivesAndTapsDoNotReachTheGameUntilEscape) {
  const int64_t before = Gold();
  // Taken while the console is still closed, to have the home's own buttons for the taps below.
  const nlohmann::json home = Do("look");
  ASSERT_FALSE(home["buttons"].empty());
  // No space is typed between addg and 500, so the gold arrives only if tab leaves the line ready
  // for an amount.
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
    // The second number is the height down a window of 960. A button at 600, for example, is
    // skipped, because a tap there would land on the console instead of on what it covers.
    if (button["at"][1].get<float>() > 540) continue;
    Do(fmt::format("tap {} {}", button["at"][0].get<float>(), button["at"][1].get<float>()));
    Do("run 0.3");
  }
  EXPECT_EQ(Do("look")["panels"], open["panels"]);
  Do("key escape");
  Do("run 0.1");
  EXPECT_FALSE(GMConsole::Instance()->IsVisible());
  // The focus matches the look taken with the console up, so escape closed the console alone and
  // did not also act on the view beneath.
  EXPECT_EQ(Do("look")["focus"], open["focus"]);
}

TEST_F(ConsoleTest, OnlyTheDeveloperFlagAddsTheConsole) {
  // SetUp has already launched with a console, so this second launch also shows that the earlier
  // instance does not linger.
  UseDeveloperConsole(false);
  Launch();
  EXPECT_EQ(GMConsole::Instance(), nullptr);
}

TEST_F(ConsoleTest, CommandsClampAndRefuseAsTheyShould) {
  struct Case {
    const char* Line;
    const char* Answer;
  };
  // The cases share one game and run in order, and some build on the one before: addstar -100
  // leaves 0 stars, 2147483647 more fills an int to its top, and 1 more has to stay there instead
  // of wrapping to a negative. The order of a command's own checks shows too: lotteryprize 9 is
  // refused for its range although no wheel is open, and only 3, which is in range, gets as far as
  // the complaint about the page.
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
      {"timescale inf", "<color=yellow>用法: timescale <倍率> (例: 0.5 / 1 / 2 / 10)</color>"},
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
  // Reads the state behind the answers. Heat is 100 although setoverheat answered 200 after
  // setheat, so the part above 100 is not kept in this field.
  EXPECT_EQ(HeatEngineManager::Instance()->Data().Heat, 100);
  EXPECT_EQ(ResearchInstituteMgr::Data().DaysToExpo, 0);
}

TEST_F(ConsoleTest, SaveSaysWhetherTheDocumentsWereWritten) {
  EXPECT_EQ(Run("save"), "存档已保存");
  // An error in the log fails a test unless it is announced beforehand, so this must come before
  // the save that is refused.
  ExpectError("写入存档失败");
  // Held in a named local so that the failure is still in force when the next save runs.
  const DiskFailure refused(1, DiskFailure::Crash, DataFolder().Path() / "system");
  EXPECT_EQ(Run("save"), "<color=red>存档未能写入</color>");
}

TEST_F(ConsoleTest, TimeFetchTakesOnlyRealDatesAndSignInFollowsTheTrustedClock) {
  // The year 10000 is no date, the trusted clock starts from none before 1970, and in the calendar's last year the
  // days the game reckons ahead would run past its end.
  for (const char* bad :
       {"timefetch 0", "timefetch -5", "timefetch 9223372036854775807", "timefetch 253402300800000",
        "timefetch 253375862400000", "timefetch 9999-12-31 23:59:58", "timefetch 1969-12-31 08:00", "timefetch soon"}) {
    EXPECT_THAT(Run(bad), StartsWith("<color=yellow>用法: timefetch")) << bad;
  }
  // The latest time taken keeps the game running, without an error, into the next day.
  EXPECT_THAT(Run("timefetch 9998-12-31 23:59:58"), HasSubstr("当前时间: 9998-12-31 23:59:58"));
  // Two seconds are left before midnight, so three seconds of play end in the first moments of
  // 9999-01-01.
  Do("run 3");
  const std::string answer = Run("timefetch 2026-03-09 09:00");
  EXPECT_THAT(answer, StartsWith("<color=#00FF88>已模拟一次时间获取</color>"));
  // The seconds are left out of the expected text, as the clock goes on from the time it was
  // given.
  EXPECT_THAT(answer, HasSubstr("当前时间: 2026-03-09 09:00:"));
  // Counted in seconds, 1773018000 is 01:00 UTC on 2026-03-09, or 09:00 at UTC+8, the time of day
  // written out in the command before.
  EXPECT_THAT(Run("timefetch 1773018000"), HasSubstr("当前时间戳: 1773018000"));

  // A week after the device's day, the fourth day of the cycle is today's.
  EXPECT_THAT(Run("sign 4"), StartsWith("<color=green>成功：签到已跳转到第 4 天</color>"));
  EXPECT_EQ(Account::Instance()->AccountGameData->SignInData->GetCurrentCycleDay(), 4);
}

TEST_F(ConsoleTest, TheLotteryCommandsSteerTheWheelThatIsOpen) {
  Open(UIPanel::HeatLotteryPanel);
  // A reference, so heat.Stars below is the current number, while stars keeps the one from before
  // the draws.
  HeatEngineData& heat = HeatEngineManager::Instance()->Data();
  const int stars = heat.Stars;
  const std::string forced = HeatEngineConfig::NormalPrizes[4].Id;
  EXPECT_EQ(Run("lotteryprize 4 -a"),
            fmt::format("下次抽奖将命中: [4] {} (<color=#FF8800>强制</color>)\n点击屏幕开始抽奖即可生效", forced));
  // Index 8 is accepted but has no name to show, only a question mark. Leaving out -a returns the
  // draw to the normal logic, although the command before had forced it.
  EXPECT_EQ(Run("lotteryprize 8"), "下次抽奖将命中: [8] ? (正常逻辑)\n点击屏幕开始抽奖即可生效");
  // A reset still keeps the absolute flag.
  EXPECT_EQ(Run("lotteryprize -1 -a"), "已重置为正常随机抽奖");
  EXPECT_EQ(HeatLotteryPanel::DebugForcePrizeIndex, -1);
  EXPECT_TRUE(HeatLotteryPanel::DebugForceAbsolute);
  // Arms prize 4 again, because the two commands above replaced the index. This and the repeat
  // mode must both be in place before the tap that starts the draw.
  Run("lotteryprize 4 -a");
  // In repeat mode the wheel waits for another start after each draw, and draws for free.
  EXPECT_EQ(Run("lotteryrepeat 1"), "<color=#00FF88>连续抽奖模式: 开</color>\n抽完后点击屏幕可重新开始");

  // A forced draw costs no star, and stops on its prize.
  Do("tap FullScreen");
  RunToSettled();
  RunUntil([] { return Lottery()->IsWaitingToStart(); });
  EXPECT_EQ(heat.Stars, stars);
  EXPECT_EQ(TextAt("Result/Text"), HeatLotteryPanel::GetPrizeDisplayName(forced));
  // A forced index serves a single draw, so the second draw below is not steered to prize 4.
  EXPECT_EQ(HeatLotteryPanel::DebugForcePrizeIndex, -1);

  Do("tap FullScreen");
  // Waits for the wheel to leave its waiting state first; otherwise RunToSettled could accept the
  // settled state of the draw before.
  RunUntil([] { return !Lottery()->IsWaitingToStart(); });
  RunToSettled();
  RunUntil([] { return Lottery()->IsWaitingToStart(); });
  EXPECT_EQ(heat.Stars, stars);
  // Without a number the command flips the mode, here from on to off.
  EXPECT_EQ(Run("lotteryrepeat"), "连续抽奖模式: 关");
  EXPECT_FALSE(HeatLotteryPanel::DebugRepeatMode);
}

TEST_F(ConsoleTest, StoriesAndComicsPlayOnRequestAndNotOverOneAnother) {
  // A bare number is looked up as an ID and any other bare word as a tag, while the keywords id
  // and tag say which is meant, in capitals or not.
  EXPECT_EQ(Run("playstory id x"), "<color=yellow>用法: playstory id <剧情ID></color>");
  EXPECT_EQ(Run("playstory tag"), "<color=yellow>用法: playstory tag <剧情标签></color>");
  EXPECT_EQ(Run("playstory 99999"), "<color=red>未找到剧情ID：99999</color>");
  EXPECT_EQ(Run("playstory nosuchtag"), "<color=red>未找到剧情标签：nosuchtag</color>");
  EXPECT_EQ(Run("playstory TAG Story_Unlock_AFK"),
            "<color=#00FF88>已请求播放剧情：Tag=Story_Unlock_AFK (ID=2100)</color>");
  Do("run 0.5");
  EXPECT_TRUE(StoryManager::Instance()->IsPlaying());
  EXPECT_EQ(Run("playstory id 1000"),
            "<color=red>当前已有剧情正在播放，请等待当前对话结束后再执行 playstory。</color>");
  StoryManager::Instance()->StopStory();
  // The comic is asked for only once the story's panel has gone, so neither stands in the other's
  // way.
  RunUntil([] { return !UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel); });

  EXPECT_EQ(Run("playcg StartCG"), "<color=#00FF88>成功：开始播放CG [StartCG]</color>");
  RunUntil([] { return UIManager::Instance()->CurFocusView()->Table() == UIPanel::CGPlayerPanel; });
  EXPECT_EQ(Run("playcg StartCG"), "<color=red>CG播放面板已打开，请先关闭当前CG</color>");
}

TEST_F(ConsoleTest, RankSetsTheFansOfItsDefinition) {
  const int fans = RankingDataUtility::RankDefines().at(7).minFans;
  EXPECT_THAT(Run("rank 7"),
              StartsWith(fmt::format("<color=green>成功：已强制将粉丝总数修改为 {}！(目标段位: 宇宙王者)", fans)));
  const ResearchInstituteData& data = ResearchInstituteMgr::Data();
  EXPECT_EQ(int(data.CurrentRank), 7);
  EXPECT_EQ(data.FansData.JIuJiuCount, fans);
  // The whole number goes into one of the four counts and the other three are emptied, so the
  // total is exactly the threshold of rank 7.
  EXPECT_EQ(data.FansData.WangWangCount + data.FansData.MiaoMiaoCount + data.FansData.XiuXiuCount, 0);
}

TEST_F(ConsoleTest, TheGuideCommandsReplayTheGuideOfTheProtocolInPlay) {
  Account::Instance()->AccountGameData->OverlyCurrency(100'000'000, false);
  for (const ProtocolType type : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    PlantV3ProtocolUnlockState::Unlock(type, false);
  }
  // The run must be in the account before the panel opens on it.
  Account::Instance()->AccountGameData->CultivateData = NewSeededRun(7);
  Open(UIPanel::PlantV3HostPanel);
  // Looked up at each call, because the panel is closed and opened again below and a kept
  // reference would be to the earlier one.
  const auto host = [] { return UIManager::Instance()->GetViewModule<PlantV3HostPanel>(UIPanel::PlantV3HostPanel); };
  EXPECT_EQ(Run("naturalguide"), "<color=red>当前不在自然协议中，请先进入自然协议后再执行。</color>");
  RunPlayer player(ProtocolType::Natural, PlayStyle::Sensible);
  // Plays the run forward until it enters the protocol phase. The assertion ends the test if a
  // step fails, so the loop does not go on without progress.
  while (host()->Host().RunData()->CurrentPhase < PlantV3Phase::Protocol)
    ASSERT_TRUE(player.Step(host()->Host()));
  // The steps went straight to the host, so the panel is opened afresh on a run now in its natural
  // protocol, and the guides are tried once it is no longer busy.
  UIManager::Instance()->CloseView(UIPanel::PlantV3HostPanel);
  Do("run 0.2");
  Open(UIPanel::PlantV3HostPanel);
  RunUntil([&] { return !host()->IsAfkBusy(); });
  EXPECT_EQ(Run("precisionguide"), "<color=red>当前不在精密协议中，请先进入精密协议后再执行。</color>");
  // Without a word, protocolguide means the extreme protocol, which is not the one in play.
  EXPECT_EQ(Run("protocolguide"), "<color=red>当前不在极限协议中，请先进入极限协议后再执行。</color>");
  // The second keyword of the shared handler reads its word too.
  EXPECT_EQ(Run("extremeguide natural"), "<color=#00FF88>已重新播放自然协议引导。</color>");
}

}  // namespace
}  // namespace sprout
