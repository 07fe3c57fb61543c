/*
 * Turns the account's skill levels and the configuration's curves into one snapshot kept in the
 * run, from which rules such as ExtremeProtocol and NaturalProtocol read plain values.
 * CreateSnapshot fills the levels of the three protocols, then the values of the chosen one.
 * CommitSettlementProgress goes the other way: it reads the stored streaks, counts the run in and
 * writes them back. Both work on the current account's SkillData, so a snapshot made before a
 * commit still shows the earlier streaks.
 */
#include "cultivation/engine/progression/PlantV3SkillRuntime.h"

#include <algorithm>
#include <limits>

#include "cultivation/engine/progression/LevelCurve.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Math.h"
#include "engine/core/Numbers.h"
#include "game/startup/account/Account.h"
#include "plants/skills/SkillData.h"

namespace sprout {

namespace PlantV3SkillRuntime {
namespace {

// The streaks live in the account's custom integers under these names, so after a rename the reads
// miss what is stored and fall back to their defaults.
constexpr std::string_view LastProtocolKey = "plant_v3.last_settled_protocol";
constexpr std::string_view ProtocolStreakKey = "plant_v3.protocol_streak_count";
constexpr std::string_view WinStreakKey = "plant_v3.precision_win_streak_count";
constexpr std::string_view LoseStreakKey = "plant_v3.precision_lose_streak_count";

// A skill is known by the protocol level at which it opens.
enum class Trigger { Resonance = 0, Lv3 = 3, Lv6 = 6, Lv10 = 10 };

// How far the four skills of one protocol have been raised.
struct NodeLevels {
  int Resonance = 0;
  int Lv3 = 0;
  int Lv6 = 0;
  int Lv10 = 0;
};

// Lends the pointer and keeps ownership with the account. The account and its game data are
// dereferenced here and must exist by then; the skills may be null, which the callers handle.
SkillData* AccountSkills() {
  return Account::Instance()->AccountGameData->SkillTreeData.get();
}

// Resonance counts as level 1 even without skill data, while the other skills start at 0. The max
// also lifts a negative level to that floor.
int ResolveNodeLevel(const SkillData* skills, ProtocolType protocolType, Trigger trigger) {
  const int level = skills ? skills->GetSkillLevel(PlantV3EnumUtility::ToLegacyColor(protocolType), int(trigger)) : 0;
  return std::max(level, trigger == Trigger::Resonance ? 1 : 0);
}

NodeLevels ResolveNodeLevels(const SkillData* skills, ProtocolType protocolType) {
  return {.Resonance = ResolveNodeLevel(skills, protocolType, Trigger::Resonance),
          .Lv3 = ResolveNodeLevel(skills, protocolType, Trigger::Lv3),
          .Lv6 = ResolveNodeLevel(skills, protocolType, Trigger::Lv6),
          .Lv10 = ResolveNodeLevel(skills, protocolType, Trigger::Lv10)};
}

void FillLevels(PlantV3SkillSnapshot& snapshot, const PlantV3SkillSystemConfig& config, const SkillData* skills) {
  const auto fill = [&](ProtocolType protocolType, int& weightBonus, int& resonance, int& lv3, int& lv6, int& lv10) {
    const NodeLevels levels = ResolveNodeLevels(skills, protocolType);
    // The lookup is dereferenced unchecked, so the configuration needs an entry for each of the
    // three protocols filled below.
    weightBonus = ReadCurveFromLevelOne(config.GetProtocolConfig(protocolType)->resonance.traitWeightBonusByLevel,
                                        levels.Resonance);
    resonance = levels.Resonance;
    lv3 = levels.Lv3;
    lv6 = levels.Lv6;
    lv10 = levels.Lv10;
  };
  fill(ProtocolType::Natural, snapshot.NaturalTraitWeightBonus, snapshot.NaturalResonanceLevel,
       snapshot.NaturalLv3Level, snapshot.NaturalLv6Level, snapshot.NaturalLv10Level);
  fill(ProtocolType::Precision, snapshot.PrecisionTraitWeightBonus, snapshot.PrecisionResonanceLevel,
       snapshot.PrecisionLv3Level, snapshot.PrecisionLv6Level, snapshot.PrecisionLv10Level);
  fill(ProtocolType::Extreme, snapshot.ExtremeTraitWeightBonus, snapshot.ExtremeResonanceLevel,
       snapshot.ExtremeLv3Level, snapshot.ExtremeLv6Level, snapshot.ExtremeLv10Level);
}

void FillLv3(PlantV3SkillSnapshot& snapshot, const Lv3SkillRuntimeConfig& skill, int level) {
  snapshot.RunProtocolLv3Level = level;
  // Takes both a level and the configuration's switch. The flag gates the cash-out in
  // ExtremeProtocol and the blind bonus in NaturalProtocol.
  snapshot.RunLv3CoreUnlocked = level >= 1 && skill.unlockCoreEffectAtLv1;
  snapshot.RunResearchBonusPct = ReadCurveFromLevelOne(skill.researchBonusPctByLevel, level);
  snapshot.RunCashoutBonusPerRound = ReadCurveFromLevelOne(skill.cashoutBonusPerRoundByLevel, level);
  // The cap does not depend on the level; it limits the per-round bonus once that is multiplied by
  // the rounds played.
  snapshot.RunCashoutBonusCap = skill.cashoutBonusCap;
}

void FillLv6(PlantV3SkillSnapshot& snapshot, const Lv6SkillRuntimeConfig& skill, int level) {
  snapshot.RunProtocolLv6Level = level;
  snapshot.RunCardRewardMultiplier = ReadCurveFromLevelOne(skill.cardValueMultiplierByLevel, level);
  snapshot.RunCritChance = ReadCurveFromLevelOne(skill.critChanceByLevel, level);
  snapshot.RunCritBonusPct = ReadCurveFromLevelOne(skill.critBonusPctByLevel, level);
  // Base and level bonus are added before the clamp, so 0.9 and 0.3 give a chance of 1, not 1.2.
  snapshot.PartialEvolutionChance =
      Clamp01(skill.basePartialEvolutionChance + ReadCurveFromLevelOne(skill.partialEvolutionChanceByLevel, level));
  std::vector<CardSuit>& suits = snapshot.RunUnlockedRewardSuits;
  for (const CardSuit suit : ReadCurveFromLevelOne(skill.unlockedSuitsByLevel, level).suits) {
    // A suit that is listed twice, or is in the snapshot already, is kept once, in the order of
    // first appearance.
    if (std::ranges::find(suits, suit) == suits.end()) suits.push_back(suit);
  }
}

void FillLv10(PlantV3SkillSnapshot& snapshot, const Lv10SkillRuntimeConfig& skill, int level) {
  snapshot.RunProtocolLv10Level = level;
  snapshot.RunBlindRetainRatio = ReadCurveFromLevelOne(skill.blindRetainRatioByLevel, level);
  snapshot.RunScoreGoldPct = ReadCurveFromLevelOne(skill.scoreGoldPctByLevel, level);
  snapshot.RunScoreGoldK = skill.scoreGoldK;
  // ExtremeProtocol uses this as the step by which each further correct guess is worth more, not
  // as a plain factor.
  snapshot.RunEmberMultiplierPct = ReadCurveFromLevelOne(skill.bonusMultiplierPctByLevel, level);
  snapshot.GlobalEvolutionChance = ReadCurveFromLevelOne(skill.globalEvolutionChanceByLevel, level);
}

// A damaged stored streak, below zero or at the top, starts again from this run.
void CountProtocolStreak(PlantV3PlayerProgressData& progress, int storedStreak, ProtocolType protocolType,
                         int streakCap) {
  // Compared before the next line overwrites LastSettledProtocol, or every run would seem to
  // continue the streak. The upper bound also keeps storedStreak + 1 from overflowing.
  const bool goesOn = progress.LastSettledProtocol == protocolType && storedStreak >= 0 &&
                      storedStreak < std::numeric_limits<int>::max();
  progress.LastSettledProtocol = protocolType;
  // With a cap of 5, a stored 3 becomes 4 and a stored 5 stays 5. A cap below 1 counts as 1, so
  // the streak is at least 1.
  progress.ProtocolStreakCount = goesOn ? std::min(std::max(1, streakCap), storedStreak + 1) : 1;
}

// A win and a loss each end the other's streak, and a run of another protocol or an uncompleted
// one ends both. A completed run that is neither won nor lost leaves them as they are.
void CountPrecisionStreaks(PlantV3PlayerProgressData& progress, const PlantV3RunData& runData) {
  int& wins = progress.PrecisionWinStreakCount;
  int& losses = progress.PrecisionLoseStreakCount;
  if (runData.SelectedProtocol != ProtocolType::Precision || !runData.HasProtocolCompleted()) {
    wins = losses = 0;
  } else if (runData.ProtocolResult->Lost) {
    losses = SaturatingAdd(losses, 1);
    wins = 0;
  } else if (runData.ProtocolResult->Won) {
    wins = SaturatingAdd(wins, 1);
    losses = 0;
  }
}

}  // namespace

PlantV3SkillSnapshot CreateEmptySnapshot(ProtocolType protocolType, TraitType trait) {
  return {.SelectedProtocol = protocolType, .Trait = trait};
}

// The streaks are those of the runs settled so far. The level fields cover the three protocols,
// whereas the Run fields describe the chosen one.
PlantV3SkillSnapshot CreateSnapshot(const PlantV3ConfigData& config, ProtocolType protocolType, TraitType trait) {
  PlantV3SkillSnapshot snapshot = CreateEmptySnapshot(protocolType, trait);
  const SkillData* skills = AccountSkills();
  const PlantV3PlayerProgressData progress = ReadPlayerProgress(skills);
  snapshot.LastSettledProtocol = progress.LastSettledProtocol;
  snapshot.ProtocolStreakCount = progress.ProtocolStreakCount;
  snapshot.PrecisionWinStreakCount = progress.PrecisionWinStreakCount;
  snapshot.PrecisionLoseStreakCount = progress.PrecisionLoseStreakCount;
  FillLevels(snapshot, config.skillSystem, skills);

  // The lookup may give null here, for instance for no protocol, and the Run fields then keep
  // their defaults.
  if (const PlantV3ProtocolSkillConfig* selected = config.skillSystem.GetProtocolConfig(protocolType)) {
    const NodeLevels levels = ResolveNodeLevels(skills, protocolType);
    FillLv3(snapshot, selected->lv3, levels.Lv3);
    FillLv6(snapshot, selected->lv6, levels.Lv6);
    FillLv10(snapshot, selected->lv10, levels.Lv10);
  }
  return snapshot;
}

void RefreshSnapshot(PlantV3RunData& runData, const PlantV3ConfigData& config) {
  ApplyToRunData(runData, CreateSnapshot(config, runData.SelectedProtocol, runData.Trait));
}

// Without a snapshot the run gets an empty one for its own protocol and trait, so no values of an
// earlier snapshot linger.
void ApplyToRunData(PlantV3RunData& runData, std::optional<PlantV3SkillSnapshot> snapshot) {
  runData.SkillSnapshot =
      snapshot ? std::move(*snapshot) : CreateEmptySnapshot(runData.SelectedProtocol, runData.Trait);
}

// Without skill data or a protocol it writes nothing and returns the default progress.
PlantV3PlayerProgressData CommitSettlementProgress(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  SkillData* skills = AccountSkills();
  if (!skills || runData.SelectedProtocol == ProtocolType::None) return {};
  PlantV3PlayerProgressData progress = ReadPlayerProgress(skills);
  // The streak is read again in its raw form, because ReadPlayerProgress has raised it to at least
  // 1 and CountProtocolStreak could no longer tell a negative one.
  CountProtocolStreak(progress, skills->GetCustomInt(ProtocolStreakKey, 1), runData.SelectedProtocol,
                      config.skillSystem.researchFormula.streakCap);
  CountPrecisionStreaks(progress, runData);
  skills->SetCustomInt(LastProtocolKey, int(progress.LastSettledProtocol));
  skills->SetCustomInt(ProtocolStreakKey, progress.ProtocolStreakCount);
  skills->SetCustomInt(WinStreakKey, progress.PrecisionWinStreakCount);
  skills->SetCustomInt(LoseStreakKey, progress.PrecisionLoseStreakCount);
  return progress;
}

PlantV3PlayerProgressData ReadPlayerProgress(const SkillData* skillData) {
  if (!skillData) return {};
  const int last = skillData->GetCustomInt(LastProtocolKey, 0);
  // Checked before the cast, so that an unknown stored number becomes None and the next settled
  // run starts a streak of 1. The test relies on the protocols' values lying between Natural and
  // Extreme.
  const bool isProtocol = last >= int(ProtocolType::Natural) && last <= int(ProtocolType::Extreme);
  return {.LastSettledProtocol = isProtocol ? ProtocolType(last) : ProtocolType::None,
          .ProtocolStreakCount = std::max(1, skillData->GetCustomInt(ProtocolStreakKey, 1)),
          .PrecisionWinStreakCount = std::max(0, skillData->GetCustomInt(WinStreakKey, 0)),
          .PrecisionLoseStreakCount = std::max(0, skillData->GetCustomInt(LoseStreakKey, 0))};
}

}  // namespace PlantV3SkillRuntime

}  // namespace sprout
