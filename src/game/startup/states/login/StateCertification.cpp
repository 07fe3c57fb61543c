/*
 * Lets a player on to GamePrepare, back to GameLogin or out of the game, according to the store's
 * compliance check. Other channels skip the check, and a store player with no login is sent back
 * before it starts. Each outcome passes through TryMoveOn, so the first one wins, and answers that
 * come after it, or after the state is left, are dropped.
 */
#include "game/startup/states/login/StateCertification.h"

#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSaveCrashReporter.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/states/StartupFailure.h"
#include "platform/store/StoreCompliance.h"
#include "platform/store/StoreLogin.h"

namespace sprout {

void StateCertification::OnEnter(const StateArgs&) {
  // The flags are cleared at every entry, since ReturnToLogin can lead the player through this
  // state again.
  _isExiting = false;
  _hasStartedCompliance = false;
  _hasEnteredNextState = false;
  if (GameGlobalConfig::Instance()->Channel != GameChannel::Taptap) {
    Log::Info("当前无需执行 TapTap 实名认证，直接进入游戏");
    return EnterGame();
  }
  if (Account::Instance()->IsLogin) return StartTapTapCertification();
  Log::Warning("TapTap 渠道进入实名认证时缺少登录态，返回登录状态");
  ReturnToLogin();
}

void StateCertification::StartTapTapCertification() {
  if (std::exchange(_hasStartedCompliance, true)) return;
  const std::string userId = Account::Instance()->UserID();
  if (userId.empty()) {
    Log::Error("实名认证启动失败：当前账号标识为空");
    return ReturnToLogin();
  }
  BeginStaticPanel::ShowMessage("TapTap 实名认证中...", 1);
  Log::Info("启动 TapTap 实名认证，userId = {}", AccountSaveCrashReporter::MaskToken(userId));
  // The listener is set before Start, so an answer given during Start is not missed.
  StoreCompliance::Get().SetListener({this, &StateCertification::OnCertificationCallback});
  StoreCompliance::Get().Start(userId);
}

void StateCertification::OnCertificationCallback(int code, const std::string& errorMsg) {
  if (IsOver()) return;
  Log::Info("TapTap 实名认证回调，code = {} , message = {}", code, errorMsg);
  switch (code) {
    case StoreCompliance::Passed:
      return EnterGame();
    case StoreCompliance::SignedOut:
    case StoreCompliance::SwitchAccount:
      return ReturnToLogin();
    case StoreCompliance::OutsidePlayingHours:
    case StoreCompliance::PlayingTimeUsedUp:
    case StoreCompliance::TooYoung:
    case StoreCompliance::ServiceUnavailable:
    case StoreCompliance::ClosedByPlayer:
      return ExitGame();
    // A code not listed above counts as a refusal, so the player is not let in on an unknown
    // answer.
    default:
      if (!errorMsg.empty()) Log::Warning("实名认证返回未处理消息：{}", errorMsg);
      return ExitGame();
  }
}

bool StateCertification::TryMoveOn() {
  if (IsOver()) return false;
  _hasEnteredNextState = true;
  return true;
}

void StateCertification::EnterGame() {
  if (!TryMoveOn()) return;
  Log::Info("开始进入游戏（进入 GamePrepare 状态）");
  RunStartupSteps([this] { stateMachineRunner->OpenState(GameState::GamePrepare); });
}

void StateCertification::ReturnToLogin() {
  if (!TryMoveOn()) return;
  // Without the store's logout, StateLogin could find the same account still signed in and bring
  // the player straight back here.
  StoreLogin::Get().Logout();
  Account::Instance()->SetLogout();
  Account::Instance()->UserName = Account::DefaultUserName;
  Log::Info("实名认证流程要求返回登录状态");
  stateMachineRunner->OpenState(GameState::GameLogin);
}

void StateCertification::ExitGame() {
  if (!TryMoveOn()) return;
  Log::Warning("实名认证未通过或当前不可进入游戏，执行退出流程");
  GameManager::Instance()->ExitGame();
}

}  // namespace sprout
