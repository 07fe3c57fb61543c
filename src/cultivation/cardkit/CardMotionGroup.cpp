/*
 * Runs a clock over a queue of cards and starts a card's move once the clock reaches its start
 * time. Cards are registered first; StartMotion then hooks DoUpdate into the frame loop, DoUpdate
 * takes due cards off the map, and a finished move reports to OnOneMoveFinished. _pendingCount
 * still counts cards that have left the map, so the group ends with the last arrival and not with
 * the last start.
 */
#include "cultivation/cardkit/CardMotionGroup.h"

#include "cultivation/cardkit/CardMotion.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "framework/loop/GameUpdateMgr.h"

namespace sprout {

// Its frame callback has it as owner, and is dropped with it.
CardMotionGroup::~CardMotionGroup() = default;

void CardMotionGroup::CardMotion(Ref<sprout::CardMotion> card) {
  if (!card) return;
  if (_cardMotions.ContainsKey(card)) {
    Log::Warning("已经存在该卡牌: {}", card->GetNode().Path());
    return;
  }
  ++_pendingCount;
  int syncBefore = 0;
  for (const Ref<sprout::CardMotion>& pending : _cardMotions.Keys) {
    if (pending && pending->MotionType == MotionType::Sync) ++syncBefore;
  }
  // With an interval of 0.1 and the clock at 0, Sync, Async, Sync get the start times 0, 0.1 and
  // 0.1: an Async card also waits for the Sync cards registered before it.
  const float startTime = _clock + interval * float(syncBefore);
  card->SetTween(BasilTweenOptions::Create(TweenType::Game, animTime, animEase));
  _cardMotions.UnSafeAdd(card, startTime);
}

void CardMotionGroup::StartMotion(Callback<> movedCard, bool isAnimation) {
  OnMovedCardCallback = std::move(movedCard);
  if (!isAnimation) {
    for (const Ref<sprout::CardMotion>& card : _cardMotions.Keys) {
      if (card) card->SyncPosition();
    }
    OnMovedCard();
    return;
  }
  if (_isMoving) return;
  _isMoving = true;
  GameUpdateMgr::Instance()->AddUpdater({this, &CardMotionGroup::DoUpdate});
}

void CardMotionGroup::KillMoving() {
  StopUpdating();
  _clock = 0;
  _pendingCount = 0;
  _cardMotions.Clear();
  ++_layout;
}

void CardMotionGroup::OnMovedCard() {
  // Emptied before the callback, which may then register a new layout without losing it.
  KillMoving();
  OnMovedCardCallback();
}

void CardMotionGroup::DoUpdate() {
  if (_pendingCount == 0) return;
  _clock += Time::Delta();
  const int layout = _layout;
  // Backwards, so a removal does not move the entries still to be visited.
  for (int index = _cardMotions.Count() - 1; index >= 0; --index) {
    // A card's start may lay its row out again, which empties the map.
    if (layout != _layout || index >= _cardMotions.Count()) break;
    if (_cardMotions.Values[size_t(index)] > _clock) continue;
    const Ref<sprout::CardMotion> card = _cardMotions.Keys[size_t(index)];
    _cardMotions.RemoveAt(index);
    if (card) card->StartMotion(Callback<>(this, [this, layout] { OnOneMoveFinished(layout); }));
  }
}

void CardMotionGroup::OnOneMoveFinished(int layout) {
  if (layout != _layout) return;
  if (--_pendingCount <= 0) OnMovedCard();
}

void CardMotionGroup::StopUpdating() {
  if (!_isMoving) return;
  _isMoving = false;
  GameUpdateMgr::Instance()->RemoveUpdater({this, &CardMotionGroup::DoUpdate});
}

}  // namespace sprout
