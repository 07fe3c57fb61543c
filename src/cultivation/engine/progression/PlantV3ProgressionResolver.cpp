/*
 * Builds a snapshot of the balance numbers for given levels. Resolve clones the base
 * configuration, clamps the levels, and lets one Apply function for the lab and for each protocol
 * write the level's values over the clone; the entry cost factors come last. The snapshot's own
 * methods then read its levels and its adjusted configuration to choose texts and factors. The
 * remaining functions look up stored levels, upgrade prices and protocol names.
 */
#include "cultivation/engine/progression/PlantV3ProgressionResolver.h"

#include <algorithm>
#include <span>

#include "cultivation/engine/progression/LevelCurve.h"
#include "cultivation/engine/progression/PlantV3ProgressionCopyConfig.h"
#include "cultivation/engine/progression/ProtocolTitles.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Strings.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {

namespace PlantV3ProgressionResolver {
namespace {

// The present value is the fallback, so an empty curve leaves the base number alone. Entry 0
// belongs to level 0, and levels past the end take the last entry: with the curve 1, 1.2, 1.5,
// level 1 gives 1.2 and level 7 gives 1.5.
template <class T>
void Overwrite(T& value, const std::vector<T>& curve, int level) {
  value = ReadCurve(curve, level, value);
}

// Both ends of a row are inclusive and the first matching row wins. A level that no row covers
// takes the last row: with rows for 1 to 3 and 4 to 6, level 8 is dealt as 4 to 6. Without rows
// the base card counts stay.
void ApplyLab(Phase1Config& seedling, const std::vector<LabCardRangeConfig>& ranges, int labLevel) {
  if (ranges.empty()) return;
  const auto found = std::ranges::find_if(
      ranges, [&](const LabCardRangeConfig& row) { return row.minLevel <= labLevel && labLevel <= row.maxLevel; });
  const LabCardRangeConfig& range = found == ranges.end() ? ranges.back() : *found;
  seedling.cardCountMin = range.minCards;
  seedling.cardCountMax = range.maxCards;
}

void ApplyNatural(NaturalProtocolConfig& rules, const NaturalGameplayCurveConfig& curves, int level) {
  Overwrite(rules.seenSideMultiplier, curves.seenSideMultiplierByLevel, level);
  Overwrite(rules.seenEqualMultiplier, curves.seenEqualMultiplierByLevel, level);
  Overwrite(rules.seenLoseMultiplier, curves.seenLoseMultiplierByLevel, level);
  Overwrite(rules.blindLoseMultiplier, curves.blindLoseMultiplierByLevel, level);
  Overwrite(rules.winGoldBonus, curves.winGoldBonusByLevel, level);
  Overwrite(rules.loseGoldBonus, curves.loseGoldBonusByLevel, level);
  Overwrite(rules.tagBlind, curves.tagBlindByLevel, level);
  Overwrite(rules.tagNatural, curves.tagNaturalByLevel, level);
  Overwrite(rules.tagComeback, curves.tagComebackByLevel, level);
  Overwrite(rules.tagThreeCardNine, curves.tagThreeCardNineByLevel, level);
  Overwrite(rules.tagDoubleDrawEqual, curves.tagDoubleDrawEqualByLevel, level);
  Overwrite(rules.tagCap, curves.tagCapByLevel, level);
  Overwrite(rules.peekEarnMultiplier, curves.peekEarnMultiplierByLevel, level);
  Overwrite(rules.peekWinPenalty, curves.peekWinPenaltyByLevel, level);
}

void ApplyPrecision(PrecisionProtocolConfig& rules, const PrecisionGameplayCurveConfig& curves, int level) {
  Overwrite(rules.winBaseMultiplier, curves.winBaseMultiplierByLevel, level);
  Overwrite(rules.loseMultiplier, curves.loseMultiplierByLevel, level);
  Overwrite(rules.winGoldBonus, curves.winGoldBonusByLevel, level);
  Overwrite(rules.loseGoldBonus, curves.loseGoldBonusByLevel, level);
  Overwrite(rules.hitBonus, curves.hitBonusByLevel, level);
  Overwrite(rules.bonus21, curves.bonus21ByLevel, level);
  Overwrite(rules.fiveCardBonus, curves.fiveCardBonusByLevel, level);
  Overwrite(rules.dealerBustBonus, curves.dealerBustBonusByLevel, level);
  Overwrite(rules.pointLimit, curves.pointLimitByLevel, level);
  Overwrite(rules.perfectPoint, curves.perfectPointByLevel, level);
  Overwrite(rules.hitBonusGrowth, curves.hitBonusGrowthByLevel, level);
}

// The higher threshold is tested first, so a level that meets both gets the larger mode's count.
// Below both the standard count applies.
int ExtremeCardCount(const ExtremeProgressionConfig& progression, int level) {
  const ExtremeModeCardCountConfig& counts = progression.modeCardCounts;
  if (level >= progression.modeUnlockLevel6) return counts.pressure6;
  return level < progression.modeUnlockLevel5 ? counts.standard : counts.pressure5;
}

void ApplyExtreme(ExtremeProtocolConfig& rules, const ExtremeProgressionConfig& progression, int level) {
  const ExtremeGameplayCurveConfig& curves = progression.gameplay;
  Overwrite(rules.stepMultiplier, curves.stepMultiplierByLevel, level);
  Overwrite(rules.winGoldBonus, curves.winGoldBonusByLevel, level);
  Overwrite(rules.loseGoldBonus, curves.loseGoldBonusByLevel, level);
  Overwrite(rules.perfectClearBonus, curves.perfectClearBonusByLevel, level);
  // The base bonuses are wrapped as a curve entry to serve as the fallback, so they too survive an
  // empty curve.
  rules.stageBonuses = ReadCurve(curves.stageBonusesByLevel, level, {rules.stageBonuses}).values;
  // A game has one round fewer than it has cards: 5 cards make 4 rounds. The floor of 1 also keeps
  // the bounds of the clamp below in order.
  rules.maxRounds = std::max(1, ExtremeCardCount(progression, level) - 1);
  // Must follow maxRounds, which is its upper bound. A minimum of 5 becomes 4 when there are only
  // 4 rounds, so cashing out stays within reach.
  rules.cashoutMinRounds = std::clamp(rules.cashoutMinRounds, 1, rules.maxRounds);
}

// A protocol's own curve goes before the shared one, and if both are empty the factor is 1. Each
// result is written twice, to the rules and to the snapshot, so that the two agree.
void ApplyEntryCostFactors(Snapshot& snapshot) {
  const ProgressionConfig& progression = snapshot.EffectiveConfig.progression;
  const auto factor = [&](const std::vector<float>& own, int level) {
    return ReadCurve(own.empty() ? progression.entryCostFactors : own, level, 1.0f);
  };
  const ProtocolEntryCostFactorsConfig& own = progression.protocolEntryCostFactors;
  ProtocolConfigSet& rules = snapshot.EffectiveConfig.protocols;
  rules.natural.entryCostFactor = snapshot.NaturalEntryCostFactor = factor(own.natural, snapshot.NaturalLevel);
  rules.precision.entryCostFactor = snapshot.PrecisionEntryCostFactor = factor(own.precision, snapshot.PrecisionLevel);
  rules.extreme.entryCostFactor = snapshot.ExtremeEntryCostFactor = factor(own.extreme, snapshot.ExtremeLevel);
}

// Levels are stored under the protocol's legacy colour. A protocol without an entry is at level 0,
// and looking it up does not create one.
int StoredLevel(ProtocolType protocolType) {
  const auto& levels = Account::Instance()->AccountGameData->MvpStrategyLevels;
  const auto found = levels.find(PlantV3EnumUtility::ToLegacyColor(protocolType));
  return found == levels.end() ? 0 : found->second;
}

// The span points into the given configuration and must not outlive it. It is empty for no
// protocol, which the callers treat as having no next level.
std::span<const ProtocolUpgradeCost> UpgradeCosts(const PlantV3ConfigData& config, ProtocolType protocolType) {
  if (protocolType == ProtocolType::Natural) return config.progression.natural.upgradeCosts;
  if (protocolType == ProtocolType::Precision) return config.progression.precision.upgradeCosts;
  if (protocolType == ProtocolType::Extreme) return config.progression.extreme.upgradeCosts;
  return {};
}

// Each text is filled in by itself, so an entry with only a title keeps the built-in subtitle and
// detail. Level 1 reads the first entry; level 0 reads none and gets the built-in texts
// throughout.
UpgradePopupCopyConfig MergePopup(const std::vector<UpgradePopupCopyConfig>& popups, int reachedLevel,
                                  const UpgradePopupCopyConfig& builtIn) {
  UpgradePopupCopyConfig popup = ReadCurveFromLevelOne(popups, reachedLevel);
  if (popup.title.empty()) popup.title = builtIn.title;
  if (popup.subtitle.empty()) popup.subtitle = builtIn.subtitle;
  if (popup.detail.empty()) popup.detail = builtIn.detail;
  return popup;
}

}  // namespace

float Snapshot::GetProtocolEntryCostFactor(ProtocolType protocolType) const {
  if (protocolType == ProtocolType::Natural) return NaturalEntryCostFactor;
  if (protocolType == ProtocolType::Precision) return PrecisionEntryCostFactor;
  return protocolType == ProtocolType::Extreme ? ExtremeEntryCostFactor : 1;
}

std::string Snapshot::GetProtocolNextLevelBrief(ProtocolType protocolType) const {
  const int level = GetProtocolLevel(protocolType);
  // The number of prices sets the last level: with three prices, levels 0 to 2 have a brief and
  // level 3 has none. No protocol has no prices and leaves here too, so the last return below
  // serves Extreme alone.
  if (level >= std::ssize(UpgradeCosts(EffectiveConfig, protocolType))) return {};
  const auto copy = PlantV3ProgressionCopyConfig::Instance();
  if (protocolType == ProtocolType::Natural) return ReadCurve(copy->naturalNextLevelBriefByLevel, level);
  if (protocolType == ProtocolType::Precision) return ReadCurve(copy->precisionNextLevelBriefByLevel, level);
  return ReadCurve(copy->extremeNextLevelBriefByLevel, level);
}

UpgradePopupCopyConfig Snapshot::GetProtocolUpgradePopup(ProtocolType protocolType) const {
  const int level = GetProtocolLevel(protocolType);
  // The subtitle shows at least level 1, even for a protocol still at level 0.
  const UpgradePopupCopyConfig builtIn{.title = ProtocolDisplayName(protocolType, "协议") + "升级",
                                       .subtitle = FormatText("Lv.{0} 效果已生效", std::max(1, level)),
                                       .detail = "当前协议已切换到最新等级快照。"};
  const auto copy = PlantV3ProgressionCopyConfig::Instance();
  if (protocolType == ProtocolType::Natural) return MergePopup(copy->naturalUpgradePopupByLevel, level, builtIn);
  if (protocolType == ProtocolType::Precision) return MergePopup(copy->precisionUpgradePopupByLevel, level, builtIn);
  if (protocolType == ProtocolType::Extreme) return MergePopup(copy->extremeUpgradePopupByLevel, level, builtIn);
  return builtIn;
}

// The built-in detail quotes the card range already fitted to the lab's level, not the base one.
UpgradePopupCopyConfig Snapshot::GetLabUpgradePopup() const {
  return MergePopup(PlantV3ProgressionCopyConfig::Instance()->labUpgradePopupByLevel, LabLevel,
                    {.title = "研究所升级",
                     .subtitle = "育苗发牌范围刷新",
                     .detail = FormatText("当前育苗期发牌区间为 {0}~{1} 张。", P1CardCountMin, P1CardCountMax)});
}

Snapshot Resolve(const PlantV3ConfigData& baseConfig) {
  const int labLevel = ResearchInstituteMgr::Instance()->GetInfo().TrueLevel;
  return Resolve(baseConfig, labLevel, StoredLevel(ProtocolType::Natural), StoredLevel(ProtocolType::Precision),
                 StoredLevel(ProtocolType::Extreme));
}

Snapshot Resolve(const PlantV3ConfigData& baseConfig, int labLevel, int naturalLevel, int precisionLevel,
                 int extremeLevel) {
  // The clone keeps the caller's configuration unchanged, so it can be resolved again for other
  // levels without adjustments piling up. The lab's level has a floor of 1 but no ceiling here;
  // ApplyLab deals with levels beyond its rows.
  Snapshot snapshot{.EffectiveConfig = baseConfig.Clone(),
                    .LabLevel = std::max(labLevel, 1),
                    .NaturalLevel = std::clamp(naturalLevel, 0, MaxProtocolLevel),
                    .PrecisionLevel = std::clamp(precisionLevel, 0, MaxProtocolLevel),
                    .ExtremeLevel = std::clamp(extremeLevel, 0, MaxProtocolLevel)};
  PlantV3ConfigData& config = snapshot.EffectiveConfig;
  ApplyLab(config.p1, config.progression.lab.cardRanges, snapshot.LabLevel);
  // Copied after ApplyLab, which may have replaced both counts.
  snapshot.P1CardCountMin = config.p1.cardCountMin;
  snapshot.P1CardCountMax = config.p1.cardCountMax;
  ApplyNatural(config.protocols.natural, config.progression.natural.gameplay, snapshot.NaturalLevel);
  ApplyPrecision(config.protocols.precision, config.progression.precision.gameplay, snapshot.PrecisionLevel);
  ApplyExtreme(config.protocols.extreme, config.progression.extreme, snapshot.ExtremeLevel);
  ApplyEntryCostFactors(snapshot);
  return snapshot;
}

// The first protocol whose colour or configuration key matches is returned, and an unknown name
// gives nullopt.
std::optional<ProtocolType> TryResolveProtocolType(std::string_view strategyName) {
  const std::string_view name = Trim(strategyName);
  for (const ProtocolType protocolType : AllProtocols) {
    if (EqualsIgnoreCase(name, PlantV3EnumUtility::ToLegacyColor(protocolType)) ||
        EqualsIgnoreCase(name, PlantV3EnumUtility::ToConfigKey(protocolType))) {
      return protocolType;
    }
  }
  return std::nullopt;
}

int GetProtocolUpgradeCost(const PlantV3ConfigData& config, ProtocolType protocolType, int currentLevel) {
  const std::span<const ProtocolUpgradeCost> costs = UpgradeCosts(config, protocolType);
  // The price at an index pays for the step up from that level: entry 0 leads from level 0 to 1.
  // Negative levels are turned away before the index is cast to an unsigned type.
  if (currentLevel < 0 || currentLevel >= std::ssize(costs)) return 0;
  // A negative price in the configuration counts as free.
  return std::max(0, costs[size_t(currentLevel)].gold);
}

}  // namespace PlantV3ProgressionResolver

}  // namespace sprout
