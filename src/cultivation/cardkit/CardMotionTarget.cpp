/*
 * Keeps a list of cards and turns it into positions along the row's x axis. The methods that add,
 * push or re-sort cards change the list first and then go through UpdateCardMotionsPosition, which
 * measures the cards, gives them targets and registers them with _group. The group calls MovedCard
 * at the end, which runs the layout's one-time callback and then OnCardMotionsChange. A new layout
 * replaces that one-time callback and empties the group, so layouts do not overlap.
 */
#include "cultivation/cardkit/CardMotionTarget.h"

#include <algorithm>

#include "cultivation/cardkit/CardEntity.h"
#include "cultivation/cardkit/CardMotion.h"

namespace sprout {
namespace {

float ScaledWidth(const Node& node) {
  return node.Size().x * node.LocalScale().x;
}

}  // namespace

void CardMotionTarget::SetInterval(float seconds) {
  _interval = std::max(seconds, 0.0f);
}

void CardMotionTarget::SetAnimTime(float seconds) {
  _animTime = std::max(seconds, 0.0f);
}

void CardMotionTarget::AddCardMotion(Ref<CardEntity> card, bool isAnimation, Callback<> callback) {
  if (!card) return;
  _cardEntityList.push_back(card);
  SortCards();
  UpdateCardMotionsPosition(isAnimation, std::move(callback));
}

void CardMotionTarget::AddCardMotions(std::vector<Ref<CardEntity>> cards, bool isAnimation, Callback<> callback,
                                      Callback<> onMoveEveryCard) {
  if (cards.empty()) return;
  for (const Ref<CardEntity>& card : cards) {
    if (card && card->CardMotion) card->CardMotion->movedCardOnce = onMoveEveryCard;
    _cardEntityList.push_back(card);
  }
  SortCards();
  UpdateCardMotionsPosition(isAnimation, std::move(callback));
}

void CardMotionTarget::RemoveCardMotions(const std::vector<Ref<CardEntity>>& cards, bool relayoutRemaining,
                                         Callback<> callback) {
  if (cards.empty()) {
    callback();
    return;
  }
  for (const Ref<CardEntity>& card : cards) {
    if (!card) continue;
    if (const auto found = std::ranges::find(_cardEntityList, card); found != _cardEntityList.end()) {
      _cardEntityList.erase(found);
    }
  }
  if (relayoutRemaining) {
    UpdateCardMotionsPosition(true, std::move(callback));
    return;
  }
  // No card moves here, but the sibling order still has to follow the shortened list.
  RenumberSiblings();
  callback();
}

void CardMotionTarget::UpdateComparison(Comparison comparison, bool isAnimation, Callback<> callback) {
  _comparison = std::move(comparison);
  SortCards();
  UpdateCardMotionsPosition(isAnimation, std::move(callback));
}

void CardMotionTarget::PushCardMotions(std::vector<Ref<CardEntity>> cards, Ref<CardMotionTarget> target,
                                       Callback<> callback, Callback<> onMoveEveryCard) {
  for (const Ref<CardEntity>& card : cards) {
    if (!card) continue;
    if (card->CardMotion) {
      card->CardMotion->MotionType = CardMotionGroup::MotionType::Sync;
      card->CardMotion->movedCardOnce = onMoveEveryCard;
    }
    if (const auto found = std::ranges::find(_cardEntityList, card); found != _cardEntityList.end()) {
      _cardEntityList.erase(found);
    }
  }
  if (target) {
    // This row closes up without a callback; the caller's goes to the target's layout, so it waits
    // for the cards to arrive there.
    UpdateCardMotionsPosition(true, {});
    target->AddCardMotions(std::move(cards), true, std::move(callback), std::move(onMoveEveryCard));
    return;
  }
  UpdateCardMotionsPosition(true, std::move(callback));
}

void CardMotionTarget::PushAllCardMotions(Ref<CardMotionTarget> target, Callback<> callback) {
  // The list is passed by value, so PushCardMotions can erase from the member while it walks the
  // copy.
  PushCardMotions(_cardEntityList, std::move(target), std::move(callback), {});
}

void CardMotionTarget::ResetData() {
  PushAllCardMotions({}, {});
  // The push skips destroyed cards, so their entries stay in the list until this clears it.
  _cardEntityList.clear();
  _group->KillMoving();
}

void CardMotionTarget::ClearTrackingOnly() {
  OnCardMotionsChange_once = {};
  _cardEntityList.clear();
  _group->KillMoving();
}

void CardMotionTarget::Awake() {
  SetInterval(_interval);
  SetAnimTime(_animTime);
}

void CardMotionTarget::OnDisable() {
  _group->KillMoving();
  // The layout will never end; let go of whoever waits for it.
  OnCardMotionsChange_once = {};
}

void CardMotionTarget::UpdateCardMotionsPosition(bool isAnimation, Callback<> callback) {
  OnCardMotionsChange_once = std::move(callback);
  _group->KillMoving();
  // The cards that are still there, in order: a destroyed one keeps no place.
  std::vector<Ref<CardEntity>> cards;
  for (const Ref<CardEntity>& card : _cardEntityList) {
    if (card) cards.push_back(card);
  }
  if (cards.empty()) {
    // An empty row counts as a finished layout: both callbacks run at once, animated or not.
    MovedCard();
    return;
  }

  Node& row = GetNode();
  const float scaleX = row.LocalScale().x;
  const float width = row.Size().x * scaleX;
  const float left = _leftPadding * scaleX;
  const float right = _rightPadding * scaleX;
  const float available = std::max(0.0f, width - left - right);

  const int count = int(cards.size());
  float length = 0;
  for (int index = 0; index < count; ++index) {
    const Node& node = cards[size_t(index)]->GetNode();
    length += ScaledWidth(node);
    if (index < count - 1) length += node.LocalScale().x * _spacing;
  }
  float spacing = _spacing;
  if (available - length <= 0) {
    // Cards that do not fit are pushed together by an equal share of the excess. Without padding,
    // five cards of width 100 at scale 1 with no spacing, in 400 available, give 0 + (400 - 500) /
    // 4 = -25, so their centres lie 75 apart, from -150 to 150.
    spacing = count >= 2 ? _spacing + (available - length) / float(count - 1) : 0;
    length = available;
  }

  const float layout = float(_layoutIndex);
  // Left, Center and Right become 0, 0.5 and 1.
  const float alignment = std::clamp((layout + 1) / 2, 0.0f, 1.0f);
  _group->SetInterval(_interval);
  _group->animEase = _ease;
  _group->animTime = _animTime;

  // The left edge of the first card. With no padding, 1000 available and a length of 300, Left
  // gives -500, Center -150 and Right 200.
  const float start = (left - right) / 2 - (length - available) * layout / 2 - length / 2;
  float before = 0;
  for (const Ref<CardEntity>& card : cards) {
    Node& node = card->GetNode();
    // Keeping the world pose lets a card from another row start its move from where it is seen
    // now.
    if (node.Parent().GetObject() != &row) node.SetParent(&row, Keep::WorldPose);
    const float cardWidth = node.Size().x;
    const float cardScale = node.LocalScale().x;
    // The pile's x does not depend on the cards before, so cards of equal width share one spot.
    const float x = HasLayoutGroup ? start + before + cardWidth * cardScale / 2
                                   : length * (alignment - 0.5f) - layout * cardWidth / 2;
    before += cardWidth * cardScale + cardScale * spacing;
    if (card->CardMotion) {
      card->CardMotion->SetMotion(Vec3(x, 0, 0));
      _group->CardMotion(card->CardMotion);
    }
  }
  RenumberSiblings();
  // With nothing to move, an animated start would wait for ever.
  _group->StartMotion({this, &CardMotionTarget::MovedCard}, isAnimation && _group->PendingCount() > 0);
}

void CardMotionTarget::SortCards() {
  if (!_comparison) return;
  // Stable, so cards that compare equal keep the order they had in the list.
  std::ranges::stable_sort(_cardEntityList, [this](const Ref<CardEntity>& first, const Ref<CardEntity>& second) {
    // Destroyed cards go last, and keep their order.
    if (!first || !second) return bool(first) && !second;
    return _comparison(*first, *second);
  });
}

void CardMotionTarget::MovedCard() {
  // Taken out of the member before it runs, so a callback that starts a new layout can leave its
  // own there.
  std::exchange(OnCardMotionsChange_once, {})();
  OnCardMotionsChange();
}

void CardMotionTarget::RenumberSiblings() {
  int index = 0;
  for (const Ref<CardEntity>& card : _cardEntityList) {
    if (card) card->GetNode().SetSiblingIndex(index);
    ++index;
  }
}

}  // namespace sprout
