#pragma once

#include <memory>

#include "cultivation/cardkit/CardMotionTarget.h"
#include "cultivation/cardkit/V3CardAnimHelper.h"
#include "engine/text/Label.h"
#include "engine/ui/controls/Button.h"
#include "ui/motion/FlyingParticleItem.h"

namespace sprout {

// The developer scene `cards`: the run's cards on the card table, as the run screens move them. "发牌" deals a hand to
// each row: the upper one partly face up, the lower one face down, whose cards are then turned over one after another
// and send their values to the pot as a seedling draw does. "退场" lets every card fall away.
class CardsScene : public Component {
 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  // Neither starts while the other is under way.
  Task<> DealAsync();
  Task<> DismissAsync();

  Ref<CardMotionTarget> _upperRow;
  Ref<CardMotionTarget> _lowerRow;
  Ref<Node> _deck;
  Ref<Node> _particleRoot;
  Ref<Node> _pot;
  Ref<FlyingParticleItem> _gain;
  Ref<FlyingParticleItem> _loss;
  Ref<Label> _status;
  Ref<Button> _deal;
  Ref<Button> _dismiss;

  std::shared_ptr<V3CardAnimHelper> _helper = std::make_shared<V3CardAnimHelper>();
  bool _isBusy = false;
  int _hands = 0;

  FIELDS_DERIVED(CardsScene, Component, (_upperRow, Required), (_lowerRow, Required), (_deck, Required),
                 (_particleRoot, Required), (_pot, Required), (_gain, Required), (_loss, Required), (_status, Required),
                 (_deal, Required), (_dismiss, Required))
};

}  // namespace sprout
