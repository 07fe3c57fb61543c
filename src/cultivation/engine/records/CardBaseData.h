#pragma once

#include <string>

#include "engine/fields/Fields.h"

namespace sprout {

// Face up or face down.
enum class CardDrawState { Normal, Back };
ENUM_NAMES(CardDrawState, Normal, Back)

// What every card has, whichever game it is for.
struct CardBaseData {
  std::string CardName;
  int CardId = 0;
  sprout::CardDrawState CardDrawState = sprout::CardDrawState::Normal;
  bool HasActive = true;

  FIELDS(CardBaseData, CardName, CardId, CardDrawState, HasActive)
};

}  // namespace sprout
