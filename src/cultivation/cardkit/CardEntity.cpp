/*
 * Holds a card's data and passes it to the linked painter, if there is one, whenever the card or
 * its state changes.
 */
#include "cultivation/cardkit/CardEntity.h"

#include "cultivation/cardkit/CardPainter.h"

namespace sprout {

void CardEntity::Init(std::shared_ptr<CardBaseData> baseData) {
  _baseData = std::move(baseData);
  if (CardPainter) CardPainter->DrawCard(_baseData);
}

void CardEntity::UpdateDrawState() {
  if (CardPainter) CardPainter->DrawCard(_baseData);
}

void CardEntity::SetCardState(CardDrawState state) {
  // Stored first, because the redraw hands the painter only the card.
  if (_baseData) _baseData->CardDrawState = state;
  UpdateDrawState();
}

void CardEntity::SetActiveState(bool isActive) {
  if (_baseData) _baseData->HasActive = isActive;
  if (CardPainter) CardPainter->SetActiveState(isActive);
}

}  // namespace sprout
