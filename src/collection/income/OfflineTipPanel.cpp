/*
 * Shows what the collection room earned while the player was away, and claims it at a press of the
 * button. Opening reads the pending income and closes again at once if there is none. The claim is
 * a coroutine that lasts several frames, because the rewards fly towards a top bar that may first
 * have to be opened.
 */
#include "collection/income/OfflineTipPanel.h"

#include <algorithm>
#include <cmath>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "engine/flow/Waits.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/clock/OfflineMgr.h"
#include "ui/view/UIManager.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"
#include "ui/view/helpers/UIKit.h"

namespace sprout {
namespace {

// Long enough for a top bar that has just opened to have laid out its counters.
constexpr int TopBarSettleFrames = 3;

}  // namespace

std::string OfflineTipPanel::BuildContent(const CollectionRoomOfflineIncomeResult& pending) {
  // A negative absence counts as zero and fractions are cut off, so 59.9 seconds are shown as 59.
  const double seconds = std::trunc(std::max(0.0, pending.OfflineSeconds));
  std::string text = "你离开了<color=yellow>";
  text += NumberShowText::ShowSecondsTime(seconds);
  text += "</color>。\n这段时间里，收藏室中的植物为你积累了货币。\n\n<size=45><sprite name=gold> : <color=yellow>+ ";
  text += NumberShowText::ShowText(pending.GoldAmount);
  text += "</color>\n</size><size=45><sprite name=point> : <color=yellow>+ ";
  text += NumberShowText::ShowText(pending.RpAmount);
  text += "</color></size>";
  return text;
}

void OfflineTipPanel::OnInitView() {
  BindUIButton(_getBtn, &OfflineTipPanel::OnClick_Get, SeAudio::Gameplay_MechBtn_02);
}

void OfflineTipPanel::OnOpenView(const SW_ViewData&) {
  const CollectionRoomOfflineIncomeResult pending = CollectionRoomOfflineIncomeService::Instance()->GetPendingIncome();
  if (!pending.HasReward()) {
    // Claimed meanwhile: the check is done, and there is nothing to show.
    GameManager::Instance()->HasCheckOffline = true;
    CloseView();
    return;
  }
  _content->SetText(BuildContent(pending));
}

void OfflineTipPanel::OnClick_Get() {
  // The task is not awaited, so the click handler does not wait for the claim to finish.
  ClaimAsync();
}

Task<> OfflineTipPanel::ClaimAsync() {
  GameManager::Instance()->HasCheckOffline = true;
  const Ref<SW_Controller> views = UIManager::Instance();
  if (!views->IsOpenedView(UIPanel::UserInfoPanel)) {
    views->OpenView(UIPanel::UserInfoPanel);
    co_await WaitFrames(TopBarSettleFrames);
    // The panel may have been destroyed during the wait, so this is asked before a member is
    // touched again.
    if (IsDestroyed()) co_return;
  }
  std::optional<Vec2> origin;
  // Asked again, because the bar may not be open even after the request. The origin then stays
  // empty, and the income is claimed all the same.
  if (views->IsOpenedView(UIPanel::UserInfoPanel)) {
    origin = UIKit::GetUIScreenPos(_rewardFlyOrigin ? _rewardFlyOrigin : Ref<Node>(_getBtn->GetNode()));
  }
  CollectionRoomOfflineIncomeService::Instance()->ClaimPendingIncome(false, origin);
  EventManager::Instance()->SendEvent(GameEventCode::Update_Price);
  OfflineMgr::Instance()->UpdateHistoryTime();
  // Saved after the claim and the new history time, so that the written game document is taken
  // after both.
  Account::Instance()->ForceSave(SaveData::Game);
  AudioManagerExpend::PlaySoundEffect(SeAudio::Get_Rewarad);
  co_await NextFrame();
  // During that frame the panel may have been destroyed or closed by other means, and must not be
  // closed a second time.
  if (IsDestroyed() || !ViewConnector || !ViewConnector->IsOpen()) co_return;
  CloseView();
}

}  // namespace sprout
