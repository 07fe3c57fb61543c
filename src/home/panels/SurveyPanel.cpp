/*
 * Types out a message, pays a reward when it is complete, and then offers the review button and,
 * after a delay, the quit button. The reward arrives in one of two ways. CreditReward can put it
 * into the account beforehand and hold the counters back, its result being passed to the opening;
 * the panel then only animates the held amounts. Opened without those amounts, the panel sends the
 * currency events itself. Closing early releases what is still held.
 */
#include "home/panels/SurveyPanel.h"

#include <algorithm>

#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "home/heat/HeatEngineConfig.h"
#include "home/hub/CounterHold.h"
#include "platform/taptap/TapTapMomentUtil.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {

namespace {

constexpr float TypingSeconds = 1;
constexpr float ShakeSeconds = 0.15f;
constexpr float ShakeStrength = 0.3f;

}  // namespace

SW_ViewData SurveyPanel::CreditReward() {
  const int gold = HeatEngineConfig::DynamicUg();
  const int rp = HeatEngineConfig::DynamicUr();
  // Straight into the account, as the lottery pays its prizes: the currency events would cut short the banner of the
  // star that the closing lottery returns.
  AccountGameData& game = *Account::Instance()->AccountGameData;
  if (gold > 0) {
    game.OverlyCurrency(gold, true);
    AchievementMgr::Instance()->Push(AchievementCode::TotalCoin, gold);
    // The account already has the gold; the hold keeps the counter from showing it until the coins
    // fly or the panel closes.
    CounterHold::Gold(gold);
  }
  if (rp > 0) {
    game.AddPoint(rp, true);
    CounterHold::Rp(rp);
  }
  // Both amounts are returned even when zero, because OnOpenView takes two values as the sign that
  // the reward was credited. A gold of 120 with no rp gives 120 and 0.
  return SW_ViewData(std::max(gold, 0), std::max(rp, 0));
}

void SurveyPanel::OnInitView() {
  BindUIButton(SubBtn, &SurveyPanel::OnSubClick, SeAudio::Gameplay_MechBtn_01);
  BindUIButton(QuitBtn, [this] { CloseView(); }, SeAudio::Gameplay_ShortBtn_02);
  shake->RefreshStartPos();
  SubBtn->GetNode().SetActive(false);
  QuitBtn->GetNode().SetActive(false);
}

void SurveyPanel::OnOpenView(const SW_ViewData& msgData) {
  // Decides which way SendReward goes, so the caller must pass both amounts or none.
  _isCredited = msgData.MsgCount() >= 2;
  _heldGold = msgData.GetValueOr<int>(0);
  _heldRp = msgData.GetValueOr<int>(1);
  // Repeated at each opening, since the buttons may still be active from the last one.
  SubBtn->GetNode().SetActive(false);
  QuitBtn->GetNode().SetActive(false);
  StartContentTyping();
}

void SurveyPanel::OnCloseView() {
  ReleaseHeldReward();
}

void SurveyPanel::StartContentTyping() {
  Content->ShowText(std::string(Message), TypingSeconds, {this, [this] { OnContentComplete(); }});
}

Task<> SurveyPanel::OnContentComplete() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad);
  // Paid before the delay, so closing the panel during the wait does not lose the reward.
  SendReward();
  shake->ShakeFor(ShakeSeconds, ShakeStrength);
  SubBtn->GetNode().SetActive(true);
  co_await Delay(animDelay);
  // Closed meanwhile.
  if (!ViewConnector || !ViewConnector->IsOpen()) co_return;
  QuitBtn->GetNode().SetActive(true);
}

void SurveyPanel::SendReward() {
  const Vec2 point = UIKit::GetUIScreenPos(GetNode());
  if (!_isCredited) {
    // Nothing was credited beforehand, so the amounts are read from the heat configuration at this
    // moment.
    EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, HeatEngineConfig::DynamicUg(), point);
    EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, HeatEngineConfig::DynamicUr(), point);
    return;
  }
  // Credited when the panel was opened: the coins only let the held counters catch up.
  if (_heldGold > 0) {
    EventManager::Instance()->SendEvent(GameEventCode::AddGoldByAnim, _heldGold, point, false, true);
    SystemScript::ShowBanner("金币", "gold", _heldGold);
  }
  if (_heldRp > 0) {
    EventManager::Instance()->SendEvent(GameEventCode::AddRpByAnim, _heldRp, point, false, true);
    SystemScript::ShowBanner("科技点", "point", _heldRp);
  }
  // Zeroed once handed over, so that the closing which follows does not release the same hold a
  // second time.
  _heldGold = 0;
  _heldRp = 0;
}

// Closed before its message was complete: the counters show what the account holds.
void SurveyPanel::ReleaseHeldReward() {
  // The negative amount undoes the hold made in CreditReward: held 120, released by -120. After a
  // completed message both fields are 0 and nothing happens here.
  if (_heldGold > 0) CounterHold::Gold(-_heldGold);
  if (_heldRp > 0) CounterHold::Rp(-_heldRp);
  _heldGold = 0;
  _heldRp = 0;
}

void SurveyPanel::OnSubClick() {
  TapTapMomentUtil::OpenReview();
  // Closing goes through OnCloseView as with the quit button, so any hold is released there too.
  CloseView();
}

}  // namespace sprout
