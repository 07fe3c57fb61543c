#pragma once

#include <array>
#include <optional>
#include <vector>

#include "cultivation/engine/records/PlantV3Card.h"

namespace sprout {

// The seeded source of a run's cards and rolls. The order of the draws is part of every rule, so never make two of them
// in one expression.
struct PlantV3CardDeck {
  static constexpr int Mod = 2147483647;
  static constexpr std::array Suits{CardSuit::Fruit, CardSuit::Leaf, CardSuit::Root, CardSuit::Wild};

  PlantV3CardDeck() = default;
  explicit PlantV3CardDeck(int stableSeed) { Reset(stableSeed); }

  // Any seed will do: it is brought into 1..Mod - 1.
  void Reset(int stableSeed);

  // From 0 to 1. Rounding lets it reach 1, though hardly ever.
  float NextFloat();
  // Both draw nothing when their range is empty, and give its start.
  int NextInt(int maxExclusive);
  int RangeInt(int minInclusive, int maxExclusive);

  PlantV3Card CreateRandomCard(bool faceUp, std::optional<CardSuit> suitOverride = {});
  std::vector<PlantV3Card> DrawRandomCards(int count, bool faceUp);
  std::vector<PlantV3Card> DrawSuitCards(int count, CardSuit suit, bool faceUp);
  void EnsureReservedCards(int count, bool faceUp);
  std::vector<PlantV3Card> DrawReservedCards(int count, bool forceFaceUp = false);
  int RemainingReservedCount() const { return int(ReservedCards.size()); }

  int StableSeed = 0;
  int SequenceState = 0;
  // The last id that was handed out.
  int GeneratedCardId = 0;
  // Made already, and drawn from the front.
  std::vector<PlantV3Card> ReservedCards;

  FIELDS(PlantV3CardDeck, StableSeed, SequenceState, GeneratedCardId, ReservedCards)
};

}  // namespace sprout
