#pragma once

#include <memory>

#include "cultivation/engine/records/CardBaseData.h"
#include "engine/scene/Component.h"

namespace sprout {

// The look of a card. This base draws nothing, and only shows its lock over a card that is not active.
class CardPainter : public Component {
 public:
  virtual void DrawCard(const std::shared_ptr<CardBaseData>& data);
  virtual void SetActiveState(bool isActive);

 protected:
  // Shown over the card while it is not active.
  Ref<Node> _lockImage;

  FIELDS_DERIVED(CardPainter, Component, _lockImage)
};

}  // namespace sprout
