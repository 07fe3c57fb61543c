/*
 * Shows the running session over the game, in a small or a large window, and lets the player yield
 * control or add time with an ad. The update loop calls RefreshView while the overlay is open; the
 * window itself is moved by the switch controller. The open panel and the pending ad are kept
 * outside the panel, so the static OnAdAnswered can pay, restart control and then update whichever
 * overlay is open by then. The daily record is shared with the main idle screen through the stored
 * preferences.
 */
#include "idle/screens/AFKMaskPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Singletons.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/text/NumberShowText.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "idle/AFKCursorDriver.h"
#include "idle/AFKManager.h"
#include "idle/screens/AFKMainPanel.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "story/quests/DailyQuestProgressGate.h"
#include "story/quests/DailyQuestVarKeys.h"
#include "story/quests/MainQuestVarKeys.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManagerExtend.h"

namespace sprout {
namespace {

// The open overlay, and whether a video that one asked for has not answered yet: the video's screen takes the focus,
// the robot yields to it and closes the overlay, so the request outlives the panel that made it. Kept among the
// singletons, so a second start of the game begins with neither.
struct OpenMaskPanel {
  // Set on open and emptied on close, so it is null while no overlay is shown; callers of Instance
  // must check it.
  Ref<AFKMaskPanel> Panel;
  bool IsGrantingAdTime = false;
};

// Returns a reference, so that callers also set the flag through it.
bool& IsGrantingAdTime() {
  return Singletons::Get<OpenMaskPanel>().IsGrantingAdTime;
}

AFKManager& Robot() {
  return *AFKManager::Instance();
}

void Play(SeAudio sound) {
  AudioManagerExpend::PlaySoundEffect(sound);
}

}  // namespace

AFKMaskPanel::AFKMaskPanel() : _cursorDriver(std::make_shared<AFKCursorDriver>()) {}

AFKMaskPanel::~AFKMaskPanel() = default;

Ref<AFKMaskPanel> AFKMaskPanel::Instance() {
  return Singletons::Get<OpenMaskPanel>().Panel;
}

Task<bool> AFKMaskPanel::MoveCursorToAsync(Ref<Node> target, CancellationToken cancellationToken) {
  // The local copy keeps the driver alive for the whole wait, even if the panel is destroyed
  // meanwhile; nothing of the panel is touched after the await.
  const std::shared_ptr<AFKCursorDriver> driver = _cursorDriver;
  co_return co_await driver->MoveToAsync(target, Robot().CursorMoveDurationSeconds(), cancellationToken);
}

void AFKMaskPanel::OnInitView() {
  BindUIButton(_bgButton, &AFKMaskPanel::OnMaskClick);
  BindUIButton(_smallWindowButton, &AFKMaskPanel::OnSmallWindowClick);
  BindUIButton(_contentBgButton, &AFKMaskPanel::OnPanelBackgroundClick);
  BindUIButton(_adButton, &AFKMaskPanel::OnAdAddTimeClick);
  // The drawn cursor would otherwise take the touches meant for what lies beneath it.
  _cursor->SetTakesTouches(false);
  // Taken before the driver is bound and can move the cursor; each opening returns it to this
  // place.
  _cursorDefaultAnchoredPosition = _cursorRect->AnchoredPosition();
  _cursorDriver->Bind(_cursorRect);
}

void AFKMaskPanel::OnDestroyView() {
  // The ad button is of a derived type and is converted so that all four fit one list. Missing
  // buttons are skipped.
  for (const Ref<Button>& button : {_bgButton, _smallWindowButton, _contentBgButton, Ref<Button>(_adButton)}) {
    if (button) button->Clicked.RemoveOwnedBy(this);
  }
}

void AFKMaskPanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AFKTime);
  EnsureDailyGrantState();
  Singletons::Get<OpenMaskPanel>().Panel = Ref<AFKMaskPanel>(*this);
  ResetCursorPosition();
  _hasAutoExpandedEndSummary = false;
  // No shown time is negative, so -1 makes the next refresh write both clock texts.
  _lastRemainingSeconds = -1;
  ShowSmallWindow(false);
  GameUpdateMgr::Instance()->AddUpdater({this, &AFKMaskPanel::RefreshView});
  RefreshView();
}

void AFKMaskPanel::OnCloseView() {
  OpenMaskPanel& open = Singletons::Get<OpenMaskPanel>();
  // Clears the entry only if it is still this panel's, so a late close does not remove an overlay
  // that opened after it.
  if (open.Panel && &*open.Panel == this) open.Panel = {};
  GameUpdateMgr::Instance()->RemoveUpdater({this, &AFKMaskPanel::RefreshView});
}

// The switch controller's own buttons change the window too, so its state is the one that counts.
AFKMaskPanel::WindowState AFKMaskPanel::CurrentWindowState() const {
  // Until the controller has initialised, the last state asked for here stands in for its own.
  if (_switchController && _switchController->HasInitialized()) return _switchController->EffectiveState();
  return _windowState;
}

void AFKMaskPanel::ShowLargeWindow() {
  _windowState = WindowState::Large;
  _switchController->ExpandToLarge();
}

void AFKMaskPanel::ShowSmallWindow(bool playAnimation) {
  _windowState = WindowState::Small;
  if (playAnimation) {
    _switchController->CollapseToSmall();
  } else {
    _switchController->ApplySmallImmediate();
  }
}

void AFKMaskPanel::ResetCursorPosition() {
  if (_cursorRect) _cursorRect->SetAnchoredPosition(_cursorDefaultAnchoredPosition);
}

void AFKMaskPanel::RefreshView() {
  AFKManager& robot = Robot();
  const float remaining = robot.RemainingSessionSeconds();
  const float progress = robot.SessionProgress();
  _smallProgressImage->SetFillAmount(progress);
  _largeProgressImage->SetFillAmount(progress);
  RefreshIncomeText();
  RefreshAdButtonView();
  RefreshEndSummaryAutoExpand();

  // Rounds up, so 59.2 seconds show as 60 and the clock reaches 0 only when no time is left. A
  // time that is not finite shows as 0, since converting it to int would be undefined.
  const int seconds = std::isfinite(remaining) ? int(std::max(0.0f, std::ceil(remaining))) : 0;
  // The texts below are rebuilt only when the whole second changes. Anything that must follow
  // every update belongs above this return.
  if (seconds == _lastRemainingSeconds) return;
  _lastRemainingSeconds = seconds;
  const std::string clock = AFKManager::FormatClockTime(float(seconds));
  _smallTimeText->SetText("剩余时间：" + clock);
  _largeTimeText->SetText("时间：" + clock);
}

void AFKMaskPanel::RefreshIncomeText() {
  _goldText->SetText(NumberShowText::ShowText(Robot().CurrentRoundGoldIncome()));
  _rpText->SetText(NumberShowText::ShowText(Robot().CurrentRoundRpIncome()));
}

void AFKMaskPanel::RefreshAdButtonView() {
  // The count may have changed on the other screen or with the day, and the caption names the next
  // step.
  EnsureDailyGrantState();
  const bool isGranting = IsGrantingAdTime();
  _adButton->SetText(isGranting ? std::string("广告播放中...")
                                : "广告 +" + AFKMainPanel::GetAdGrantDisplayText(_dailyGrant.AdGrantCountToday()));
  _adButton->SetInteractable(!isGranting);
}

void AFKMaskPanel::RefreshEndSummaryAutoExpand() {
  // The flag opens the large window once for each ended session: the player can shrink it again
  // without the next update reopening it. It is rearmed when the summary is gone.
  if (!Robot().HasEndedSessionSummary()) {
    _hasAutoExpandedEndSummary = false;
    return;
  }
  if (_hasAutoExpandedEndSummary) return;
  _hasAutoExpandedEndSummary = true;
  ShowLargeWindow();
}

void AFKMaskPanel::OnMaskClick() {
  HandleEmptyAreaClick();
}

void AFKMaskPanel::HandleEmptyAreaClick() {
  // The first click outside a large window only shrinks it; it takes another, with the small
  // window showing, to stop the robot.
  if (CurrentWindowState() == WindowState::Large) {
    ShowSmallWindow(true);
    return;
  }
  // Asked before yielding, so the notice tells of the session as it was at the click.
  const bool had = Robot().HasActiveSession();
  Robot().YieldByUser();
  if (had) UIManagerExtend::OpenPropTip("已停止自动操作，挂机时间仍在流逝");
}

void AFKMaskPanel::OnSmallWindowClick() {
  ShowLargeWindow();
}

// The same background opens the small window, but counts as empty area in the large one.
void AFKMaskPanel::OnPanelBackgroundClick() {
  if (CurrentWindowState() == WindowState::Large) {
    HandleEmptyAreaClick();
  } else {
    ShowLargeWindow();
  }
}

void AFKMaskPanel::OnAdAddTimeClick() {
  EnsureDailyGrantState();
  if (IsGrantingAdTime()) return;
  Play(SeAudio::Gameplay_MechBtn_02);
  // Raised before the request, so that the button is blocked at once and an immediate answer still
  // finds it set.
  IsGrantingAdTime() = true;
  RefreshAdButtonView();
  // The step on the button, which the ad pays even when it ends on the next day.
  const AFKDailyGrantRecord::AdOffer offer = _dailyGrant.OfferNextAd();
  // Owned by no panel: the answer comes after this one has closed.
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AFKTime,
                                     [offer](bool success) { OnAdAnswered(offer, success); });
}

// Pays and resumes whether or not an overlay is open; the one that is, shows it.
void AFKMaskPanel::OnAdAnswered(const AFKDailyGrantRecord::AdOffer& offer, bool success) {
  IsGrantingAdTime() = false;
  // A failed ad changes neither the round's income nor the session; it only frees the button.
  if (!success) {
    Play(SeAudio::Gameplay_InvalidWarning);
    UIManagerExtend::OpenPropTip("广告未完成，未获得挂机时长");
    if (const Ref<AFKMaskPanel> open = Instance()) open->RefreshAdButtonView();
    return;
  }
  // Must be read before control is resumed below, which may start a session and hide that there
  // was none.
  const bool had = Robot().HasActiveSession();
  // The round starts again from what the player has now, before the time that the ad bought.
  Robot().ResetCurrentRoundIncome();
  // A temporary record is enough, since it reads the stored values itself; the panel that asked
  // may already be closed.
  const AFKDailyGrantRecord::AdGrant grant = AFKDailyGrantRecord().GrantNextAdTime(offer);
  // Comes after the grant, so that a new session can start on the time just given.
  ResumeOrStartAfkControl();
  Play(SeAudio::Get_Rewarad);
  UIManagerExtend::OpenPropTip(AFKMainPanel::GetAdGrantNotice(grant));
  if (const Ref<AFKMaskPanel> open = Instance()) open->ShowGrantedTime(had);
}

void AFKMaskPanel::ShowGrantedTime(bool hadSession) {
  _hasAutoExpandedEndSummary = false;
  // Without a session the large window may still be showing the last one's summary, so it shrinks
  // for the new one. With one running, the window stays as the player left it.
  if (!hadSession) ShowSmallWindow(true);
  _lastRemainingSeconds = -1;
  RefreshView();
}

void AFKMaskPanel::ResumeOrStartAfkControl() {
  AFKManager& robot = Robot();
  if (robot.HasActiveSession()) {
    // Control is asked for only if the robot lacks it; time added while it is already playing
    // needs nothing more.
    if (robot.ControlState() != AFKControlState::Controlling) robot.TryResumeControl();
    return;
  }
  // Only a session that really starts counts for the quests; a resumed one has returned above.
  if (!robot.TryStartSessionAndControl()) return;
  QuestManager::Instance()->SetQuestVar(std::string(MainQuestVarKeys::StartAFK), 1, false);
  DailyQuestProgressGate::Overly(DailyQuestVarKeys::StartAFK, 1);
}

}  // namespace sprout
