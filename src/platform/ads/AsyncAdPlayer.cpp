/*
 * Carries one ad request from loading through showing to its answer. While loading, a per-frame
 * updater polls the player and starts its loads. From BeginShow on, the player's callbacks and the
 * ADManager's timers move the phase instead. Each ending passes through Clear, which sets isKill,
 * and callbacks that arrive later return at that flag. Clear also empties _callback, so an ending
 * that answers takes the callback out first.
 */
#include "platform/ads/AsyncAdPlayer.h"

#include "engine/core/Time.h"
#include "platform/ads/ADManager.h"

namespace sprout {

std::shared_ptr<AsyncAdPlayer> AsyncAdPlayer::Start(std::shared_ptr<ADPlayer> player, std::string adScene,
                                                    Callback<bool> callback) {
  auto request = std::make_shared<AsyncAdPlayer>();
  request->Begin(std::move(player), std::move(adScene), std::move(callback));
  return request;
}

void AsyncAdPlayer::Begin(std::shared_ptr<ADPlayer> player, std::string adScene, Callback<bool> callback) {
  _adScene = std::move(adScene);
  _callback = std::move(callback);
  _adPlayer = std::move(player);
  if (!_adPlayer) {
    const Callback<bool> answer = std::exchange(_callback, nullptr);
    answer(false);
    Kill();
    return;
  }
  ADManager::Instance()->OpenMask();
  _adPlayer->OnErrorAction = {this, &AsyncAdPlayer::OnError};
  _adPlayer->OnShowStartedAction = {this, &AsyncAdPlayer::OnShowStarted};
  _adPlayer->AdScene = _adScene;
  // The hooks are set before this call, so an error it raises already reaches OnError, which
  // ignores it in the Loading phase.
  _adPlayer->OnPlayRequestStarted();
  isUpdate = true;
  ADManager::Instance()->AddUpdater({this, &AsyncAdPlayer::DoUpdate});
}

void AsyncAdPlayer::DoUpdate() {
  if (isUpdate && _phase == AsyncPlayPhase::Loading) UpdateLoading();
}

void AsyncAdPlayer::UpdateLoading() {
  _loadElapsed += Time::Delta();
  // The limit is tested before readiness: an ad that becomes ready on the frame that reaches 15
  // seconds is refused.
  if (_loadElapsed >= LoadTimeoutSeconds) return Fail(false);
  if (_adPlayer->IsReadly()) return BeginShow();
  if (_adPlayer->curState == ADPlayer::Loading) return;
  // With 2 attempts and a delay of 3, the first load starts on the first frame that finds the
  // player neither ready nor loading, as nextLoadRetryTime is 0. The second waits until at least 3
  // seconds after that. When it too has ended without an ad, the next frame fails the request
  // without a further delay.
  if (loadAttempts < _adPlayer->MaxLoadAttempts()) {
    if (_loadElapsed < nextLoadRetryTime) return;
    _adPlayer->LoadAD();
    ++loadAttempts;
    nextLoadRetryTime = _loadElapsed + _adPlayer->LoadRetryDelaySeconds();
    return;
  }
  Fail(false);
}

void AsyncAdPlayer::BeginShow() {
  // Set before ShowAD, so that an error raised inside that call gets past the Loading test in
  // OnError and ends the request.
  _phase = AsyncPlayPhase::ShowPending;
  try {
    const float timeout = _adPlayer->ShowPendingTimeoutSeconds();
    // The timer exists before ShowAD because the start may be reported inside that call, and
    // OnShowStarted must find the timer to kill it. A player time-out of 5 gives 5 seconds; 0
    // gives the default 2.
    _showPendingHandler = ADManager::Instance()->CreateTimer(timeout > 0 ? timeout : ShowAckTimeoutSeconds,
                                                             {this, [this] { Fail(false); }});
    _adPlayer->ShowAD({this, &AsyncAdPlayer::OnCloseAD}, {this, &AsyncAdPlayer::OnComplete});
    isUpdate = false;
    ADManager::Instance()->RemoveUpdater({this, &AsyncAdPlayer::DoUpdate});
  } catch (const std::exception& error) {
    Log::Error("[AsyncAdPlayer] 广告播放失败：{}", error.what());
    if (_showPendingHandler) _showPendingHandler->Kill();
    // If ShowAD had already ended the request before throwing, this returns at isKill and no
    // second answer is given.
    Fail(false);
  }
}

void AsyncAdPlayer::OnShowStarted() {
  if (isKill) return;
  _phase = AsyncPlayPhase::Playing;
  if (_showPendingHandler) _showPendingHandler->Kill();
  ADManager::Instance()->CloseMask();
}

// Closing is not yet the answer: the completion may still follow within the grace time. If it came
// first, overHandler already holds the finishing timer, which is left to deliver the result.
void AsyncAdPlayer::OnCloseAD() {
  if (isKill) return;
  _phase = AsyncPlayPhase::Closing;
  if (_showPendingHandler) _showPendingHandler->Kill();
  if (overHandler) return;
  overHandler = ADManager::Instance()->CreateTimer(CloseGraceSeconds, {this, [this] { Fail(false); }});
}

void AsyncAdPlayer::OnComplete(bool result) {
  if (isKill) return;
  _phase = AsyncPlayPhase::Completed;
  if (_showPendingHandler) _showPendingHandler->Kill();
  if (overHandler) overHandler->Kill();
  // Takes the place of the grace timer of a closed ad. A second report before the delay has passed
  // replaces the first, so the last result counts.
  overHandler = ADManager::Instance()->CreateTimer(
      FinishDelaySeconds, {this, [this, result] {
                             if (isKill) return;
                             // Read now, since Clear drops the player.
                             const bool rewarded = _adPlayer->ADType == AD_Type::AwardVideo;
                             const Callback<bool> answer = std::exchange(_callback, nullptr);
                             Clear();
                             const Ref<ADManager> manager = ADManager::Instance();
                             // Listeners of the first event run before the requester gets its
                             // answer, those of the second after it. Requests that end through
                             // Fail raise neither.
                             if (rewarded && manager->GLOBAL_ShowAwardVideoComplete.HasListeners()) {
                               manager->GLOBAL_ShowAwardVideoComplete.Emit(result);
                             }
                             answer(result);
                             if (rewarded && manager->GLOBAL_ShowAwardVideoAnswered.HasListeners()) {
                               manager->GLOBAL_ShowAwardVideoAnswered.Emit(result);
                             }
                           }});
}

// A failed load is not the end of the request, because UpdateLoading may still try again. After
// loading, an error ends it.
void AsyncAdPlayer::OnError() {
  if (isKill || _phase == AsyncPlayPhase::Loading) return;
  Fail(false);
}

void AsyncAdPlayer::Fail(bool result) {
  if (isKill) return;
  // Taken out before Kill, which empties _callback. The answer comes last, so that a new request
  // started from it does not have its mask closed by this one.
  const Callback<bool> answer = std::exchange(_callback, nullptr);
  Kill();
  answer(result);
}

void AsyncAdPlayer::Kill() {
  if (isKill) return;
  ADManager::Instance()->RemoveUpdater({this, &AsyncAdPlayer::DoUpdate});
  Clear();
}

// The timers are killed too, so that one of an ended request never closes the mask of a newer one.
void AsyncAdPlayer::Clear() {
  ADManager::Instance()->CloseMask();
  isKill = true;
  isUpdate = false;
  if (_adPlayer) {
    _adPlayer->OnErrorAction = nullptr;
    _adPlayer->OnShowStartedAction = nullptr;
  }
  _callback = nullptr;
  _adPlayer = nullptr;
  if (const auto timer = std::exchange(overHandler, nullptr)) timer->Kill();
  if (const auto timer = std::exchange(_showPendingHandler, nullptr)) timer->Kill();
}

}  // namespace sprout
