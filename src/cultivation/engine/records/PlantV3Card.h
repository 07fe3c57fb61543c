/*
 * Adds suit, rank and point values to the common card base.
 */
#pragma once

#include "cultivation/engine/records/CardBaseData.h"
#include "cultivation/engine/records/PlantV3Enums.h"

namespace sprout {

// A card of a run.
struct PlantV3Card : CardBaseData {
  static constexpr int Ace = 1;
  static constexpr int King = 13;

  // Copied through a CardBaseData pointer, a card would lose its suit and rank without this
  // override.
  std::shared_ptr<CardBaseData> Clone() const override { return CloneCard(); }
  std::shared_ptr<PlantV3Card> CloneCard() const { return std::make_shared<PlantV3Card>(*this); }
  // "A", "2" to "10", "J", "Q" or "K".
  std::string RankLabel() const;
  void SetFaceUp(bool faceUp) { CardDrawState = faceUp ? sprout::CardDrawState::Normal : sprout::CardDrawState::Back; }

  CardSuit Suit = CardSuit::Root;
  // 0 until a card is dealt; dealt ranks run from Ace to King.
  int Rank = 0;
  int Points = 0;
  int BaccaratValue = 0;
  int BlackjackValue = 0;

  FIELDS_DERIVED(PlantV3Card, CardBaseData, Suit, Rank, Points, BaccaratValue, BlackjackValue)
};

}  // namespace sprout
