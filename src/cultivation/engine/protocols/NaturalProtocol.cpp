/*
 * Plays a game of two hands whose totals count modulo 10, where the player predicts left, right or
 * equal. Enter deals, InspectSide opens further cards at the price of blind bonus and penalty, and
 * ResolvePrediction evaluates both hands, lets chips step in and settles the multiplier. The peek
 * history in the run drives most of this: how many peeks are left, which card is next and what a
 * win pays. The four entry points that use it call EnsureNaturalState first, and StoreSnapshot
 * turns the run into the stored result after each accepted step.
 */
#include "cultivation/engine/protocols/NaturalProtocol.h"

#include <algorithm>
#include <cstdlib>

#include "cultivation/engine/chips/PlantV3ProtocolChipRuntime.h"
#include "cultivation/engine/protocols/ProtocolSteps.h"
#include "engine/core/Strings.h"

namespace sprout {
namespace {

using namespace ProtocolSteps;
using Hand = std::span<const PlantV3Card>;
using Tags = std::vector<ProtocolBonusTag>;

constexpr ProtocolType Natural = ProtocolType::Natural;
constexpr int TotalModulus = 10;
constexpr int BestTotal = 9;
constexpr int LeastNaturalTotal = 8;
// Totals of 0 to 5 draw the third card, 6 and 7 stand, and 8 and 9 are naturals.
constexpr int MostThatDraws = 5;
constexpr size_t SecondCard = 1;
// Also serves as the number of cards before the third, as in FirstTwo.
constexpr size_t ThirdCard = 2;

constexpr const char* NotDealtMessage = "自然协议尚未初始化。";
constexpr const char* NoPeekLeftMessage = "看卡次数已用尽，请直接选择。";

// The cards that always count.
Hand FirstTwo(Hand hand) {
  // A shorter hand gives what it has, so an empty one totals 0.
  return hand.first(std::min(hand.size(), ThirdCard));
}

int TotalOf(Hand cards) {
  int total = 0;
  for (const PlantV3Card& card : cards) {
    // Only the last digit counts: 7 and 8 make 5.
    total = (total + card.BaccaratValue % TotalModulus) % TotalModulus;
  }
  return total;
}

bool IsOpenAt(Hand hand, size_t index) {
  return index < hand.size() && hand[index].IsOpen();
}

// The third card may be peeked at only when the player can already see from the first two that it
// will count.
bool IsKnownToDraw(Hand hand) {
  return IsOpenAt(hand, 0) && IsOpenAt(hand, SecondCard) && TotalOf(FirstTwo(hand)) <= MostThatDraws;
}

bool HasHands(const PlantV3RunData& runData) {
  return !runData.NaturalLeftCards.empty() && !runData.NaturalRightCards.empty();
}

// The template serves both a const and a mutable run. Any side but Left yields the right hand, so
// callers rule out None beforehand.
template <class Run>
auto& HandOf(Run& runData, ProtocolSide side) {
  return side == ProtocolSide::Left ? runData.NaturalLeftCards : runData.NaturalRightCards;
}

int PeekCount(const PlantV3RunData& runData) {
  return int(runData.NaturalPeekHistory.size());
}

// Which card the next peek at that side is for.
size_t NextPeekIndex(const PlantV3RunData& runData, ProtocolSide side) {
  // The first peek at a side opens index 1 and the second index 2. The history must therefore not
  // yet contain the peek that is being made.
  return SecondCard + std::ranges::count(runData.NaturalPeekHistory, side);
}

// Older saves know only which side was inspected.
void EnsureNaturalState(PlantV3RunData& runData) {
  std::vector<ProtocolSide>& history = runData.NaturalPeekHistory;
  const ProtocolSide side = runData.NaturalInspectedSide;
  // The first entry of the history and NaturalInspectedSide must agree. Here the side is filled in
  // from the history; below, the history is rebuilt from the side and its open cards.
  if (side == ProtocolSide::None) {
    if (!history.empty()) runData.NaturalInspectedSide = history.front();
    return;
  }
  const Hand hand = HandOf(runData, side);
  if (!history.empty() || !IsOpenAt(hand, SecondCard)) return;
  history.push_back(side);
  // An open third card counts as a second peek only if the first two cards allowed it. A history
  // that has entries is left alone, so calling this again adds nothing.
  if (IsOpenAt(hand, ThirdCard) && IsKnownToDraw(hand)) history.push_back(side);
}

// Zero until the level 3 skill's core is unlocked, which also removes the part kept after all
// peeks.
float FullBlindBonus(const PlantV3RunData& runData, const NaturalProtocolConfig& rules) {
  return runData.SkillSnapshot.RunLv3CoreUnlocked ? rules.tagBlind : 0;
}

// Each peek takes an equal share of it.
float GetBlindBonus(const PlantV3RunData& runData, const NaturalProtocolConfig& rules) {
  // The count is made a float first, so the division keeps its fraction. If two peeks are allowed,
  // a bonus of 0.6 is 0.3 after one and 0 after both.
  return FullBlindBonus(runData, rules) * float(NaturalProtocol::GetRemainingPeekCount(runData)) /
         NaturalProtocol::MaxPeekCount;
}

// A negative setting counts as 0, so peeking cannot raise the multiplier through the penalty.
float PeekPenalty(const PlantV3RunData& runData, const NaturalProtocolConfig& rules) {
  return float(PeekCount(runData)) * std::max(0.0f, rules.peekWinPenalty);
}

// Leaves out hand tags and chips, which are not known before the end. A base of 2 with 0.3 of
// blind bonus and a penalty of 0.1 shows 2.2, but no less than the run already has.
float PreviewMultiplier(const PlantV3RunData& runData, const NaturalProtocolConfig& rules, float base) {
  return std::max(runData.ProtocolMultiplier, GetBlindBonus(runData, rules) + base - PeekPenalty(runData, rules));
}

std::string BuildEntryMessage(const PlantV3RunData& runData) {
  const int remaining = NaturalProtocol::GetRemainingPeekCount(runData);
  if (PeekCount(runData) == 0) return "点击卡组可看卡，也可直接选择。";
  if (remaining == 0) return NoPeekLeftMessage;
  return FormatText("已看卡 {0} 次，还可看卡 {1} 次。", PeekCount(runData), remaining);
}

std::string BuildPeekMessage(const PlantV3RunData& runData, Hand hand) {
  const auto hint = NaturalProtocol::GetPredictiveHint(hand);
  const int remaining = NaturalProtocol::GetRemainingPeekCount(runData);
  // There is no hint until the first two cards are open, and the general message takes its place.
  if (!hint) return BuildEntryMessage(runData);
  if (remaining == 0) return hint->Title + "，" + hint->Detail + "，请直接选择。";
  return FormatText("{0}，{1}，还可看卡 {2} 次。", hint->Title, hint->Detail, remaining);
}

const char* LabelOf(NaturalPrediction prediction) {
  if (prediction == NaturalPrediction::Left) return "左大";
  if (prediction == NaturalPrediction::Equal) return "相等";
  return prediction == NaturalPrediction::Right ? "右大" : "结果";
}

// The table as it lies, stored as the run's result.
std::shared_ptr<ProtocolResult> StoreSnapshot(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                              std::string message) {
  const auto result = NewResult(runData, Natural, std::move(message));
  result->CanPeekLeft = NaturalProtocol::CanPeekSide(runData, ProtocolSide::Left);
  result->CanPeekRight = NaturalProtocol::CanPeekSide(runData, ProtocolSide::Right);
  result->CanInspect = result->CanPeekLeft || result->CanPeekRight;
  result->PeekCount = PeekCount(runData);
  result->RemainingPeekCount = NaturalProtocol::GetRemainingPeekCount(runData);
  result->SidePreviewMultiplier = NaturalProtocol::GetSidePreviewMultiplier(runData, config);
  result->EqualPreviewMultiplier = NaturalProtocol::GetEqualPreviewMultiplier(runData, config);
  result->LeftCards = runData.NaturalLeftCards;
  result->RightCards = runData.NaturalRightCards;
  result->RevealedCards = OpenCards(Joined(result->LeftCards, result->RightCards));
  if (!runData.NaturalPeekHistory.empty()) {
    result->InspectedSide = runData.NaturalPeekHistory.front();
    result->LastPeekSide = runData.NaturalPeekHistory.back();
  }
  // The run and the caller share this one object, so what a caller reports into the result
  // afterwards also shows in the run.
  runData.ProtocolResult = result;
  return result;
}

// The two hands at the end, and how the prediction fared.
struct Showdown {
  // Has a meaning only once Outcome is set: both fields start as None and would compare equal.
  bool Won() const { return Prediction == Outcome; }

  NaturalHandEvaluationData Left;
  NaturalHandEvaluationData Right;
  NaturalPrediction Prediction = NaturalPrediction::None;
  NaturalPrediction Outcome = NaturalPrediction::None;
};

NaturalPrediction Compare(int left, int right) {
  if (left == right) return NaturalPrediction::Equal;
  return left > right ? NaturalPrediction::Left : NaturalPrediction::Right;
}

bool IsThreeCardNine(const NaturalHandEvaluationData& hand) {
  return hand.UsedThird && hand.Total == BestTotal;
}

void AddHandTags(Tags& tags, const Showdown& showdown, const NaturalProtocolConfig& rules) {
  const auto& [left, right, prediction, outcome] = showdown;
  // One natural hand is enough, even if it is the losing one.
  if (left.Natural || right.Natural) tags.push_back({"natural", "天卡", rules.tagNatural});
  if (outcome == NaturalPrediction::Equal) {
    // Either hand will do, since a 9 from 4 and 5 can tie with a 9 from 2, 3 and 4.
    if (IsThreeCardNine(left) || IsThreeCardNine(right))
      tags.push_back({"equal-nine", "三张9点", rules.tagThreeCardNine});
    if (left.UsedThird && right.UsedThird) tags.push_back({"double-draw", "双补相等", rules.tagDoubleDrawEqual});
    // A tie has no winner, which the tags below need.
    return;
  }
  const bool isLeft = outcome == NaturalPrediction::Left;
  const NaturalHandEvaluationData& winner = isLeft ? left : right;
  const NaturalHandEvaluationData& loser = isLeft ? right : left;
  // Behind after two cards and ahead at the end: 2 and 3 make 5 and draw a 4 for 9, against a
  // standing 7. The totals are compared as well because a chip can force an outcome that they do
  // not support.
  if (winner.TwoCardTotal < loser.TwoCardTotal && winner.Total > loser.Total) {
    tags.push_back({isLeft ? "comeback-left" : "comeback-right", "逆转", rules.tagComeback});
  }
  if (IsThreeCardNine(winner)) tags.push_back({isLeft ? "left-nine" : "right-nine", "三张9点", rules.tagThreeCardNine});
}

// The tag that crosses the cap is cut short, and those after it are dropped.
void CapTags(Tags& tags, float cap) {
  float sum = 0;
  size_t kept = 0;
  // With a cap of 1, tags of 0.6, 0.5 and 0.3 become 0.6 and 0.4, and the third goes. The order of
  // adding thus decides which survive, and a cap of 0 or less drops them all.
  for (; kept < tags.size() && cap - sum > 0; ++kept) {
    tags[kept].Value = std::min(tags[kept].Value, cap - sum);
    sum += tags[kept].Value;
  }
  tags.resize(kept);
}

// A lost blind prediction shows the tag that it has missed.
Tags BuildTags(PlantV3RunData& runData, const PlantV3ConfigData& config, const Showdown& showdown,
               PlantV3ProtocolChipContext& chip) {
  const NaturalProtocolConfig& rules = config.protocols.natural;
  const float blindBonus = GetBlindBonus(runData, rules);
  Tags tags;
  // Added first, so the cap takes from the hand tags before it takes from this one. After a loss
  // it is for show, as WinMultiplier is then not used.
  if (blindBonus > 0 && (showdown.Won() || PeekCount(runData) == 0)) tags.push_back({"blind", "直觉选", blindBonus});
  if (showdown.Won()) {
    AddHandTags(tags, showdown, rules);
    CapTags(tags, rules.tagCap);
  }
  // Comes after the cap, which therefore does not limit what the chip does to the tags.
  ApplyTagChip(runData, config, Natural, PlantV3ProtocolChipTriggerType::AfterNaturalTagBuilt, chip, tags);

  const float retained = runData.SkillSnapshot.RunBlindRetainRatio * FullBlindBonus(runData, rules);
  // Applies after a win with all peeks used, when the blind tag above is worth 0, so the two do
  // not add up. A ratio of 0.5 keeps 0.3 of a full bonus of 0.6.
  if (showdown.Won() && PeekCount(runData) >= NaturalProtocol::MaxPeekCount && retained > 0) {
    tags.push_back({"blind-retain", "看卡保留", retained});
  }
  return tags;
}

// A side base of 2 with tags of 0.5 and one peek at 0.1 gives 2.4. The chip context carries what
// both triggers have left in it, and a chip may waive the penalty.
float WinMultiplier(const PlantV3RunData& runData, const NaturalProtocolConfig& rules, NaturalPrediction prediction,
                    const Tags& tags, const PlantV3ProtocolChipContext& chip) {
  const float base = prediction == NaturalPrediction::Equal ? rules.seenEqualMultiplier : rules.seenSideMultiplier;
  const float penalty = chip.SuppressNaturalPeekPenalty ? 0 : PeekPenalty(runData, rules);
  return base + SumOfTags(tags) + chip.AddProtocolMultiplier - penalty;
}

// Only the cards that count end face up.
void Reveal(std::vector<PlantV3Card>& hand, const NaturalHandEvaluationData& evaluation) {
  for (size_t index = 0; index < hand.size(); ++index) {
    // Also turns cards down: a third card that is not used ends face down, even if it was open.
    hand[index].SetFaceUp(index < evaluation.ActiveCards.size());
  }
}

void FinishGame(PlantV3RunData& runData, const Showdown& showdown) {
  const int peeks = PeekCount(runData);
  Reveal(runData.NaturalLeftCards, showdown.Left);
  Reveal(runData.NaturalRightCards, showdown.Right);
  runData.NaturalBlindChosen = peeks == 0;
  runData.NaturalPeekCountWhenResolve = peeks;
  runData.NaturalFinished = true;
  runData.NaturalWinAfterTwoPeeks = showdown.Won() && peeks >= NaturalProtocol::MaxPeekCount;
}

// A prediction of one side awards that hand, won or lost. A prediction of equal awards both hands
// if it was right, and otherwise the hand peeked at first, or the left one without a peek.
std::vector<PlantV3Card> BuildAwardCards(const Showdown& showdown, ProtocolSide firstPeek) {
  if (showdown.Prediction == NaturalPrediction::Left) return showdown.Left.ActiveCards;
  if (showdown.Prediction == NaturalPrediction::Right) return showdown.Right.ActiveCards;
  if (showdown.Won()) return Joined(showdown.Left.ActiveCards, showdown.Right.ActiveCards);
  return firstPeek == ProtocolSide::Right ? showdown.Right.ActiveCards : showdown.Left.ActiveCards;
}

void ReportShowdown(ProtocolResult& result, Showdown showdown) {
  result.Finished = true;
  result.Won = showdown.Won();
  result.Lost = !result.Won;
  // StoreSnapshot derived these flags from the peeks that are left, so they are switched off again
  // for a finished game.
  result.CanInspect = false;
  result.CanPeekLeft = false;
  result.CanPeekRight = false;
  // Must read the hands before they are moved into the result below.
  result.AwardCards = BuildAwardCards(showdown, result.InspectedSide);
  result.Prediction = showdown.Prediction;
  result.Outcome = showdown.Outcome;
  result.LeftEvaluation = std::move(showdown.Left);
  result.RightEvaluation = std::move(showdown.Right);
}

}  // namespace

NaturalHandEvaluationData NaturalProtocol::EvaluateHand(Hand hand) {
  NaturalHandEvaluationData evaluation;
  evaluation.TwoCardTotal = TotalOf(FirstTwo(hand));
  evaluation.Natural = evaluation.TwoCardTotal >= LeastNaturalTotal;
  // A hand of fewer than three cards stands on what it has, whatever its total.
  evaluation.UsedThird = evaluation.TwoCardTotal <= MostThatDraws && hand.size() > ThirdCard;
  const Hand counted = evaluation.UsedThird ? hand.first(HandSize) : FirstTwo(hand);
  evaluation.Total = TotalOf(counted);
  evaluation.ActiveCards.assign(counted.begin(), counted.end());
  return evaluation;
}

// Gives away nothing the player has not seen: it speaks only when the first two cards are open.
// The last value is true for a total that draws.
std::optional<NaturalProtocol::NaturalPeekHint> NaturalProtocol::GetPredictiveHint(Hand hand) {
  if (!IsOpenAt(hand, 0) || !IsOpenAt(hand, SecondCard)) return std::nullopt;
  const int total = TotalOf(FirstTwo(hand));
  if (total >= LeastNaturalTotal)
    return NaturalPeekHint{FormatText("天卡 {0}点", total), "已定型，第3张不会翻开。", false};
  if (total <= MostThatDraws) return NaturalPeekHint{FormatText("{0}点补卡", total), "结算翻开第3张。", true};
  return NaturalPeekHint{FormatText("{0}点停手", total), "第3张不翻开。", false};
}

int NaturalProtocol::GetRemainingPeekCount(const PlantV3RunData& runData) {
  return std::max(0, MaxPeekCount - PeekCount(runData));
}

bool NaturalProtocol::CanPeekSide(const PlantV3RunData& runData, ProtocolSide side) {
  // None must be refused before HandOf, which would take it for the right side.
  if (side == ProtocolSide::None || !HasHands(runData) || GetRemainingPeekCount(runData) == 0) return false;
  const Hand hand = HandOf(runData, side);
  const size_t index = NextPeekIndex(runData, side);
  if (index >= hand.size() || hand[index].IsOpen()) return false;
  // The second card is free to see, while the third needs a total that draws.
  return index == SecondCard || IsKnownToDraw(hand);
}

float NaturalProtocol::GetSidePreviewMultiplier(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return PreviewMultiplier(runData, config.protocols.natural, config.protocols.natural.seenSideMultiplier);
}

float NaturalProtocol::GetEqualPreviewMultiplier(const PlantV3RunData& runData, const PlantV3ConfigData& config) {
  return PreviewMultiplier(runData, config.protocols.natural, config.protocols.natural.seenEqualMultiplier);
}

std::shared_ptr<ProtocolResult> NaturalProtocol::Enter(PlantV3RunData& runData, const PlantV3ConfigData& config) const {
  EnsureNaturalState(runData);
  // Deals both hands if either is missing; otherwise the cards stay and only the stored result is
  // renewed.
  if (!HasHands(runData)) {
    Begin(runData, Natural);
    for (const ProtocolSide side : {ProtocolSide::Left, ProtocolSide::Right}) {
      std::vector<PlantV3Card>& hand = HandOf(runData, side);
      hand = runData.CardDeck.DrawRandomCards(HandSize, false);
      hand.front().SetFaceUp(true);
    }
  }
  return StoreSnapshot(runData, config, BuildEntryMessage(runData));
}

std::shared_ptr<ProtocolResult> NaturalProtocol::InspectSide(PlantV3RunData& runData, const PlantV3ConfigData& config,
                                                             ProtocolSide side) const {
  EnsureNaturalState(runData);
  if (!HasHands(runData)) return Refuse(Natural, NotDealtMessage);
  if (side == ProtocolSide::None) return Refuse(Natural, "请选择要查看的卡组。");
  // CanPeekSide would refuse this too, but asking first gives the player the more exact message.
  if (GetRemainingPeekCount(runData) == 0) return Refuse(Natural, NoPeekLeftMessage);
  if (!CanPeekSide(runData, side)) return Refuse(Natural, "当前卡组不能继续看卡。");

  std::vector<PlantV3Card>& hand = HandOf(runData, side);
  // The index comes from the history, so the card is turned before this peek is added to it.
  hand[NextPeekIndex(runData, side)].SetFaceUp(true);
  runData.NaturalPeekHistory.push_back(side);
  if (runData.NaturalInspectedSide == ProtocolSide::None) runData.NaturalInspectedSide = side;
  runData.NaturalBlindChosen = false;

  const auto result = StoreSnapshot(runData, config, BuildPeekMessage(runData, hand));
  // The gain is reported in the result, and the run's ProtocolMultiplier is only read.
  const float earned = config.protocols.natural.peekEarnMultiplier;
  if (earned > 0) ReportGain(*result, runData.ProtocolMultiplier, earned, "翻牌获得");
  return result;
}

// Settles nothing: it stores the table again with a message that asks for a direct choice.
std::shared_ptr<ProtocolResult> NaturalProtocol::ChooseBlind(PlantV3RunData& runData,
                                                             const PlantV3ConfigData& config) const {
  EnsureNaturalState(runData);
  if (!HasHands(runData)) return Refuse(Natural, NotDealtMessage);
  return StoreSnapshot(runData, config, "自然协议已改为直接选择，可选择左大、相等或右大。");
}

std::shared_ptr<ProtocolResult> NaturalProtocol::ResolvePrediction(PlantV3RunData& runData,
                                                                   const PlantV3ConfigData& config,
                                                                   NaturalPrediction prediction) const {
  EnsureNaturalState(runData);
  if (!HasHands(runData)) return Refuse(Natural, NotDealtMessage);
  if (prediction == NaturalPrediction::None) return Refuse(Natural, "请选择最终结果。");

  Showdown showdown{EvaluateHand(runData.NaturalLeftCards), EvaluateHand(runData.NaturalRightCards), prediction};
  // One context serves both triggers, so that a chip is announced once.
  PlantV3ProtocolChipContext chip = NewChipContext(runData, PlantV3ProtocolFeedbackAction::Predict);
  chip.NaturalPointDistance = std::abs(showdown.Left.Total - showdown.Right.Total);
  chip.PeekCount = PeekCount(runData);
  PlantV3ProtocolChipRuntime::Trigger(runData, Natural, &config, nullptr,
                                      PlantV3ProtocolChipTriggerType::BeforeNaturalResolve, chip);
  // A forced win makes the outcome follow the prediction, whatever the totals. The trigger must
  // have run before this, and the tags and payment below build on the outcome.
  showdown.Outcome = chip.ForceWin ? prediction : Compare(showdown.Left.Total, showdown.Right.Total);

  // Kept in a local because showdown is moved away before its last use.
  const bool won = showdown.Won();
  Tags tags = BuildTags(runData, config, showdown, chip);
  const float before = EarnedMultiplier(runData);
  // A win cannot lower the multiplier: with 3 earned and a win worth 2.4 it stays 3. A loss keeps
  // what was earned.
  const float after =
      won ? std::max(before, WinMultiplier(runData, config.protocols.natural, prediction, tags, chip)) : before;
  // Comes before StoreSnapshot, which copies the hands and must find them as revealed.
  FinishGame(runData, showdown);

  const char* format = won ? "✨ 命中{0}，协议倍率 x{1:0.##}" : "💫 未命中{0}，保留协议倍率 x{1:0.##}";
  const auto result = StoreSnapshot(runData, config, FormatText(format, LabelOf(prediction), after));
  ReportShowdown(*result, std::move(showdown));
  ReportChange(*result, before, after, won ? "猜对获得" : RetainedReason);
  result->BonusTags = std::move(tags);
  return result;
}

// This game has no higher or lower guess and no early end, so this call and CashOut refuse and
// leave the run untouched.
std::shared_ptr<ProtocolResult> NaturalProtocol::Guess(PlantV3RunData&, const PlantV3ConfigData&, bool) const {
  return Refuse(Natural, "自然协议不使用高低卡猜测接口。");
}

std::shared_ptr<ProtocolResult> NaturalProtocol::CashOut(PlantV3RunData&, const PlantV3ConfigData&) const {
  return Refuse(Natural, "自然协议不使用提前结算接口。");
}

}  // namespace sprout
