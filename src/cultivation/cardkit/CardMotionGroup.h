#pragma once

#include "engine/core/Callback.h"
#include "engine/fields/Fields.h"
#include "framework/json/LiteDictionary.h"
#include "ui/tween/BasilEaseAction.h"

namespace sprout {

class CardMotion;

// Schedules the moves of one row's cards: each card starts at its own time on the group's clock, which runs on scaled
// time from the start of a layout, and the group calls back once every move has ended. Owned by its row.
class CardMotionGroup : public Object {
 public:
  // How a card is scheduled: Sync cards start one interval after the Sync cards registered before them; Async cards
  // start at once and delay nobody.
  enum class MotionType { Async, Sync };

  ~CardMotionGroup() override;

  void SetInterval(float seconds) { interval = seconds; }
  // The cards that have yet to start, in registration order, with their start times on the group's clock.
  const LiteDictionary<Ref<sprout::CardMotion>, float>& CardMotions() const { return _cardMotions; }
  // Registers a card for the next start, giving it a paused tween to its target. A card that is already pending is
  // logged and skipped.
  void CardMotion(Ref<sprout::CardMotion> card);
  // Not animated, every pending card jumps to its target and movedCard runs at once. Animated, the cards start as the
  // clock reaches them, and movedCard runs when the last move has ended.
  void StartMotion(Callback<> movedCard, bool isAnimation);
  // Drops the pending cards and stops the clock. Moves that have started go on, but no longer count.
  void KillMoving();
  // Stops the group and runs its callback.
  void OnMovedCard();
  // One step of the clock; registered on the frame loop while the group moves.
  void DoUpdate();

  bool IsMoving() const { return _isMoving; }
  // The moves of this layout that have not ended yet, started or not.
  int PendingCount() const { return _pendingCount; }
  float Clock() const { return _clock; }

  float interval = 0.1f;
  BasilEaseMethod animEase = BasilEaseMethod::InOutQuad;
  float animTime = 0.35f;
  Callback<> OnMovedCardCallback;

 private:
  void OnOneMoveFinished(int layout);
  void StopUpdating();

  LiteDictionary<Ref<sprout::CardMotion>, float> _cardMotions;
  float _clock = 0;
  int _pendingCount = 0;
  bool _isMoving = false;
  // Counts the layouts, so that a move of an earlier one that ends late is not counted in this one.
  int _layout = 0;
};

ENUM_NAMES(CardMotionGroup::MotionType, Async, Sync)

}  // namespace sprout
