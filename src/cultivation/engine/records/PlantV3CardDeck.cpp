/*
 * Deals a run's cards and rolls from one seeded number sequence, so the same seed and the same
 * calls give the same results. Every roll goes through NextFloat, which moves SequenceState on by
 * one step. Reserved cards are rolled ahead of time and handed out from the front, so reserving
 * early shifts what later rolls give.
 */
#include "cultivation/engine/records/PlantV3CardDeck.h"

#include <algorithm>
#include <cstdlib>

#include "cultivation/engine/rules/PlantV3Calculator.h"
#include "engine/core/Numbers.h"

namespace sprout {
namespace {

// The Park-Miller minimal standard generator.
constexpr int64_t StepMultiplier = 16807;
constexpr float StateToFraction = 0x1p-31f;

// Widening to 64 bits keeps the absolute value of the lowest int from overflowing. A state of 0
// would stay 0 for ever, so it becomes 1: -5 gives 5, while 0 and Mod both give 1.
int Normalize(int seed) {
  const int state = int(std::abs(int64_t(seed)) % PlantV3CardDeck::Mod);
  return state == 0 ? 1 : state;
}

}  // namespace

void PlantV3CardDeck::Reset(int stableSeed) {
  StableSeed = Normalize(stableSeed);
  SequenceState = StableSeed;
  GeneratedCardId = 0;
  ReservedCards.clear();
}

float PlantV3CardDeck::NextFloat() {
  // The state may come from a damaged save.
  SequenceState = int(Normalize(SequenceState) * StepMultiplier % Mod);
  // State 1 steps to 16807, which gives 16806 / 2^31, about 0.0000078.
  return (float(SequenceState) - 1) * StateToFraction;
}

int PlantV3CardDeck::NextInt(int maxExclusive) {
  if (maxExclusive < 1) return 0;
  // The min catches a fraction that was rounded up to 1, which would otherwise give maxExclusive
  // itself.
  return std::min(FloorToInt(NextFloat() * float(maxExclusive)), maxExclusive - 1);
}

int PlantV3CardDeck::RangeInt(int minInclusive, int maxExclusive) {
  if (minInclusive >= maxExclusive) return minInclusive;
  // The width is taken in 64 bits, since a range from a negative to a large positive number may
  // not fit an int.
  return minInclusive + NextInt(SaturatingCast<int>(int64_t(maxExclusive) - minInclusive));
}

PlantV3Card PlantV3CardDeck::CreateRandomCard(bool faceUp, std::optional<CardSuit> suitOverride) {
  PlantV3Card card;
  // A given suit skips the suit roll, so such a card uses one step of the sequence and not two.
  card.Suit = suitOverride ? *suitOverride : Suits[NextInt(int(Suits.size()))];
  card.Rank = PlantV3Card::Ace + NextInt(PlantV3Card::King);
  GeneratedCardId = WrappingAdd(GeneratedCardId, 1);
  card.CardId = GeneratedCardId;
  card.CardName = std::string(EnumName(card.Suit)) + "-" + std::to_string(card.Rank);
  card.Points = PlantV3Calculator::GetCardPoints(card.Rank);
  card.BaccaratValue = PlantV3Calculator::GetBaccaratValue(card.Rank);
  card.BlackjackValue = PlantV3Calculator::GetBlackjackValue(card.Rank);
  card.SetFaceUp(faceUp);
  return card;
}

std::vector<PlantV3Card> PlantV3CardDeck::DrawRandomCards(int count, bool faceUp) {
  std::vector<PlantV3Card> cards(std::max(count, 0));
  for (PlantV3Card& card : cards) {
    card = CreateRandomCard(faceUp);
  }
  return cards;
}

std::vector<PlantV3Card> PlantV3CardDeck::DrawSuitCards(int count, CardSuit suit, bool faceUp) {
  std::vector<PlantV3Card> cards(std::max(count, 0));
  for (PlantV3Card& card : cards) {
    card = CreateRandomCard(faceUp, suit);
  }
  return cards;
}

void PlantV3CardDeck::EnsureReservedCards(int count, bool faceUp) {
  while (RemainingReservedCount() < count) {
    ReservedCards.push_back(CreateRandomCard(faceUp));
  }
}

std::vector<PlantV3Card> PlantV3CardDeck::DrawReservedCards(int count, bool forceFaceUp) {
  EnsureReservedCards(count, false);
  // Found only after the top-up, because push_back can invalidate iterators. A negative count
  // takes no cards.
  const auto end = ReservedCards.begin() + std::max(count, 0);
  std::vector<PlantV3Card> cards(ReservedCards.begin(), end);
  ReservedCards.erase(ReservedCards.begin(), end);
  for (PlantV3Card& card : cards) {
    if (forceFaceUp) card.SetFaceUp(true);
  }
  return cards;
}

}  // namespace sprout
