/*
 * Maps each strategy type to fixed Chinese display text, a short label and a one-sentence
 * description for each of the three protocols. The views point at string literals, so callers may
 * keep them for as long as the program runs. Smart has no case of its own and shares the default
 * branch with unknown values, so a newly added type would read as Smart until it gets a case in
 * both of its functions.
 */
#include "idle/strategy/PlantV3StrategyTextUtility.h"

namespace sprout::PlantV3StrategyTextUtility {

std::string_view GetNaturalLabel(NaturalStrategyType type) {
  switch (type) {
    case NaturalStrategyType::SeenBest:
      return "看卡最优";
    case NaturalStrategyType::BlindBest:
      return "直觉选最优";
    case NaturalStrategyType::BlindEqual:
      return "直觉选平";
    default:
      return "智能最优";
  }
}

std::string_view GetNaturalDescription(NaturalStrategyType type) {
  switch (type) {
    case NaturalStrategyType::SeenBest:
      return "固定先看左侧一次，再从左大 / 相等 / 右大里选收益更高的结果。";
    case NaturalStrategyType::BlindBest:
      return "不额外看卡，直接从左大 / 相等 / 右大里选择收益更高的结果。";
    case NaturalStrategyType::BlindEqual:
      return "不额外看卡，直接选相等。";
    default:
      return "在不看、看左、看右与继续补看的候选方案中动态选择收益更高的动作。";
  }
}

std::string_view GetPrecisionLabel(PrecisionStrategyType type) {
  switch (type) {
    case PrecisionStrategyType::Conservative:
      return "保守停手";
    case PrecisionStrategyType::Standard:
      return "标准停手";
    case PrecisionStrategyType::Greedy:
      return "贪心停手";
    case PrecisionStrategyType::Reckless:
      return "极限抽卡";
    default:
      return "智能最优";
  }
}

// The 15, 17 and 19 in these sentences are typed by hand and match
// PrecisionStrategyDecider::ResolveStandThreshold. Change them together, or the screen will
// promise a different stopping point from the one played.
std::string_view GetPrecisionDescription(PrecisionStrategyType type) {
  switch (type) {
    case PrecisionStrategyType::Conservative:
      return "15 点及以上就停手，优先降低超限率。";
    case PrecisionStrategyType::Standard:
      return "17 点及以上停手，在收益与风险之间保持平衡。";
    case PrecisionStrategyType::Greedy:
      return "19 点及以上停手，更积极追求高倍结果。";
    case PrecisionStrategyType::Reckless:
      return "不到临界点不停手，最大化爆发。";
    default:
      return "动态比较继续抽卡与立即停手的收益，再做最优选择。";
  }
}

// The round counts are spelled out because they can't be worked out from the enum: Cashout3 has
// the value 1 and Cashout4 the value 3, with Smart between them.
std::string_view GetExtremeLabel(ExtremeStrategyType type) {
  switch (type) {
    case ExtremeStrategyType::Cashout2:
      return "2 连收手";
    case ExtremeStrategyType::Cashout3:
      return "3 连收手";
    case ExtremeStrategyType::Cashout4:
      return "4 连收手";
    case ExtremeStrategyType::Cashout5:
      return "打满到底";
    default:
      return "智能最优";
  }
}

std::string_view GetExtremeDescription(ExtremeStrategyType type) {
  switch (type) {
    case ExtremeStrategyType::Cashout2:
      return "达到 2 连后优先提前结算。";
    case ExtremeStrategyType::Cashout3:
      return "达到 3 连后优先提前结算。";
    case ExtremeStrategyType::Cashout4:
      return "达到 4 连后优先提前结算。";
    case ExtremeStrategyType::Cashout5:
      return "不提前收手，只要还能继续就一路打到协议自然结束。";
    default:
      return "持续比较猜大与猜小的期望收益，不主动提前收手。";
  }
}

}  // namespace sprout::PlantV3StrategyTextUtility
