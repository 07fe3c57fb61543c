#pragma once

#include <functional>
#include <string>
#include <vector>

namespace sprout {

struct HeatEngineData;

// What one turn of the heat lottery's wheel gave.
struct LotteryResult {
  std::string PrizeId;
  int GoldReward = 0;
  int RpReward = 0;
  bool IsLotteryAgain = false;
  bool IsJackpot = false;
};

// The heat lottery's draws, over the heat engine's record: one turn, and up to two more on a repeat prize.
class HeatEngineLottery {
 public:
  using DataGetter = std::function<HeatEngineData&()>;

  explicit HeatEngineLottery(DataGetter getData) : _getData(std::move(getData)) {}

  // One to three results; every one but the last is a repeat.
  std::vector<LotteryResult> Execute();

 private:
  DataGetter _getData;
};

}  // namespace sprout
