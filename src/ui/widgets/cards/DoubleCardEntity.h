#pragma once

#include "engine/scene/Component.h"
#include "framework/loop/TimerSlot.h"

namespace sprout {

// One face of a card.
class CardShower : public Component {
 public:
  virtual void ShowCard() = 0;
  virtual void HideCard() = 0;
};

// A face that only activates and deactivates its node, and says so.
class NoneCardShower : public CardShower {
 public:
  Signal<> OnCardShow;
  Signal<> OnCardHide;

  void ShowCard() override;
  void HideCard() override;
};

// Turns a card about its vertical axis, showing whichever face is towards the camera. With no camera, the face that it
// is turning to shows from the start.
class DoubleCardEntity : public Component {
 public:
  static constexpr int Fore = 1;
  static constexpr int Break = -1;
  static constexpr int Hidden = 0;
  // Differs from every state that can be asked for.
  static constexpr int Unset = -2;

  void Init(Ref<Node> cameraTransform, int defaultState);
  // A turn drops the callback of the one before it.
  void SetTargetCard(int target, float duration, Callback<> callback = {});
  void ToFore(float duration, Callback<> callback = {}) { SetTargetCard(Fore, duration, std::move(callback)); }
  void ToBreak(float duration, Callback<> callback = {}) { SetTargetCard(Break, duration, std::move(callback)); }

  bool HasVisualRefs() const { return _entity && _foreCard && _breakCard; }
  bool HasCamera() const { return bool(_camera); }
  // Showing its front, or turning to it.
  bool IsOpen() const { return _targetCardState == Fore; }
  Ref<CardShower> ForeCard() const { return _foreCard; }
  Ref<CardShower> BreakCard() const { return _breakCard; }
  int CurCardState() const { return _curCardState; }
  // Shows and hides the faces without turning.
  void SetCurCardState(int state);

 private:
  void ShowTurn(float progress);
  void FinishTurn();
  void CheckCard();
  void ApplyStateByTarget() { SetCurCardState(Clamp(_targetCardState, Break, Fore)); }

  // What turns. The back, below it, should itself be turned by half a circle.
  Ref<Node> _entity;
  Ref<CardShower> _foreCard;
  Ref<CardShower> _breakCard;
  Ref<Node> _camera;
  TimerSlot _animHandler;
  int _curCardState = Hidden;
  int _targetCardState = Hidden;
  Callback<> _callback;

  FIELDS_DERIVED(DoubleCardEntity, Component, _entity, _foreCard, _breakCard)
};

}  // namespace sprout
