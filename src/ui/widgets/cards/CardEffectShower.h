#pragma once

#include "engine/animation/ParticleEmitter.h"
#include "framework/random/CardQuality.h"
#include "ui/widgets/cards/DoubleCardEntity.h"
#include "ui/widgets/graphics/MultiGraphicControl.h"

namespace sprout {

// The moments of a card's reveal.
enum class EffectAnimState { Close, StartShow, Opened };
ENUM_NAMES(EffectAnimState, Close, StartShow, Opened)

// One particle effect of a card, for some qualities at one moment.
class CardEffectNode : public Component {
 public:
  // Chooses UiEffect, which is tinted whole and restarted with the emitters below it, over Effect, which is tinted as
  // its particles are born and restarted alone.
  bool HasUIParticle = false;
  Ref<ParticleEmitter> UiEffect;
  Ref<ParticleEmitter> Effect;
  EffectAnimState State = EffectAnimState::Close;
  // It is for this quality and, unless IsSoleQuality, for all above.
  CardQuality Quality = CardQuality::N;
  bool IsSoleQuality = false;
  // Switches it off at every check that does not switch it on.
  bool IsCloseActive = false;
  // Tints it with the colour of the card's quality.
  bool OverlyColor = false;
  std::vector<Color> QualityColors;

  Node& EffectObject() const { return (HasUIParticle ? UiEffect : Effect)->GetNode(); }
  void CheckNode(EffectAnimState state, CardQuality quality);
  // Switching it on starts the effect afresh.
  void SetActive(bool isActive);
  void ResetNode() { SetActive(false); }

 private:
  void Tint(CardQuality quality);

  FIELDS_DERIVED(CardEffectNode, Component, HasUIParticle, UiEffect, Effect, State, Quality, IsSoleQuality,
                 IsCloseActive, OverlyColor, QualityColors)
};

// A card that is revealed with the effects and the colour of its quality.
class CardEffectShower : public DoubleCardEntity {
 public:
  static Color ColorOf(CardQuality quality);

  // Lays it face down.
  void Init(CardQuality quality, Ref<Node> cameraTransform);
  // Glows, waits and turns. During the wait it only replaces the action.
  void ClickOpen(Callback<> action = {});
  void NotAnimOpen(Callback<> action = {});
  // Face down at once. A reveal that is under way is dropped.
  void ClickClose();
  // Switches the effects and the colour off.
  void ResetNode();
  void ShowCardComplete();
  void CheckEffectNode(EffectAnimState state);

 private:
  std::vector<Ref<CardEffectNode>> _effectNodes;
  float _openDelay = 0;
  float _openDuration = 0;
  // Its node is active only while the card lies open.
  Ref<MultiGraphicControl> _graphicControl;
  TimerSlot _timeHandler;
  CardQuality _quality = CardQuality::N;
  // Of the whole reveal, not of the turn.
  Callback<> _callback;

  FIELDS_DERIVED(CardEffectShower, DoubleCardEntity, _effectNodes, _openDelay, _openDuration,
                 (_graphicControl, Required))
};

}  // namespace sprout
