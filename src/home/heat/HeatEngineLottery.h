#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "institute/research/EResearchRank.h"

namespace sprout {

struct HeatEngineData;

// Which prize table the player's rank plays with.
enum class LotteryTier { Normal, Rare, Epic };
ENUM_NAMES(LotteryTier, Normal, Rare, Epic)

enum class LotteryExtra { None, LotteryAgain, JackpotGold, JackpotRP };
ENUM_NAMES(LotteryExtra, None, LotteryAgain, JackpotGold, JackpotRP)

// One prize of the wheel. Its amounts are multiples of the unit amounts as they are at the moment of asking.
struct LotteryPrizeConfig {
  std::string Id;
  float GoldMultiplier = 0;
  float RpMultiplier = 0;
  int Weight = 0;
  LotteryExtra Extra = LotteryExtra::None;

  // Rounded half to even; 0 for a multiplier that is not positive.
  int GoldAmount() const;
  int RpAmount() const;
};

// What one turn of the heat lottery's wheel gave.
struct LotteryResult {
  std::string PrizeId;
  int GoldReward = 0;
  int RpReward = 0;
  bool IsLotteryAgain = false;
  bool IsJackpot = false;

  // "[Lottery] t3 Gold=1500 RP=20 Again=False Jackpot=False"
  std::string ToString() const;
};

namespace HeatEngineConfig {

// Eight prizes each, in the order of the wheel's sectors.
extern const std::array<LotteryPrizeConfig, 8> NormalPrizes;
extern const std::array<LotteryPrizeConfig, 8> DiamondPrizes;
extern const std::array<LotteryPrizeConfig, 8> KingPrizes;

LotteryTier GetLotteryTier(EResearchRank rank);
std::span<const LotteryPrizeConfig> GetPrizes(LotteryTier tier);

}  // namespace HeatEngineConfig

// The heat lottery's draws, over the heat engine's record: one turn, and up to two more on a repeat prize. A run of
// turns without a jackpot makes the jackpots likelier; that run is counted in memory only.
class HeatEngineLottery {
 public:
  using DataGetter = std::function<HeatEngineData&()>;

  explicit HeatEngineLottery(DataGetter getData) : _getData(std::move(getData)) {}
  // The second getter, a rate that once scaled the prizes, is no longer read.
  HeatEngineLottery(DataGetter getData, std::function<float()>) : _getData(std::move(getData)) {}

  // One to three results; every one but the last is a repeat.
  std::vector<LotteryResult> Execute();
  LotteryResult RollOnce(int currentChain, LotteryTier tier);
  static LotteryResult BuildResult(const LotteryPrizeConfig& prize);

  int ConsecutiveMisses() const { return _consecutiveMisses; }

 private:
  DataGetter _getData;
  int _consecutiveMisses = 0;
};

}  // namespace sprout
