/*
 * Draws prizes from one of three weighted tables and turns the winner's multipliers into amounts
 * of gold and research points. Execute picks the table by the player's rank and calls RollOnce for
 * each turn; RollOnce builds its pool from the table, the day's jackpot flags and the run of
 * misses, draws, and updates both. Nothing is paid or saved here: that is left to whoever takes
 * the results.
 */
#include "home/heat/HeatEngineLottery.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Numbers.h"
#include "framework/random/WeightRandomPool.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/heat/HeatEngineData.h"
#include "institute/research/ResearchInstituteData.h"

namespace sprout {
namespace {

// From this many turns without a jackpot on, each further one raises the jackpots' weights by two.
constexpr int MissesBeforePity = 15;

EResearchRank CurrentRank() {
  return Account::Instance()->AccountGameData->ResearchInstituteData->CurrentRank;
}

// With rounding half to even, 1.5 at a unit of 15 makes 22.5 and gives 22, while at a unit of 25
// it makes 37.5 and gives 38.
int Amount(float multiplier, int unit) {
  return multiplier > 0 ? RoundToInt(double(multiplier * float(unit))) : 0;
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

bool IsJackpot(LotteryExtra extra) {
  return extra == LotteryExtra::JackpotGold || extra == LotteryExtra::JackpotRP;
}

}  // namespace

int LotteryPrizeConfig::GoldAmount() const {
  return Amount(GoldMultiplier, HeatEngineConfig::DynamicUg());
}

int LotteryPrizeConfig::RpAmount() const {
  return Amount(RpMultiplier, HeatEngineConfig::DynamicUr());
}

std::string LotteryResult::ToString() const {
  return fmt::format("[Lottery] {0} Gold={1} RP={2} Again={3} Jackpot={4}", PrizeId, GoldReward, RpReward,
                     TrueFalse(IsLotteryAgain), TrueFalse(IsJackpot));
}

namespace HeatEngineConfig {

using enum LotteryExtra;

// clang-format off
const std::array<LotteryPrizeConfig, 8> NormalPrizes{{
    {"t1", 1, 0, 25, None},         {"t2", 0, 1, 20, None},  {"t3", 5, 2, 22, None},
    {"t4", 15, 0, 15, None},        {"t5", 0, 8, 8, None},   {"db", 3, 1.5f, 6, LotteryAgain},
    {"t6", 40, 0, 3, JackpotGold},  {"t7", 0, 25, 1, JackpotRP},
}};
// The weights add up to 100, as in the other two tables, so each reads as a percentage while no
// jackpot is gone and no bonus applies.
const std::array<LotteryPrizeConfig, 8> DiamondPrizes{{
    {"t1", 4, 0, 18, None},         {"t2", 0, 4, 17, None},  {"t3", 20, 8, 20, None},
    {"t4", 60, 0, 18, None},        {"t5", 0, 30, 12, None}, {"db", 10, 5, 7, LotteryAgain},
    {"t6", 200, 0, 5, JackpotGold}, {"t7", 0, 100, 3, JackpotRP},
}};
const std::array<LotteryPrizeConfig, 8> KingPrizes{{
    {"t1", 12, 0, 12, None},        {"t2", 0, 10, 13, None}, {"t3", 60, 20, 18, None},
    {"t4", 180, 0, 20, None},       {"t5", 0, 80, 15, None}, {"db", 30, 12, 8, LotteryAgain},
    {"t6", 600, 0, 9, JackpotGold}, {"t7", 0, 300, 5, JackpotRP},
}};
// clang-format on

LotteryTier GetLotteryTier(EResearchRank rank) {
  if (int(rank) < int(EResearchRank::Gold)) return LotteryTier::Normal;
  if (int(rank) <= int(EResearchRank::Platinum)) return LotteryTier::Rare;
  return LotteryTier::Epic;
}

std::span<const LotteryPrizeConfig> GetPrizes(LotteryTier tier) {
  switch (tier) {
    case LotteryTier::Rare:
      return DiamondPrizes;
    case LotteryTier::Epic:
      return KingPrizes;
    case LotteryTier::Normal:
      break;
  }
  // Also reached by a value outside the enum, so the caller gets a table in any case.
  return NormalPrizes;
}

}  // namespace HeatEngineConfig

std::vector<LotteryResult> HeatEngineLottery::Execute() {
  // Read once, so that a whole chain plays with one table.
  const LotteryTier tier = HeatEngineConfig::GetLotteryTier(CurrentRank());
  std::vector<LotteryResult> results;
  for (int chain = 0;; ++chain) {
    results.push_back(RollOnce(chain, tier));
    // Turns 0, 1 and 2 at most; RollOnce gives the repeat prize no weight on turn 2, so the last
    // result is never a repeat.
    if (chain > 1 || !results.back().IsLotteryAgain) break;
  }
  return results;
}

LotteryResult HeatEngineLottery::RollOnce(int currentChain, LotteryTier tier) {
  HeatEngineData& data = _getData();
  const std::span<const LotteryPrizeConfig> prizes = HeatEngineConfig::GetPrizes(tier);
  std::vector<int> indexes;
  std::vector<int> weights;
  for (size_t i = 0; i < prizes.size(); ++i) {
    const LotteryPrizeConfig& prize = prizes[i];
    int weight = prize.Weight;
    if (prize.Extra == LotteryExtra::LotteryAgain && currentChain >= HeatEngineConfig::LotteryDbChainMax) weight = 0;
    if (prize.Extra == LotteryExtra::JackpotRP && data.JackpotRPHit) continue;
    if (prize.Extra == LotteryExtra::JackpotGold && data.JackpotGoldHit) continue;
    if (weight < 1) continue;
    // With 18 misses the bonus is 36 - 30 = 6: in the normal table t6 goes from 3 to 9 and t7 from
    // 1 to 7.
    if (IsJackpot(prize.Extra) && _consecutiveMisses >= MissesBeforePity) {
      weight += 2 * _consecutiveMisses - 2 * MissesBeforePity;
    }
    // Positions in the full table, since skipped prizes leave gaps.
    indexes.push_back(int(i));
    weights.push_back(weight);
  }
  if (indexes.empty()) {
    Log::Error("[HeatEngineLottery] 奖池为空，回退到基础奖");
    return BuildResult(prizes[0]);
  }
  const std::optional<int> drawn = WeightRandomPool(indexes, weights).RandomNode();
  const LotteryPrizeConfig& prize = prizes[size_t(drawn.value_or(indexes[0]))];
  if (prize.Extra == LotteryExtra::JackpotRP) {
    // Kept in the record, so the prize stays out of later pools until the flag is cleared.
    data.JackpotRPHit = true;
    _consecutiveMisses = 0;
  } else if (prize.Extra == LotteryExtra::JackpotGold) {
    data.JackpotGoldHit = true;
    _consecutiveMisses = 0;
  } else {
    // A repeat prize is a miss too, so one chain can add up to three.
    ++_consecutiveMisses;
  }
  return BuildResult(prize);
}

// Fixes the amounts: a later change of the units does not reach a finished result.
LotteryResult HeatEngineLottery::BuildResult(const LotteryPrizeConfig& prize) {
  return {.PrizeId = prize.Id,
          .GoldReward = prize.GoldAmount(),
          .RpReward = prize.RpAmount(),
          .IsLotteryAgain = prize.Extra == LotteryExtra::LotteryAgain,
          .IsJackpot = IsJackpot(prize.Extra)};
}

}  // namespace sprout
