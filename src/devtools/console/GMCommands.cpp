#include "devtools/console/GMCommands.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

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

std::string GMCommands::Help(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::Clear(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::Echo(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::GmFont(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::Fps(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::Scene(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::Save(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::TimeScale(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::AddGold(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::AddPoint(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::FlyGold(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::FlyRp(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::AddStar(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::FlyStar(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::FlyHeat(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetHeat(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::setOverheat(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::LotteryPrize(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::LotteryRepeat(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::TimeFetch(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::PlayCg(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::PlayStory(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::OpenCompetitionPanel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::OpenSurveyPanel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::EnterCardGuidePanel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::OpenStrategyPanel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetGreenLevel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetRedLevel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetBlueLevel(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ModifyDaysToExpo(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetRank(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::UnlockSeed(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::AddLabExp(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetTotalPlay(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ClearExpoHistory(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::SetSignInDay(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayProtocolGuide(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayNaturalGuide(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayPrecisionGuide(CommandArgs /*args*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayNaturalProtocolGuide() {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayExtremeProtocolGuide() {
  NotBuilt();
  return {};
}

std::string GMCommands::ReplayPrecisionProtocolGuide() {
  NotBuilt();
  return {};
}

std::string GMCommands::GetTimeFetchUsage() {
  NotBuilt();
  return {};
}

std::optional<int32_t> GMCommands::ParseInt32(std::string_view /*word*/) {
  NotBuilt();
  return {};
}

std::optional<int64_t> GMCommands::ParseInt64(std::string_view /*word*/) {
  NotBuilt();
  return {};
}

std::optional<float> GMCommands::ParseFloat(std::string_view /*word*/) {
  NotBuilt();
  return {};
}

std::optional<std::string_view> GMCommands::Arg(CommandArgs args, size_t index) {
  if (index >= args.size()) return {};
  return args[index];
}

Vec2 GMCommands::ParseScreenPos(CommandArgs /*args*/, size_t /*startIndex*/) {
  NotBuilt();
  return {};
}

std::string GMCommands::FormatSignedValue(int64_t /*value*/) {
  NotBuilt();
  return {};
}

bool GMCommands::TryParseTimeFetchArgs(CommandArgs /*args*/, int64_t& /*timestamp*/, std::string& /*error*/) {
  NotBuilt();
  return false;
}

bool GMCommands::TryApplyDebugTime(int64_t /*timestamp*/, std::string& /*error*/) {
  NotBuilt();
  return false;
}

int GMCommands::GetTimeFetchDayKey(const DateTime& /*date*/) {
  NotBuilt();
  return 0;
}

bool GMCommands::TryResolveStoryCommand(CommandArgs /*args*/, int& /*storyId*/, std::string& /*displayText*/,
                                        std::string& /*error*/) {
  NotBuilt();
  return false;
}

void GMCommands::RunPlayStoryCommandAsync(int /*storyId*/) {
  NotBuilt();
}

}  // namespace sprout
