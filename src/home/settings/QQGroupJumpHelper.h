#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/flow/Task.h"
#include "framework/json/JsonNodes.h"
#include "server/NimboConfigModule.h"
#include "ui/view/SW_AbstractView.h"

namespace sprout {

// Opens the players' QQ group: the target the game server names, else the key the build was given. In the QQ app when
// it is installed, else on the group's join page in the browser.
class QQGroupJumpHelper {
 public:
  static constexpr std::string_view DynamicConfigKey = "qqGroup_android";
  static constexpr std::string_view QQPackageName = "com.tencent.mobileqq";
  static constexpr std::string_view SchemeStart = "mqqopensdkapi://";
  // QQ's page that joins a group by its key.
  static constexpr std::string_view WebPrefix = "http://qm.qq.com/cgi-bin/qm/qr?from=app&p=android&jump_from=webapi&k=";
  static constexpr std::array<std::string_view, 8> GroupKeyFields{"key", "groupKey", "qqGroupKey", "QQGroupKey",
                                                                  "url", "webUrl",   "schemeUrl",  "id"};

  // The app's link up to the key: the join page, percent-encoded, up to and including its "k=".
  static std::string SchemePrefix();

  // The panel is the one whose button was tapped. While one request is under way, a tap on either button asks nothing
  // more, but becomes the one that the answer is for: the link opens only while the opening of the latest tap's panel
  // lasts.
  static Task<> OpenAsync(std::string logTag, std::string fallbackGroupKey, Ref<SW_AbstractView> panel);
  static bool IsOpening();

  static std::optional<std::string> TryResolveGroupTarget(const NimboConfigMap* config);
  // A value of the server's configuration, or of JSON text that one held.
  static std::optional<std::string> TryResolveValue(const NimboValue& value);
  static std::optional<std::string> TryResolveValue(const JsonValue& value);
  static std::optional<std::string> TryResolveJsonString(std::string_view json);
  static std::optional<std::string> TryResolveDictionary(const NimboConfigMap& dictionary);
  static std::optional<std::string> TryResolveJsonObject(const JsonObject& jsonObject);

  static void OpenTarget(const std::string& groupTarget, const std::string& logTag);
  static std::string BuildSchemeUrl(const std::string& groupTarget);
  static std::string BuildWebUrl(const std::string& groupTarget);
  static std::string ExtractGroupKey(const std::string& groupTarget);
  static std::optional<std::string> TryGetQueryValue(std::string_view text, std::string_view key);
  static std::string TryUnescape(const std::string& text);
  static std::string DescribeConfig(const NimboConfigMap* config);
};

}  // namespace sprout
