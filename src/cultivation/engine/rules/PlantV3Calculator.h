#pragma once

#include <span>

#include "cultivation/engine/config/PlantV3ConfigData.h"
#include "cultivation/engine/records/PlantV3Card.h"
#include "cultivation/engine/records/PlantV3Data.h"

namespace sprout {

// Turns cards into stats, scores into ranks and prices, and a protocol into its cost. Halves round to even.
namespace PlantV3Calculator {

int GetCardPoints(int rank);
// The ace is lowest.
int GetCardOrderValue(int rank);
int GetBaccaratValue(int rank);
int GetBlackjackValue(int rank);

// A wild card gives a third of its points to each stat.
PlantV3Data ApplyPoints(const PlantV3ConfigData& config, PlantV3Data source, CardSuit suit, int points);
PlantV3Data ApplyCard(const PlantV3ConfigData& config, PlantV3Data source, const PlantV3Card& card, float multiplier);
PlantV3Data ApplyCards(const PlantV3ConfigData& config, PlantV3Data source, std::span<const PlantV3Card> cards,
                       float multiplier);
PlantV3Data MultiplyData(PlantV3Data source, float multiplier, int statCap);
// The stats stay as they are: the multiplier goes into the score.
PlantV3Data FinalizeData(const PlantV3ConfigData& config, PlantV3Data source, float totalMultiplier);

// 1 unless the trait is the protocol's own.
float GetTraitResonanceMultiplier(const PlantV3ConfigData& config, TraitType trait, ProtocolType protocolType);

PlantV3Rank GetRank(const PlantV3ConfigData& config, const PlantV3Data& data);
PlantV3Rank GetRankByTotalScore(const PlantV3ConfigData& config, float totalScore);
int GetSellPrice(const PlantV3ConfigData& config, const PlantV3Data& data);
int GetSellPriceByTotalScore(const PlantV3ConfigData& config, float totalScore);

int GetProtocolBaseCost(const PlantV3ConfigData& config, ProtocolType protocolType);
float GetProtocolEntryCostFactor(const PlantV3ConfigData& config, ProtocolType protocolType);
int GetProtocolEntryCost(const PlantV3ConfigData& config, ProtocolType protocolType, float growthMultiplier);

}  // namespace PlantV3Calculator

}  // namespace sprout
