#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "platform/ads/ADPlayer.h"
#include "platform/ads/AdTimeHandler.h"

namespace sprout {

// Turns one ad request into one answer: waits for the player to have an ad, shows it and waits for its end, each under
// a time limit. Every failure answers false once; a kill answers nothing. Once ended, its timers do nothing.
class AsyncAdPlayer : public Object {
 public:
  static constexpr float LoadTimeoutSeconds = 15.0f;
  // When the player's own show time-out is not above 0.
  static constexpr float ShowAckTimeoutSeconds = 2.0f;
  // How long a closed ad may take to report its completion.
  static constexpr float CloseGraceSeconds = 1.5f;
  static constexpr float FinishDelaySeconds = 0.05f;

  enum class AsyncPlayPhase { Loading = 0, ShowPending = 1, Playing = 2, Closing = 3, Completed = 4 };

  // Only the ADManager starts one. `player` may be null: the answer is then false at once.
  static std::shared_ptr<AsyncAdPlayer> Start(std::shared_ptr<ADPlayer> player, std::string adScene,
                                              Callback<bool> callback);

  // Ends the request without an answer. Nothing once it has ended.
  void Kill();

  bool IsEnded() const { return isKill; }
  AsyncPlayPhase Phase() const { return _phase; }

 private:
  void Begin(std::shared_ptr<ADPlayer> player, std::string adScene, Callback<bool> callback);
  void DoUpdate();
  void UpdateLoading();
  void BeginShow();
  void OnShowStarted();
  void OnCloseAD();
  void OnComplete(bool result);
  void OnError();
  // Ends the request, and then answers.
  void Fail(bool result);
  void Clear();

  Callback<bool> _callback;
  std::shared_ptr<ADPlayer> _adPlayer;
  bool isKill = false;
  bool isUpdate = false;
  int loadAttempts = 0;
  float nextLoadRetryTime = 0;
  std::shared_ptr<AdTimeHandler> overHandler;
  std::shared_ptr<AdTimeHandler> _showPendingHandler;
  std::string _adScene;
  AsyncPlayPhase _phase = AsyncPlayPhase::Loading;
  float _loadElapsed = 0;
};

}  // namespace sprout
