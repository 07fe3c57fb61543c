/*
 * Supplies the painter's defaults: no drawing, and a lock that is switched when its state differs.
 */
#include "cultivation/cardkit/CardPainter.h"

namespace sprout {

void CardPainter::DrawCard(const std::shared_ptr<CardBaseData>&) {}

void CardPainter::SetActiveState(bool isActive) {
  if (_lockImage && _lockImage->IsActiveSelf() == isActive) _lockImage->SetActive(!isActive);
}

}  // namespace sprout
