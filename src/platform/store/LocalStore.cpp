#include "platform/store/LocalStore.h"

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Waits.h"
#include "engine/system/CredentialStore.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"

namespace sprout {
namespace {

constexpr std::string_view AccountIdSecret = "local-store-account";
constexpr const char* SignedInKey = "LocalStoreSignedIn";

// A stalled service: the wait ends only with the game.
Task<> Stall() {
  co_await WaitUntil([] { return false; });
}

}  // namespace

StoreLogin& StoreLogin::Get() {
  StoreLogin* chosen = Singletons::Find<StoreLogin>();
  return chosen ? *chosen : Singletons::Put<StoreLogin>(std::make_shared<LocalStoreLogin>());
}

StoreCompliance& StoreCompliance::Get() {
  StoreCompliance* chosen = Singletons::Find<StoreCompliance>();
  return chosen ? *chosen : Singletons::Put<StoreCompliance>(std::make_shared<LocalStoreCompliance>());
}

std::optional<StoreAccount> LocalStoreLogin::SignedInAccount() {
  if (Preferences::Get().GetInt(SignedInKey) == 0) return std::nullopt;
  const std::optional<std::string> id = CredentialStore::Read(AccountIdSecret);
  return id ? std::optional(StoreAccount{.openId = *id, .name = "本机玩家"}) : std::nullopt;
}

void LocalStoreLogin::Initialize(const StoreOptions& options) {
  Log::Info("[LocalStore] 渠道 {} 的登录与认证由本机提供，不连接任何服务。", options.EventChannel);
}

Task<std::optional<StoreAccount>> LocalStoreLogin::CurrentAccount() {
  co_await NextFrame();
  if (Outcome == StandInOutcome::Stalls) co_await Stall();
  if (Outcome == StandInOutcome::Fails) throw StoreError(ServiceFailed, "本机登录服务出错");
  co_return SignedInAccount();
}

Task<std::optional<StoreAccount>> LocalStoreLogin::Login(std::vector<std::string> /*scopes*/) {
  co_await NextFrame();
  if (Outcome == StandInOutcome::Stalls) co_await Stall();
  if (Outcome == StandInOutcome::Fails) throw StoreError(ServiceFailed, "本机登录服务出错");
  if (Outcome == StandInOutcome::Cancels) throw Cancelled();
  if (!CredentialStore::Read(AccountIdSecret) && !CredentialStore::Write(AccountIdSecret, Random::Guid())) {
    throw StoreError(CannotKeepAccount, "无法保存本机账号");
  }
  Preferences::Get().SetInt(SignedInKey, 1);
  Log::Info("[LocalStore] 已登录本机账号。");
  co_return SignedInAccount();
}

void LocalStoreLogin::Logout() {
  Preferences::Get().Remove(SignedInKey);
}

Task<> LocalStoreCompliance::Check(std::string userId) {
  co_await NextFrame();
  if (Outcome == StandInOutcome::Stalls) co_await Stall();
  if (Outcome == StandInOutcome::Fails) co_return _listener(ServiceUnavailable, "本机认证服务不可用");
  if (Outcome == StandInOutcome::Cancels) co_return _listener(ClosedByPlayer, "玩家关闭了认证");
  const std::optional<StoreAccount> account = LocalStoreLogin::SignedInAccount();
  const bool isSignedIn = account && account->openId == userId;
  _listener(isSignedIn ? Passed : SignedOut, isSignedIn ? "本机认证，未核验真实身份" : "本机账号未登录");
}

}  // namespace sprout
