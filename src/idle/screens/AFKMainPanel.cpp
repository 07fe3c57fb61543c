/*
 * Shows the robot's state and turns clicks into grants, upgrades and sessions. While the view is
 * open, the update loop keeps calling RefreshView, which reads the stored daily record and the
 * robot again and rewrites the texts and buttons from them. A click handler checks first, then
 * pays and gives through the robot manager, marks the record, and refreshes. An ad is a round
 * trip: the click fixes the offered step and blocks the button, and OnAdAnswered unblocks it and
 * pays that step.
 */
#include "idle/screens/AFKMainPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Strings.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "idle/AFKManager.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

AFKManager& Robot() {
  return *AFKManager::Instance();
}

void Play(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

void SetButton(const Ref<QButton>& button, std::string_view caption, bool clickable) {
  if (!button) return;
  button->SetText(caption);
  button->SetInteractable(clickable);
}

}  // namespace

std::string AFKMainPanel::FormatDurationMinutes(float seconds) {
  // Rounds up, so 61 seconds read as 2 minutes and 360 as exactly 6; a negative time reads as 0.
  const double minutes = std::max(0.0, std::ceil(double(seconds) / 60));
  return FormatText("{0}分钟", int64_t(minutes));
}

std::string AFKMainPanel::FormatDuration(float seconds) {
  return AFKManager::FormatClockTime(seconds);
}

std::string AFKMainPanel::FormatGoldCost(int64_t cost) {
  return NumberShowText::ShowText(cost);
}

std::string AFKMainPanel::GetAdGrantRewardText(float seconds, bool isUnlimited) {
  return isUnlimited ? "今日0点前无限挂机时长" : FormatDurationMinutes(seconds) + " 挂机时长";
}

std::string AFKMainPanel::GetAdGrantNotice(const AFKDailyGrantRecord::AdGrant& grant) {
  // An unlimited grant comes back with 0 seconds when its own day was over before the ad was
  // answered, so there is no time to announce.
  if (grant.IsUnlimited && grant.Seconds <= 0) return "已过0点，昨日的无限挂机时长已结束";
  return "已获得 " + GetAdGrantRewardText(grant.Seconds, grant.IsUnlimited);
}

std::string AFKMainPanel::BuildInfoText() {
  return "如果取消挂机，时间仍然会继续流逝。\n前 3 次观看广告分别获得 6、12、24 分钟，第 4 次起可在当天 0 "
         "点前无限使用。";
}

// The count of grants taken doubles as the index of the next step: with 0 taken, the first step is
// read.
float AFKMainPanel::GetNextAdGrantSeconds(int adGrantCountToday) {
  return Robot().GetAdGrantSeconds(adGrantCountToday);
}

std::string AFKMainPanel::GetAdGrantDisplayText(int adGrantCountToday) {
  // Asked before the minutes, since the unlimited step has seconds too and would otherwise be
  // shown as a plain number of minutes.
  if (Robot().IsUnlimitedAdGrant(adGrantCountToday)) return "无限";
  return FormatDurationMinutes(GetNextAdGrantSeconds(adGrantCountToday));
}

std::string AFKMainPanel::GetPrimaryButtonText() {
  // Control is tested before the session, so "继续挂机" is left for a session that runs while the
  // robot is not in control.
  if (Robot().ControlState() == AFKControlState::Controlling) return "挂机中";
  return Robot().HasActiveSession() ? "继续挂机" : "开始挂机";
}

std::string AFKMainPanel::BuildRobotTimeText() {
  const float seconds =
      Robot().HasActiveSession() ? Robot().RemainingSessionSeconds() : Robot().AvailableDurationSeconds();
  return "机器人时间：" + FormatDuration(seconds);
}

void AFKMainPanel::OnInitView() {
  BindUIButton(_startBtn, &AFKMainPanel::OnPrimaryButtonClick);
  BindUIButton(_getTimeBtn, &AFKMainPanel::OnGetTimeClick);
  BindUIButton(_adGetTimeBtn, &AFKMainPanel::OnAdGetTimeClick);
  // The one button here that a layout may leave out; the others are declared as required.
  if (_upgradeRobotBtn) BindUIButton(_upgradeRobotBtn, &AFKMainPanel::OnUpgradeRobotClick);
  UIManagerExtend::AddListener(_quitBtn->Clicked, *this, {this, [this] { CloseView(); }},
                               SeAudio::Gameplay_ShortBtn_02);
}

void AFKMainPanel::OnDestroyView() {
  if (_quitBtn) UIManagerExtend::RemoveListeners(_quitBtn->Clicked, *this);
}

void AFKMainPanel::OnOpenView(const SW_ViewData&) {
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::OpenAFK), 1, false);
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AFKTime);
  EnsureDailyGrantState();
  GameUpdateMgr::Instance()->AddUpdater({this, &AFKMainPanel::RefreshView});
  // Fills the view at once instead of leaving it blank until the first update.
  RefreshView();
}

void AFKMainPanel::OnCloseView() {
  GameUpdateMgr::Instance()->RemoveUpdater({this, &AFKMainPanel::RefreshView});
}

void AFKMainPanel::RefreshView() {
  // Read again on every refresh, so a turn of the day, or an ad counted on the other idle screen,
  // shows here without reopening.
  EnsureDailyGrantState();
  AFKManager& robot = Robot();
  _timeText->SetText(BuildRobotTimeText());
  _contentText->SetText(BuildInfoText());

  const bool claimed = _dailyGrant.HasClaimedDirectTimeToday();
  SetButton(_getTimeBtn, claimed ? "今日已领取" : FormatGoldCost(robot.DirectGrantGoldCost()) + "金币", !claimed);
  // A pending ad replaces the caption and disables the button; the check in OnAdGetTimeClick
  // guards the same flag.
  SetButton(_adGetTimeBtn, _isGrantingAdTime ? "广告播放中..." : GetAdGrantDisplayText(_dailyGrant.AdGrantCountToday()),
            !_isGrantingAdTime);
  SetButton(_startBtn, GetPrimaryButtonText(), robot.ControlState() != AFKControlState::Controlling);

  _robotLevelText->SetText("机器人等级：" + robot.CurrentRobotLevelConfig().DisplayText());
  const bool canUpgrade = robot.CanUpgradeRobot();
  SetButton(_upgradeRobotBtn, canUpgrade ? FormatGoldCost(robot.NextRobotUpgradeGoldCost()) + "金币" : "已满级",
            canUpgrade);
  _timeProgressImage->SetFillAmount(robot.SessionProgress());
}

void AFKMainPanel::OnGetTimeClick() {
  // The day may have turned since the last refresh, so the claim is judged by the record as it
  // stands now.
  EnsureDailyGrantState();
  if (_dailyGrant.HasClaimedDirectTimeToday()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("今日金币领取次数已用完喵");
    RefreshView();
    return;
  }
  AFKManager& robot = Robot();
  const int cost = robot.DirectGrantGoldCost();
  // A balance equal to the cost is enough.
  if (Account::Instance()->AccountGameData->GoldCurrency() < cost) {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip(FormatText("金币不足，需要{0}金币", cost));
    return;
  }
  // Spending is sent as a negative gain: a cost of 500 goes out as -500.
  EventManager::Instance()->SendEvent(GameEventCode::AddGold, -cost, false);
  robot.AddDuration(robot.DirectGrantSeconds());
  // Must follow the payment and the added time, because it writes the game document before it sets
  // the mark. Called earlier, it could leave on disk a mark without the time it stands for.
  _dailyGrant.MarkDirectGrantClaimed();
  UIManagerExtend::OpenPropTip(
      FormatText("已消耗{0}金币，获得 {1} 挂机时长", cost, FormatDurationMinutes(robot.DirectGrantSeconds())));
  RefreshView();
}

void AFKMainPanel::OnAdGetTimeClick() {
  EnsureDailyGrantState();
  if (_isGrantingAdTime) return;
  Play(SeAudio::Gameplay_MechBtn_02);
  // Set before the ad is asked for, so that the refresh below already shows the button as busy and
  // even an immediate answer finds the flag to clear.
  _isGrantingAdTime = true;
  RefreshView();
  // The step on the button, which the ad pays even when it ends on the next day.
  const AFKDailyGrantRecord::AdOffer offer = _dailyGrant.OfferNextAd();
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AFKTime,
                                     {this, [this, offer](bool success) { OnAdAnswered(offer, success); }});
}

void AFKMainPanel::OnAdAnswered(const AFKDailyGrantRecord::AdOffer& offer, bool success) {
  // Cleared whatever the outcome, or the button would stay blocked after a failed ad.
  _isGrantingAdTime = false;
  EnsureDailyGrantState();
  if (success) {
    // Gives the time and counts the step in one call, so nothing more is marked here. With two ads
    // taken, step 2 is paid and the count becomes 3.
    const AFKDailyGrantRecord::AdGrant grant = _dailyGrant.GrantNextAdTime(offer);
    Play(SeAudio::Get_Rewarad);
    UIManagerExtend::OpenPropTip(GetAdGrantNotice(grant));
  } else {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("广告未完成，未获得挂机时长");
  }
  RefreshView();
}

void AFKMainPanel::OnPrimaryButtonClick() {
  AFKManager& robot = Robot();
  // A running session is only resumed; the quest progress at the end belongs to a newly started
  // one.
  if (robot.HasActiveSession()) {
    Play(SeAudio::Gameplay_MechBtn_01);
    CloseView();
    robot.TryResumeControl();
    return;
  }
  if (!robot.CanStartSession()) {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("请先获取挂机时长");
    return;
  }
  Play(SeAudio::Gameplay_MechBtn_01);
  CloseView();
  // A start that fails must not count for the quests.
  if (!robot.TryStartSessionAndControl()) return;
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::StartAFK), 1, false);
  DailyQuestProgressGate::Overly(DailyQuestVarKeys::StartAFK, 1);
}

void AFKMainPanel::OnUpgradeRobotClick() {
  Play(SeAudio::Gameplay_MechBtn_01);
  AFKManager& robot = Robot();
  // Read before the attempt: after a success the robot has a new level, and this call would give
  // the price of the one after it. The level text below is read afterwards for the opposite
  // reason.
  const int cost = robot.NextRobotUpgradeGoldCost();
  switch (robot.TryUpgradeRobot()) {
    case AFKRobotUpgradeResult::NotEnoughGold:
      UIManagerExtend::OpenPropTip("金币不足，需要" + NumberShowText::ShowText(cost) + "金币");
      break;
    case AFKRobotUpgradeResult::MaxLevel:
      UIManagerExtend::OpenPropTip("机器人等级已满");
      break;
    case AFKRobotUpgradeResult::Success:
      UIManagerExtend::OpenPropTip("已消耗" + NumberShowText::ShowText(cost) + "金币，机器人升级至 " +
                                   robot.CurrentRobotLevelConfig().DisplayText());
      break;
  }
  RefreshView();
}

}  // namespace sprout
