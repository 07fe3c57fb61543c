/*
 * Deals sample cards to two rows and lets them fall away again, with every movement left to the
 * card animation helper. Start sets up the helper before it wires the buttons and deals the first
 * hand, since dealing relies on that setup. One busy flag covers both actions, so a click during
 * either is ignored.
 */
#include "devtools/cards/CardsScene.h"

#include <span>

#include "engine/render/Camera.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

// Points are given apart from the rank because they can differ: the 13 is worth 10 and the wild 6
// costs 4.
struct Sample {
  CardSuit Suit;
  int Rank;
  int Points;
  bool FaceUp;
};

// Every suit, an ace, a court card, a ten for the widest rank, and a card that costs points.
constexpr Sample UpperHands[][3] = {
    {{CardSuit::Root, 2, 2, true}, {CardSuit::Leaf, 13, 10, false}, {CardSuit::Fruit, 5, 5, false}},
    {{CardSuit::Wild, 10, 10, true}, {CardSuit::Fruit, 1, 1, true}, {CardSuit::Root, 7, 7, false}},
};
constexpr Sample LowerHands[][4] = {
    {{CardSuit::Leaf, 1, 1, false},
     {CardSuit::Root, 3, 3, false},
     {CardSuit::Fruit, 12, 10, false},
     {CardSuit::Wild, 6, -4, false}},
    {{CardSuit::Fruit, 10, 10, false},
     {CardSuit::Leaf, 9, 9, false},
     {CardSuit::Root, 11, 10, false},
     {CardSuit::Leaf, 4, 4, false}},
};

// Numbers the cards upwards from firstId. The rows start at 100 and 200, so their ids do not meet.
std::vector<PlantV3Card> Cards(std::span<const Sample> samples, int firstId) {
  std::vector<PlantV3Card> cards;
  for (const Sample& sample : samples) {
    PlantV3Card card;
    card.CardId = firstId + int(cards.size());
    card.Suit = sample.Suit;
    card.Rank = sample.Rank;
    card.Points = sample.Points;
    card.SetFaceUp(sample.FaceUp);
    cards.push_back(card);
  }
  return cards;
}

}  // namespace

void CardsScene::Start() {
  _helper->Init(Camera::Find(DrawLayer::Ui), &GetNode(), _gain, _loss, _particleRoot, _deck, Vec2(24, 0), nullptr,
                false, 1);
  _helper->SetParticleTargetOverride(_pot);
  UIManagerExtend::AddListener(_deal->Clicked, {this, [this] { DealAsync(); }}, SeAudio::Btn_Click);
  UIManagerExtend::AddListener(_dismiss->Clicked, {this, [this] { DismissAsync(); }}, SeAudio::Btn_Click);
  DealAsync();
}

void CardsScene::OnDestroy() {
  _helper->Dispose();
}

Task<> CardsScene::DealAsync() {
  if (_isBusy) co_return;
  _isBusy = true;
  // The counter wraps around the samples, so the two hands take turns: 0, 1, 0.
  const size_t hand = size_t(_hands++) % std::size(UpperHands);
  _helper->ClearCardsFromTarget(_upperRow);
  co_await _helper->AppendCardsWithDealAnimationAsync(_upperRow, Cards(UpperHands[hand], 100));
  // The scene may be gone after a wait, so this is asked before its members are used again.
  if (IsDestroyed()) co_return;
  co_await _helper->PlayResolvedCardsFlowAsync(_lowerRow, Cards(LowerHands[hand], 200), {}, false, "", "结算中",
                                               _status, {}, {}, false, "");
  if (IsDestroyed()) co_return;
  _status->SetText("牌都翻开了，可以退场");
  _isBusy = false;
}

Task<> CardsScene::DismissAsync() {
  if (_isBusy) co_return;
  _isBusy = true;
  // The upper row's fall is started but not awaited yet, so both rows fall together. The flag is
  // released only when both have ended.
  const Task<> upper =
      _helper->PlayCardsFreeFallDismissAsync(_upperRow, _status, std::string(V3CardAnimHelper::CardDismissStatusText));
  co_await _helper->PlayCardsFreeFallDismissAsync(_lowerRow, _status,
                                                  std::string(V3CardAnimHelper::CardDismissStatusText));
  co_await upper;
  if (IsDestroyed()) co_return;
  _status->SetText("牌都退场了，可以再发一手");
  _isBusy = false;
}

}  // namespace sprout
