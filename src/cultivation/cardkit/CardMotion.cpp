/*
 * Runs a card's move in two steps: SetTween builds the tween towards the stored target, then
 * StartMotion starts it.
 */
#include "cultivation/cardkit/CardMotion.h"

namespace sprout {

void CardMotion::SetTween(std::shared_ptr<BasilTweenOptions> options) {
  // This also drops the stored completion, so SetTween has to come before StartMotion.
  KillTween();
  const Vec3 local = GetNode().LocalPosition();
  _tween = BasilTween::Create({this, &CardMotion::ApplyPosition}, Vec3(local.x, local.y, 0), _targetPosition,
                              std::move(options));
}

void CardMotion::StartMotion(Callback<> onComplete) {
  _onComplete = std::move(onComplete);
  if (_tween) {
    _tween->SetOnComplete({this, &CardMotion::OnTweenComplete});
    _tween->Start(0);
  }
  // Emptied before it runs, so the callback can set a new one for the next move.
  std::exchange(movedCardOnce, {})();
}

void CardMotion::SyncPosition() {
  GetNode().SetLocalPosition(_targetPosition);
}

void CardMotion::ApplyPosition(Vec3 position) {
  GetNode().SetLocalPosition(position);
}

void CardMotion::OnTweenComplete() {
  std::exchange(_onComplete, {})();
}

void CardMotion::KillTween() {
  if (_tween) _tween->Kill();
  _tween.reset();
  _onComplete = {};
}

}  // namespace sprout
