/*
 * Plays a drawing game on hands that are kept in the run, so the class holds no state of its own.
 * Enter deals, Hit adds a card and may end the game, and Stand compares the totals and ends it.
 * Both endings pass through FinishGame, and each answer about a dealt table is built by
 * DescribeTable from the cards as they lie at that moment. Hit and Stand report a new multiplier
 * in their result without writing it to the run, so the next call sees a gain after the caller has
 * stored it.
 */
#include "cultivation/engine/protocols/PrecisionProtocol.h"

#include <algorithm>

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/protocols/ProtocolSteps.h"
#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

using namespace ProtocolSteps;
using Hand = std::span<const PlantV3Card>;

constexpr ProtocolType Precision = ProtocolType::Precision;
// Reached after three hits on the opening two cards.
constexpr size_t LongHandSize = 5;
constexpr int ShortDealerHand = 2;
constexpr int LongDealerHand = 3;
constexpr float ShortDealerChance = 0.5f;

constexpr const char* NotDealtMessage = "精密协议尚未初始化。";

// How a stand has ended.
struct PrecisionStandOutcome {
  bool Won = false;
  bool DealerBust = false;
  int PlayerTotal = 0;
  int DealerTotal = 0;
  // Of a win.
  float Multiplier = 0;
  std::vector<ProtocolBonusTag> BonusTags;
};

// Stays true after the end, because FinishGame leaves the cards on the table. Hit and Stand
// therefore test PrecisionFinished separately.
bool HasHands(const PlantV3RunData& runData) {
  return !runData.PrecisionDealerCards.empty() && !runData.PrecisionPlayerCards.empty();
}

// The opening cards are not hits, so five cards give 3. The size is cast to int before
// subtracting, so a shorter hand goes negative and is clamped to 0 instead of wrapping round.
int HitCount(Hand playerCards) {
  return std::max(0, int(playerCards.size()) - PrecisionProtocol::OpeningHandSize);
}

// Hits count from 1.
float HitBonus(const PrecisionProtocolConfig& rules, int hit) {
  // Growth is linear: with a hitBonus of 0.2 and a growth of 0.5, hits 1, 2 and 3 are worth 0.2,
  // 0.3 and 0.4.
  return rules.hitBonus * (1 + rules.hitBonusGrowth * float(hit - 1));
}

// Each call starts a fresh context, so an answer to an earlier trigger cannot leak into this one.
PlantV3ProtocolChipContext AskChip(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                   PlantV3ProtocolChipTriggerType trigger, PlantV3ProtocolFeedbackAction action) {
  PlantV3ProtocolChipContext chip = NewChipContext(runData, action);
  PlantV3ProtocolChipRuntime::Trigger(runData, Precision, &config, nullptr, trigger, chip);
  return chip;
}

// Stand asks with the same trigger as Hit, and the action tells the two apart. Each call triggers
// the chip, so callers keep the limit in a local and pass it on.
int ResolvePointLimit(PlantV3RunData& runData, const PlantV3ConfigData& config, PlantV3ProtocolFeedbackAction action) {
  return config.protocols.precision.pointLimit +
         AskChip(runData, config, PlantV3ProtocolChipTriggerType::BeforePrecisionHit, action).PointLimitBonus;
}

std::shared_ptr<ProtocolResult> DescribeTable(const PlantV3RunData& runData, std::string message) {
  const auto result = NewResult(runData, Precision, std::move(message));
  result->PlayerCards = runData.PrecisionPlayerCards;
  result->DealerCards = runData.PrecisionDealerCards;
  result->RevealedCards = Joined(result->PlayerCards, result->DealerCards);
  result->PlayerTotal = PrecisionProtocol::GetTotal(result->PlayerCards);
  // Counts face-up cards alone. DealerTotal is not set here, but by FinishGame once the whole hand
  // is open.
  result->DealerVisibleTotal = PrecisionProtocol::GetTotal(OpenCards(result->DealerCards));
  return result;
}

std::shared_ptr<ProtocolResult> BuildSnapshot(const PlantV3RunData& runData, std::string message) {
  const auto result = DescribeTable(runData, std::move(message));
  result->CanHit = true;
  result->CanStand = true;
  return result;
}

// Draws nothing and triggers no chip. It repeats the message of the stored result, or a fixed one
// if there is none.
std::shared_ptr<ProtocolResult> AnswerAfterTheEnd(const PlantV3RunData& runData) {
  return BuildSnapshot(runData, runData.ProtocolResult ? runData.ProtocolResult->Message : "精密协议已结束。");
}

// Ends the game and turns up the dealer's cards. The winner takes the whole table.
std::shared_ptr<ProtocolResult> FinishGame(PlantV3RunData& runData, bool won, std::string message) {
  runData.PrecisionFinished = true;
  // Must come before DescribeTable, which copies the cards and totals just the open ones.
  for (PlantV3Card& card : runData.PrecisionDealerCards) {
    card.SetFaceUp(true);
  }
  const auto result = DescribeTable(runData, std::move(message));
  result->Finished = true;
  result->Won = won;
  result->Lost = !won;
  // With every dealer card open, the visible total is the full total.
  result->DealerTotal = result->DealerVisibleTotal;
  // A loser still receives their own hand, including a card that went over the limit.
  result->AwardCards = won ? result->RevealedCards : result->PlayerCards;
  return result;
}

std::shared_ptr<ProtocolResult> Bust(PlantV3RunData& runData) {
  // Passed below as both before and after, which makes ReportChange mark it as retained with a
  // delta of 0.
  const float earned = EarnedMultiplier(runData);
  runData.PrecisionBusted = true;
  runData.PrecisionWonByDealerBust = false;
  const auto result = FinishGame(runData, false, FormatText("超限，本次未入账，保留协议倍率 x{0:0.##}", earned));
  ReportChange(*result, earned, earned, RetainedReason);
  return result;
}

// Shared by the stand and by GetPotentialMultiplier. Tags add up: five cards within the limit that
// total exactly perfectPoint earn all three. The hit tag is worked out from the rules, so a chip's
// HitMultiplierScale from an earlier Hit is not in it.
std::vector<ProtocolBonusTag> BuildHandTags(const PrecisionProtocolConfig& rules, Hand playerCards, int limit) {
  const int total = PrecisionProtocol::GetTotal(playerCards);
  const int hits = HitCount(playerCards);
  std::vector<ProtocolBonusTag> tags;
  if (hits > 0) tags.push_back({"hits", "抽卡", PrecisionProtocol::ResolveHitBonusTotal(rules, hits)});
  if (total == rules.perfectPoint) tags.push_back({"blackjack-21", "临界", rules.bonus21});
  // GetPotentialMultiplier can be given a hand over the limit, which then keeps its hit tag but
  // gets no tag for its length.
  if (total <= limit && playerCards.size() >= LongHandSize)
    tags.push_back({"five-card", "五卡未超限", rules.fiveCardBonus});
  return tags;
}

PrecisionStandOutcome ResolveStand(PlantV3RunData& runData, const PlantV3ConfigData& config) {
  const PrecisionProtocolConfig& rules = config.protocols.precision;
  const int limit = ResolvePointLimit(runData, config, PlantV3ProtocolFeedbackAction::Stand);
  PrecisionStandOutcome outcome;
  outcome.PlayerTotal = PrecisionProtocol::GetTotal(runData.PrecisionPlayerCards);
  outcome.DealerTotal = PrecisionProtocol::GetTotal(runData.PrecisionDealerCards);
  // The dealer is held to the same limit as the player, chip bonus included: with a limit of 21
  // raised by 2, a dealer at 22 is not over.
  outcome.DealerBust = outcome.DealerTotal > limit;
  // A tie loses: 18 against 18 is no win. A dealer over the limit loses to any player total.
  outcome.Won = outcome.DealerBust || outcome.PlayerTotal > outcome.DealerTotal;
  if (!outcome.Won) return outcome;

  outcome.BonusTags = BuildHandTags(rules, runData.PrecisionPlayerCards, limit);
  // The skill decides the extra tag alone; the win counts without it.
  if (outcome.DealerBust && runData.SkillSnapshot.RunLv3CoreUnlocked) {
    outcome.BonusTags.push_back({"dealer-bust", "对手超限", rules.dealerBustBonus});
  }
  PlantV3ProtocolChipContext chip = NewChipContext(runData, PlantV3ProtocolFeedbackAction::Stand);
  ApplyTagChip(runData, config, Precision, PlantV3ProtocolChipTriggerType::BeforePrecisionStandResolve, chip,
               outcome.BonusTags);
  // The base is added after the chip has acted, so it is never scaled. Tags of 0.5 and 0.3 scaled
  // by 2, with a base of 1, give 2.6.
  outcome.Multiplier = SumOfTags(outcome.BonusTags) + rules.winBaseMultiplier;
  return outcome;
}

}  // namespace

// Face-down cards count too, so a visible total needs OpenCards first. An empty hand totals 0.
int PrecisionProtocol::GetTotal(Hand cards) {
  int total = 0;
  for (const PlantV3Card& card : cards) {
    total = SaturatingAdd(total, card.Points);
  }
  return total;
}

// With a hitBonus of 0.2 and a growth of 0.5, three hits give 0.2 + 0.3 + 0.4 = 0.9. A count of 0
// or less gives 0.
float PrecisionProtocol::ResolveHitBonusTotal(const PrecisionProtocolConfig& config, int drawnCount) {
  float total = 0;
  for (int hit = 1; hit <= drawnCount; ++hit) {
    total += HitBonus(config, hit);
  }
  return total;
}

// Takes no run and uses the configured limit, so a preview triggers nothing.
float PrecisionProtocol::GetPotentialMultiplier(const PlantV3ConfigData& config, Hand playerCards) {
  const PrecisionProtocolConfig& rules = config.protocols.precision;
  return rules.winBaseMultiplier + SumOfTags(BuildHandTags(rules, playerCards, rules.pointLimit));
}

std::shared_ptr<ProtocolResult> PrecisionProtocol::Enter(PlantV3RunData& runData, const PlantV3ConfigData&) const {
  // Entering again keeps the hands as they are instead of dealing new ones.
  if (HasHands(runData)) return BuildSnapshot(runData, "继续选择抽卡或开卡。");

  // Comes before the deal, since clearing the table afterwards would lose the new hands.
  Begin(runData, Precision);
  PlantV3CardDeck& deck = runData.CardDeck;
  const int dealerCount = deck.NextFloat() < ShortDealerChance ? ShortDealerHand : LongDealerHand;
  runData.PrecisionDealerCards = deck.DrawRandomCards(dealerCount, false);
  runData.PrecisionPlayerCards = deck.DrawRandomCards(OpeningHandSize, true);
  // One dealer card at random is shown, which leaves one or two hidden.
  runData.PrecisionDealerCards[deck.NextInt(dealerCount)].SetFaceUp(true);
  return BuildSnapshot(runData, "选择抽卡或开卡。");
}

std::shared_ptr<ProtocolResult> PrecisionProtocol::Hit(PlantV3RunData& runData, const PlantV3ConfigData& config) const {
  if (!HasHands(runData)) return Refuse(Precision, NotDealtMessage);
  if (runData.PrecisionFinished) return AnswerAfterTheEnd(runData);

  std::vector<PlantV3Card>& hand = runData.PrecisionPlayerCards;
  // Added before the check, so a card that breaks the limit stays on the table and appears in the
  // result.
  hand.push_back(runData.CardDeck.CreateRandomCard(true));
  const int limit = ResolvePointLimit(runData, config, PlantV3ProtocolFeedbackAction::Hit);
  // A total equal to the limit is still safe.
  if (GetTotal(hand) > limit) return Bust(runData);

  const PlantV3ProtocolChipContext chip =
      AskChip(runData, config, PlantV3ProtocolChipTriggerType::AfterPrecisionHit, PlantV3ProtocolFeedbackAction::Hit);
  // The new card is already in the hand, so the first hit counts as 1. A bonus of 0.2 with a chip
  // scale of 1.5 gives 0.3.
  const float bonus = HitBonus(config.protocols.precision, HitCount(hand)) * chip.HitMultiplierScale;
  const auto result = BuildSnapshot(runData, FormatText("安全抽牌，协议倍率 +{0:0.##}", bonus));
  ReportGain(*result, EarnedMultiplier(runData), bonus, "抽牌获得");
  return result;
}

std::shared_ptr<ProtocolResult> PrecisionProtocol::Stand(PlantV3RunData& runData,
                                                         const PlantV3ConfigData& config) const {
  if (!HasHands(runData)) return Refuse(Precision, NotDealtMessage);
  if (runData.PrecisionFinished) return AnswerAfterTheEnd(runData);

  PrecisionStandOutcome outcome = ResolveStand(runData, config);
  const float before = EarnedMultiplier(runData);
  // A win replaces the earned multiplier if it is higher and is not added to it, as the hit tag
  // already pays for the hits. Earned 0.9 with a win worth 2.6 gives 2.6; earned 3 stays 3 and is
  // reported as retained.
  const float after = outcome.Won ? std::max(before, outcome.Multiplier) : before;
  runData.PrecisionWonByDealerBust = outcome.DealerBust;

  const char* format = outcome.Won ? "收下全桌，协议倍率 x{0:0.##}" : "未超过对手，保留协议倍率 x{0:0.##}";
  const auto result = FinishGame(runData, outcome.Won, FormatText(format, after));
  result->DealerBust = outcome.DealerBust;
  result->BonusTags = std::move(outcome.BonusTags);
  ReportChange(*result, before, after, after > before ? "停手获得" : RetainedReason);
  return result;
}

std::shared_ptr<ProtocolResult> PrecisionProtocol::Guess(PlantV3RunData&, const PlantV3ConfigData&, bool) const {
  return Refuse(Precision, "精密协议不使用高低牌猜测接口。");
}

std::shared_ptr<ProtocolResult> PrecisionProtocol::CashOut(PlantV3RunData&, const PlantV3ConfigData&) const {
  return Refuse(Precision, "精密协议不使用提前结算接口。");
}

}  // namespace sprout
