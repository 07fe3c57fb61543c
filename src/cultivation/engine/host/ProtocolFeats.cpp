/*
 * Turns the finished result of a protocol into the achievements and daily quest keys it earns. Of
 * picks one function by the protocol's type, and each of these runs through its conditions and
 * collects what holds through AddIf. One result can earn several feats at once, and a type without
 * a function earns none. Nothing is pushed to the account here; the caller gets the lists.
 */
#include "cultivation/engine/host/ProtocolFeats.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "story/quests/DailyQuestVarKeys.h"

namespace sprout {
namespace {

using enum AchievementCode;

constexpr int BestNaturalTotal = 9;
constexpr int BothPeeks = 2;
constexpr size_t OpeningHand = 2;
constexpr size_t LongHand = 5;

// A daily key is added only along with its achievement, and an empty key means that the feat has
// no daily quest. The list keeps views, so the text of a key must outlive the feats.
void AddIf(ProtocolFeats& feats, bool isEarned, AchievementCode code, std::string_view dailyKey = {}) {
  if (!isEarned) return;
  feats.Achievements.push_back(code);
  if (!dailyKey.empty()) feats.DailyKeys.push_back(dailyKey);
}

bool HasTag(const ProtocolResult& result, std::string_view id) {
  return std::ranges::find(result.BonusTags, id, &ProtocolBonusTag::Id) != result.BonusTags.end();
}

// A nine made with two cards does not count; the third card must have been used.
bool IsThreeCardNine(const NaturalHandEvaluationData& hand) {
  return hand.UsedThird && hand.Total == BestNaturalTotal;
}

ProtocolFeats OfNatural(const ProtocolResult& result, const PlantV3RunData& run) {
  // Either side's hand will do, whichever side was predicted.
  const bool hasNine = IsThreeCardNine(result.LeftEvaluation) || IsThreeCardNine(result.RightEvaluation);
  const bool peekedTwice = run.NaturalPeekCountWhenResolve >= BothPeeks;
  ProtocolFeats feats;
  AddIf(feats, result.Lost && hasNine, NaturalNinePointLoseCount);
  AddIf(feats, result.Won && hasNine, NaturalNinePointWinCount);
  AddIf(feats, result.Won && result.Prediction == NaturalPrediction::Equal, NaturalEqualWinCount);
  AddIf(feats, result.Won && HasTag(result, "blind-retain"), NaturalBlindRetainWinCount);
  AddIf(feats, result.Won && run.NaturalBlindChosen, NaturalBlindWinCount, DailyQuestVarKeys::NaturalBlindWin);
  AddIf(feats, result.Won && peekedTwice, NaturalTwoPeekWinCount);
  AddIf(feats, result.Lost && peekedTwice, NaturalTwoPeekLoseCount);
  AddIf(feats, result.Lost && run.NaturalBlindChosen, NaturalBlindLoseCount);
  return feats;
}

ProtocolFeats OfPrecision(const ProtocolResult& result) {
  const bool isExact = result.PlayerTotal == ProtocolFeats::TwentyOne;
  const bool isOver = result.PlayerTotal > ProtocolFeats::TwentyOne;
  const bool isLong = result.PlayerCards.size() >= LongHand;
  ProtocolFeats feats;
  AddIf(feats, result.Won && isExact, Precision21WinCount);
  // A win above 21 is possible if the game's limit is higher. With five cards and a total of 22 it
  // misses this feat but still earns the long-hand one below.
  AddIf(feats, result.Won && isLong && !isOver, PrecisionFiveCardWinCount);
  AddIf(feats, result.Won && result.DealerBust, PrecisionDealerBustWinCount, DailyQuestVarKeys::PrecisionDealerBustWin);
  AddIf(feats, result.Lost && isOver, PrecisionBustCount);
  // Five cards are the opening two and three hits.
  AddIf(feats, result.Won && isLong, PrecisionThreeHitWinCount);
  AddIf(feats, result.Won && result.PlayerCards.size() == OpeningHand, PrecisionStandWinCount);
  AddIf(feats, result.Lost && isExact, Precision21LoseCount);
  return feats;
}

ProtocolFeats OfExtreme(const ProtocolResult& result, const PlantV3RunData& run, const ExtremeProtocolConfig& rules) {
  const bool cashedOut = result.Won && run.ExtremeUsedCashOut;
  // Excludes a cash-out, so one win never counts as both, even when the cash-out comes in the last
  // round.
  const bool cleared = result.Won && !run.ExtremeUsedCashOut && run.ExtremeCurrentRound >= rules.maxRounds;
  ProtocolFeats feats;
  AddIf(feats, cashedOut, ExtremeCashOutWinCount);
  AddIf(feats, cleared, ExtremePerfectClearCount, DailyQuestVarKeys::ExtremePerfectClear);
  AddIf(feats, cleared, ExtremeFullRoundCount);
  AddIf(feats, result.Won && run.ExtremeCorrectGuessCount >= ProtocolFeats::NotableGuessCount,
        ExtremeThreeCorrectWinCount);
  // Strictly later than the first round that allows cashing out: with a minimum of 2, a loss in
  // round 2 does not count and one in round 3 does.
  AddIf(feats, result.Lost && run.ExtremeCurrentRound > rules.cashoutMinRounds, ExtremeOverstayFailCount);
  AddIf(feats, cashedOut && HasTag(result, "cash-out-bonus"), ExtremeCashOutBonusCount);
  AddIf(feats, result.Lost && Approximately(result.Multiplier, 0), ExtremeZeroFailCount);
  return feats;
}

}  // namespace

ProtocolFeats ProtocolFeats::Of(const ProtocolResult& result, const PlantV3RunData& runData,
                                const PlantV3ConfigData& config) {
  if (result.ProtocolType == ProtocolType::Natural) return OfNatural(result, runData);
  if (result.ProtocolType == ProtocolType::Precision) return OfPrecision(result);
  if (result.ProtocolType == ProtocolType::Extreme) return OfExtreme(result, runData, config.protocols.extreme);
  return {};
}

}  // namespace sprout
