#pragma once

#include <memory>
#include <string>

#include "engine/fields/Fields.h"

namespace sprout {

// Face up or face down.
enum class CardDrawState { Normal, Back };
ENUM_NAMES(CardDrawState, Normal, Back)

// What every card has, whichever game it is for.
struct CardBaseData {
  CardBaseData() = default;
  CardBaseData(const CardBaseData&) = default;
  CardBaseData(CardBaseData&&) = default;
  CardBaseData& operator=(const CardBaseData&) = default;
  CardBaseData& operator=(CardBaseData&&) = default;
  virtual ~CardBaseData() = default;

  // A copy of the whole card, whatever its kind, with the same id.
  virtual std::shared_ptr<CardBaseData> Clone() const { return std::make_shared<CardBaseData>(*this); }
  bool IsOpen() const { return CardDrawState == sprout::CardDrawState::Normal; }

  std::string CardName;
  int CardId = 0;
  sprout::CardDrawState CardDrawState = sprout::CardDrawState::Normal;
  bool HasActive = true;

  FIELDS(CardBaseData, CardName, CardId, CardDrawState, HasActive)
};

}  // namespace sprout
