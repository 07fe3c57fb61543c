/*
 * Computes what a protocol's skills earn at settlement and stores it in the run.
 * ResolveSettlementRewards clears the old totals and animation entries, then branches on the
 * protocol: Natural and Precision go through AddReward, which keeps totals and entries in step,
 * while Extreme only sets a multiplier bonus. Research and score gold read
 * SettlementDisplayFinalScore, so that must be set beforehand.
 */
#include "cultivation/engine/settlement/PlantV3RewardResolver.h"

#include <algorithm>

#include "cultivation/engine/progression/PlantV3SkillMath.h"
#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Numbers.h"

namespace sprout {

namespace PlantV3RewardResolver {
namespace {

using enum PlantV3RewardCurrencyType;

// Each reward changes a total and leaves one entry, so the entries add up to the totals unless a
// total has saturated. Amounts of 0 or less leave neither. Every currency but Gold counts as
// research.
void AddReward(PlantV3RunData& run, PlantV3RewardCurrencyType currency, int amount, std::string_view skillKey,
               const PlantV3Card* card = nullptr) {
  if (amount <= 0) return;
  int& total = currency == Gold ? run.SettlementExtraGoldReward : run.SettlementResearchReward;
  total = SaturatingAdd(total, amount);
  run.SettlementRewardAnimEntries.push_back({.CurrencyType = currency,
                                             .Amount = amount,
                                             .SourceCardId = card ? card->CardId : 0,
                                             .SourceSkillKey = std::string(skillKey),
                                             .IsCardBound = card != nullptr});
}

// Needs a ProtocolResult, which the caller has checked. Cards of suits that are not unlocked pay
// nothing, so an empty suit list means no reward. Rounding is per card: 7 points at 0.5 give 3.5,
// paid as 4.
void AddCardRewards(PlantV3RunData& run, PlantV3RewardCurrencyType currency, std::string_view skillKey) {
  const std::vector<CardSuit>& suits = run.SkillSnapshot.RunUnlockedRewardSuits;
  for (const PlantV3Card& card : run.ProtocolResult->AwardCards) {
    if (std::ranges::find(suits, card.Suit) == suits.end()) continue;
    AddReward(run, currency, RoundToInt(float(card.Points) * run.SkillSnapshot.RunCardRewardMultiplier), skillKey,
              &card);
  }
}

// With this run counted as the next in the row.
int StreakLength(const PlantV3RunData& run, int streakCap) {
  if (run.SkillSnapshot.LastSettledProtocol != run.SelectedProtocol) return 1;
  // The inner max keeps the upper bound from falling below 1, which std::clamp requires. A stored
  // count of 4 under a cap of 3 gives 3.
  return std::clamp(SaturatingAdd(run.SkillSnapshot.ProtocolStreakCount, 1), 1, std::max(1, streakCap));
}

int ResearchReward(const PlantV3RunData& run, const PlantV3ConfigData& config) {
  const PlantV3ResearchFormulaConfig& formula = config.skillSystem.researchFormula;
  const ProtocolType protocol = run.SelectedProtocol;
  const PlantV3Rank rank = PlantV3Calculator::GetRankByTotalScore(config, run.SettlementDisplayFinalScore);
  const float rankFactor = formula.rank.GetValue(rank);
  const float baseFactor = formula.baseFactor.GetValue(protocol);
  // A rank or protocol with no factor earns nothing at all, not even the trait and streak parts.
  if (rankFactor <= 0 || baseFactor <= 0) return 0;

  const float unit = rankFactor * float(std::max(0, formula.baseUnit));
  int sum = RoundToInt(baseFactor * unit);
  if (run.Trait == PlantV3EnumUtility::ToTrait(protocol))
    sum += RoundToInt(unit * formula.traitFactor.GetValue(protocol));
  // The first run of a streak has length 1 and so adds nothing.
  sum += RoundToInt(unit * formula.streakFactor.GetValue(protocol) * float(StreakLength(run, formula.streakCap) - 1));
  if (sum <= 0) return 0;
  const float bonus = run.SkillSnapshot.RunResearchBonusPct;
  return bonus > 0 ? RoundToInt((1 + bonus) * float(sum)) : sum;
}

// The score is rounded before it is multiplied: 199.6 counts as 200, and with a K of 2 and a share
// of 0.05 it pays 20.
int ScoreGold(const PlantV3RunData& run) {
  const PlantV3SkillSnapshot& skills = run.SkillSnapshot;
  if (skills.RunScoreGoldPct <= 0) return 0;
  return RoundToInt(skills.RunScoreGoldK * skills.RunScoreGoldPct * RoundHalfToEven(run.SettlementDisplayFinalScore));
}

}  // namespace

void ResolveSettlementRewards(PlantV3RunData& runData, const PlantV3ConfigData& config) {
  // Starting from zero lets this run again on the same run without paying twice.
  runData.SettlementResearchReward = 0;
  runData.SettlementExtraGoldReward = 0;
  runData.SettlementRewardAnimEntries.clear();
  runData.SettlementSkillTextAnimEntries.clear();
  // A run without a protocol result keeps the cleared totals.
  if (!runData.ProtocolResult) return;

  switch (runData.SelectedProtocol) {
    case ProtocolType::Natural:
      AddReward(runData, ResearchPoint, ResearchReward(runData, config), "natural_protocol_research_reward");
      AddCardRewards(runData, ResearchPoint, "natural_lv6_research_expand");
      break;
    case ProtocolType::Precision:
      AddReward(runData, ResearchPoint, ResearchReward(runData, config), "precision_protocol_research_reward");
      AddCardRewards(runData, Gold, "precision_lv6_coin_trickle");
      AddReward(runData, Gold, ScoreGold(runData), "precision_lv10_score_gold");
      break;
    case ProtocolType::Extreme:
      // Extreme pays no currency here; its skill acts through the multiplier.
      runData.SettlementSkillMultiplierBonus = ResolveEmberBonus(runData);
      break;
    case ProtocolType::None:
      break;
  }
}

// Checks protocol and result itself, so it can be called apart from the settlement. A result
// marked both won and lost gives 0.
float ResolveEmberBonus(const PlantV3RunData& runData) {
  const ProtocolResult* result = runData.ProtocolResult.get();
  if (runData.SelectedProtocol != ProtocolType::Extreme || !result || !result->Won || result->Lost) return 0;
  return PlantV3SkillMath::ResolveExtremeEmberTotalBonusPct(runData.SkillSnapshot.RunEmberMultiplierPct,
                                                            runData.ExtremeCorrectGuessCount);
}

}  // namespace PlantV3RewardResolver

}  // namespace sprout
