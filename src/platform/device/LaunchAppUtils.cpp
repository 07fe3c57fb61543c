/*
 * Builds links to store pages and a player group and hands them to the current AppLauncher.
 * LaunchAppUtils picks the id, from StoreIds if one was set and otherwise from the settings, and
 * stops with a warning and a toast when the id or address it needs is empty. The default
 * AppLauncher passes links to SystemOpener and shows the caller's message when a detail link can't
 * be opened.
 */
#include "platform/device/LaunchAppUtils.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/net/Url.h"
#include "framework/settings/GameGlobalConfig.h"
#include "platform/device/AndroidUtils.h"
#include "platform/device/SystemOpener.h"

namespace sprout {
namespace {

constexpr std::string_view GroupJoinPage = "https://qm.qq.com/cgi-bin/qm/qr";

// Ids set while the game runs, over those of the settings.
struct StoreIds {
  // An id set to an empty string still counts as set: it hides the one from the settings, and the
  // link is then refused as not set up.
  std::optional<std::string> Taptap;
  std::optional<std::string> Kuaibao;
};

std::string Setting(std::string GameGlobalConfig::* field) {
  // Missing settings give an empty id, the same as an id left blank there.
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings ? (*settings).*field : std::string();
}

void SayNotSetUp(std::string_view what) {
  Log::Warning("[LaunchAppUtils] {} 尚未配置，不打开任何链接", what);
  AndroidUtils::ShowToast(std::string(LaunchAppUtils::NotSetUp));
}

}  // namespace

AppLauncher& AppLauncher::Get() {
  AppLauncher* chosen = Singletons::Find<AppLauncher>();
  return chosen ? *chosen : Singletons::Put<AppLauncher>(std::make_shared<AppLauncher>());
}

void AppLauncher::LaunchAppDetail(const std::string& /*packageName*/, const std::string& link,
                                  const std::string& missing) {
  // The package plays no part here, since the link alone goes to the opener. The call is virtual,
  // so a launcher that overrides only the two-argument form receives these requests too.
  LaunchAppDetail(link, missing);
}

void AppLauncher::LaunchAppDetail(const std::string& link, const std::string& missing) {
  if (!SystemOpener::Get().Open(link)) AndroidUtils::ShowToast(missing);
}

bool AppLauncher::LaunchSystemAppDetail(const std::string& packageName) {
  Log::Info("[LaunchAppUtils] 本机没有 {} 的应用详情页", packageName);
  return false;
}

bool AppLauncher::IsInstalled(const std::string& /*packageName*/) {
  return false;
}

void AppLauncher::OpenUrl(const std::string& url) {
  // The result is dropped, so unlike LaunchAppDetail() a failure shows no toast.
  SystemOpener::Get().Open(url);
}

std::string LaunchAppUtils::TaptapAppID() {
  const std::optional<std::string>& set = Singletons::Get<StoreIds>().Taptap;
  return set ? *set : Setting(&GameGlobalConfig::TaptapAppID);
}

void LaunchAppUtils::SetTaptapAppID(std::string id) {
  Singletons::Get<StoreIds>().Taptap = std::move(id);
}

std::string LaunchAppUtils::IOSAppID() {
  return Setting(&GameGlobalConfig::IOSAppID);
}

std::string LaunchAppUtils::KuaibaoAppID() {
  const std::optional<std::string>& set = Singletons::Get<StoreIds>().Kuaibao;
  return set ? *set : Setting(&GameGlobalConfig::KuaibaoAppID);
}

void LaunchAppUtils::SetKuaibaoAppID(std::string id) {
  Singletons::Get<StoreIds>().Kuaibao = std::move(id);
}

std::string LaunchAppUtils::TapTapDetailLink(const std::string& appId) {
  // The %7C is already an escaped '|', so only the id goes through Escape().
  return fmt::format("taptap:///app?app_id={}&source=outer%7Cupdate", Url::Escape(appId));
}

std::string LaunchAppUtils::KuaibaoDetailLink(const std::string& gameId) {
  return fmt::format("hykb://openTopic?type=gamedetail&gameId={}", Url::Escape(gameId));
}

std::string LaunchAppUtils::QQGroupLink(const std::string& key) {
  // The key is escaped twice, here as a value within the page's address and below as part of the
  // whole address. A key "a&b" becomes "a%26b" and then "a%2526b", so undoing the outer layer
  // leaves the inner address intact.
  const std::string page = fmt::format("{}?from=app&p=android&jump_from=webapi&k={}", GroupJoinPage, Url::Escape(key));
  return fmt::format("mqqopensdkapi://bizAgent/qm/qr?url={}", Url::Escape(page));
}

void LaunchAppUtils::ToTapTapTargetApp() {
  const std::string id = TaptapAppID();
  if (id.empty()) return SayNotSetUp("TaptapAppID");
  AppLauncher::Get().LaunchAppDetail(std::string(TapTapPackage), TapTapDetailLink(id), "未检测到Taptap平台");
}

void LaunchAppUtils::ToTapTapTargetApp(const std::string& url) {
  if (url.empty()) return SayNotSetUp("TapTap 页面链接");
  AppLauncher::Get().LaunchAppDetail(std::string(TapTapPackage), url, "未检测到Taptap平台");
}

void LaunchAppUtils::ToCommonTargetApp() {
  AppLauncher::Get().LaunchSystemAppDetail(std::string(GamePackage));
}

void LaunchAppUtils::ToKuaiBaoTargetApp(const std::string& url) {
  // The address matters only without the app; with it, the link is built from the id and the
  // address is ignored. The default launcher reports no app as installed, so it takes the address
  // branch.
  if (!CheckTargetApp(std::string(KuaibaoPackage))) {
    if (url.empty()) return SayNotSetUp("好游快爆页面链接");
    return AppLauncher::Get().OpenUrl(url);
  }
  const std::string id = KuaibaoAppID();
  if (id.empty()) return SayNotSetUp("KuaibaoAppID");
  AppLauncher::Get().LaunchAppDetail(std::string(KuaibaoPackage), KuaibaoDetailLink(id), "未检测到好游快爆平台");
}

bool LaunchAppUtils::CheckTargetApp(const std::string& packageName) {
  return AppLauncher::Get().IsInstalled(packageName);
}

void LaunchAppUtils::ToQQGroup(const std::string& key) {
  if (key.empty()) return SayNotSetUp("QQ 群号");
  AppLauncher::Get().LaunchAppDetail(QQGroupLink(key), "未检测到QQ平台");
}

}  // namespace sprout
