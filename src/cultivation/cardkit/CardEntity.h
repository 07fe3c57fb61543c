#pragma once

#include <memory>

#include "cultivation/cardkit/CardMotion.h"
#include "cultivation/cardkit/CardPainter.h"
#include "cultivation/engine/records/CardBaseData.h"
#include "engine/scene/Component.h"

namespace sprout {

// The card that a card object shows. Whoever makes the object gives it its own copy of the card, and links its moves
// and its look.
class CardEntity : public Component {
 public:
  Ref<sprout::CardMotion> CardMotion;
  Ref<sprout::CardPainter> CardPainter;

  const std::shared_ptr<CardBaseData>& BaseData() const { return _baseData; }
  // Keeps the card and draws it.
  void Init(std::shared_ptr<CardBaseData> baseData);
  void UpdateDrawState();
  // Turns the card face up or down, and draws it again.
  void SetCardState(CardDrawState state);
  void SetActiveState(bool isActive);
  // Null when there is no card, or it is of another kind.
  template <class T>
  std::shared_ptr<T> GetData() const {
    return std::dynamic_pointer_cast<T>(_baseData);
  }
  // A card of the run never changes by itself.
  bool CheckCardState() const { return false; }
  bool CheckUpdateCardState(float) const { return false; }

 private:
  std::shared_ptr<CardBaseData> _baseData;

  FIELDS_DERIVED(CardEntity, Component, CardMotion, CardPainter)
};

}  // namespace sprout
