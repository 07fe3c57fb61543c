/*
 * Rolls what a strategy does to a plant's stats, applies it, and puts the outcome into words and
 * prices. There are two ways to change a plant: PreCalculateAllStrategies rolls previews on copies
 * and ConfirmStrategy adopts one of them, or ApplyStrategyPhase rolls directly on the plant. Both
 * run ApplyStrategyPhaseOperations, which takes each change from RollChange. Initialize has to
 * come first, since it fills the dictionary and the global configuration that the other methods
 * use.
 */
#include "plants/strategy/PlantStrategySystem.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "framework/text/StringExtend.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/GameConstConfig.h"
#include "plants/model/UserCultivateData.h"
#include "plants/strategy/StrategySteps.h"

namespace sprout {
namespace {

// In the order in which their previews are rolled.
constexpr std::array<std::string_view, 3> StrategyNames{"RED", "GREEN", "BLUE"};

constexpr float SmallestShownChange = 0.001f;
constexpr float MediumChange = 35;
constexpr float LargeChange = 85;

// Expects a change without its sign. The lower bound belongs to the larger size: 35 is already
// medium and 85 already large. GenerateStrategyDescription also groups by this text, so it must be
// the same for every change of one size.
std::string SizeLabel(float change) {
  if (change < MediumChange) return StringExtend::ToColorString("<size=38>小幅波动</size>", Color{0, 1, 0, 1});
  if (change < LargeChange) return StringExtend::ToColorString("<size=40>中幅波动</size>", Color{0, 0.99f, 1, 1});
  return StringExtend::ToColorString("<size=42>大幅波动</size>", Color{1, 0.3f, 0, 1});
}

std::string DescribeChange(const PlantDeltaFrame& frame) {
  const std::string stat = PhaseExecutionContext::GetAttributeName(frame.AttrIndex);
  const float change = frame.NewValue - frame.OldValue;
  if (frame.IsCritical) {
    // The change already contains the critical bonus: from 20 to 35 with a bonus of 5 reads as
    // +15.0, of which 5.0 is extra.
    return FormatText("{0} {1:+0.0;-0.0;0.0} → 暴击! (额外+{2:0.0})", stat, change, frame.CriticalBonusAbs);
  }
  return FormatText("{0} {1}{2:0.0}", stat, frame.OpType == OperationType::Add ? "+" : "×", change);
}

void LogMissingStrategy(std::string_view name) {
  Log::Error("[PlantStrategySystem] Strategy not found: {}", name);
}

void LogMissingPreview(std::string_view name) {
  Log::Error("[PlantStrategySystem] Preview not found: {}", name);
}

}  // namespace

// Runs once. Entries added to strategyConfigs afterwards do not reach the dictionary.
void PlantStrategySystem::Initialize() {
  if (_isInitialized) return;
  if (strategyConfigs.empty()) strategyConfigs = GameConstConfig::Instance()->StrategyConfigs();
  if (!globalConfig) globalConfig = GameConstConfig::Instance()->GlobalConfig();
  for (const std::shared_ptr<StrategyConfig>& config : strategyConfigs) {
    // Of two names that differ only in case, the later entry replaces the earlier.
    if (config) _strategyDict[ToUpperAscii(config->strategyName)] = config;
  }
  _isInitialized = true;
}

std::shared_ptr<StrategyConfig> PlantStrategySystem::GetStrategyConfig(std::string_view name) const {
  const auto found = _strategyDict.find(ToUpperAscii(name));
  return found == _strategyDict.end() ? nullptr : found->second;
}

int PlantStrategySystem::GetStrategyCost(std::string_view name, int level) const {
  const auto config = GetStrategyConfig(name);
  // A known strategy costs 0 below level 1, so the high fallback marks only an unknown name.
  return config ? config->GetCost(level) : UnknownStrategyCost;
}

int PlantStrategySystem::GetStrategyLevel(std::string_view name) {
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const auto found = levels.find(ToUpperAscii(name));
  // A strategy with no saved level counts as level 0.
  return found == levels.end() ? 0 : found->second;
}

// Changes nothing in the context but its previews: every strategy is rolled on its own copy and so
// starts from the same stats. A strategy without a configuration is logged and left out, and the
// others still get theirs.
void PlantStrategySystem::PreCalculateAllStrategies(PhaseExecutionContext& context, int phaseIndex) const {
  // Comes before the range check, so that a stage out of range leaves no previews of an earlier
  // one behind.
  context.StrategyResults.clear();
  if (phaseIndex < 0 || phaseIndex >= StrategyConfig::PhaseCount) return;
  for (const std::string_view name : StrategyNames) {
    const auto config = GetStrategyConfig(name);
    if (!config) {
      LogMissingStrategy(name);
      continue;
    }
    const int level = GetStrategyLevel(name);
    PhaseExecutionContext simulation = context.CreateSimulationContext();
    // The copy comes with an empty name, and CurrentDeltaFrames finds the frames by it, so it is
    // set before the operations run.
    simulation.CurrentStrategyName = name;
    simulation.CurrentStrategyLevel = level;
    ApplyStrategyPhaseOperations(simulation, config->GetPhaseConfig(phaseIndex), *config, phaseIndex, level);
    context.StrategyResults[name] =
        std::make_shared<StrategyResult>(StrategyResult{simulation.PlantData, simulation.CurrentDeltaFrames()});
  }
}

// Adopts the preview as it was rolled, with no new roll, so the plant gets exactly the stats that
// were shown. Without a preview the context stays as it is and nothing is charged. The previews
// remain, so CurrentDeltaFrames then returns the steps of the confirmed one.
void PlantStrategySystem::ConfirmStrategy(PhaseExecutionContext& context, std::string_view name, int /*phaseIndex*/,
                                          int level) const {
  const auto preview = context.FindResult(name);
  if (!preview) {
    LogMissingPreview(name);
    return;
  }
  const auto config = _strategyDict.find(name);
  if (config != _strategyDict.end()) context.StrategyCost += config->second->GetCost(level);
  // Must precede the next line, which overwrites the stats it saves.
  context.PreStrategyData = context.PlantData;
  context.PlantData = preview->PreviewData;
  context.CurrentStrategyName = name;
  context.CurrentStrategyLevel = level;
  context.ResetUsedAttributes();
}

// The early returns come before any change, so a failed call costs nothing and leaves the context
// untouched.
std::string PlantStrategySystem::ApplyStrategyPhase(PhaseExecutionContext& context, std::string_view name,
                                                    int phaseIndex, int level) const {
  const auto config = GetStrategyConfig(name);
  if (!config) {
    LogMissingStrategy(name);
    return "策略未找到";
  }
  if (phaseIndex < 1 || phaseIndex > StrategyConfig::PhaseCount) {
    Log::Error("[PlantStrategySystem] Invalid phase index: {0} for strategy {1}", phaseIndex, name);
    return "阶段配置错误";
  }
  context.CurrentStrategyName = name;
  context.CurrentStrategyLevel = level;
  context.PreStrategyData = context.PlantData;
  // A preview may have left frames under this name. They are dropped so that they don't mix with
  // the steps of this run.
  if (const auto result = context.FindResult(name)) result->DeltaFrames.clear();
  Log::Info("[实际执行-{0}] 等级={1}, 阶段={2}, BaseAttributes={3}", name, level, phaseIndex,
            context.BaseAttributes.ToString());
  // Callers count stages from 1, but the configuration and the frames count from 0: phase 1
  // becomes stage 0.
  const int stage = phaseIndex - 1;
  std::string description = ApplyStrategyPhaseOperations(context, config->GetPhaseConfig(stage), *config, stage, level);
  Log::Info("[实际执行-{0}] 结果: PlantData变化={1}, 操作数={2}", name,
            (context.PlantData - context.PreStrategyData).ToString(), context.CurrentDeltaFrames().size());
  context.StrategyCost += config->GetCost(level);
  context.ResetUsedAttributes();
  return description;
}

// Works through the groups in order and writes each new value to the context at once, so a later
// group builds on an earlier one: if the first raises a stat from 20 to 30, the second starts from
// 30. The text has a heading for each group, even one that found no stat to change, and a line for
// each change.
std::string PlantStrategySystem::ApplyStrategyPhaseOperations(PhaseExecutionContext& context,
                                                              const StrategyPhaseConfig& phase,
                                                              const StrategyConfig& strategy, int phaseIndex,
                                                              int level) const {
  const bool isUnique = phase.uniqueTargetsAcrossOperations;
  std::vector<std::string> lines;
  int groupNumber = 0;
  for (const OperationGroup& group : phase.GroupsAtLevel(level)) {
    ++groupNumber;
    std::set<int> used;
    const std::vector<int> targets = PlantTargetSelector::SelectTargets(group.targetSelect, context, used, isUnique);
    lines.push_back(fmt::format("【操作{0}】{1}", groupNumber, targets.empty() ? "无可用属性" : ""));
    for (const int stat : targets) {
      const float oldValue = context.PlantData.GetValueByIndex(stat);
      PlantDeltaFrame frame = RollChange(oldValue, group, strategy, phase.upgradeScaleFactor, level);
      // RollChange knows only the values, so the place of the change is filled in here, before the
      // frame is recorded.
      frame.Phase = phaseIndex;
      frame.OpIndex = groupNumber;
      frame.AttrIndex = stat;
      context.PlantData.SetValueByIndex(stat, frame.NewValue);
      PlantDeltaFrameRecorder::Record(&context, frame);
      lines.push_back(DescribeChange(frame));
      used.insert(stat);
    }
    // Committed once the group is done, so that the selector can see in the context what earlier
    // groups took. ConfirmStrategy and ApplyStrategyPhase empty the set again at their end.
    if (isUnique) context.CommitUsedAttributes(used);
  }
  return Join(lines, "\n");
}

// The order matters: the roll is scaled by the level's factor, then the critical modifier works on
// the scaled value, and the limits come last.
PlantDeltaFrame PlantStrategySystem::RollChange(float oldValue, const OperationGroup& group,
                                                const StrategyConfig& strategy, float scaleFactor, int level) const {
  const auto roll = PlantStrategyRoller::Roll(oldValue, group.operation, strategy, scaleFactor, level);
  const float kv = GameConstConfig::Instance()->GetKv(level);
  const float plain = ApplyKvToStrategyEffect(oldValue, roll.NewValueNoCritical, kv);
  const auto critical = PlantCriticalResolver::Apply(oldValue, plain, group.modifier);
  const float newValue = ClampValue(critical.ValueWithCritical);
  return {.OpType = roll.FinalOpType,
          .OldValue = oldValue,
          .NewValue = newValue,
          .Roll01 = roll.Roll01,
          .IsCritical = critical.IsCritical,
          .CriticalBonusAbs = newValue - ClampValue(plain)};
}

float PlantStrategySystem::ApplyKvToStrategyEffect(float oldValue, float newValue, float kv) {
  // Scales the change, not the value: from 20 to 30 with a factor of 1.5 gives 20 + 10 * 1.5 = 35.
  // A factor of 1 keeps the roll as it is.
  return oldValue + (newValue - oldValue) * kv;
}

float PlantStrategySystem::ClampValue(float value) const {
  return Clamp(value, float(globalConfig->minAttributeValue), float(globalConfig->maxAttributeValue));
}

// Price and grade come from the same total. A total of 250 with a base multiplier of 2 gives 500,
// and a grade multiplier of 1.5 makes that 750.
PlantPrice PlantStrategySystem::CalculatePrice(const PlantBaseData& stats) const {
  const float total = stats.Sum();
  return {globalConfig->CalculateFinalPrice(stats, total * float(globalConfig->basePriceMultiplier)),
          globalConfig->GetQualityLevel(total, HasSAttribute(stats))};
}

std::string PlantStrategySystem::GetAttributeName(int index) {
  // The order is that of the stat indexes, as in PhaseExecutionContext::GetAttributeName.
  constexpr std::array Pictures{"mg", "ms", "zl", "cc", "yy"};
  return size_t(index) < Pictures.size() ? fmt::format("<sprite name={}>", Pictures[size_t(index)]) : "";
}

std::string PlantStrategySystem::GetDesc(std::string_view name) {
  const auto record = Account::Instance()->AccountGameData->CultivateData;
  // Record, context and preview may each be missing. All three cases end in the one check below,
  // which logs and returns an empty text.
  const auto context = record ? record->PhaseContext : nullptr;
  const auto preview = context ? context->FindResult(name) : nullptr;
  if (!preview) {
    LogMissingPreview(name);
    return {};
  }
  return GenerateStrategyDescription(name, context->PlantData, preview->PreviewData);
}

std::string PlantStrategySystem::GenerateStrategyDescription(std::string_view name, const PlantBaseData& oldData,
                                                             const PlantBaseData& newData) {
  if (name == "RED") return "<size=38>无法预测当前属性变化</size>";
  OrderedMap<std::string, std::vector<std::string>> statsByLabel;
  for (int index = 0; index < PlantBaseData::StatCount; ++index) {
    // Without the sign, a loss reads the same as a gain. Changes of 10, 0, 40, 20 and 90 put the
    // first and fourth stat under small, the third under medium and the fifth under large; the
    // second is left out. If nothing moved, the text is empty.
    const float change = std::abs(newData.GetValueByIndex(index) - oldData.GetValueByIndex(index));
    if (change > SmallestShownChange) statsByLabel[SizeLabel(change)].push_back(GetAttributeName(index));
  }
  std::vector<std::string> groups;
  for (const auto& [label, stats] : statsByLabel) {
    // A label such as 小幅波动 is one word: a narrow card moves it whole to the next line rather than split it.
    groups.push_back(fmt::format("{}<nobr><b>{}</b></nobr>", Join(stats, "。"), label));
  }
  return Join(groups, "，");
}

}  // namespace sprout
