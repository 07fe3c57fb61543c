#pragma once

#include <string>

namespace sprout {

// The phone's way into other apps. The one among the Singletons, or else the desktop's, on which no phone app is
// installed and links go to the system opener.
class AppLauncher {
 public:
  static AppLauncher& Get();

  virtual ~AppLauncher() = default;

  // Opens the link in the app of that package, or shows the message when it is missing.
  virtual void LaunchAppDetail(const std::string& packageName, const std::string& link, const std::string& missing);
  // Opens the link in whichever app takes it, or shows the message when none does.
  virtual void LaunchAppDetail(const std::string& link, const std::string& missing);
  // The system's page about an installed app.
  virtual bool LaunchSystemAppDetail(const std::string& packageName);
  virtual bool IsInstalled(const std::string& packageName);
  // Any address, in the system's browser.
  virtual void OpenUrl(const std::string& url);
};

// Opens the game's pages in the stores and its player group. A link whose id is missing opens nothing and says so.
class LaunchAppUtils {
 public:
  static constexpr std::string_view TapTapPackage = "com.taptap";
  static constexpr std::string_view KuaibaoPackage = "com.xmcy.hykb";
  static constexpr std::string_view GamePackage = "com.sproutlab.game";
  static constexpr std::string_view NotSetUp = "该链接尚未开通";

  // Each comes from the settings until it is set.
  static std::string TaptapAppID();
  static void SetTaptapAppID(std::string id);
  static std::string IOSAppID();
  static std::string KuaibaoAppID();
  static void SetKuaibaoAppID(std::string id);

  static void ToTapTapTargetApp();
  static void ToTapTapTargetApp(const std::string& url);
  static void ToCommonTargetApp();
  // Falls back on the address when the store's app is missing.
  static void ToKuaiBaoTargetApp(const std::string& url);
  static bool CheckTargetApp(const std::string& packageName);
  // The group's join page, by the group's key.
  static void ToQQGroup(const std::string& key);
  static void ToAppStore() {}

  // The deep links, as they are handed over.
  static std::string TapTapDetailLink(const std::string& appId);
  static std::string KuaibaoDetailLink(const std::string& gameId);
  static std::string QQGroupLink(const std::string& key);
};

}  // namespace sprout
