/*
 * Carries out the commands typed into the developer console. A static table ties each keyword to
 * its help text and to a handler, which takes the words after the keyword and returns the text to
 * print, often with colour tags. Handlers lean on the small parsers at the end, refuse bad input
 * with a usage or error text, and then write straight into the account's records, call a manager,
 * send a game event or open a view. What they change is the live state of the running game, so the
 * order of write, save request and event matters. The time command goes furthest: it parses a
 * moment, moves the game's clock to it, replays the offline reckoning and reports the result.
 */
#include "devtools/console/GMCommands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "cultivation/screens/run/PlantV3HostPanel.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneTree.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "home/heat/HeatEngineLottery.h"
#include "home/heat/HeatEngineManager.h"
#include "home/heat/views/HeatLotteryPanel.h"
#include "home/hub/HeatGaugeHold.h"
#include "home/news/PlayerNewsData.h"
#include "home/signin/SignInClock.h"
#include "home/signin/SignInManager.h"
#include "home/signin/SignInPlayerData.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/ranking/RankingDataUtility.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryManager.h"
#include "ui/view/SW_ViewData.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {

// Built on the first call and kept in a static, so the returned span stays valid from then on.
// Keywords may share a handler, as forcechip and chip do. The argument forms in the descriptions
// are plain text: each handler checks its own words, so a changed form has to be changed in both
// places.
std::span<const GMCommandAttribute> GMCommands::Table() {
  static const std::vector<GMCommandAttribute> table{
      {"help", "显示所有可用命令", &GMCommands::Help},
      {"clear", "清空控制台日志", &GMCommands::Clear},
      {"echo", "回显输入内容", &GMCommands::Echo},
      {"addgold", "增加金币（直接） | addgold <数量>", &GMCommands::AddGold},
      {"addpoint", "增加科技点（直接） | addpoint <数量>", &GMCommands::AddPoint},
      {"flygold", "增加金币（飞行动画） | flygold <数量> [x] [y]  坐标0~1，默认屏幕中心", &GMCommands::FlyGold},
      {"flyrp", "增加科技点（飞行动画） | flyrp <数量> [x] [y]", &GMCommands::FlyRp},
      {"simcult", "快速模拟完整培育提交流程 | simcult [轮次]", &GMCommands::SimulateCultivateFlow},
      {"addstar", "增加热度星星（直接） | addstar <数量>", &GMCommands::AddStar},
      {"flystar", "增加热度星星（飞行动画） | flystar <数量> [x] [y]", &GMCommands::FlyStar},
      {"flyheat", "增加热度值（飞行动画） | flyheat <数量> [x] [y]", &GMCommands::FlyHeat},
      {"setheat", "设置当前热度值 | setheat <数值>", &GMCommands::SetHeat},
      {"setOverheat", "设置当前热度值 | setOverheat <数值>", &GMCommands::setOverheat},
      {"lotteryprize", "指定抽奖结果 | lotteryprize <-1~8> [-a]  需在抽奖页面且未开始", &GMCommands::LotteryPrize},
      {"lotteryrepeat", "抽奖连续模式开关 | lotteryrepeat [0/1]  需在抽奖页面", &GMCommands::LotteryRepeat},
      {"timescale", "设置时间缩放 | timescale <倍率>", &GMCommands::TimeScale},
      {"timefetch", "模拟一次时间获取 | timefetch <13位时间戳 | yyyy-MM-dd HH:mm[:ss]>", &GMCommands::TimeFetch},
      {"save", "立即保存存档", &GMCommands::Save},
      {"fps", "显示当前帧率", &GMCommands::Fps},
      {"scene", "显示当前场景名", &GMCommands::Scene},
      {"gmfont", "设置控制台字体大小 | gmfont <大小>  0=自动", &GMCommands::GmFont},
      {"playcg", "播放CG漫画 | playcg <CG名称>  例如: playcg StartCG", &GMCommands::PlayCg},
      {"playstory", "播放剧情 | playstory <剧情标签或ID>", &GMCommands::PlayStory},
      {"clearplant", "清除当前培育的植物 | clearplant", &GMCommands::ClearPlant},
      {"plantset",
       "直接修改当前培育植物真实数据 | plantset [show|quality <d/c/b/a/s>|attr <外观> <美味> <品质> <存储> <营养>|evo "
       "<off/partial/global>|evochance <整体概率> <局部概率>]",
       &GMCommands::PlantSet},
      {"days", "修改距离大赛天数(正增负减) | adddays <天数>", &GMCommands::ModifyDaysToExpo},
      {"expo", "前往星际大赏页面 | expo", &GMCommands::OpenCompetitionPanel},
      {"survey", "打开问卷调查页面 | survey", &GMCommands::OpenSurveyPanel},
      {"EnterCard", "打开V3卡牌外观引导页面 | EnterCard", &GMCommands::EnterCardGuidePanel},
      {"greenlevel", "设置 GREEN 协议等级 (0-10) | greenlevel <等级>", &GMCommands::SetGreenLevel},
      {"redlevel", "设置 RED 协议等级(0-10) | redlevel <等级>", &GMCommands::SetRedLevel},
      {"bluelevel", "设置 BLUE 协议等级(0-10) | bluelevel <等级>", &GMCommands::SetBlueLevel},
      {"strategy", "打开协议详情页面 | strategy <GREEN/RED/BLUE>", &GMCommands::OpenStrategyPanel},
      {"rank", "强制设置研究所段位(0-7) | rank <段位>", &GMCommands::SetRank},
      {"unlockseed", "直接解锁指定植物ID | unlockseed <植物ID>", &GMCommands::UnlockSeed},
      {"addexp", "增加研究所经验并触发升级 | addexp <数量>", &GMCommands::AddLabExp},
      {"totalplay", "设置总共培育局数(用于测试新闻触发) | totalplay <数量>", &GMCommands::SetTotalPlay},
      {"clearexpo", "清空大赛历史记录", &GMCommands::ClearExpoHistory},
      {"sign", "设置签到天数 | sign <天数(1-7)>  跳转到指定天数，中间天数为未签到状态", &GMCommands::SetSignInDay},
      {"protocolguide", "重播协议引导 | protocolguide [natural|extreme|precision]", &GMCommands::ReplayProtocolGuide},
      {"extremeguide", "重播极限协议引导", &GMCommands::ReplayProtocolGuide},
      {"naturalguide", "重播自然协议引导", &GMCommands::ReplayNaturalGuide},
      {"precisionguide", "重播精密协议引导", &GMCommands::ReplayPrecisionGuide},
      {"forcechip", "强制 P2 抽中指定协议芯片 | forcechip <芯片ID/名称|系列 稀有度|list|clear>",
       &GMCommands::ForceProtocolChip},
      {"chip", "强制 P2 抽中指定协议芯片 | chip <芯片ID/名称|系列 稀有度|list|clear>", &GMCommands::ForceProtocolChip},
  };
  return table;
}

namespace {

// 24 × 60 × 60 × 1000. Timestamps here are in milliseconds, so whole days can be taken off them
// directly.
constexpr int64_t MillisecondsPerDay = 86'400'000;
// Compared with the name of the focused view, so it has to be spelled exactly as the UI manager
// reports it.
constexpr std::string_view LotteryPanel = "HeatLotteryPanel";
// Serves both the test for an open panel and the lookup of its module, which must ask for the same
// view.
constexpr std::string_view HostPanel = "PlantV3HostPanel";

// Dereferences the account and its game record without a check, so both must exist before a
// command that uses this runs.
AccountGameData& GameData() {
  return *Account::Instance()->AccountGameData;
}

// Asks the account to save its game part. It does not call FlushIfDirty, which Save and
// TryApplyDebugTime add when the data should be written at once.
void MarkGameDirty() {
  Account::Instance()->Save(SaveData::Game);
}

// Empty when no view has the focus. An empty name equals none of the panel names it is compared
// with, so those commands then refuse.
std::string FocusedViewName() {
  const auto focus = UIManager::Instance()->CurFocusView();
  return focus ? focus->Table() : std::string();
}

// The position is already in screen units and is printed without decimals. The amount is the one
// typed, before a caller limits it.
std::string FlyAnswer(std::string_view what, int64_t amount, Vec2 position) {
  return fmt::format("{} +{} 从 ({:.0f}, {:.0f})", what, amount, position.x, position.y);
}

// The usage answer when the first argument is no 32-bit integer.
std::optional<int32_t> FirstInt(CommandArgs args) {
  const auto word = GMCommands::Arg(args, 0);
  // A missing word and a malformed one give the same empty result. Most callers answer with their
  // usage text, but LotteryRepeat takes it as a request to toggle.
  return word ? GMCommands::ParseInt32(*word) : std::nullopt;
}

// The shared body of the three level commands, which differ in the protocol key and the usage
// text. A level outside 0 to 10 is refused rather than clamped, so 11 leaves the old level in
// place.
std::string SetProtocolLevel(CommandArgs args, std::string_view protocol, std::string_view usage) {
  const auto level = FirstInt(args);
  if (!level) return std::string(usage);
  if (*level < 0 || *level > 10) return "<color=red>设置失败：最高只能升10级，且不能为负数！(范围: 0-10)</color>";
  // The protocol name is the key of the stored level, so the spelling passed by the callers is
  // part of the saved data.
  GameData().MvpStrategyLevels[std::string(protocol)] = *level;
  MarkGameDirty();
  return fmt::format("<color=white>成功：已将 {} 协议等级强制设置为 {} 级！(请重新打开技能面板刷新UI显示)</color>",
                     protocol, *level);
}

// Takes the panel's replay method as a member pointer, so the three guides share the same checks.
// The panel fills in the message itself, and its result picks green or red for it.
std::string ReplayGuide(bool (PlantV3HostPanel::*replay)(std::string&)) {
  // Asked before the module lookup, so a closed panel gets its own answer, telling the user which
  // page to enter first.
  if (!UIManager::Instance()->IsOpenedView(HostPanel)) {
    return "<color=red>当前未打开 PlantV3HostPanel，请先进入 V3 培育页面。</color>";
  }
  const Ref<PlantV3HostPanel> host = UIManager::Instance()->GetViewModule<PlantV3HostPanel>(HostPanel);
  if (!host) return "<color=red>未找到 PlantV3HostPanel 模块。</color>";
  std::string message;
  const bool replayed = ((*host).*replay)(message);
  return (replayed ? "<color=#00FF88>" : "<color=red>") + message + "</color>";
}

// Exceptions are caught here because the caller drops the task and nobody else would see them. The
// id is taken by value, so it stays valid in the coroutine after the command has returned.
Task<> PlayStoryAsync(int storyId) {
  try {
    co_await StoryManager::Instance()->PlayStory(storyId, nullptr, nullptr, StoryPlayMode::Override, 0, nullptr);
  } catch (...) {
    Log::Exception("the story the console asked for", std::current_exception());
  }
}

// Covers ranks 0 to 7. The bound 8 has to follow the number of names; outside it the answer is a
// question mark instead of a read past the array.
const char* RankName(int rank) {
  static constexpr const char* Names[] = {"青铜", "白银", "黄金", "铂金", "钻石", "超凡", "王者", "宇宙王者"};
  return rank >= 0 && rank < 8 ? Names[rank] : "?";
}

}  // namespace

// The console.

std::string GMCommands::Help(CommandArgs /*args*/) {
  std::string text = "=== GM 命令列表 ===\n";
  // The list comes from the console's own descriptions rather than from Table directly.
  for (const auto& [keyword, description] : GMConsole::_GetDescriptions()) {
    text += fmt::format("  <color=#88DDFF>{}</color>  {}\n", keyword, description);
  }
  return text;
}

std::string GMCommands::Clear(CommandArgs /*args*/) {
  // With no console there is nothing to clear, and the command still returns its empty answer.
  if (GMConsole* console = GMConsole::Instance()) console->_ClearLogs();
  return {};
}

std::string GMCommands::Echo(CommandArgs args) {
  return Join(args, " ");
}

std::string GMCommands::GmFont(CommandArgs args) {
  auto size = FirstInt(args);
  if (!size) return "<color=yellow>用法: gmfont <大小>  (例: 24 / 32 / 0=自动)</color>";
  // Anything below 1 means automatic and becomes 0. Other sizes are held to 10 to 64, so 5 gives
  // 10, 32 stays and 100 gives 64.
  const int chosen = *size < 1 ? 0 : std::clamp(*size, 10, 64);
  if (GMConsole* console = GMConsole::Instance()) console->RebuildStyles(chosen);
  return chosen == 0 ? "字体大小: 自动" : fmt::format("字体大小: {}", chosen);
}

std::string GMCommands::Fps(CommandArgs /*args*/) {
  // The unscaled frame time keeps the reading independent of the timescale command. It is the rate
  // of a single frame, not an average: 0.02 seconds gives 50.0, and a zero delta gives 0.0 instead
  // of a division by zero.
  const float delta = Time::UnscaledDelta();
  return fmt::format("FPS: {:.1f}", delta > 0 ? 1 / delta : 0.0f);
}

std::string GMCommands::Scene(CommandArgs /*args*/) {
  return "当前场景: " + SceneTree::Get().SceneName();
}

std::string GMCommands::Save(CommandArgs /*args*/) {
  // Saving comes first so that the flush has something to write. The flush's result, not the save
  // request, decides which answer the user sees.
  Account::Instance()->Save();
  if (!Account::Instance()->FlushIfDirty()) return "<color=red>存档未能写入</color>";
  return "存档已保存";
}

std::string GMCommands::TimeScale(CommandArgs args) {
  const auto word = Arg(args, 0);
  const auto scale = word ? ParseFloat(*word) : std::nullopt;
  if (!scale) return "<color=yellow>用法: timescale <倍率> (例: 0.5 / 1 / 2 / 10)</color>";
  // Held to 0 to 100, so a negative factor stops scaled time instead of reversing it. ParseFloat
  // has already refused NaN, which a clamp would let through. The answer reads the scale back, so
  // it shows the value in force rather than the one typed.
  Time::SetScale(std::clamp(*scale, 0.0f, 100.0f));
  return fmt::format("TimeScale = {}", Time::Scale());
}

// Currencies.

std::string GMCommands::AddGold(CommandArgs args) {
  const auto word = Arg(args, 0);
  // Read as 64 bits, unlike flygold, since this amount goes straight into the record and not
  // through the top bar.
  const auto amount = word ? ParseInt64(*word) : std::nullopt;
  if (!amount) return "<color=yellow>用法: addgold <数量></color>";
  GameData().OverlyCurrency(*amount, true);
  return fmt::format("金币 +{}，当前: {}", *amount, GameData().GoldCurrency());
}

std::string GMCommands::AddPoint(CommandArgs args) {
  const auto word = Arg(args, 0);
  const auto amount = word ? ParseInt64(*word) : std::nullopt;
  if (!amount) return "<color=yellow>用法: addpoint <数量></color>";
  GameData().AddPoint(*amount, true);
  // The signed form carries its own plus or minus, so 5 reads as +5 and -5 as -5. The current
  // total is read after the addition.
  return fmt::format("科技点 {}，当前: {}", FormatSignedValue(*amount), GameData().TechPoint.Read());
}

std::string GMCommands::FlyGold(CommandArgs args) {
  // The top bar takes 32 bits: a larger amount would arrive cut, even with the other sign.
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法: flygold <数量> [x 0~1] [y 0~1]</color>";
  // The coordinates start at index 1, behind the amount. Both may be left out, which gives the
  // middle of the screen.
  const Vec2 position = ParseScreenPos(args, 1);
  // No balance is changed here: the amount and the starting point go out with the event, and the
  // rest is up to its listeners.
  EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, int(*amount), position);
  return FlyAnswer("飞行金币", *amount, position);
}

std::string GMCommands::FlyRp(CommandArgs args) {
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法: flyrp <数量> [x 0~1] [y 0~1]</color>";
  const Vec2 position = ParseScreenPos(args, 1);
  // As with flygold, the amount travels in the event and this handler does not touch the record.
  EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, int(*amount), position);
  return FlyAnswer("飞行科技点", *amount, position);
}

// Heat and the lottery.

std::string GMCommands::AddStar(CommandArgs args) {
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法: addstar <数量></color>";
  HeatEngineData& data = HeatEngineManager::Instance()->Data();
  // The sum is made in 64 bits, so it cannot overflow before it is clamped to the range of an int.
  // With 3 stars, -5 gives 0 rather than -2.
  data.Stars = int(std::clamp<int64_t>(int64_t(data.Stars) + *amount, 0, std::numeric_limits<int>::max()));
  // Sent after the write, so that listeners reading the stars find the new count.
  EventManager::Instance()->SendEvent(GameEventCode::Heat_ValueChanged);
  return fmt::format("星星 +{}，当前: {}", *amount, HeatEngineManager::Instance()->CurrentStars());
}

std::string GMCommands::FlyStar(CommandArgs args) {
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法: flystar <数量> [x 0~1] [y 0~1]</color>";
  const Vec2 position = ParseScreenPos(args, 1);
  // As a run's star comes: into the record first, then shown by the gauge as it lands.
  const int added = HeatEngineManager::Instance()->AddStars(std::max(int(*amount), 0));
  if (added > 0) HeatGaugeHold::Stars(added, position);
  // No more fly than there are slots to fly to.
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddStarByAnim,
                                      std::clamp(int(*amount), 0, HeatEngineConfig::StarSlotsMax), position);
  return FlyAnswer("飞行星星", *amount, position);
}

std::string GMCommands::FlyHeat(CommandArgs args) {
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法: flyheat <数量> [x 0~1] [y 0~1]</color>";
  const Vec2 position = ParseScreenPos(args, 1);
  // As a run's heat comes: into the record first, with the overflow of a full gauge paid in units, then shown by the
  // gauge as it lands.
  const int heat = std::max(int(*amount), 0);
  // Both start at zero, so if the call pays out nothing, the event below carries no gold and no
  // points.
  int gold = 0;
  int rp = 0;
  // The return value is the rise of the heat itself, while an overflow comes back through gold and
  // rp. The two are handled apart below: the rise is held back, the payment goes into the event.
  const int rise = HeatEngineManager::Instance()->AddHeat(heat, false, &gold, &rp);
  // The hold is placed before any event goes out, so a gauge that refreshes on the event already
  // knows what to keep back.
  if (rise > 0) HeatGaugeHold::Heat(rise, position);
  // For the screens that show the heat as it stands; the gauge keeps what it holds back.
  if (rise > 0) EventManager::Instance()->SendEvent(GameEventCode::Heat_ValueChanged);
  // The flying amount is capped at a full gauge, though the record was offered all of it. The flag
  // after the position is true as soon as either kind of overflow was paid.
  EventManager::Instance()->SendEvent(GameEventCode::Heat_AddHeatByAnim, std::min(heat, HeatEngineConfig::HeatMax),
                                      position, gold > 0 || rp > 0, gold, rp);
  return FlyAnswer("飞行热度", *amount, position);
}

std::string GMCommands::SetHeat(CommandArgs args) {
  const auto value = FirstInt(args);
  if (!value) return "<color=yellow>用法: setheat <数值></color>";
  HeatEngineData& data = HeatEngineManager::Instance()->Data();
  // Sets the heat rather than adding to it, and clamps instead of refusing: -5 gives 0 and 250
  // gives 100. The answer prints the stored value, so a clamped input shows.
  data.Heat = std::clamp(*value, 0, 100);
  EventManager::Instance()->SendEvent(GameEventCode::Heat_ValueChanged);
  return fmt::format("热度设为 {}", data.Heat);
}

std::string GMCommands::setOverheat(CommandArgs args) {
  const auto value = FirstInt(args);
  if (!value) return "<color=yellow>用法: setOverheat <数值></color>";
  HeatEngineData& data = HeatEngineManager::Instance()->Data();
  // Writes Overheat alone, with its own limit of 200, and leaves Heat as it was.
  data.Overheat = std::clamp(*value, 0, 200);
  return fmt::format("热度设为 {}", data.Overheat);
}

std::string GMCommands::LotteryPrize(CommandArgs args) {
  const auto index = FirstInt(args);
  if (!index) {
    return "<color=yellow>用法: lotteryprize <索引> [-a]\n  索引: -1=正常随机, 0~8=指定奖品\n  -a: "
           "强制模式（跳过星星消耗和日限检查）\n  前置: 需在抽奖页面且未点击开始</color>";
  }
  // -1 belongs to the range because it is the way back to a normal random draw.
  if (*index < -1 || *index > 8) return "<color=red>索引范围: -1 ~ 8</color>";
  // Checks the focus, not merely that the panel is open: with another view on top of it the
  // command is refused.
  if (FocusedViewName() != LotteryPanel) return "<color=red>当前不在抽奖页面，请先打开 HeatLotteryPanel</color>";
  // Comparing optionals makes a missing second word simply false. Only the exact text -a turns the
  // forced mode on.
  const bool absolute = Arg(args, 1) == std::optional<std::string_view>("-a");
  // Both switches are statics of the panel class, so they can be set without finding the open
  // panel.
  HeatLotteryPanel::DebugForcePrizeIndex = *index;
  HeatLotteryPanel::DebugForceAbsolute = absolute;
  // Leaves before the prize lookup, as -1 names no prize. The line above has by then set the
  // forced mode from the same command, so a plain reset also drops an earlier -a.
  if (*index == -1) return "已重置为正常随机抽奖";
  // The id serves the answer alone. An index past the end of the configured prizes shows a
  // question mark instead of reading outside the list.
  const std::string id =
      size_t(*index) < HeatEngineConfig::NormalPrizes.size() ? HeatEngineConfig::NormalPrizes[size_t(*index)].Id : "?";
  return fmt::format("下次抽奖将命中: [{}] {} ({})\n点击屏幕开始抽奖即可生效", *index, id,
                     absolute ? "<color=#FF8800>强制</color>" : "正常逻辑");
}

std::string GMCommands::LotteryRepeat(CommandArgs args) {
  if (FocusedViewName() != LotteryPanel) return "<color=red>当前不在抽奖页面，请先打开 HeatLotteryPanel</color>";
  const auto value = FirstInt(args);
  // A number sets the mode, 0 for off and anything else for on. Without a readable number the mode
  // flips, so the bare command works as a toggle.
  HeatLotteryPanel::DebugRepeatMode = value ? *value != 0 : !HeatLotteryPanel::DebugRepeatMode;
  return HeatLotteryPanel::DebugRepeatMode ? "<color=#00FF88>连续抽奖模式: 开</color>\n抽完后点击屏幕可重新开始"
                                           : "连续抽奖模式: 关";
}

// The clock.

std::string GMCommands::GetTimeFetchUsage() {
  return "<color=yellow>用法: timefetch <13位时间戳>\n或: timefetch <yyyy-MM-dd HH:mm>\n或: timefetch <yyyy-MM-dd "
         "HH:mm:ss>\n例: timefetch 1774036546050\n例: timefetch 2026-03-21 03:55\n例: timefetch 2026-03-21 "
         "03:55:46</color>";
}

// Accepts a timestamp or a date and writes the timestamp only on success. The caller must go by
// the result and not by the error text, which is filled in even when parsing succeeds.
bool GMCommands::TryParseTimeFetchArgs(CommandArgs args, int64_t& timestamp, std::string& error) {
  // The words are joined again because a date and its time arrive as two arguments.
  const std::string text(Trim(Join(args, " ")));
  // Set up front so that each failing return below already carries the usage text.
  error = GetTimeFetchUsage();
  if (text.empty()) return false;
  // The trusted clock starts only from a time after the epoch; before it, only half the game would move. The game
  // reckons days and weeks ahead of its clock, which at the very end of the calendar would run past it on every
  // frame, so the last year is left out.
  const auto isAccepted = [](int64_t value) {
    return value > 0 && value < TimeDateExp::ToTimeStamp13(DateTime(9999, 1, 1));
  };
  // Tried before the dates, and the whole text has to be a number. 1774036546 has ten characters
  // and becomes 1774036546000, while the 13-digit 1774036546050 is taken as it stands.
  if (const auto number = ParseInt64(text)) {
    // Ten digits are seconds.
    const int64_t value =
        text.size() == 10 && *number <= std::numeric_limits<int64_t>::max() / 1000 ? *number * 1000 : *number;
    // A number outside the accepted range is not refused on the spot but falls through to the date
    // parsing.
    if (isAccepted(value)) {
      timestamp = value;
      return true;
    }
  }
  static constexpr std::string_view Patterns[] = {
      "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss", "yyyy/MM/dd HH:mm", "yyyy/MM/dd HH:mm:ss", "yyyy-M-d H:m",
      "yyyy-M-d H:m:s",   "yyyy/M/d H:m",        "yyyy/M/d H:m:s",   "yyyy-MM-ddTHH:mm",    "yyyy-MM-ddTHH:mm:ss"};
  std::optional<DateTime> date;
  for (const std::string_view pattern : Patterns) {
    // The assignment inside the condition keeps the first pattern that fits and ends the search.
    // After a full round without a match, date is empty.
    if ((date = DateTime::Parse(text, pattern))) break;
  }
  // A last attempt without a pattern, for date forms the list does not name.
  if (!date) date = DateTime::Parse(text);
  if (!date) return false;
  const int64_t value = TimeDateExp::ToTimeStamp13(*date);
  // Dates have to pass the same limits as numbers, so neither way in can set a clock the game
  // cannot run on.
  if (!isAccepted(value)) return false;
  timestamp = value;
  return true;
}

// Packs a date into one number with two digits each for month and day: 2026-03-21 gives 20260321.
// Keys therefore sort in the same order as their dates.
int GMCommands::GetTimeFetchDayKey(const DateTime& date) {
  return date.Year() * 10000 + date.Month() * 100 + date.Day();
}

// Feeds one timestamp to the manager, the offline reckoning and both account records, so that they
// agree on the time. The clock is set first, the offline span is worked out next, and the account
// is updated and written last.
bool GMCommands::TryApplyDebugTime(int64_t timestamp, std::string& error) {
  const Ref<GameManager> manager = GameManager::Instance();
  if (!manager) {
    // Replaces the usage text left over from parsing, which would mislead here because the input
    // was fine.
    error = "<color=red>timefetch 失败：未找到 GameManager 调试入口。</color>";
    return false;
  }
  manager->SetDebugTime(timestamp, GetTimeFetchDayKey(TimeDateExp::GetDateTime13(timestamp)));
  const Ref<OfflineMgr> offline = OfflineMgr::Instance();
  // Has to run before the span is read on the next line, as it starts the reckoning at the new
  // time.
  offline->InitStartTime({}, timestamp);
  const TimeSpan interval = offline->OfflineTimeSpan();
  Account& account = *Account::Instance();
  account.AccountSystemData->UpdateCurrentTime(timestamp);
  account.AccountGameData->UpdateCurrentTime(timestamp);
  // Runs after both records have the new time, with the span taken above, and before the save, so
  // its effects are stored too.
  account.OfflineControl(interval);
  account.Save();
  // Writes at once instead of leaving the new time waiting in memory.
  account.FlushIfDirty();
  return true;
}

std::string GMCommands::TimeFetch(CommandArgs args) {
  int64_t timestamp = 0;
  std::string error;
  if (!TryParseTimeFetchArgs(args, timestamp, error)) return error;
  // Both steps report through the same error string, so whichever fails first supplies the answer.
  if (!TryApplyDebugTime(timestamp, error)) return error;
  constexpr std::string_view Format = "yyyy-MM-dd HH:mm:ss";
  const Account& account = *Account::Instance();
  const AccountSystemData& system = *account.AccountSystemData;
  // Read back from the manager instead of reusing the parsed value, so the report shows what the
  // game's clock now says.
  const int64_t now = GameManager::Instance()->CurrentTime;
  const DateTime created = system.CreateDateTime();
  const OfflineMgr& offline = *OfflineMgr::Instance();
  const auto constants = GameConstConfig::Instance();
  const auto settings = GameGlobalConfig::Instance();
  // The report copes with missing pieces: an absent counter or configuration shows as 0, a default
  // creation date as not created, and an invalid history node as no record.
  std::vector<std::string> lines{
      "<color=#00FF88>已模拟一次时间获取</color>",
      fmt::format("当前时间戳: {}", now),
      fmt::format("当前时间: {}", TimeDateExp::GetDateTime13(now).Format(Format)),
      "存档创建时间: " + (created == DateTime() ? std::string("未创建") : created.Format(Format)),
      fmt::format("研究所运行天数: {}", system.CreateTotalDays()),
      "上次历史结束时间: " + (offline.historyTimeNode.HasValid() ? offline.historyTimeNode.EndTime().Format(Format)
                                                                 : std::string("无历史记录")),
      fmt::format("离线时长: {:.1f} 秒", offline.OfflineTimeSpan().TotalSeconds()),
      fmt::format("每日广告次数: {}/{}", system.AdShowCount ? system.AdShowCount->Read() : 0,
                  settings ? settings->EveryDayAdLimit : 0),
      fmt::format(
          "挂机广告次数: {}/{}",
          account.AccountGameData->CurHangUpLevelCount ? account.AccountGameData->CurHangUpLevelCount->Read() : 0,
          constants ? constants->MaxHangUpLevelAdCount : 0),
  };
  return Join(lines, "\n");
}

// Story and comics.

std::string GMCommands::PlayCg(CommandArgs args) {
  const auto name = Arg(args, 0);
  // A name of blanks counts as missing, since trimming it would leave nothing to open.
  if (!name || IsBlank(*name)) {
    return "<color=yellow>用法: playcg <CG名称>  (例如: playcg StartCG)</color>\n<color=grey>CG名称对应 "
           "Assets/GameRes/AutoSource/CGPage/ 下的文件夹名</color>";
  }
  // Refuses to start a second comic while the player panel has the focus.
  if (FocusedViewName() == "CGPlayerPanel") return "<color=red>CG播放面板已打开，请先关闭当前CG</color>";
  const std::string trimmed(Trim(*name));
  UIManager::Instance()->OpenView("CGPlayerPanel", SW_ViewData(trimmed));
  return "<color=#00FF88>成功：开始播放CG [" + trimmed + "]</color>";
}

// Understands three forms: id with a number, tag with a name, or a single bare word. All end in a
// numeric id that exists in the story table. The first argument and the story data are used
// without a check, so the caller has to make sure of both, as PlayStory does.
bool GMCommands::TryResolveStoryCommand(CommandArgs args, int& storyId, std::string& displayText, std::string& error) {
  const Ref<StoryManager> stories = StoryManager::Instance();
  const std::string first(Trim(args[0]));
  std::optional<int> id;
  std::string tag;
  if (EqualsIgnoreCase(first, "id")) {
    const auto word = Arg(args, 1);
    id = word ? ParseInt32(*word) : std::nullopt;
    if (!id) {
      error = "<color=yellow>用法: playstory id <剧情ID></color>";
      return false;
    }
  } else if (EqualsIgnoreCase(first, "tag")) {
    const auto word = Arg(args, 1);
    if (!word || IsBlank(*word)) {
      error = "<color=yellow>用法: playstory tag <剧情标签></color>";
      return false;
    }
    tag = Trim(*word);
  } else if ((id = ParseInt32(first))) {
  } else {
    // Reached when the bare word is no 32-bit number. A tag made of digits would be taken as an
    // id, so it needs the explicit form: 1000 is an id, tag 1000 is a tag.
    tag = first;
  }
  // An empty id means that one of the branches above has set the tag.
  if (!id) {
    const auto row = stories->DataProvider()->GetStoryByStoryTable(tag);
    if (!row) {
      error = "<color=red>未找到剧情标签：" + tag + "</color>";
      return false;
    }
    storyId = row->ID();
    displayText = fmt::format("Tag={} (ID={})", tag, storyId);
    return true;
  }
  // Looking the id up first turns an unknown one into an error text here, before playing is
  // attempted.
  if (!stories->DataProvider()->GetStoryById(*id)) {
    error = fmt::format("<color=red>未找到剧情ID：{}</color>", *id);
    return false;
  }
  storyId = *id;
  displayText = fmt::format("ID={}", storyId);
  return true;
}

void GMCommands::RunPlayStoryCommandAsync(int storyId) {
  // The task is not awaited, so the console gets its answer without waiting for the story to end.
  // That is why PlayStory says requested and not finished.
  PlayStoryAsync(storyId);
}

std::string GMCommands::PlayStory(CommandArgs args) {
  const auto first = Arg(args, 0);
  if (!first || IsBlank(*first)) {
    return "<color=yellow>用法: playstory <剧情标签或ID></color>\n<color=grey>例如: playstory test_dialog / playstory "
           "1000 / playstory id 1000</color>";
  }
  const Ref<StoryManager> stories = StoryManager::Instance();
  // The manager alone is not enough: its data, UI and action parts must be there as well. The data
  // provider is used right away by the lookup below.
  if (!stories || !stories->DataProvider() || !stories->UIManager() || !stories->ActionManager()) {
    return "<color=red>剧情系统尚未初始化，无法播放剧情。</color>";
  }
  // Either sign of a running story blocks the command, the manager's own state or a story panel
  // that is still open.
  if (stories->IsPlaying() || UIManager::Instance()->IsOpenedView("StoryPanel")) {
    return "<color=red>当前已有剧情正在播放，请等待当前对话结束后再执行 playstory。</color>";
  }
  int storyId = 0;
  std::string display;
  std::string error;
  // Nothing has been started at this point, so a failed lookup leaves the game as it was.
  if (!TryResolveStoryCommand(args, storyId, display, error)) return error;
  RunPlayStoryCommandAsync(storyId);
  return "<color=#00FF88>已请求播放剧情：" + display + "</color>";
}

// Screens.

std::string GMCommands::OpenCompetitionPanel(CommandArgs /*args*/) {
  const auto& best = ResearchInstituteMgr::Data().BestPlantInCycle;
  // The expo needs a plant to enter: one from this cycle, with a name and a score of at least 1.
  // Any of the three missing stops the panel from opening.
  if (!best || best->finalName.empty() || best->totalScore < 1) {
    return "<color=red>拦截：当前没有最高历史植物数据，无法前往大赛！</color>";
  }
  UIManager::Instance()->OpenView("CompetitionPanel");
  return "<color=White>成功：已强制打开星际大赏面板！</color>";
}

std::string GMCommands::OpenSurveyPanel(CommandArgs /*args*/) {
  UIManager::Instance()->OpenView("SurveyPanel");
  return "<color=#00FF88>成功：已打开问卷调查页面！</color>";
}

std::string GMCommands::EnterCardGuidePanel(CommandArgs /*args*/) {
  UIManager::Instance()->OpenView("CardPanel");
  return "<color=#00FF88>成功：已打开V3卡牌外观引导页面！</color>";
}

std::string GMCommands::OpenStrategyPanel(CommandArgs args) {
  const auto word = Arg(args, 0);
  if (!word || word->empty()) {
    return "<color=yellow>用法错误！正确格式: strategy <协议名> (例如: strategy GREEN)</color>";
  }
  // Case does not matter to the user, but the panel receives the upper-case name. The refusal
  // below quotes the word as typed.
  const std::string name = ToUpperAscii(*word);
  if (name != "GREEN" && name != "RED" && name != "BLUE") {
    return "<color=red>协议名无效：" + std::string(*word) + "，仅支持 GREEN / RED / BLUE</color>";
  }
  UIManager::Instance()->OpenView("StrategyPanel", SW_ViewData(name));
  return "<color=green>成功：已打开 " + name + " 协议详情页面！</color>";
}

// Protocol levels.

std::string GMCommands::SetGreenLevel(CommandArgs args) {
  return SetProtocolLevel(args, "GREEN",
                          "<color=yellow>用法错误！正确格式: greenlevel <等级> (例如: greenlevel 10)</color>");
}

std::string GMCommands::SetRedLevel(CommandArgs args) {
  return SetProtocolLevel(args, "RED", "<color=yellow>用法错误！正确格式: redlevel <等级> (例如: redlevel 5)</color>");
}

std::string GMCommands::SetBlueLevel(CommandArgs args) {
  return SetProtocolLevel(args, "BLUE",
                          "<color=yellow>用法错误！正确格式: bluelevel <等级> (例如: bluelevel 0)</color>");
}

// The research institute.

std::string GMCommands::ModifyDaysToExpo(CommandArgs args) {
  const auto days = FirstInt(args);
  if (!days) return "<color=yellow>用法错误！正确格式: adddays <天数> (例如: adddays 5 或 adddays -3)</color>";
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  // The argument is a shift, not a new value, and is added in 64 bits to avoid overflow. With 3
  // days left, 5 gives 8 and -5 gives 0, as the countdown never goes below zero here.
  data.DaysToExpo = int(std::clamp<int64_t>(int64_t(data.DaysToExpo) + *days, 0, std::numeric_limits<int>::max()));
  return fmt::format("<color=White>成功：大赛倒计时已修改，当前距大赛还有 {} 天</color>", data.DaysToExpo);
}

std::string GMCommands::SetRank(CommandArgs args) {
  const auto rank = FirstInt(args);
  if (!rank) return "<color=yellow>用法错误！正确格式: rank <段位> (例如: rank 7 代表宇宙王者)</color>";
  if (*rank < 0 || *rank > 7) return "<color=red>设置失败：段位只能在 0-7 之间！(0=青铜，7=宇宙王者)</color>";
  const std::vector<RankDefine>& defines = RankingDataUtility::RankDefines();
  // The fixed range above matches the rank names, while this one guards the read from the
  // configured table, which may hold fewer ranks.
  if (size_t(*rank) >= defines.size()) return "<color=red>配置表越界：目标段位超出了 RankDefines 的最大配置！</color>";
  // A rank goes with a number of fans, so the command grants the smallest number that the chosen
  // rank asks for.
  const int fans = defines[size_t(*rank)].minFans;
  // The lambda captures the local rank and fan count by reference, so it is valid only while this
  // call is running.
  ResearchInstituteMgr::Instance()->ExecuteWithBothChecks([&] {
    ResearchInstituteData& data = ResearchInstituteMgr::Data();
    data.CurrentRank = EResearchRank(*rank);
    data.RankProtectCount = 0;
    // The whole count goes to one of the four groups and the others are zeroed, so together they
    // make exactly the rank's minimum. Fans left in another group would push the total above it.
    data.FansData.WangWangCount = 0;
    data.FansData.MiaoMiaoCount = 0;
    data.FansData.JIuJiuCount = fans;
    data.FansData.XiuXiuCount = 0;
  });
  MarkGameDirty();
  return fmt::format(
      "<color=green>成功：已强制将粉丝总数修改为 {}！(目标段位: "
      "{})\n</color><color=white>提示：底层黑匣子数据已生成，返回主页面"
      "即可自动触发动画！</color>",
      fans, RankName(*rank));
}

std::string GMCommands::UnlockSeed(CommandArgs args) {
  const auto id = FirstInt(args);
  if (!id) return "<color=yellow>用法错误！正确格式: unlockseed <植物ID> (例如: unlockseed 2)</color>";
  const bool unlocked = ResearchInstituteMgr::Instance()->UnlockSeedById(*id);
  // A save is requested whether or not the seed was new; the result only picks the answer.
  MarkGameDirty();
  return unlocked ? fmt::format("<color=green>成功：已解锁植物 ID={}</color>", *id)
                  : fmt::format("<color=yellow>植物 ID={} 已经解锁过，无需重复解锁</color>", *id);
}

std::string GMCommands::AddLabExp(CommandArgs args) {
  const auto amount = FirstInt(args);
  if (!amount) return "<color=yellow>用法错误！正确格式: addexp <数量> (例如: addexp 100)</color>";
  const Ref<ResearchInstituteMgr> institute = ResearchInstituteMgr::Instance();
  institute->AddExpInternal(*amount);
  // The total and the level are read after the experience went in, so the answer already shows its
  // effect.
  return fmt::format(
      "<color=green>成功：已为研究所增加 {} 点经验！\n当前总经验: {} "
      "(Lv.{})</color>\n<color=white>提示：若满足升级条件，返回"
      "主界面即可自动弹出动画！</color>",
      *amount, ResearchInstituteMgr::Data().TotalExp, institute->GetInfo().TrueLevel);
}

std::string GMCommands::SetTotalPlay(CommandArgs args) {
  const auto rounds = FirstInt(args);
  if (!rounds) return "<color=yellow>用法错误！正确格式: totalplay <数量> (例如: totalplay 7)</color>";
  if (*rounds < 0) return "<color=red>设置失败：局数不能为负数！</color>";
  // Overwrites the count rather than adding to it. Zero is allowed.
  ResearchInstituteMgr::Data().OverlyTotalPlayedRounds(*rounds);
  // The next news round moves along with the total, so the two do not drift apart. The news record
  // may be absent, in which case only the total changes.
  if (GameData().PlayerNewsData) GameData().PlayerNewsData->NextEventRound = *rounds;
  MarkGameDirty();
  return fmt::format(
      "<color=green>成功：已将历史总培育局数强制设置为 {} "
      "局！</color>\n<color=white>提示：若想立刻测试新闻，请设置为目标局数(如7局)"
      "</color>",
      *rounds);
}

std::string GMCommands::ClearExpoHistory(CommandArgs /*args*/) {
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  // The history and its story marks go together. Clearing the list alone would leave result
  // stories marked as played for expos that are no longer recorded.
  data.ExpoHistoryList.clear();
  data.ExpoResultStoryPlayedRankIds.Clear();
  data.HasPlayedFirstExpoStory = false;
  MarkGameDirty();
  return "<color=green>成功：已清空所有大赛历史记录</color>";
}

// Sign-in.

std::string GMCommands::SetSignInDay(CommandArgs args) {
  const auto day = FirstInt(args);
  if (!day) return "<color=yellow>用法：sign <天数 (1-7)>  (例如：sign 4 跳转到第 4 天)</color>";
  if (*day < 1 || *day > 7) return "<color=red>天数必须在 1-7 之间</color>";
  // Sign-in counts its days on the trusted clock, so the cycle starts on it too.
  const int64_t start = TimeDateExp::ToTimeStamp13(SignInClock::Now()) - int64_t(*day - 1) * MillisecondsPerDay;
  // A reference to the account's own pointer, so a record created on the next line is stored in
  // the account and not in a local copy.
  auto& record = GameData().SignInData;
  if (!record) record = std::make_shared<SignInPlayerData>();
  record->CurrentCycleTimeHandler = std::make_shared<OfflineTimeHandler>(start, 0.0f);
  // Signed, made-up and ad-signed days are emptied along with pending and claimed rewards.
  // Anything left over would mark days of the new cycle as already dealt with.
  record->SignedDays.clear();
  record->RetroactiveDays.clear();
  record->AdSignedDays.clear();
  record->PendingBaseRewardDays.clear();
  record->ClaimedCumulativeRewardDays.clear();
  // With no last sign-in on record, the current day can be signed even if the player has already
  // signed in today.
  record->LastSignInTimeHandler = nullptr;
  record->CurrentCycleTotalSignedDays = 0;
  record->LastSignInDayIndex = 0;
  MarkGameDirty();
  // Comes last because the day states have to be worked out from the finished record.
  SignInManager::Instance()->RefreshDayStates();
  return fmt::format(
      "<color=green>成功：签到已跳转到第 {} 天</color>\n<color=white>第 1 至 {} 天为未签到状态（可补签），第 {} "
      "天为当前可签到"
      "</color>",
      *day, *day - 1, *day);
}

// Protocol guides.

std::string GMCommands::ReplayNaturalProtocolGuide() {
  return ReplayGuide(&PlantV3HostPanel::DebugReplayNaturalProtocolGuide);
}

std::string GMCommands::ReplayExtremeProtocolGuide() {
  return ReplayGuide(&PlantV3HostPanel::DebugReplayExtremeProtocolGuide);
}

std::string GMCommands::ReplayPrecisionProtocolGuide() {
  return ReplayGuide(&PlantV3HostPanel::DebugReplayPrecisionProtocolGuide);
}

// Accepts several names for each guide, in any letter case. An unknown name gets the usage text
// and replays nothing.
std::string GMCommands::ReplayProtocolGuide(CommandArgs args) {
  // No argument means the extreme guide, which lets the extremeguide keyword point at this handler
  // without one of its own.
  const std::string which = ToLowerAscii(Arg(args, 0).value_or("extreme"));
  for (const std::string_view name : {"natural", "normal", "green", "card"}) {
    if (which == name) return ReplayNaturalProtocolGuide();
  }
  for (const std::string_view name : {"extreme", "limit", "red"}) {
    if (which == name) return ReplayExtremeProtocolGuide();
  }
  for (const std::string_view name : {"precision", "precise", "blue", "21", "twentyone"}) {
    if (which == name) return ReplayPrecisionProtocolGuide();
  }
  return "<color=yellow>用法: protocolguide [natural|extreme|precision]</color>";
}

std::string GMCommands::ReplayNaturalGuide(CommandArgs /*args*/) {
  return ReplayNaturalProtocolGuide();
}

std::string GMCommands::ReplayPrecisionGuide(CommandArgs /*args*/) {
  return ReplayPrecisionProtocolGuide();
}

// Shared steps.

std::optional<int32_t> GMCommands::ParseInt32(std::string_view word) {
  // Stricter than the plain parser: blanks at either end are refused. The empty test has to come
  // first, since front and back may not be called on an empty view.
  if (word.empty() || IsWhiteSpace(word.front()) || IsWhiteSpace(word.back())) return std::nullopt;
  return ParseInt(word);
}

std::optional<int64_t> GMCommands::ParseInt64(std::string_view word) {
  // The same edge rules as ParseInt32, with the wider range that timestamps and direct currency
  // amounts need.
  if (word.empty() || IsWhiteSpace(word.front()) || IsWhiteSpace(word.back())) return std::nullopt;
  return ParseLong(word);
}

std::optional<float> GMCommands::ParseFloat(std::string_view word) {
  // The namespace prefix is needed: without it the name would find this method itself and call it
  // without end.
  const auto value = sprout::ParseFloat(word);
  // Infinity and NaN are refused here because callers clamp the result, and a NaN passes through a
  // clamp unchanged.
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

std::optional<std::string_view> GMCommands::Arg(CommandArgs args, size_t index) {
  // Lets handlers ask for optional words without checking the count themselves.
  if (index >= args.size()) return std::nullopt;
  return args[index];
}

// Turns two fractions, x and then y, into a point on the current screen.
Vec2 GMCommands::ParseScreenPos(CommandArgs args, size_t startIndex) {
  const auto fraction = [&](size_t index) {
    const auto word = Arg(args, index);
    const auto value = word ? ParseFloat(*word) : std::nullopt;
    // A missing or unreadable word falls back to the middle, and other values are held to 0 to 1,
    // so the point cannot leave the screen.
    return value ? std::clamp(*value, 0.0f, 1.0f) : 0.5f;
  };
  const Vec2 size = Screen::Get().Size();
  // The vertical fraction is turned over, so 0 gives the full height and 1 gives 0. On a 1920 by
  // 1080 screen, 0.25 0.25 becomes (480, 810).
  return {fraction(startIndex) * size.x, (1 - fraction(startIndex + 1)) * size.y};
}

std::string GMCommands::FormatSignedValue(int64_t value) {
  // Zero gets a plus too. A negative number already brings its own sign.
  return value >= 0 ? fmt::format("+{}", value) : fmt::format("{}", value);
}

}  // namespace sprout
