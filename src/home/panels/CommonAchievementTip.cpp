/*
 * Shows queued achievements one at a time. Each passes through the show animation, a wait counted
 * down in Update, and the hide animation, after which AfterHide takes the next or closes the view.
 * _curRow is set for the whole of that cycle and tells OnOpenView whether a toast is already
 * running.
 */
#include "home/panels/CommonAchievementTip.h"

#include "engine/core/Time.h"
#include "framework/loop/GameUpdateMgr.h"
#include "framework/tables/RofRows.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "home/achievements/AchievementMgr.h"

namespace sprout {

namespace {

constexpr float ShowSeconds = 0.35f;
constexpr float HideSeconds = 0.2f;

// This is the manager's own queue, not a copy, so an entry popped here is gone from it.
std::deque<const RofAchievementRow*>& Queue() {
  return AchievementMgr::Instance()->CurAchievementCompletes;
}

}  // namespace

void CommonAchievementTip::OnOpenView(const SW_ViewData&) {
  if (Queue().empty()) return;
  if (!_curRow) {
    ShowNext();
  } else {
    // Cuts the remaining wait to 1 second at most: 1.7 becomes 1, while 0.4 stays. During the show
    // or hide animation the time is 0 and stays so; the new entry is noticed when that timer ends.
    _curTime = std::min(_curTime, WaitTime / 2);
  }
}

void CommonAchievementTip::ShowNext() {
  AudioManagerExpend::PlaySoundEffect(SeAudio::Gameplay_Achievement_Unlock_02, 1);
  if (Queue().empty()) return;
  _curRow = Queue().front();
  Queue().pop_front();

  const bool hidden = _curRow->State != 0;
  Tip->SetText(hidden ? "隐藏成就" : "普通成就");
  Name->SetText(_curRow->Name);
  Name->SetColor(hidden ? HideColor : NormalColor);
  const std::string picture = hidden ? "AutoSource/UI/Achievement/1" : "AutoSource/UI/Achievement/0";
  if (const auto sprite = SpriteCacheManager::Instance()->Get(picture)) TipImage->SetSprite(sprite);
  TipAnimator->Play("Show");
  // The wait begins only once the show animation's time is over. It is 2 seconds, or 1 if more
  // entries are waiting by then.
  _timeHandler = GameUpdateMgr::Instance()->CreateTimer(
      this, ShowSeconds, Callback<>(this, [this] { _curTime = Queue().empty() ? WaitTime : WaitTime / 2; }));
}

void CommonAchievementTip::Update() {
  // Zero means that no wait is running, so EndShow is reached once for each toast.
  if (_curTime <= 0) return;
  _curTime -= Time::Delta();
  if (_curTime <= 0) EndShow();
}

void CommonAchievementTip::EndShow() {
  _curTime = 0;
  TipAnimator->Play("Hide");
  if (_timeHandler) _timeHandler->Kill();
  _timeHandler = GameUpdateMgr::Instance()->CreateTimer(this, HideSeconds, {this, &CommonAchievementTip::AfterHide});
}

void CommonAchievementTip::AfterHide() {
  // Cleared before the queue is looked at, so that a later opening finds the tip idle and starts
  // afresh.
  _curRow = nullptr;
  if (Queue().empty()) {
    CloseView();
  } else {
    ShowNext();
  }
}

}  // namespace sprout
