/*
 * Finds the group target in the server's configuration, with the build's own key as the fallback,
 * and then opens QQ or the browser on it. OpenAsync drives the whole path: the TryResolve
 * functions dig a target out of nested maps, JSON text or plain values, and OpenTarget turns it
 * into an app link and a web link. The target may thus be a bare key, a web address or an app
 * link, and the Build functions accept each form. A shared slot marks the request under way and
 * holds the latest tap, which is checked again after the waits.
 */
#include "home/settings/QQGroupJumpHelper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "engine/net/Url.h"
#include "framework/json/QJsonUtility.h"
#include "platform/device/LaunchAppUtils.h"
#include "server/Nimbo.h"
#include "server/NimboBootstrap.h"

namespace sprout {

namespace {

// A tap on a group button, and the opening of the panel that it was made on.
struct QQGroupTap {
  std::string LogTag;
  Ref<SW_AbstractView> Panel;
  // The panel's OpeningId at the moment of the tap, or 0 without a panel. A different id later
  // means that the same panel was closed and opened again.
  int64_t Opening = 0;
};

struct QQGroupJumpSlot {
  bool _isOpening = false;
  // The latest tap while a request is under way: the one whose panel the link opens for.
  QQGroupTap _latestTap;
};

// The id is read before the panel is moved into the result; after the move the parameter could no
// longer be asked.
QQGroupTap TapOn(std::string logTag, Ref<SW_AbstractView> panel) {
  const int64_t opening = panel ? panel->OpeningId() : 0;
  return {std::move(logTag), std::move(panel), opening};
}

// Clears the mark however the request ends, unless the game has shut down meanwhile.
struct OpeningMark {
  // OpenAsync makes one only after IsOpening returned false, so a running request's slot is not
  // overwritten here.
  explicit OpeningMark(QQGroupTap tap) {
    QQGroupJumpSlot& slot = Singletons::Get<QQGroupJumpSlot>();
    slot._isOpening = true;
    slot._latestTap = std::move(tap);
  }
  ~OpeningMark() {
    // Find gives null once the slot is gone, where the constructor's Get expects it to be there.
    // Resetting the whole slot also lets go of the stored panel.
    if (QQGroupJumpSlot* slot = Singletons::Find<QQGroupJumpSlot>()) *slot = {};
  }
  // A copy would run the destructor a second time and clear the slot while the request still runs.
  OpeningMark(const OpeningMark&) = delete;
  OpeningMark& operator=(const OpeningMark&) = delete;
};

// The value of one hex digit in either case, so 'f' and 'F' both give 15; -1 stands for any other
// character.
int HexValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return -1;
}

// Standard unescaping of a URI: a "%" must be followed by two hex digits.
std::string PercentDecoded(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      decoded.push_back(text[i]);
      continue;
    }
    // Both digits must lie inside the text: "%4" has size 2, and 0 + 2 >= 2 throws, while "%41"
    // passes.
    if (i + 2 >= text.size()) throw std::invalid_argument("cut-short escape");
    const int high = HexValue(text[i + 1]);
    const int low = HexValue(text[i + 2]);
    if (high < 0 || low < 0) throw std::invalid_argument("bad escape");
    // For "%3D" this is 3 * 16 + 13 = 61, the character "=".
    decoded.push_back(char(high * 16 + low));
    // Steps over the two digits; the loop's own increment steps past the "%".
    i += 2;
  }
  return decoded;
}

// Used for the log line of DescribeConfig alone; what is neither a scalar, an object nor a list is
// reported as "Null".
std::string TypeNameOf(const NimboValue& value) {
  if (value.IsString()) return "String";
  if (value.IsBool()) return "Boolean";
  if (value.IsInteger()) return "Int64";
  if (value.IsFloat()) return "Double";
  if (value.IsObject()) return "Dictionary";
  return value.IsList() ? "List" : "Null";
}

// Blank text is no target; text that looks like a JSON object is looked into, and taken as it stands if that fails.
std::optional<std::string> ResolveText(std::string_view text) {
  const std::string trimmed(Trim(text));
  if (trimmed.empty()) return std::nullopt;
  if (trimmed.starts_with('{') && trimmed.ends_with('}')) {
    // An object that parses but yields no target also falls through, and the trimmed text itself
    // is returned.
    if (std::optional<std::string> resolved = QQGroupJumpHelper::TryResolveJsonString(trimmed)) return resolved;
  }
  return trimmed;
}

// Objects and lists become JSON text, scalars their plain text, and a value without a text form an
// empty string.
std::string TextOf(const NimboValue& value) {
  if (value.IsObject() || value.IsList()) return NimboJson::Serialize(value);
  return NimboValueReader::ToText(value).value_or("");
}

}  // namespace

// BuildSchemeUrl appends the key straight after this text, so it has to end in the escaped "k=",
// which is "k%3D".
std::string QQGroupJumpHelper::SchemePrefix() {
  return fmt::format("{}bizAgent/qm/qr?url={}", SchemeStart, Url::Escape(WebPrefix));
}

bool QQGroupJumpHelper::IsOpening() {
  return Singletons::Get<QQGroupJumpSlot>()._isOpening;
}

Task<> QQGroupJumpHelper::OpenAsync(std::string logTag, std::string fallbackGroupKey, Ref<SW_AbstractView> panel) {
  if (IsOpening()) {
    // The player may have left the panel they first tapped on and tapped again on a new one: that one is now waiting.
    Singletons::Get<QQGroupJumpSlot>()._latestTap = TapOn(logTag, std::move(panel));
    Log::Info("{} QQ群链接获取中，获取后为本次点击跳转。", logTag);
    co_return;
  }
  // Lives in the coroutine's frame, so every later co_return and the normal end clear the slot
  // through its destructor.
  const OpeningMark mark(TapOn(logTag, std::move(panel)));
  // The fallback is set first and replaced only by a resolved value, so each failure below leaves
  // it in place.
  std::string target = fallbackGroupKey;
  try {
    if (!co_await NimboBootstrap::EnsureInitializedAsync()) {
      Log::Warning("{} Nimbo 未初始化，使用本地QQ群兜底。", logTag);
    } else {
      const NimboConfigCurrent current = co_await Nimbo::Config().GetCurrentAsync();
      std::optional<std::string> resolved = TryResolveGroupTarget(current.DynamicConfig.get());
      // The feature flags are asked only when the dynamic configuration gave nothing, so the
      // latter wins when both hold a target.
      if (!resolved) resolved = TryResolveGroupTarget(current.FeatureFlags.get());
      if (resolved) {
        target = *resolved;
      } else {
        Log::Warning("{} 动态QQ群配置未解析成功，使用本地兜底。DynamicConfig: {} FeatureFlags: {}", logTag,
                     DescribeConfig(current.DynamicConfig.get()), DescribeConfig(current.FeatureFlags.get()));
      }
    }
  } catch (const std::exception& failure) {
    Log::Warning("{} 获取动态QQ群配置失败，使用本地兜底：{}", logTag, failure.what());
  }
  // The waits above may outlast the game's singletons, hence Find and the early return instead of
  // Get.
  const QQGroupJumpSlot* slot = Singletons::Find<QQGroupJumpSlot>();
  if (!slot) co_return;
  // Read after the waits, so a tap made in the meantime replaces the one that started the request,
  // for the panel check and for the log tag.
  const QQGroupTap tap = slot->_latestTap;
  // The player has left the panel of the latest tap, or opened it anew: a link now would come from nowhere.
  if (!tap.Panel || !tap.Panel->IsOpen() || tap.Panel->OpeningId() != tap.Opening) {
    Log::Info("{} 面板已关闭，不再跳转 QQ 群。", tap.LogTag);
    co_return;
  }
  if (IsBlank(target)) {
    Log::Warning("{} QQ群 key 为空，取消跳转。", tap.LogTag);
    co_return;
  }
  OpenTarget(target, tap.LogTag);
}

std::optional<std::string> QQGroupJumpHelper::TryResolveGroupTarget(const NimboConfigMap* config) {
  if (!config) return std::nullopt;
  const auto found = config->find(std::string(DynamicConfigKey));
  if (found == config->end()) return std::nullopt;
  return TryResolveValue(found->second);
}

// Strings and objects are searched further, as the answer may lie deeper. Any other value is taken
// as text, so the number 12345 gives "12345"; null and blank text give no target.
std::optional<std::string> QQGroupJumpHelper::TryResolveValue(const NimboValue& value) {
  if (value.IsNull()) return std::nullopt;
  if (const std::string* text = value.AsString()) return ResolveText(*text);
  if (const NimboMap object = value.AsObject()) return TryResolveDictionary(*object);
  std::string text = TextOf(value);
  if (IsBlank(text)) return std::nullopt;
  return text;
}

// The same rules as for a server value, applied to nodes parsed from JSON text. A string inside
// may itself hold JSON, which ResolveText parses in turn.
std::optional<std::string> QQGroupJumpHelper::TryResolveValue(const JsonValue& value) {
  if (value.IsNull()) return std::nullopt;
  if (const std::string* text = value.GetIf<std::string>()) return ResolveText(*text);
  if (const std::shared_ptr<JsonObject> object = value.AsObject()) return TryResolveJsonObject(*object);
  std::string text = value.ToText();
  if (IsBlank(text)) return std::nullopt;
  return text;
}

std::optional<std::string> QQGroupJumpHelper::TryResolveJsonString(std::string_view json) {
  // A parse error is logged and becomes nullopt, so ResolveText can carry on with the raw text
  // instead of the error ending the whole lookup.
  try {
    const std::shared_ptr<JsonObject> object = QJsonUtility::ToObject(json);
    if (!object) return std::nullopt;
    return TryResolveJsonObject(*object);
  } catch (const std::exception& failure) {
    Log::Warning("[QQGroupJumpHelper] 解析 qqGroup_android JSON 失败：{}", failure.what());
    return std::nullopt;
  }
}

namespace {

// Tries the known field names in the order of GroupKeyFields, and a field that resolves to nothing
// does not end the search: {"key": "", "url": "abc"} gives "abc". Shared by both map types, with
// the resolver passed in.
template <class Map, class Resolve>
std::optional<std::string> ResolveMembers(const Map& members, Resolve resolve) {
  for (const std::string_view field : QQGroupJumpHelper::GroupKeyFields) {
    const auto found = members.find(std::string(field));
    if (found == members.end()) continue;
    if (std::optional<std::string> resolved = resolve(found->second)) return resolved;
  }
  // A lone member counts whatever its name, so {"group": "abc"} gives "abc". With several unknown
  // names there is no telling which one is meant, and the result is nullopt.
  if (members.size() == 1) return resolve(members.begin()->second);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> QQGroupJumpHelper::TryResolveDictionary(const NimboConfigMap& dictionary) {
  return ResolveMembers(dictionary, [](const NimboValue& value) { return TryResolveValue(value); });
}

std::optional<std::string> QQGroupJumpHelper::TryResolveJsonObject(const JsonObject& jsonObject) {
  return ResolveMembers(jsonObject.ObjectDict, [](const JsonValue& value) { return TryResolveValue(value); });
}

void QQGroupJumpHelper::OpenTarget(const std::string& groupTarget, const std::string& logTag) {
  const std::string schemeUrl = BuildSchemeUrl(groupTarget);
  // Built before the launch is tried, so the browser fallback has its address ready in the catch
  // block.
  const std::string webUrl = BuildWebUrl(groupTarget);
  try {
    AppLauncher& launcher = AppLauncher::Get();
    // Throwing here sends a device without QQ down the same path as a failed launch: a log line,
    // then the web page.
    if (!launcher.IsInstalled(std::string(QQPackageName))) throw std::runtime_error("QQ 未安装");
    launcher.LaunchAppDetail(std::string(QQPackageName), schemeUrl, "未检测到QQ平台");
  } catch (const std::exception& failure) {
    Log::Warning("{} 跳转 QQ 群失败，尝试网页兜底：{}", logTag, failure.what());
    AppLauncher::Get().OpenUrl(webUrl);
  }
}

std::string QQGroupJumpHelper::BuildSchemeUrl(const std::string& groupTarget) {
  // A ready app link is used unchanged; any other form is reduced to its key and put behind the
  // prefix.
  if (StartsWithIgnoreCase(groupTarget, SchemeStart)) return groupTarget;
  return SchemePrefix() + ExtractGroupKey(groupTarget);
}

std::string QQGroupJumpHelper::BuildWebUrl(const std::string& groupTarget) {
  if (StartsWithIgnoreCase(groupTarget, "http://") || StartsWithIgnoreCase(groupTarget, "https://")) {
    return groupTarget;
  }
  // An app link ends up here too: its "k" sits inside an escaped address, and ExtractGroupKey digs
  // it out.
  return std::string(WebPrefix) + ExtractGroupKey(groupTarget);
}

// Looks for "k" in the raw text first, then in the unescaped text. In "url=x%26k%3Dabc" the first
// search finds nothing, while the second sees "url=x&k=abc" and returns "abc". Without a usable
// "k" the whole text is taken to be the key.
std::string QQGroupJumpHelper::ExtractGroupKey(const std::string& groupTarget) {
  if (const std::optional<std::string> key = TryGetQueryValue(groupTarget, "k"); key && !IsBlank(*key)) return *key;
  if (const std::optional<std::string> key = TryGetQueryValue(TryUnescape(groupTarget), "k"); key && !IsBlank(*key)) {
    return *key;
  }
  return groupTarget;
}

std::optional<std::string> QQGroupJumpHelper::TryGetQueryValue(std::string_view text, std::string_view key) {
  // The lowered copy serves only the search. ASCII lowering keeps the length, so its positions
  // also fit the original text, from which the value is cut with its case intact.
  const std::string lowered = ToLowerAscii(text);
  const std::string needle = ToLowerAscii(key) + "=";
  const size_t found = lowered.find(needle);
  if (found == std::string::npos) return std::nullopt;
  const size_t start = found + needle.size();
  const size_t end = text.find('&', start);
  // The value runs to the next "&" or to the end: for "k", "a=1&K=AbC&b=2" gives "AbC".
  return std::string(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
}

// Text with a broken escape comes back unchanged: "50%" makes PercentDecoded throw, and the result
// is "50%".
std::string QQGroupJumpHelper::TryUnescape(const std::string& text) {
  try {
    return PercentDecoded(text);
  } catch (const std::exception&) {
    return text;
  }
}

// Tells the possible reasons for an unresolved target apart in the log: no map, no such field, a
// null value, or a value that held nothing usable.
std::string QQGroupJumpHelper::DescribeConfig(const NimboConfigMap* config) {
  if (!config) return "null";
  const auto found = config->find(std::string(DynamicConfigKey));
  if (found == config->end()) return "缺少字段 qqGroup_android";
  if (found->second.IsNull()) return "qqGroup_android=null";
  return fmt::format("{} 类型={} 值={}", DynamicConfigKey, TypeNameOf(found->second), TextOf(found->second));
}

}  // namespace sprout
