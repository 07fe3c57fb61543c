/*
 * Finds out who is playing, writes it into Account and opens Certification. On the store's channel
 * it waits for the game server's start, then takes the account the store already has, or shows a
 * button and logs in on a tap; the other channels go in as a local player. Each of these waits can
 * outlast the visit, so IsOver is asked again after it before anything is shown or opened. The
 * game server's login is started on the side and not awaited.
 */
#include "game/startup/states/login/StateLogin.h"

#include "collection/room/CollectionRoomCloudService.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Waits.h"
#include "engine/system/Preferences.h"
#include "framework/settings/GameGlobalConfig.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountSaveCrashReporter.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "server/Nimbo.h"
#include "server/NimboBootstrap.h"

namespace sprout {
namespace {

constexpr const char* FirstTipKey = "FirstTip";

std::string Masked(const std::string& id) {
  return AccountSaveCrashReporter::MaskToken(id);
}

bool IsTheHomeUp() {
  // Both parts are needed, because GameHome is already the current state while its scene is
  // loading behind the boot screen.
  const GameState state = GameStateManager::Instance()->CurrentState();
  return (state == GameState::GameHome || state == GameState::GameRoom) && !BeginStaticPanel::Exists();
}

// The game server's login, the read of the room's version and the room's first publish go on behind the home: the
// way home waits for none of them. After a start that failed, the login would start the client again, so it waits
// until the boot screen has gone, and is dropped if the player it was for has left meanwhile.
Task<> LogInToTheGameServerAsync(std::string identifier, std::string name, std::string avatar) {
  try {
    // Only a configured client that has not started waits for the home; a started or an
    // unconfigured one goes straight on.
    if (NimboBootstrap::IsConfigured() && !Nimbo::IsInitialized()) {
      co_await WaitUntil(IsTheHomeUp);
      const Ref<Account> player = Account::Instance();
      if (!player || !player->IsLogin || player->UserID() != identifier) co_return;
    }
    const Ref<CollectionRoomCloudService> cloud = CollectionRoomCloudService::Instance();
    co_await cloud->EnsureNimboLoggedInAsync(identifier, name, avatar);
    // The service is tested again because it may have gone during the await.
    if (cloud) cloud->PublishMyPublicSnapshotInBackground();
  } catch (const std::exception& error) {
    // Nobody awaits this task, so a failure has to end here.
    Log::Warning("Nimbo 登录或快照首发失败，将继续后续流程：{}", error.what());
  }
}

}  // namespace

std::string StateLogin::GetLoginIdentifier(const std::optional<StoreAccount>& account) {
  if (!account) return {};
  // With unionId "u" and openId "o" the result is "u"; with an empty unionId it is "o". An account
  // with neither gives the same empty text as no account.
  return account->unionId.empty() ? account->openId : account->unionId;
}

void StateLogin::OnEnter(const StateArgs&) {
  _isExiting = false;
  _isHandlingLogin = false;
  _hasEnteredNextState = false;
  if (GameGlobalConfig::Instance()->Channel != GameChannel::Taptap) return LocalLogin();
  StoreLoginAsync();
}

void StateLogin::OnExit() {
  _isExiting = true;
  _isHandlingLogin = false;
}

Task<> StateLogin::StoreLoginAsync() {
  co_await PrepareNimboAsync();
  if (!IsOver()) co_await CheckTapTapLoginAsync();
}

Task<> StateLogin::PrepareNimboAsync() {
  BeginStaticPanel::OnMessage("初始化 Nimbo 服务...");
  try {
    // Shares the start that launching began; one that failed is not tried again before the home.
    co_await NimboBootstrap::StartOnceAsync();
  } catch (const std::exception& error) {
    Log::Warning("Nimbo 初始化阶段发生异常，将继续后续 TapTap 登录流程：{}", error.what());
  }
}

Task<> StateLogin::CheckTapTapLoginAsync() {
  BeginStaticPanel::OnMessage("检查 TapTap 登录状态...");
  try {
    const std::optional<StoreAccount> account = co_await StoreLogin::Get().CurrentAccount();
    if (IsOver()) co_return;
    if (GetLoginIdentifier(account).empty()) co_return ShowTapTapLoginButton();
    Log::Info("检测到 TapTap 已登录，openId = {} , unionId = {}", Masked(account->openId), Masked(account->unionId));
    co_await HandleLoginSuccessAsync(account);
  } catch (const std::exception& error) {
    Log::Warning("TapTap 静默登录检查失败：{}", error.what());
    ShowTapTapLoginButton();
  }
}

void StateLogin::ShowTapTapLoginButton() {
  // A login that failed after the state was left must not bring the button back.
  if (!IsOver()) BeginStaticPanel::ShowLoginBtn({this, [this] { OnTapTapLoginButtonClick(); }});
}

Task<> StateLogin::OnTapTapLoginButtonClick() {
  // A second tap while the store's login is under way is ignored.
  if (IsOver() || _isHandlingLogin) co_return;
  _isHandlingLogin = true;
  BeginStaticPanel::ShowMessage("TapTap 登录中...", 1);
  try {
    const std::optional<StoreAccount> account = co_await StoreLogin::Get().Login({"public_profile", "user_friends"});
    if (!IsOver()) co_await HandleLoginSuccessAsync(account);
  } catch (const Cancelled&) {
    Log::Info("用户取消了 TapTap 登录");
    ShowTapTapLoginButton();
  } catch (const StoreError& error) {
    Log::Error("TapTap 登录失败，code = {} , message = {}", error.Code, error.what());
    ShowTapTapLoginButton();
  } catch (const std::exception& error) {
    Log::Error("TapTap 登录异常：{}", error.what());
    ShowTapTapLoginButton();
  }
  // After a failure the button has to work again; after a success the flag is left to OnExit.
  if (!_hasEnteredNextState) _isHandlingLogin = false;
}

Task<> StateLogin::HandleLoginSuccessAsync(std::optional<StoreAccount> account) {
  const std::string identifier = GetLoginIdentifier(account);
  // Past this check the account surely has a value, since a missing one gives an empty identifier.
  if (identifier.empty()) {
    Log::Error("TapTap 登录成功但未获取到有效的 openId / unionId，无法进入实名认证流程");
    co_return ShowTapTapLoginButton();
  }
  Preferences::Get().SetInt(FirstTipKey, 1);
  const Ref<Account> player = Account::Instance();
  // Account is filled before EnterCertification, because StateCertification sends back a player
  // without a login or with an empty id.
  player->SetLogin(identifier, int(GameChannel::Taptap));
  player->UserName = account->name.empty() ? Account::DefaultUserName : account->name;
  player->UserAvatar = account->avatar;
  Log::Info("TapTap 登录成功，存档标识 = {}", Masked(identifier));

  LogInToTheGameServerAsync(identifier, player->UserName, player->UserAvatar);
  EnterCertification();
}

void StateLogin::LocalLogin() {
  Log::Info("当前渠道走本地登录");
  Preferences::Get().SetInt(FirstTipKey, 1);
  Account::Instance()->SetLogout();
  Account::Instance()->UserName = Account::DefaultUserName;
  CollectionRoomCloudService::Instance()->ClearCurrentPlayerBinding();
  EnterCertification();
}

void StateLogin::EnterCertification() {
  if (IsOver()) return;
  // Set before OpenState, so whatever runs during the switch already sees the visit as over.
  _hasEnteredNextState = true;
  stateMachineRunner->OpenState(GameState::Certification);
}

}  // namespace sprout
