/*
 * Turns a card with a timer whose progress sets the angle, and swaps the faces as the card passes
 * edge-on to the camera. SetTargetCard starts the turn, ShowTurn follows its progress, and
 * FinishTurn sets the exact end angle before it runs the callback.
 */
#include "ui/widgets/cards/DoubleCardEntity.h"

#include <glm/geometric.hpp>

#include "engine/core/Log.h"

namespace sprout {
namespace {

constexpr float HalfTurn = 180;

}  // namespace

void NoneCardShower::ShowCard() {
  GetNode().SetActive(true);
  OnCardShow.Emit();
}

void NoneCardShower::HideCard() {
  GetNode().SetActive(false);
  OnCardHide.Emit();
}

void DoubleCardEntity::Init(Ref<Node> cameraTransform, int defaultState) {
  _camera = cameraTransform;
  _curCardState = Unset;
  SetTargetCard(defaultState, 0);
}

void DoubleCardEntity::SetTargetCard(int target, float duration, Callback<> callback) {
  if (!HasVisualRefs()) {
    Log::Warning("[DoubleCardEntity] Missing card references");
    callback();
    return;
  }
  // In mid-turn the wanted face may show already while the angle is still on its way, so a running
  // turn does not count as arrived.
  if (target == _curCardState && !_animHandler.IsPlaying()) {
    callback();
    return;
  }
  _callback = std::move(callback);
  _targetCardState = target;
  _animHandler.Start(duration, {this, &DoubleCardEntity::FinishTurn}, {this, &DoubleCardEntity::ShowTurn});
}

void DoubleCardEntity::ShowTurn(float progress) {
  // A quarter of the way, opening stands at -135 degrees and closing at -45.
  _entity->SetLocalEulerAngles({0, -HalfTurn * (IsOpen() ? 1 - progress : progress), 0});
  CheckCard();
}

void DoubleCardEntity::FinishTurn() {
  // Taken out first, so that a callback which starts another turn does not have its new callback
  // wiped.
  const Callback<> callback = std::exchange(_callback, nullptr);
  _entity->SetLocalEulerAngles({0, IsOpen() ? 0 : HalfTurn, 0});
  CheckCard();
  callback();
}

void DoubleCardEntity::CheckCard() {
  if (HasVisualRefs() && HasCamera()) {
    SetCurCardState(glm::dot(_camera->Forward(), _entity->Forward()) < 0 ? Break : Fore);
  } else {
    ApplyStateByTarget();
  }
}

void DoubleCardEntity::SetCurCardState(int state) {
  // Unset is recorded without touching the faces; Hidden hides both.
  if (std::exchange(_curCardState, state) == state || state < Break || state > Fore) return;
  if (state == Break) {
    _breakCard->ShowCard();
  } else {
    _breakCard->HideCard();
  }
  if (state == Fore) {
    _foreCard->ShowCard();
  } else {
    _foreCard->HideCard();
  }
}

}  // namespace sprout
