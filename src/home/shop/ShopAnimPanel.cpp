/*
 * Runs the card draw screen from payment to closing. Opening reads the cards from the view
 * message, deals them into slots and pays them at once while holding the counters back. Each
 * turned card reports through its slot's callback to OnItemOpened, which plays the effects and
 * lets the counters catch up; when the last one is turned, the close button appears. Closing gives
 * back the holds still left and reports the total gold. The active slots, the set of held indices
 * and the gold total are shared by these steps, so ResetViewState must run only before the first
 * or after the last.
 */
#include "home/shop/ShopAnimPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/fields/TypeOf.h"
#include "engine/flow/Waits.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/hub/CounterHold.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "ui/cameras/CameraGroup.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

// ---- The face of a card

std::string ShopAnimRewardView::GetIconPath(CardQuality quality, ShopRewardType rewardType) {
  // An SR card paying tech points ends in "SR_P.png"; the same card paying gold ends in
  // "SR_G.png".
  return fmt::format("{}{}_{}.png", RewardIconRootPath, EnumName(quality),
                     rewardType == ShopRewardType::TechPoint ? "P" : "G");
}

void ShopAnimRewardView::Refresh(std::shared_ptr<ShopData> card) {
  if (!card) return;
  _shopData = std::move(card);
  _diamond->SetSprite(SpriteCacheManager::Instance()->Get(GetIconPath(_shopData->Quality, _shopData->RewardType)));
  // The value stays blank until RefreshRewardValue fills it in after the turn, so the face does
  // not give it away early.
  _titleReward->SetText("");
}

void ShopAnimRewardView::RefreshRewardValue() {
  if (_shopData) _titleReward->SetText(std::to_string(_shopData->RewardValue()));
}

// ---- One card slot

void ShopAnimItem::Init(Ref<Node> cameraTransform, const std::shared_ptr<ShopData>& card, Ref<Node> foreObject,
                        Callback<> openCallback) {
  // Must come first: it removes the reward face left from an earlier draw, and would remove the
  // new one too if it ran after the parenting below.
  ClearState();
  if (foreObject) {
    foreObject->SetActive(true);
    const Ref<CardShower> front = _cardEffectShower->ForeCard();
    if (front) foreObject->SetParent(front->GetNode());
    // Position and scale are set after the parent changes, so that the face sits centred and
    // unscaled on the card front.
    foreObject->SetLocalPosition(Vec3(0));
    foreObject->SetLocalScale(Vec3(1));
    _rewardView = foreObject->GetComponent<ShopAnimRewardView>();
  }
  _openCallback = std::move(openCallback);
  IsOpen = false;
  IsOpened = false;
  _cardEffectShower->Init(card ? card->Quality : CardQuality::N, cameraTransform);
  // Dropping the old handler first keeps a reused slot at one handler per click.
  _openBtn->Clicked.RemoveOwnedBy(this);
  _openBtn->Clicked.Add(this, [this] { OnClickShow(); });
  _objMultiper->SetActive(false);
}

void ShopAnimItem::ClearState() {
  IsOpen = false;
  IsOpened = false;
  _openCallback = {};
  _rewardView = nullptr;
  _openBtn->Clicked.RemoveOwnedBy(this);
  _objMultiper->SetActive(false);
  _cardEffectShower->ClickClose();
  ClearForeObjects();
}

void ShopAnimItem::ResetState() {
  ClearState();
  GetNode().SetActive(false);
}

void ShopAnimItem::ShowCard(bool together) {
  // IsOpen marks that the turn has begun, IsOpened that it has finished. Testing the first makes
  // further clicks, or a batch reaching a card already turning, do nothing.
  if (IsOpen) return;
  IsOpen = true;
  _cardEffectShower->ClickOpen({this, &ShopAnimItem::OnCompleteOpen});
  if (!together) TryPlayOpenSound();
}

void ShopAnimItem::TryPlayOpenSound() {
  if (SoundToShow != SeAudio::None) AudioManagerExpend::PlaySoundEffect(SoundToShow);
}

void ShopAnimItem::SetMultiperTxt(int multiplier) {
  _objMultiper->SetActive(true);
  _multiperText->SetText(fmt::format("x{}", multiplier));
}

void ShopAnimItem::OnCompleteOpen() {
  // Set before the callback, because the callback leads to OnComplete, which counts the opened
  // slots; otherwise the last card would not count itself and the close button would stay hidden.
  IsOpened = true;
  if (_rewardView) _rewardView->RefreshRewardValue();
  if (_openCallback) _openCallback();
}

void ShopAnimItem::ClearForeObjects() {
  const Ref<CardShower> front = _cardEffectShower->ForeCard();
  if (!front) return;
  for (const std::shared_ptr<Node>& child : front->GetNode().Children()) {
    // The card's own artwork stays; only the reward faces that were put here go.
    if (child->GetComponent<ShopAnimRewardView>()) child->Destroy();
  }
}

// ---- The presentation

void ShopAnimPanel::OnInitView() {
  BindUIButton(_openAllBtn, &ShopAnimPanel::OpenAllGroup);
  BindUIButton(_closeBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  BindUIButton(_multiBtn, [this] { MultiRewardCards(2); }, SeAudio::Gameplay_MechBtn_02);
  _shake->RefreshStartPos();
}

void ShopAnimPanel::OnOpenView(const SW_ViewData& msgData) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::ShopAim);
  // Runs before the message is read, since it would wipe the bonus flag and the callback taken
  // from it. The message holds the cards, the bonus flag and the settle callback, in that order; a
  // missing flag or callback keeps its reset value.
  ResetViewState();
  if (msgData.MsgCount() > 0 && msgData[0].Is<ShopCards>()) _cards = msgData.GetValue<ShopCards>(0);
  _enableBonusAd = msgData.MsgCount() > 1 && msgData[1].Is<bool>() && msgData.GetValue<bool>(1);
  if (msgData.MsgCount() > 2 && msgData[2].Is<Callback<int>>()) _onRewardSettled = msgData.GetValue<Callback<int>>(2);
  // Later steps use the cards without a null check, so null entries go here.
  std::erase(_cards, nullptr);
  if (_cards.empty()) {
    Log::Warning("[ShopAnimPanel] Missing shop draw data");
    // With nothing to turn, OnComplete would never run, so the close button is shown directly to
    // let the player leave.
    _closeBtn->GetNode().SetActive(true);
    return;
  }
  const Ref<Camera> camera = CameraGroup::GetCamera(CameraType::Base);
  // The slots come before the payment, which goes through the active slots and takes their screen
  // positions.
  RefreshCardItems(camera ? Ref<Node>(camera->GetNode()) : Ref<Node>());
  CreditShownCards();
  _mask->SetActive(false);
  _openAllBtn->GetNode().SetActive(!_activeItems.empty());
}

void ShopAnimPanel::OnCloseView() {
  // The holds go back while the active slots and the held set still exist; ResetViewState below
  // empties both. The gold total is likewise reported before it is zeroed.
  ReleaseUnturnedHolds();
  if (_onRewardSettled) _onRewardSettled(int(std::clamp<int64_t>(_rewardGold, INT32_MIN, INT32_MAX)));
  _onRewardSettled = {};
  ResetViewState();
}

void ShopAnimPanel::ResetViewState() {
  _onRewardSettled = {};
  _rewardGold = 0;
  _enableBonusAd = false;
  _activeItems.clear();
  _openedRewardIndexSet.clear();
  _heldRewardIndexSet.clear();
  _openAllRoutine.Stop();
  _openAllRoutine = {};
  _isBatchOpening = false;
  _mask->SetActive(false);
  _openAllBtn->GetNode().SetActive(false);
  _closeBtn->GetNode().SetActive(false);
  _multiBtn->GetNode().SetActive(false);
  _onceItem->ResetState();
  for (const Ref<ShopAnimItem>& item : _tenItems) {
    if (item) item->ResetState();
  }
}

void ShopAnimPanel::RefreshCardItems(Ref<Node> cameraTransform) {
  // A single card uses its own slot and leaves the row of slots hidden.
  if (_cards.size() == 1) {
    _onceItem->GetNode().SetActive(true);
    _activeItems.push_back(_onceItem);
    const std::shared_ptr<ShopData> card = _cards[0];
    _onceItem->Init(cameraTransform, card, CreateCardForeObject(card),
                    {this, [this, card] { OnItemOpened(0, card, _onceItem); }});
    return;
  }
  _onceItem->GetNode().SetActive(false);
  if (_cards.size() > _tenItems.size()) {
    Log::Warning("[ShopAnimPanel] Card count {} exceeds item count {}", _cards.size(), _tenItems.size());
  }
  // Five cards on ten slots fill the first five and hide the rest. With more cards than slots, the
  // surplus gets no slot, only the warning above.
  const size_t shown = std::min(_cards.size(), _tenItems.size());
  for (size_t i = 0; i < _tenItems.size(); ++i) {
    const Ref<ShopAnimItem>& item = _tenItems[i];
    if (!item) continue;
    item->GetNode().SetActive(i < shown);
    if (i >= shown) continue;
    _activeItems.push_back(item);
    const std::shared_ptr<ShopData> card = _cards[i];
    const int index = int(i);
    item->Init(cameraTransform, card, CreateCardForeObject(card),
               {this, [this, index, card, item] { OnItemOpened(index, card, item); }});
  }
}

Ref<Node> ShopAnimPanel::CreateCardForeObject(const std::shared_ptr<ShopData>& card) {
  if (!_cardTemplate) {
    Log::Warning("[ShopAnimPanel] Missing card template");
    return nullptr;
  }
  // The copy starts beside the template; ShopAnimItem::Init then moves it onto the card front.
  const Ref<Node> face = _cardTemplate->Clone(_cardTemplate->Parent());
  const Ref<ShopAnimRewardView> view = face->GetComponent<ShopAnimRewardView>();
  if (view) view->Refresh(card);
  return face;
}

namespace {

Vec2 ScreenPositionOf(const Ref<ShopAnimItem>& item) {
  return UIKit::GetUIScreenPos(item->GetNode());
}

}  // namespace

void ShopAnimPanel::CreditShownCards() {
  // The whole draw is paid now, so that quitting before every card is turned loses nothing. The counters are held back
  // by the same amounts, so that each rises only as its card's fly-in lands.
  for (size_t i = 0; i < _activeItems.size() && i < _cards.size(); ++i) {
    const std::shared_ptr<ShopData>& card = _cards[i];
    const int gold = card->GoldValue();
    const int point = card->TechPointValue();
    if (gold < 1 && point < 1) continue;
    const Vec2 position = ScreenPositionOf(_activeItems[i]);
    if (gold > 0) {
      EventManager::Instance()->SendEvent(GameEventCode::AddGold, gold, false);
      CounterHold::Gold(gold, position);
      _rewardGold += gold;
    }
    if (point > 0) {
      EventManager::Instance()->SendEvent(GameEventCode::AddRP, point, false);
      CounterHold::Rp(point, position);
    }
    // An index in this set means that the counters still lag behind by this card's pay. It leaves
    // the set when the card is turned or the screen closes.
    _heldRewardIndexSet.insert(int(i));
  }
}

void ShopAnimPanel::PlayCardFlyIn(const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item) {
  if (!card || !item) return;
  const int gold = card->GoldValue();
  const int point = card->TechPointValue();
  if (gold < 1 && point < 1) return;
  const Vec2 position = ScreenPositionOf(item);
  // Paid when the screen opened: the fly-in only lets the held counter catch up.
  if (gold > 0) EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, gold, position, false, true);
  if (point > 0) EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, point, position, false, true);
  Log::Info("[ShopAnimPanel] Gold reward {}, tech point reward {}, bonus {}", std::max(gold, 0), std::max(point, 0),
            false);
}

void ShopAnimPanel::ReleaseUnturnedHolds() {
  for (const int index : _heldRewardIndexSet) {
    if (index >= int(_cards.size()) || index >= int(_activeItems.size())) continue;
    const std::shared_ptr<ShopData>& card = _cards[size_t(index)];
    const Vec2 position = ScreenPositionOf(_activeItems[size_t(index)]);
    // A negative hold cancels the earlier one. With three cards of 100 gold and one turned, two
    // holds of -100 let the counter rise by the remaining 200.
    if (card->GoldValue() > 0) CounterHold::Gold(-card->GoldValue(), position);
    if (card->TechPointValue() > 0) CounterHold::Rp(-card->TechPointValue(), position);
  }
  _heldRewardIndexSet.clear();
}

void ShopAnimPanel::OnItemOpened(int cardIndex, const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item) {
  // The insert succeeds only the first time an index is opened, so sounds, shake and fly-in play
  // once per card. OnComplete is checked regardless.
  if (_openedRewardIndexSet.insert(cardIndex).second && card) {
    const bool isHigh = card->Quality != CardQuality::N && card->Quality != CardQuality::R;
    AudioManagerExpend::PlaySoundEffect(isHigh ? SeAudio::Gameplay_Flip_04 : SeAudio::Gameplay_Flip_01);
    PlayQualityShake(card->Quality);
    // Erasing the index decides whether the fly-in plays, so a hold is settled either here or in
    // ReleaseUnturnedHolds, not in both.
    if (_heldRewardIndexSet.erase(cardIndex) > 0) PlayCardFlyIn(card, item);
  }
  OnComplete();
}

void ShopAnimPanel::PlayQualityShake(CardQuality quality) {
  // SSR and SR get a win sound on top of the flip sound already played, and a shake that is longer
  // and stronger for SSR. Other qualities get neither.
  if (quality == CardQuality::SSR) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_S);
    _shake->ShakeFor(SsrShakeDuration, SsrShakeScale);
  } else if (quality == CardQuality::SR) {
    AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Win_A);
    _shake->ShakeFor(SrShakeDuration, SrShakeScale);
  }
}

void ShopAnimPanel::GrantSingleReward(const std::shared_ptr<ShopData>& card, Ref<ShopAnimItem> item, int multiplier) {
  if (!card || !item || multiplier < 1) return;
  // Widened to 64 bits before multiplying, so the product cannot overflow an int.
  const int64_t gold = card->RewardType == ShopRewardType::Gold ? int64_t(card->RewardValue()) * multiplier : 0;
  const int64_t point = card->RewardType == ShopRewardType::TechPoint ? int64_t(card->RewardValue()) * multiplier : 0;
  if (gold < 1 && point < 1) return;
  const Vec2 position = ScreenPositionOf(item);
  if (gold > 0) {
    _rewardGold += gold;
    // This bonus was not paid at opening, so the event goes without the final true that
    // PlayCardFlyIn passes for pay already credited.
    EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, int(gold), position, false);
  }
  if (point > 0) EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, int(point), position, false);
  Log::Info("[ShopAnimPanel] Gold reward {}, tech point reward {}, bonus {}", gold, point, multiplier > 1);
}

void ShopAnimPanel::GrantMultiReward(int multiplier) {
  if (multiplier < 1) return;
  for (size_t i = 0; i < _activeItems.size() && i < _cards.size(); ++i)
    GrantSingleReward(_cards[i], _activeItems[i], 1);
}

void ShopAnimPanel::MultiRewardCards(int multiplier) {
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::ShopAim,
                                     {this, [this, multiplier](bool watched) {
                                        // An ad not watched to its reward changes nothing, and the
                                        // button stays for another try.
                                        if (!watched) return;
                                        _multiBtn->GetNode().SetActive(false);
                                        // The cards were paid once at opening, so only the
                                        // difference is due: with a multiplier of 2, a 500 gold
                                        // card gets 500 more and is labelled x2.
                                        GrantMultiReward(multiplier - 1);
                                        for (const Ref<ShopAnimItem>& item : _activeItems) {
                                          if (item) item->SetMultiperTxt(multiplier);
                                        }
                                      }});
}

int ShopAnimPanel::CompleteCount() const {
  return int(std::ranges::count_if(_activeItems, [](const Ref<ShopAnimItem>& item) { return item && item->IsOpened; }));
}

void ShopAnimPanel::OnComplete() {
  // Called after each turn, it goes on only when no active slot is left unopened: with five cards,
  // the first four calls stop here.
  if (CompleteCount() < int(_activeItems.size())) return;
  _openAllBtn->GetNode().SetActive(false);
  _mask->SetActive(false);
  _closeBtn->GetNode().SetActive(true);
  _multiBtn->GetNode().SetActive(_enableBonusAd);
}

void ShopAnimPanel::LockMask() {
  // The mask stays up until OnComplete takes it down after the last card.
  _mask->SetActive(true);
}

void ShopAnimPanel::TryPlayBatchRevealSound() {
  AudioManagerExpend::PlaySoundEffect(_batchRevealSound == SeAudio::None ? SeAudio::Gameplay_Deal_02
                                                                         : _batchRevealSound);
}

void ShopAnimPanel::OpenAllGroup() {
  if (_activeItems.empty() || _isBatchOpening) return;
  LockMask();
  _openAllBtn->GetNode().SetActive(false);
  _isBatchOpening = true;
  if (_activeItems.size() == 1) {
    // A lone card needs no routine and plays its own sound. If it was already turning, this call
    // does nothing, and the turn under way still leads to OnComplete.
    _activeItems.front()->ShowCard(false);
    _isBatchOpening = false;
    return;
  }
  TryPlayBatchRevealSound();
  _openAllRoutine = StartRoutine(BatchReveal());
}

Routine ShopAnimPanel::BatchReveal() {
  // The loop runs across waits, so it goes through its own copy of the list rather than the shared
  // one.
  const std::vector<Ref<ShopAnimItem>> items = _activeItems;
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i]) items[i]->ShowCard(true);
    // No wait follows the last card: five cards start turning at 0, 0.1, 0.2, 0.3 and 0.4 seconds.
    // Cards turned by hand earlier are skipped by ShowCard but keep their place in the timing.
    if (i + 1 < items.size()) co_await Delay(BatchRevealInterval);
  }
  _openAllRoutine = {};
  _isBatchOpening = false;
}

}  // namespace sprout
