/*
 * Works out numbers by pure functions: nothing here keeps state, and stats come in by value and go
 * back changed. Cards flow from ApplyCards through ApplyCard to ApplyPoints, which alone decides
 * the stats that a suit feeds. Scores flow from GetRankByTotalScore into the sell price, so a rank
 * and its price cannot disagree under one config. Protocol costs come from a base, a growth
 * multiplier and an entry factor.
 */
#include "cultivation/engine/rules/PlantV3Calculator.h"

#include <algorithm>

#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "engine/core/Numbers.h"

namespace sprout::PlantV3Calculator {
namespace {

// From this rank on, all cards are worth the same.
constexpr int Ten = 10;
constexpr int HighAceValue = 11;
constexpr float StatCount = 3;

}  // namespace

// Ranks below the ace count as an ace, and those above ten as ten.
int GetCardPoints(int rank) {
  return std::clamp(rank, PlantV3Card::Ace, Ten);
}

int GetCardOrderValue(int rank) {
  return std::clamp(rank, PlantV3Card::Ace, PlantV3Card::King);
}

// Ten and the court cards come to 10 % 10 = 0, while a seven stays 7.
int GetBaccaratValue(int rank) {
  return GetCardPoints(rank) % Ten;
}

// The ace comes back high only, so a caller that lets it count low must allow for that itself.
// Ranks below the ace are taken for one.
int GetBlackjackValue(int rank) {
  return rank <= PlantV3Card::Ace ? HighAceValue : GetCardPoints(rank);
}

// A wild share is rounded once and given to all three stats, so the sum can differ from the
// points: 10 points give 3 each, 9 in all, and 5 points give 2 each, 6 in all.
PlantV3Data ApplyPoints(const PlantV3ConfigData& config, PlantV3Data source, CardSuit suit, int points) {
  const bool isWild = suit == CardSuit::Wild;
  const int share = isWild ? RoundToInt(float(points) / StatCount) : points;
  // The sum saturates first and the cap is applied after it, so huge points cannot wrap round to a
  // negative stat.
  if (isWild || suit == CardSuit::Root) source.Root = SaturatingAdd(source.Root, share);
  if (isWild || suit == CardSuit::Leaf) source.Leaf = SaturatingAdd(source.Leaf, share);
  if (isWild || suit == CardSuit::Fruit) source.Fruit = SaturatingAdd(source.Fruit, share);
  source.Clamp(config.economy.statCap);
  return source;
}

// Uses the points stored on the card, not its rank.
PlantV3Data ApplyCard(const PlantV3ConfigData& config, PlantV3Data source, const PlantV3Card& card, float multiplier) {
  return ApplyPoints(config, source, card.Suit, RoundToInt(float(card.Points) * multiplier));
}

// Each card is rounded and capped on its own. Two Root cards of 5 points at 1.5 give 8 + 8 = 16,
// not 15, so adding up the points beforehand would change results.
PlantV3Data ApplyCards(const PlantV3ConfigData& config, PlantV3Data source, std::span<const PlantV3Card> cards,
                       float multiplier) {
  for (const PlantV3Card& card : cards) {
    source = ApplyCard(config, source, card, multiplier);
  }
  return source;
}

// Each stat is rounded by itself: at 1.5, a 5 becomes 7.5 and then 8, while a 7 becomes 10.5 and
// then 10.
PlantV3Data MultiplyData(PlantV3Data source, float multiplier, int statCap) {
  for (int* stat : {&source.Root, &source.Leaf, &source.Fruit}) {
    *stat = RoundToInt(float(*stat) * multiplier);
  }
  source.Clamp(statCap);
  return source;
}

PlantV3Data FinalizeData(const PlantV3ConfigData& /*config*/, PlantV3Data source, float /*totalMultiplier*/) {
  source.Evolved = false;
  return source;
}

float GetTraitResonanceMultiplier(const PlantV3ConfigData& config, TraitType trait, ProtocolType protocolType) {
  // The test for None is needed because ToTrait also gives None for no protocol, and the two would
  // otherwise match.
  const bool resonates = trait != TraitType::None && trait == PlantV3EnumUtility::ToTrait(protocolType);
  return resonates ? config.p2.traitResonanceMultiplier : 1;
}

PlantV3Rank GetRank(const PlantV3ConfigData& config, const PlantV3Data& data) {
  return GetRankByTotalScore(config, float(data.TotalStats()));
}

// The tests run from S downwards and the first threshold reached decides. A score equal to a
// threshold has reached it.
PlantV3Rank GetRankByTotalScore(const PlantV3ConfigData& config, float totalScore) {
  const RankThresholdConfig& thresholds = config.economy.rankThresholds;
  if (totalScore >= float(thresholds.S)) return PlantV3Rank::S;
  if (totalScore >= float(thresholds.A)) return PlantV3Rank::A;
  if (totalScore >= float(thresholds.B)) return PlantV3Rank::B;
  return totalScore >= float(thresholds.C) ? PlantV3Rank::C : PlantV3Rank::D;
}

int GetSellPrice(const PlantV3ConfigData& config, const PlantV3Data& data) {
  return GetSellPriceByTotalScore(config, float(data.TotalStats()));
}

// The rank's multiplier applies to the whole score, so the price jumps at a threshold. Fractions
// are dropped: 101 at 1.5 is 151.5 and sells for 151.
int GetSellPriceByTotalScore(const PlantV3ConfigData& config, float totalScore) {
  return FloorToInt(config.economy.priceMultipliers.GetValue(GetRankByTotalScore(config, totalScore)) * totalScore);
}

int GetProtocolBaseCost(const PlantV3ConfigData& config, ProtocolType protocolType) {
  if (protocolType == ProtocolType::Natural) return config.protocols.natural.baseCost;
  if (protocolType == ProtocolType::Precision) return config.protocols.precision.baseCost;
  return protocolType == ProtocolType::Extreme ? config.protocols.extreme.baseCost : 0;
}

float GetProtocolEntryCostFactor(const PlantV3ConfigData& config, ProtocolType protocolType) {
  if (protocolType == ProtocolType::Natural) return config.protocols.natural.entryCostFactor;
  if (protocolType == ProtocolType::Precision) return config.protocols.precision.entryCostFactor;
  return protocolType == ProtocolType::Extreme ? config.protocols.extreme.entryCostFactor : 1;
}

// Rounds only at the end: a base of 100, growth of 1.5 and a factor of 0.5 cost 75. With no
// protocol the base is 0, and so is the cost.
int GetProtocolEntryCost(const PlantV3ConfigData& config, ProtocolType protocolType, float growthMultiplier) {
  const float grownCost = float(GetProtocolBaseCost(config, protocolType)) * growthMultiplier;
  return RoundToInt(GetProtocolEntryCostFactor(config, protocolType) * grownCost);
}

}  // namespace sprout::PlantV3Calculator
