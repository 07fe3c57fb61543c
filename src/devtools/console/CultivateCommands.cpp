// The console's commands on the plant that is being grown: clearplant, plantset and forcechip.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "cultivation/engine/chips/PlantV3ProtocolChipCatalog.h"
#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/config/PlantV3ConfigProvider.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/engine/records/PlantV3RunData.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "devtools/console/GMCommands.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/PlantStrategySystem.h"

namespace sprout {
namespace {

// A quality token that asks for no forcing.
constexpr auto NoQuality = EQualityLevel(0);
// The partial chance that the word "partial" sets on the strategy route; evochance can set any
// other.
constexpr float PartialPresetChance = 0.6f;

// Needs an account whose game data is loaded, since both pointers are followed without a test.
AccountGameData& Game() {
  return *Account::Instance()->AccountGameData;
}

// Called after a command has changed the data. Commands that only report do not save.
void MarkGameDirty() {
  Account::Instance()->Save(SaveData::Game);
}

// A crop without a row in the table is shown by its number, so a report can still be built.
std::string CropName(int cropId) {
  const RofCropsRow* row = RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(cropId);
  return row ? row->Name : std::to_string(cropId);
}

// --- Labels.

std::string GetQualityLevelLabel(EQualityLevel quality) {
  static constexpr std::array<std::string_view, 5> Labels{"D级", "C级", "B级", "A级", "S级"};
  // The labels are counted from D, so the value of D is subtracted before indexing. A value
  // outside D to S, such as NoQuality, is printed as its number.
  const int value = int(quality);
  if (value >= int(EQualityLevel::D) && value <= int(EQualityLevel::S)) {
    return std::string(Labels[size_t(value - int(EQualityLevel::D))]);
  }
  return std::to_string(value);
}

std::string GetPlantV3RankLabel(PlantV3Rank rank) {
  static constexpr std::array<std::string_view, 5> Labels{"D级", "C级", "B级", "A级", "S级"};
  // The rank's number is the index, so the labels must keep the order of the enum. A number past
  // the end reads as the first label, and a negative one turns into a huge size_t and does the
  // same.
  return std::string(size_t(rank) < Labels.size() ? Labels[size_t(rank)] : Labels[0]);
}

std::string GetV3EvolutionModeLabel(PlantV3GmEvolutionMode mode) {
  static constexpr std::array<std::string_view, 4> Labels{"自然结果", "强制关闭", "强制局部进化", "强制完全进化"};
  // An unknown mode falls back to the label for the natural result.
  return std::string(size_t(mode) < Labels.size() ? Labels[size_t(mode)] : Labels[0]);
}

std::string GetProtocolLabel(ProtocolType protocol) {
  static constexpr std::array<std::string_view, 4> Labels{"未选择", "自然", "精密", "极限"};
  return std::string(size_t(protocol) < Labels.size() ? Labels[size_t(protocol)] : Labels[0]);
}

std::string GetTraitLabel(TraitType trait) {
  static constexpr std::array<std::string_view, 4> Labels{"无", "自然", "精密", "极限"};
  return std::string(size_t(trait) < Labels.size() ? Labels[size_t(trait)] : Labels[0]);
}

std::string GetV3PhaseLabel(PlantV3Phase phase) {
  switch (phase) {
    case PlantV3Phase::Seedling:
      return "育苗期";
    case PlantV3Phase::Growth:
      return "生长期";
    case PlantV3Phase::Protocol:
      return "协议阶段";
    case PlantV3Phase::Settlement:
      return "结算阶段";
    case PlantV3Phase::Submit:
      return "提交阶段";
    default:
      // A phase without a label of its own shows the name of its enum value.
      return EnumName(phase);
  }
}

// --- Tokens, all compared in lower case.

template <class Value, size_t Count>
std::optional<Value> Lookup(const std::array<std::pair<std::string_view, Value>, Count>& table, std::string_view word) {
  // Only the typed word is lowered, so each token in a table must already be in lower case or it
  // can never match. "S" finds "s". A word that is not in the table gives nothing, which callers
  // treat as a mistyped argument.
  const std::string lower = ToLowerAscii(word);
  for (const auto& [token, value] : table) {
    if (token == lower) return value;
  }
  return std::nullopt;
}

// D to S, or NoQuality for "auto" and "off".
std::optional<EQualityLevel> TryParseQualityToken(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, EQualityLevel>, 7> Tokens{{{"d", EQualityLevel::D},
                                                                                     {"c", EQualityLevel::C},
                                                                                     {"b", EQualityLevel::B},
                                                                                     {"a", EQualityLevel::A},
                                                                                     {"s", EQualityLevel::S},
                                                                                     {"auto", NoQuality},
                                                                                     {"off", NoQuality}}};
  return Lookup(Tokens, word);
}

// Two chances from 0 to 1. A global chance of 1 is what the status report calls a whole evolution.
struct EvolutionChances {
  float Global = 0;
  float Partial = 0;
};

// "partial" gives 0 and 0.6, "full" gives 1 and 0. There is no "auto" here, because this route
// writes real chances and has no override to lift.
std::optional<EvolutionChances> TryParseEvolutionPreset(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, EvolutionChances>, 5> Presets{{
      {"off", {0, 0}},
      {"none", {0, 0}},
      {"partial", {0, PartialPresetChance}},
      {"global", {1, 0}},
      {"full", {1, 0}},
  }};
  return Lookup(Presets, word);
}

// "auto" and "off" are different things here: the first leaves the result to the normal rules, the
// second forces evolution off.
std::optional<PlantV3GmEvolutionMode> TryParseV3EvolutionMode(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, PlantV3GmEvolutionMode>, 6> Modes{{
      {"auto", PlantV3GmEvolutionMode::Auto},
      {"off", PlantV3GmEvolutionMode::Off},
      {"none", PlantV3GmEvolutionMode::Off},
      {"partial", PlantV3GmEvolutionMode::Partial},
      {"global", PlantV3GmEvolutionMode::Global},
      {"full", PlantV3GmEvolutionMode::Global},
  }};
  return Lookup(Modes, word);
}

// Here "auto" and "off" both mean that an override is to be removed, unlike in the evolution
// modes.
bool IsClearToken(std::string_view word) {
  const std::string lower = ToLowerAscii(word);
  return lower == "clear" || lower == "reset" || lower == "auto" || lower == "off";
}

// "common" and "普通" are also words for a rarity. The position decides: the first word is read as
// the series and the second as the rarity, so "common common" is a normal chip of the common
// series.
std::optional<PlantV3ProtocolChipSeries> TryParseProtocolChipSeries(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, PlantV3ProtocolChipSeries>, 13> Series{{
      {"common", PlantV3ProtocolChipSeries::Common},
      {"ordinary", PlantV3ProtocolChipSeries::Common},
      {"普通", PlantV3ProtocolChipSeries::Common},
      {"通用", PlantV3ProtocolChipSeries::Common},
      {"natural", PlantV3ProtocolChipSeries::Natural},
      {"green", PlantV3ProtocolChipSeries::Natural},
      {"自然", PlantV3ProtocolChipSeries::Natural},
      {"precision", PlantV3ProtocolChipSeries::Precision},
      {"blue", PlantV3ProtocolChipSeries::Precision},
      {"精密", PlantV3ProtocolChipSeries::Precision},
      {"extreme", PlantV3ProtocolChipSeries::Extreme},
      {"red", PlantV3ProtocolChipSeries::Extreme},
      {"极限", PlantV3ProtocolChipSeries::Extreme},
  }};
  return Lookup(Series, word);
}

std::optional<PlantV3ProtocolChipRarity> TryParseProtocolChipRarity(std::string_view word) {
  static constexpr std::array<std::pair<std::string_view, PlantV3ProtocolChipRarity>, 7> Rarities{{
      {"normal", PlantV3ProtocolChipRarity::Normal},
      {"common", PlantV3ProtocolChipRarity::Normal},
      {"普通", PlantV3ProtocolChipRarity::Normal},
      {"laser", PlantV3ProtocolChipRarity::Laser},
      {"镭射", PlantV3ProtocolChipRarity::Laser},
      {"rainbow", PlantV3ProtocolChipRarity::Rainbow},
      {"虹彩", PlantV3ProtocolChipRarity::Rainbow},
  }};
  return Lookup(Rarities, word);
}

// A finite number. Numbers read the same in every locale, so one reading serves whatever the player's language.
std::optional<float> TryParseFloatArg(std::string_view word) {
  return GMCommands::ParseFloat(word);
}

// Five finite numbers from the words after the first, in the order of the stats.
std::optional<PlantBaseData> TryParseStats(CommandArgs args) {
  PlantBaseData stats;
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // The word at 0 is the subcommand, so the stats are at 1 to 5. The caller must have made sure
    // that there are six words.
    const std::optional<float> value = TryParseFloatArg(args[size_t(index) + 1]);
    // One bad word rejects the whole set, so stats are never applied in part.
    if (!value) return std::nullopt;
    stats.SetValueByIndex(index, *value);
  }
  return stats;
}

float ClampChance(float chance) {
  // NaN has to be caught first, since its comparisons are all false and clamp would hand it back.
  // Otherwise 1.7 becomes 1 and -0.2 becomes 0.
  return std::isnan(chance) ? 0 : std::clamp(chance, 0.0f, 1.0f);
}

// A stat beyond the whole numbers shows as the nearest of them.
std::string FloorText(float value) {
  return std::to_string(SaturatingCast<int64_t>(std::floor(value)));
}

// The format brings its own labels, and its places 0 to 4 must follow the order used here:
// appearance, taste, quality, storage, nutrition.
std::string StatsText(std::string_view format, const PlantBaseData& stats) {
  return FormatText(format, FloorText(stats.Appearance), FloorText(stats.Taste), FloorText(stats.Quality),
                    FloorText(stats.Storage), FloorText(stats.Nutrition));
}

// --- The status report.

std::string EvolutionText(const PhaseExecutionContext& context) {
  // The global chance is tested first, so a global 1 with a partial 0.6 reads as a whole
  // evolution.
  if (context.GlobalEvolutionProbability >= 1) return "整体进化";
  if (context.PartialEvolutionProbability > 0) {
    return FormatText("局部进化概率 {0:P0}", context.PartialEvolutionProbability);
  }
  return "关闭";
}

std::string BuildStrategyRouteStatus(const UserCultivateData& record) {
  const PlantBaseData stats = record.PlantAttributes();
  // A record without a context is reported with default values. The status only reads, so it does
  // not create one in the record.
  const PhaseExecutionContext context = record.PhaseContext ? *record.PhaseContext : PhaseExecutionContext();
  std::string text =
      "<color=#00FF88>当前植物调试状态</color>\n<color=white>植物：" + CropName(record.CropId) + "</color>\n";
  text += FormatText("<color=white>评级：{0}</color>\n", EnumName(record.GetQualityLevel()));
  text += std::string("<color=white>S级属性达成：") + (PlantStrategySystem::HasSAttribute(stats) ? "是" : "否") +
          "</color>\n";
  text += StatsText("<color=white>五维：外观 {0} / 美味 {1} / 品质 {2} / 存储 {3} / 营养 {4}</color>\n", stats);
  text += FormatText("<color=white>进化：{0}（整体 {1:0.##}，局部 {2:0.##}）</color>\n", EvolutionText(context),
                     context.GlobalEvolutionProbability, context.PartialEvolutionProbability);
  text +=
      "<color=grey>说明：这里改的是当前培育植物真实数据。低于 S "
      "级时，即使设置了进化概率，也会继续走标准流程，不会触发进化。</color>";
  return text;
}

// The rank of the run's plant, or nothing when the balance file cannot be read.
std::optional<std::string> TryBuildV3RankText(const PlantV3RunData& run) {
  // The configuration is read for this one line only. If that fails, the line is dropped with a
  // warning in the log and the rest of the report still appears.
  try {
    PlantV3ConfigProvider provider;
    const PlantV3Rank rank = PlantV3Calculator::GetRank(*provider.GetActiveConfig(), run.CurrentPlantData);
    return "<color=white>V3 评级：" + GetPlantV3RankLabel(rank) + "</color>";
  } catch (const std::exception& failure) {
    Log::Warning("[GMConsole] 读取 V3 评级配置失败：{}", failure.what());
    return std::nullopt;
  }
}

std::string ForcedSnapshotText(const PlantV3RunData& run) {
  // The flag decides, not the numbers: a forced snapshot of five zeros is still in force.
  if (!run.HasForcedFinalSnapshot) return "无";
  const PlantBaseData& stats = run.ForcedFinalSnapshot;
  return FormatText("外观 {0:0.##} / 味道 {1:0.##} / 质量 {2:0.##} / 存储 {3:0.##} / 营养 {4:0.##}", stats.Appearance,
                    stats.Taste, stats.Quality, stats.Storage, stats.Nutrition);
}

// Follows V3RunData without a test, so the record must have a run. BuildPlantSetStatus checks that
// first.
std::string BuildPlantSetStatusWithV3(const UserCultivateData& record) {
  const PlantV3RunData& run = *record.V3RunData;
  const PlantBaseData stats = record.PlantAttributes();
  const PlantV3Data& plant = run.CurrentPlantData;
  std::vector<std::string> lines{
      "<color=#00FF88>植物调试状态</color>",
      "<color=white>作物：" + CropName(record.CropId) + "</color>",
      "<color=white>旧链评级：" + GetQualityLevelLabel(record.GetQualityLevel()) + "</color>",
      std::string("<color=white>S 属性就绪：") + (PlantStrategySystem::HasSAttribute(stats) ? "是" : "否") + "</color>",
      StatsText("<color=white>当前五维：外观 {0} / 味道 {1} / 质量 {2} / 存储 {3} / 营养 {4}</color>", stats),
      "<color=#88DDFF>V3 运行时</color>",
      "<color=white>阶段：" + GetV3PhaseLabel(run.CurrentPhase) + "</color>",
      "<color=white>协议：" + GetProtocolLabel(run.SelectedProtocol) + " / 特性：" + GetTraitLabel(run.Trait) +
          "</color>",
      FormatText("<color=white>三维属性：根 {0} / 叶 {1} / 果 {2} / 总计 {3}</color>", plant.Root, plant.Leaf,
                 plant.Fruit, plant.TotalStats()),
  };
  if (std::optional<std::string> rank = TryBuildV3RankText(run)) lines.push_back(std::move(*rank));
  const std::string forcedQuality =
      run.HasForcedFinalQuality ? GetPlantV3RankLabel(run.ForcedFinalQuality) : "自然结果";
  // These three lines show the overrides by themselves, so that they can be compared with the
  // plant's present values above.
  lines.push_back("<color=white>GM 评级覆盖：" + forcedQuality + "</color>");
  lines.push_back("<color=white>GM 进化覆盖：" + GetV3EvolutionModeLabel(run.ForcedEvolutionMode) + "</color>");
  lines.push_back("<color=white>GM 五维覆盖：" + ForcedSnapshotText(run) + "</color>");
  lines.push_back(
      "<color=grey>说明：V3 中，plantset 只修改运行时覆盖层；未输入 GM 时，正常玩法结果不会被改动。</color>");
  return Join(lines, "\n");
}

// The status is read from the account at this moment, so a command must make its change before it
// calls this.
std::string WithStatus(std::string answer) {
  return answer + GMCommands::BuildPlantSetStatus();
}

// --- plantset on a run: only the overrides that its settlement reads.

std::string HandlePlantSetV3Quality(PlantV3RunData& run, CommandArgs args) {
  if (args.size() < 2) return "<color=yellow>用法：plantset quality <d/c/b/a/s/auto></color>";
  const std::optional<EQualityLevel> quality = TryParseQualityToken(args[1]);
  if (!quality) return "<color=red>无效评级，请使用 d / c / b / a / s / auto。</color>";
  // Nothing parsed means the word was not understood, while NoQuality means it was understood and
  // asks for the override to go.
  if (*quality == NoQuality) {
    // Only the flag is cleared. The old rank stays in its field, and the status report does not
    // show it while the flag is off.
    run.HasForcedFinalQuality = false;
    MarkGameDirty();
    return WithStatus("<color=#00FF88>V3 最终评级已恢复为自然结果。</color>\n");
  }
  run.HasForcedFinalQuality = true;
  run.ForcedFinalQuality = GMCommands::ConvertToPlantV3Rank(*quality);
  MarkGameDirty();
  return WithStatus("<color=#00FF88>已将 V3 最终评级强制设为 " + GetQualityLevelLabel(*quality) + "。</color>\n");
}

std::string HandlePlantSetV3Attr(PlantV3RunData& run, CommandArgs args) {
  static constexpr std::string_view Usage =
      "<color=yellow>用法：plantset attr <外观> <味道> <质量> <存储> <营养> 或 plantset attr clear</color>";
  if (args.size() < 2) return std::string(Usage);
  // Tested before the count below, because "attr clear" has only two words and would be refused as
  // incomplete.
  if (IsClearToken(args[1])) {
    run.HasForcedFinalSnapshot = false;
    run.ForcedFinalSnapshot = {};
    MarkGameDirty();
    return WithStatus("<color=#00FF88>已清除 V3 最终五维覆盖。</color>\n");
  }
  if (args.size() < 6) return std::string(Usage);
  const std::optional<PlantBaseData> stats = TryParseStats(args);
  if (!stats) return "<color=red>最终五维覆盖参数无效，请输入数字。</color>";
  // The flag and the stats are set only after all five numbers have been read, so a typing error
  // keeps the earlier override.
  run.HasForcedFinalSnapshot = true;
  run.ForcedFinalSnapshot = *stats;
  MarkGameDirty();
  return WithStatus("<color=#00FF88>已应用 V3 最终五维覆盖。</color>\n");
}

std::string HandlePlantSetV3Evolution(PlantV3RunData& run, CommandArgs args) {
  if (args.size() < 2) return "<color=yellow>用法：plantset evo <auto/off/partial/global></color>";
  const std::optional<PlantV3GmEvolutionMode> mode = TryParseV3EvolutionMode(args[1]);
  if (!mode) return "<color=red>无效进化模式，请使用 auto / off / partial / global。</color>";
  run.ForcedEvolutionMode = *mode;
  MarkGameDirty();
  return WithStatus("<color=#00FF88>已将 V3 进化覆盖设置为 " + GetV3EvolutionModeLabel(*mode) + "。</color>\n");
}

// Needs at least one word; PlantSet answers an empty command itself. Apart from "show" and the
// usage texts, the answers end with the new status.
std::string HandlePlantSetForV3(PlantV3RunData& run, CommandArgs args) {
  const std::string action = ToLowerAscii(args[0]);
  if (action == "show") return GMCommands::BuildPlantSetStatus();
  if (action == "clear" || action == "reset") {
    run.ClearGmOverrides();
    MarkGameDirty();
    return WithStatus("<color=#00FF88>已清除全部 V3 GM 覆盖配置。</color>\n");
  }
  if (action == "quality") return HandlePlantSetV3Quality(run, args);
  if (action == "attr") return HandlePlantSetV3Attr(run, args);
  if (action == "evo" || action == "evolution") return HandlePlantSetV3Evolution(run, args);
  // This word belongs to the strategy route. On a run it changes nothing and points to evo.
  if (action == "evochance") {
    return WithStatus(
        "<color=yellow>V3 已不再使用 evochance，请改用 plantset evo <auto/off/partial/global>。</color>\n");
  }
  return "<color=yellow>用法：plantset [show|clear|quality <d/c/b/a/s/auto>|attr <外观> <味道> <质量> <存储> "
         "<营养>|attr clear|evo <auto/off/partial/global>]</color>";
}

// --- plantset on the strategy route: the real stats and chances.

std::string HandlePlantSetForStrategies(UserCultivateData& record, CommandArgs args) {
  const std::string action = ToLowerAscii(args[0]);
  if (action == "show") return GMCommands::BuildPlantSetStatus();
  if (action == "quality") {
    if (args.size() < 2) return "<color=yellow>用法: plantset quality <d/c/b/a/s></color>";
    const std::optional<EQualityLevel> quality = TryParseQualityToken(args[1]);
    // "auto" and "off" are parsed but refused, since a written quality leaves no natural result to
    // return to.
    if (!quality || *quality == NoQuality) return "<color=red>无效评级：请输入 d / c / b / a / s</color>";
    GMCommands::ApplyCultivatePlantData(record, GMCommands::BuildQualityPreset(*quality));
    return WithStatus("<color=#00FF88>已按评级模板写入当前植物真实属性。</color>\n");
  }
  if (action == "attr") {
    if (args.size() < 6) return "<color=yellow>用法: plantset attr <外观> <美味> <品质> <存储> <营养></color>";
    const std::optional<PlantBaseData> stats = TryParseStats(args);
    if (!stats) return "<color=red>属性设置失败：五个属性都需要是有效数字。</color>";
    GMCommands::ApplyCultivatePlantData(record, *stats);
    return WithStatus("<color=#00FF88>已写入当前植物真实属性。</color>\n");
  }
  if (action == "evo" || action == "evolution") {
    if (args.size() < 2) return "<color=yellow>用法: plantset evo <off/partial/global></color>";
    const std::optional<EvolutionChances> preset = TryParseEvolutionPreset(args[1]);
    if (!preset) return "<color=red>无效进化模式：请输入 off / partial / global</color>";
    GMCommands::ApplyCultivateEvolution(record, preset->Global, preset->Partial);
    return WithStatus("<color=#00FF88>已更新当前植物真实进化概率。</color>\n");
  }
  if (action == "evochance") {
    if (args.size() < 3) return "<color=yellow>用法: plantset evochance <整体概率0-1> <局部概率0-1></color>";
    const std::optional<float> global = TryParseFloatArg(args[1]);
    const std::optional<float> partial = TryParseFloatArg(args[2]);
    // Both numbers must be readable before either is written. Numbers outside 0 to 1 are not
    // refused; ApplyCultivateEvolution clamps them.
    if (!global || !partial) return "<color=red>进化概率设置失败：请输入 0~1 的数字。</color>";
    GMCommands::ApplyCultivateEvolution(record, *global, *partial);
    return WithStatus("<color=#00FF88>已写入当前植物真实进化概率。</color>\n");
  }
  return "<color=yellow>用法: plantset [show|quality <d/c/b/a/s>|attr <外观> <美味> <品质> <存储> <营养>|evo "
         "<off/partial/global>|evochance <整体概率> <局部概率>]</color>";
}

// --- forcechip.

std::string BuildProtocolChipGmStatus(const PlantV3RunData& run) {
  // The active chip is the one at work in the run. The forced one only waits for the next P2 draw,
  // so the two can differ.
  const PlantV3ProtocolChipDefinition* active = PlantV3ProtocolChipRuntime::GetActiveDefinition(run);
  const PlantV3ProtocolChipDefinition* forced = PlantV3ProtocolChipCatalog::Get(run.ForcedProtocolChipId);
  return "<color=#88DDFF>协议芯片 GM 状态</color>\n<color=white>当前芯片：" + GMCommands::FormatProtocolChip(active) +
         "</color>\n<color=white>下次 P2 指定：" + GMCommands::FormatProtocolChip(forced) +
         "</color>\n<color=grey>用法：forcechip list / forcechip clear / forcechip <芯片ID或名称> / forcechip "
         "natural rainbow</color>";
}

std::string BuildProtocolChipList() {
  std::vector<std::string> lines{"<color=#88DDFF>协议芯片列表</color>"};
  for (const PlantV3ProtocolChipDefinition& chip : PlantV3ProtocolChipCatalog::All()) {
    // The first column is the id, which forcechip takes as it stands.
    lines.push_back(
        FormatText("{0} | {1} | {2}/{3}", chip.Id, chip.Name, EnumName(chip.Series), EnumName(chip.Rarity)));
  }
  return Join(lines, "\n");
}

// The chip, or the answer that says why there is none.
struct ChipChoice {
  const PlantV3ProtocolChipDefinition* Chip = nullptr;
  // When this is empty and there is no chip either, the words did not name a series and a rarity,
  // and the caller gives its own answer.
  std::string Refusal;
};

// Reads series, rarity and an optional filter, such as "natural rainbow". Needs at least two
// words, which the caller checks.
ChipChoice TryResolveProtocolChipBySeriesAndRarity(CommandArgs args) {
  const std::optional<PlantV3ProtocolChipSeries> series = TryParseProtocolChipSeries(args[0]);
  const std::optional<PlantV3ProtocolChipRarity> rarity = TryParseProtocolChipRarity(args[1]);
  if (!series || !rarity) return {};
  // Only the third word filters; later ones are ignored. It may be part of the id, the name or the
  // effect class.
  const std::string filter = args.size() > 2 ? std::string(Trim(args[2])) : std::string();
  std::vector<const PlantV3ProtocolChipDefinition*> matches;
  for (const PlantV3ProtocolChipDefinition& chip : PlantV3ProtocolChipCatalog::All()) {
    if (chip.Series != *series || chip.Rarity != *rarity) continue;
    const bool fits = filter.empty() || GMCommands::ContainsIgnoreCase(chip.Id, filter) ||
                      GMCommands::ContainsIgnoreCase(chip.Name, filter) ||
                      GMCommands::ContainsIgnoreCase(chip.EffectClass, filter);
    if (fits) matches.push_back(&chip);
  }
  // Only a single match is accepted. With several, the answer lists their ids instead of choosing
  // one.
  if (matches.size() == 1) return {matches.front(), {}};
  if (matches.empty()) return {nullptr, "<color=red>该系列/稀有度没有匹配的协议芯片。</color>"};
  std::vector<std::string> lines;
  for (const PlantV3ProtocolChipDefinition* chip : matches) {
    lines.push_back(chip->Id + " | " + chip->Name);
  }
  return {nullptr, "<color=yellow>匹配到多个芯片，请改用完整 ID：</color>\n" + Join(lines, "\n")};
}

// Looks for an exact id or name first and only then reads the words as series and rarity, so a
// chip whose name happens to look like such a pair is still found by it.
ChipChoice TryResolveProtocolChip(CommandArgs args) {
  // The words are joined again because a chip's name may contain spaces.
  const std::string wanted(Trim(Join(args, " ")));
  for (const PlantV3ProtocolChipDefinition& chip : PlantV3ProtocolChipCatalog::All()) {
    if (GMCommands::EqualsIgnoreCase(chip.Id, wanted) || GMCommands::EqualsIgnoreCase(chip.Name, wanted)) {
      return {&chip, {}};
    }
  }
  if (args.size() >= 2) {
    ChipChoice choice = TryResolveProtocolChipBySeriesAndRarity(args);
    // A refusal from the series search is passed on too, since "no match" or "several matches"
    // says more than the general answer below.
    if (choice.Chip || !choice.Refusal.empty()) return choice;
  }
  return {nullptr,
          "<color=red>未找到协议芯片。可用 forcechip list 查看 ID，或使用 forcechip natural rainbow。</color>"};
}

// Puts the chip in place of whatever the run holds. The trait is kept in the run, in its plant, in
// the P2 result and in that result's data, and all of them must be changed together or they would
// contradict each other.
void ApplyProtocolChipToCurrentRun(PlantV3RunData& run, const PlantV3ProtocolChipDefinition& chip) {
  run.ProtocolChipStates.clear();
  // The chip starts with its full number of uses, whatever its predecessor had left.
  run.ProtocolChipStates.push_back({.ChipId = chip.Id, .RemainingUses = chip.InitialUses});
  // The choice has been carried out, so nothing may stay reserved for a later draw.
  run.ForcedProtocolChipId.clear();
  const TraitType trait = GMCommands::ResolveProtocolChipTrait(&chip);
  run.Trait = trait;
  run.CurrentPlantData.Trait = trait;
  // Without a stored P2 result there is no further copy to bring into line.
  if (!run.Phase2Result) return;
  run.Phase2Result->ProtocolChipId = chip.Id;
  run.Phase2Result->ProtocolChipName = chip.Name;
  run.Phase2Result->ProtocolChipIconPath = chip.IconPath;
  run.Phase2Result->Trait = trait;
  run.Phase2Result->ResultData.Trait = trait;
}

// Before P2 is completed the chip is only noted for the coming draw; afterwards that draw is over,
// so the chip is swapped directly.
std::string ApplyProtocolChipGmOverride(PlantV3RunData& run, const PlantV3ProtocolChipDefinition& chip) {
  std::string answer;
  if (run.HasPhase2Completed()) {
    ApplyProtocolChipToCurrentRun(run, chip);
    answer = "<color=#00FF88>本局 P2 已完成，已直接替换当前协议芯片为：";
  } else {
    run.ForcedProtocolChipId = chip.Id;
    // Chips already held are dropped, so the status shows none at work until the draw.
    run.ProtocolChipStates.clear();
    answer = "<color=#00FF88>已指定下次 P2 抽中协议芯片：";
  }
  MarkGameDirty();
  return answer + chip.Name + " (" + chip.Id + ")。</color>\n" + BuildProtocolChipGmStatus(run);
}

}  // namespace

// Lets go of the whole growing record, not just its appearance, and saves at once, so it cannot be
// undone from the console.
std::string GMCommands::ClearPlant(CommandArgs /*args*/) {
  AccountGameData& game = Game();
  if (!game.CultivateData) return "<color=red>拦截：当前没有培育数据，无法清除！</color>";
  game.CultivateData = nullptr;
  // The picture is cleared only where a render system exists, so the command also works where no
  // plant is drawn.
  if (RenderSystem::HasInstance()) RenderSystem::Instance()->Clear();
  MarkGameDirty();
  return "<color=White>成功：已清除当前培育的植物数据！</color>";
}

std::string GMCommands::PlantSet(CommandArgs args) {
  // A shared copy, so the record outlives the command even if the account lets go of it meanwhile.
  const std::shared_ptr<UserCultivateData> record = Game().CultivateData;
  if (!record) return "<color=red>拦截：当前没有培育中的植物！</color>";
  if (args.empty()) return BuildPlantSetStatus();
  // The same words mean different things on the two routes: a run gets overrides, a plant on the
  // strategy route gets new values.
  if (PlantV3RouteHelper::HasV3Run(record.get())) return HandlePlantSetForV3(*record->V3RunData, args);
  return HandlePlantSetForStrategies(*record, args);
}

std::string GMCommands::ForceProtocolChip(CommandArgs args) {
  const std::shared_ptr<UserCultivateData> record = Game().CultivateData;
  if (!PlantV3RouteHelper::HasV3Run(record.get())) {
    return "<color=red>当前没有 V3 培育数据，请先进入 V3 培育。</color>";
  }
  PlantV3RunData& run = *record->V3RunData;
  if (args.empty()) return BuildProtocolChipGmStatus(run);
  const std::string first = ToLowerAscii(Trim(args[0]));
  if (first == "list") return BuildProtocolChipList();
  // Removes only the chip reserved for the next draw; one already at work stays. The fixed words
  // are tested before the search, so a chip with such a name has to be called by its id.
  if (IsClearToken(first)) {
    run.ForcedProtocolChipId.clear();
    MarkGameDirty();
    return "<color=#00FF88>已清除协议芯片 GM 指定。</color>\n" + BuildProtocolChipGmStatus(run);
  }
  const ChipChoice choice = TryResolveProtocolChip(args);
  if (!choice.Chip) return choice.Refusal;
  return ApplyProtocolChipGmOverride(run, *choice.Chip);
}

// Builds stats whose total just reaches the wanted grade, using the limits of the game's
// configuration. S is different: it depends on one high stat and not on the total.
PlantBaseData GMCommands::BuildQualityPreset(EQualityLevel quality) {
  const MvpGameGlobalConfig& config = *GameConstConfig::Instance()->GlobalConfig();
  const auto minScore = [&config](EQualityLevel level) {
    const QualityConfig* grade = config.GetQualityConfig(level);
    // A grade missing from the configuration counts as starting at 0.
    return grade ? grade->minScore : 0;
  };
  switch (quality) {
    case EQualityLevel::D:
      // D is everything below C, so its total is one point under C's minimum but never negative.
      // If C starts at 20, D gets 19, spread as 4, 4, 4, 4 and 3.
      return BuildBalancedPlantData(float(std::max(minScore(EQualityLevel::C) - 1, 0)));
    case EQualityLevel::B:
      return BuildBalancedPlantData(float(minScore(EQualityLevel::B)));
    case EQualityLevel::A:
      return BuildBalancedPlantData(float(minScore(EQualityLevel::A)));
    case EQualityLevel::S: {
      const int threshold = config.sLevelThreshold;
      // The other four stats stay at least one point under the threshold, so that only the first
      // reaches it, unless the lower bound of 1 applies. With a threshold of 100 and A starting at
      // 150, the result is 100 and four times 30.
      const float others = float(std::max(1, std::min(threshold - 1, minScore(EQualityLevel::A) / 5)));
      return {float(threshold), others, others, others, others};
    }
    default:
      // C shares this branch with any value that is not a grade.
      return BuildBalancedPlantData(float(minScore(EQualityLevel::C)));
  }
}

// Splits a total into five whole stats that differ by one at most, with the larger ones first. A
// total of 23 has a base of 4 and 3 left over, giving 5, 5, 5, 4, 4. A negative total counts as 0.
PlantBaseData GMCommands::BuildBalancedPlantData(float totalScore) {
  const float total = std::max(totalScore, 0.0f);
  const float base = std::floor(total / PlantBaseData::StatCount);
  // Rounding lets a fraction count as a whole point: 24.7 leaves 4.7, which becomes 5, so each
  // stat is raised to 5.
  const int rest = RoundToInt(total - PlantBaseData::StatCount * base);
  PlantBaseData stats;
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    stats.SetValueByIndex(index, index < rest ? base + 1 : base);
  }
  return stats;
}

// Writes the stats to the record, saves and redraws. The chances of evolution stay as they were.
void GMCommands::ApplyCultivatePlantData(UserCultivateData& record, const PlantBaseData& stats) {
  if (!record.PhaseContext) record.PhaseContext = std::make_shared<PhaseExecutionContext>();
  PhaseExecutionContext& context = *record.PhaseContext;
  // All four copies get the same stats, so that no stage of the calculation goes on with the old
  // ones.
  context.BaseAttributes = stats;
  context.PlantData = stats;
  context.PreStrategyData = stats;
  context.PostBaseStrategyData = stats;
  // An evolution that has already happened belonged to the old stats, so its result is withdrawn.
  context.IsGlobalEvolution = false;
  context.IsPartialEvolution = false;
  context.EvolutionAtlasIndex = 0;
  // Comes after the new stats are in the context, and is skipped once the plant has its final
  // stage.
  if (!record.HasFinalStage()) record.PrepareStrategies();
  MarkGameDirty();
  RefreshCultivatePreview();
}

// Sets the chances and withdraws an earlier result, so the plant is shown without evolution until
// it is decided anew. The stats are left alone.
void GMCommands::ApplyCultivateEvolution(UserCultivateData& record, float globalChance, float partialChance) {
  if (!record.PhaseContext) record.PhaseContext = std::make_shared<PhaseExecutionContext>();
  PhaseExecutionContext& context = *record.PhaseContext;
  context.IsGlobalEvolution = false;
  context.IsPartialEvolution = false;
  context.PartialEvolutionProbability = ClampChance(partialChance);
  context.GlobalEvolutionProbability = ClampChance(globalChance);
  context.EvolutionAtlasIndex = 0;
  MarkGameDirty();
  RefreshCultivatePreview();
}

// Fetches the record again instead of taking it from the caller, so the report shows what the
// account holds now. It has an answer of its own when no plant is growing, because the show
// command and the status line both end up here.
std::string GMCommands::BuildPlantSetStatus() {
  const std::shared_ptr<UserCultivateData> record = Game().CultivateData;
  if (!record) return "<color=yellow>当前没有正在培育的植物。</color>";
  if (PlantV3RouteHelper::HasV3Run(record.get())) return BuildPlantSetStatusWithV3(*record);
  return BuildStrategyRouteStatus(*record);
}

void GMCommands::RefreshCultivatePreview() {
  const std::shared_ptr<UserCultivateData> record = Game().CultivateData;
  // Without a record or a render system there is nothing to draw. The data has been changed and
  // saved by then, so leaving here loses nothing.
  if (!record || !RenderSystem::HasInstance()) return;
  const Ref<RenderSystem> renderer = RenderSystem::Instance();
  // The system may exist without a root for the plant, in which case drawing is skipped as well.
  if (renderer && renderer->plantRoot) renderer->RenderCultivate(*record);
}

// Converts by name, so the two enums need not share their numbers. Anything that is not C to S
// becomes D, NoQuality included, which is why the caller deals with that one first.
PlantV3Rank GMCommands::ConvertToPlantV3Rank(EQualityLevel quality) {
  switch (quality) {
    case EQualityLevel::C:
      return PlantV3Rank::C;
    case EQualityLevel::B:
      return PlantV3Rank::B;
    case EQualityLevel::A:
      return PlantV3Rank::A;
    case EQualityLevel::S:
      return PlantV3Rank::S;
    default:
      return PlantV3Rank::D;
  }
}

std::string GMCommands::FormatProtocolChip(const PlantV3ProtocolChipDefinition* definition) {
  // Null stands for no chip, so callers can pass on a lookup's result without testing it.
  if (!definition) return "无";
  return FormatText("{0} ({1}, {2}/{3})", definition->Name, definition->Id, EnumName(definition->Series),
                    EnumName(definition->Rarity));
}

TraitType GMCommands::ResolveProtocolChipTrait(const PlantV3ProtocolChipDefinition* definition) {
  // A chip of the common series gives no trait, whatever protocol it names. For the others the
  // trait follows the protocol, not the series.
  if (!definition || definition->Series == PlantV3ProtocolChipSeries::Common) return TraitType::None;
  return PlantV3EnumUtility::ToTrait(definition->Protocol);
}

bool GMCommands::ContainsIgnoreCase(std::string_view source, std::string_view value) {
  // An empty text never matches here. The namespace in front picks the shared function; without it
  // the name would mean this method, which would call itself without end.
  return !source.empty() && !value.empty() && sprout::ContainsIgnoreCase(source, value);
}

bool GMCommands::EqualsIgnoreCase(std::string_view left, std::string_view right) {
  // The namespace is needed here for the same reason. Two empty texts are left to the shared
  // function to judge.
  return sprout::EqualsIgnoreCase(left, right);
}

}  // namespace sprout
