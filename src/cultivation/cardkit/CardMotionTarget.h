#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "cultivation/cardkit/CardMotionGroup.h"
#include "engine/scene/Component.h"

namespace sprout {

class CardEntity;

// A row of cards on the table. It keeps its cards in order, works out where each belongs, and moves them there one
// after another. Side by side when HasLayoutGroup is set, otherwise all on one spot, as a pile.
//
// A layout's callback runs once every card has arrived. It never runs when the row lays out again before that, is
// cleared or is disabled: it is dropped instead, so a flow that waits for it with WhenCalled is freed.
class CardMotionTarget : public Component {
 public:
  enum class LayoutType { Left = -1, Center = 0, Right = 1 };
  // True when the first card goes before the second.
  using Comparison = std::function<bool(const CardEntity& first, const CardEntity& second)>;

  bool HasLayoutGroup = false;
  // Runs after every layout that completes.
  Callback<> OnCardMotionsChange;
  // Never raised; kept for the views that listen to it.
  Callback<Ref<CardMotion>> OnMotionStart;

  int Count() const { return int(_cardEntityList.size()); }
  const std::vector<Ref<CardEntity>>& CardEntityList() const { return _cardEntityList; }
  // The gap between neighbouring cards before scaling; 0 unless a screen asks for another.
  float Spacing() const { return _spacing; }
  void SetSpacing(float gap) { _spacing = gap; }
  LayoutType Layout() const { return _layoutIndex; }
  // Seconds between the starts of consecutive Sync cards, and the length of one card's move. Neither goes below 0.
  float Interval() const { return _interval; }
  void SetInterval(float seconds);
  float AnimTime() const { return _animTime; }
  void SetAnimTime(float seconds);
  BasilEaseMethod Ease() const { return _ease; }
  const std::shared_ptr<CardMotionGroup>& Group() const { return _group; }

  // A missing card does nothing, and the callback does not run.
  void AddCardMotion(Ref<CardEntity> card, bool isAnimation, Callback<> callback = {});
  // A missing or empty list does nothing, and the callback does not run. Each card's next move starts with
  // onMoveEveryCard.
  void AddCardMotions(std::vector<Ref<CardEntity>> cards, bool isAnimation, Callback<> callback = {},
                      Callback<> onMoveEveryCard = {});
  // Takes the cards out. Relaying out, the others close up and the callback waits for them; otherwise they stay where
  // they are and the callback runs at once.
  void RemoveCardMotions(const std::vector<Ref<CardEntity>>& cards, bool relayoutRemaining, Callback<> callback = {});
  // An empty comparison leaves the order as it is from now on.
  void UpdateComparison(Comparison comparison, bool isAnimation, Callback<> callback = {});
  // Moves the cards into another row, or, with none, only out of this one. They become Sync.
  void PushCardMotions(std::vector<Ref<CardEntity>> cards, Ref<CardMotionTarget> target, Callback<> callback = {},
                       Callback<> onMoveEveryCard = {});
  void PushAllCardMotions(Ref<CardMotionTarget> target, Callback<> callback = {});
  void ResetData();
  // Forgets the cards and the pending callback, and leaves the card objects where they are.
  void ClearTrackingOnly();
  // Places every card anew and moves it there, animated or not.
  void UpdateCardMotionsPosition(bool isAnimation, Callback<> callback);

 protected:
  // A layout's negative times become 0, as the setters' do.
  void Awake() override;
  void OnDisable() override;

 private:
  void SortCards();
  void MovedCard();
  void RenumberSiblings();

  float _spacing = 0;
  float _leftPadding = 0;
  float _rightPadding = 0;
  LayoutType _layoutIndex = LayoutType::Center;
  float _interval = 0.1f;
  float _animTime = 0.35f;
  BasilEaseMethod _ease = BasilEaseMethod::InOutQuad;

  std::vector<Ref<CardEntity>> _cardEntityList;
  Comparison _comparison;
  Callback<> OnCardMotionsChange_once;
  std::shared_ptr<CardMotionGroup> _group = std::make_shared<CardMotionGroup>();

  FIELDS_DERIVED(CardMotionTarget, Component, HasLayoutGroup, _leftPadding, _rightPadding, _layoutIndex, _interval,
                 _animTime, _ease)
};

ENUM_NAMES(CardMotionTarget::LayoutType, Left, Center, Right)

}  // namespace sprout
