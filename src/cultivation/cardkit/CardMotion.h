#pragma once

#include <memory>

#include "cultivation/cardkit/CardMotionGroup.h"
#include "engine/scene/Component.h"
#include "ui/tween/BasilTween.h"

namespace sprout {

// Moves a card to its place in a row with a tween of its local position. The row decides when it moves, how fast and
// with which ease; the card only remembers where it is going.
class CardMotion : public Component {
 public:
  // Kept for the card template; the row's duration, ease and driver are the ones used.
  static constexpr TweenType BasilDriverName = TweenType::Game;

  CardMotionGroup::MotionType MotionType = CardMotionGroup::MotionType::Async;
  BasilEaseMethod MotionEaseMethod = BasilEaseMethod::InOutQuad;
  float MotionDuration = 0.35f;
  // Runs once when the card's next move starts, and is then cleared.
  Callback<> movedCardOnce;

  // The card's local position inside its row.
  void SetMotion(Vec3 target) { _targetPosition = target; }
  Vec3 TargetPosition() const { return _targetPosition; }
  // Kills the current tween and makes a paused one from where the card is now (at depth 0) to its target.
  void SetTween(std::shared_ptr<BasilTweenOptions> options);
  // Starts the tween from its beginning, if there is one, with onComplete for its end; then runs movedCardOnce.
  void StartMotion(Callback<> onComplete);
  // Puts the card at its target at once.
  void SyncPosition();
  const std::shared_ptr<BasilTween>& Tween() const { return _tween; }

 protected:
  // The tween is killed, and its completion never runs.
  void OnDisable() override { KillTween(); }
  void OnDestroy() override { KillTween(); }

 private:
  void ApplyPosition(Vec3 position);
  void OnTweenComplete();
  void KillTween();

  Vec3 _targetPosition{0};
  std::shared_ptr<BasilTween> _tween;
  Callback<> _onComplete;

  FIELDS_DERIVED(CardMotion, Component, MotionType, MotionEaseMethod, MotionDuration)
};

}  // namespace sprout
