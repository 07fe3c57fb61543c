/*
 * Fills the empty level tables of the three protocols' skills with built-in values, then repairs
 * the single numbers and the resonance table. The protocols share one config type but use
 * different tables, so each has its own fill function, which touches only the tables it names. A
 * table that already has entries is kept as it stands.
 */
#include "cultivation/engine/config/PlantV3SkillSystemConfig.h"

#include <algorithm>

#include "cultivation/engine/config/Repairs.h"
#include "cultivation/engine/config/RowValues.h"

namespace sprout {
namespace {

// Each level adds a suit.
void FillSuits(Lv6SkillRuntimeConfig& skill) {
  // A single stored row is enough to keep the file's table, so its unlocks are never mixed with
  // the built-in ones.
  if (!skill.unlockedSuitsByLevel.empty()) return;
  CardSuitUnlockRow row;
  // The row lives outside the loop and a copy is stored on each pass, so the suits add up: level 1
  // has Root, level 2 has Root and Leaf, and level 4 has all four.
  for (const CardSuit suit : {CardSuit::Root, CardSuit::Leaf, CardSuit::Fruit, CardSuit::Wild}) {
    row.suits.push_back(suit);
    skill.unlockedSuitsByLevel.push_back(row);
  }
}

void FillNatural(PlantV3ProtocolSkillConfig& skills) {
  RepairIfEmpty(skills.lv3.researchBonusPctByLevel, {0.15f, 0.18f, 0.21f, 0.24f});
  FillSuits(skills.lv6);
  RepairIfEmpty(skills.lv6.cardValueMultiplierByLevel, {1, 1.2f, 1.4f, 1.6f});
  RepairIfEmpty(skills.lv6.partialEvolutionChanceByLevel, {0.18f, 0.2f, 0.22f, 0.25f});
  RepairIfEmpty(skills.lv10.blindRetainRatioByLevel, {0.25f, 0.35f, 0.45f, 0.55f});
  RepairIfEmpty(skills.lv10.globalEvolutionChanceByLevel, {0.12f, 0.15f, 0.17f, 0.22f});
}

void FillPrecision(PlantV3ProtocolSkillConfig& skills) {
  RepairIfEmpty(skills.lv3.researchBonusPctByLevel, {0.08f, 0.12f, 0.16f, 0.2f});
  FillSuits(skills.lv6);
  RepairIfEmpty(skills.lv6.cardValueMultiplierByLevel, {2, 2.5f, 3, 3.5f});
  RepairIfEmpty(skills.lv6.partialEvolutionChanceByLevel, {0.16f, 0.18f, 0.2f, 0.25f});
  RepairIfEmpty(skills.lv10.scoreGoldPctByLevel, {0.04f, 0.06f, 0.08f, 0.1f});
  RepairIfEmpty(skills.lv10.globalEvolutionChanceByLevel, {0.11f, 0.14f, 0.17f, 0.21f});
}

// Unlike the other two, this fills no suits, card multipliers or research bonuses. Those tables
// stay empty unless the file sets them, so code that reads them for this protocol must expect
// that.
void FillExtreme(PlantV3ProtocolSkillConfig& skills) {
  RepairIfEmpty(skills.lv3.cashoutBonusPerRoundByLevel, {0.08f, 0.1f, 0.12f, 0.14f});
  RepairIfEmpty(skills.lv6.partialEvolutionChanceByLevel, {0.18f, 0.2f, 0.22f, 0.25f});
  RepairIfEmpty(skills.lv6.critChanceByLevel, {0.15f, 0.2f, 0.25f, 0.3f});
  RepairIfEmpty(skills.lv6.critBonusPctByLevel, {0.15f, 0.25f, 0.4f, 0.6f});
  RepairIfEmpty(skills.lv10.globalEvolutionChanceByLevel, {0.18f, 0.2f, 0.22f, 0.25f});
  RepairIfEmpty(skills.lv10.bonusMultiplierPctByLevel, {0.01f, 0.015f, 0.02f, 0.025f});
}

}  // namespace

float RankFactorRow::GetValue(PlantV3Rank rank) const {
  return ValueOfRank(*this, rank);
}

float ProtocolFactorRow::GetValue(ProtocolType protocolType) const {
  if (protocolType == ProtocolType::Natural) return natural;
  if (protocolType == ProtocolType::Precision) return precision;
  return protocolType == ProtocolType::Extreme ? extreme : 0;
}

void PlantV3ResearchFormulaConfig::EnsureDefaults() {
  // Taking the defaults from the member initialisers keeps each number in one place.
  constexpr PlantV3ResearchFormulaConfig Defaults;
  RepairIfNotPositive(baseUnit, Defaults.baseUnit);
  RepairIfNotPositive(streakCap, Defaults.streakCap);
}

void PlantV3ProtocolSkillConfig::EnsureDefaults() {
  // The whole struct is replaced, which brings back 5, 10, 15 and 20. That is harmless while the
  // list is its only member; a member added later would be reset along with it.
  if (resonance.traitWeightBonusByLevel.empty()) resonance = ResonanceSkillRuntimeConfig();
  // Keeps the chance between 0 and 1, so 1.5 becomes 1 and -0.2 becomes 0.
  lv6.basePartialEvolutionChance = std::clamp(lv6.basePartialEvolutionChance, 0.0f, 1.0f);
}

void PlantV3SkillSystemConfig::EnsureDefaults() {
  researchFormula.EnsureDefaults();
  // The fills differ by protocol, while the EnsureDefaults calls after them are common to all
  // three. They touch different members, so neither group depends on the other.
  FillNatural(natural);
  FillPrecision(precision);
  FillExtreme(extreme);
  natural.EnsureDefaults();
  precision.EnsureDefaults();
  extreme.EnsureDefaults();
}

// The pointer leads into this object and must not be used after the config is gone.
const PlantV3ProtocolSkillConfig* PlantV3SkillSystemConfig::GetProtocolConfig(ProtocolType protocolType) const {
  if (protocolType == ProtocolType::Natural) return &natural;
  if (protocolType == ProtocolType::Precision) return &precision;
  return protocolType == ProtocolType::Extreme ? &extreme : nullptr;
}

}  // namespace sprout
