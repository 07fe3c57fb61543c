#include "platform/taptap/LocalTapTap.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Task.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Preferences.h"
#include "engine/system/Random.h"
#include "framework/json/QJsonUtility.h"
#include "framework/settings/GameGlobalConfig.h"
#include "platform/device/AndroidUtils.h"
#include "platform/device/LaunchAppUtils.h"
#include "platform/device/SystemOpener.h"
#include "platform/taptap/TapTapShareBridge.h"

namespace sprout {
namespace {

constexpr const char* DeviceIdKey = "LocalTapTapDeviceId";

// Properties that arrive as text: a JSON object, or else kept as the text it was.
JsonValue PropertiesValue(const std::string& properties) {
  try {
    if (std::shared_ptr<JsonObject> object = QJsonUtility::ToJsonObject(properties)) return object;
  } catch (const std::exception&) {
  }
  return properties;
}

void PutProperties(JsonObject& record, std::string_view key, const std::optional<std::string>& properties) {
  if (properties) record.Put(key, PropertiesValue(*properties));
}

Task<> ReturnFromShareSheet(float seconds) {
  co_await DelayUnscaled(seconds);
  Application::Get().FocusChanged.Emit(true);
}

}  // namespace

TapTapService& TapTapService::Get() {
  TapTapService* chosen = Singletons::Find<TapTapService>();
  return chosen ? *chosen : Singletons::Put<TapTapService>(std::make_shared<LocalTapTap>());
}

std::filesystem::path LocalTapTap::AnalyticsPath() {
  return Application::Get().DataFolder() / AnalyticsFile;
}

void LocalTapTap::OpenStorePage(std::string_view what) {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  const std::string page = settings ? settings->TapAppUrl : std::string();
  if (page.empty()) {
    Log::Warning("[LocalTapTap] TapAppUrl 尚未配置，无法打开{}", what);
    AndroidUtils::ShowToast(std::string(LaunchAppUtils::NotSetUp));
    return;
  }
  SystemOpener::Get().Open(page);
}

std::string LocalTapTap::DeviceId() {
  Preferences& preferences = Preferences::Get();
  if (!preferences.Has(DeviceIdKey)) preferences.SetString(DeviceIdKey, Random::Guid());
  return preferences.GetString(DeviceIdKey);
}

void LocalTapTap::Record(std::string_view kind, JsonObject members) {
  JsonObject record;
  record.Put("time", Clock::Now().Format("yyyy-MM-ddTHH:mm:ss.fff"));
  record.Put("kind", kind);
  for (auto& [key, value] : members.ObjectDict)
    record.Put(key, std::move(value));
  const std::string line = record.Serialization() + "\n";
  const std::filesystem::path path = AnalyticsPath();
  try {
    if (Files::Size(path) + line.size() > MaxAnalyticsBytes && Files::IsFile(path)) {
      Files::Rename(path, std::filesystem::path(path).concat(".1"));
    }
    Files::MakeFolders(path.parent_path());
    Files::Append(path, line);
  } catch (const FileError& error) {
    Log::Warning("[LocalTapTap] 分析记录写入失败：{}", error.what());
  }
}

void LocalTapTap::SetUser(const std::string& userId, const std::optional<std::string>& properties) {
  JsonObject record;
  record.Put("user", userId);
  PutProperties(record, "properties", properties);
  Record("set_user", std::move(record));
}

void LocalTapTap::ClearUser() {
  Record("clear_user", {});
}

void LocalTapTap::LogEvent(const std::string& name, const std::optional<std::string>& properties) {
  JsonObject record;
  record.Put("name", name);
  PutProperties(record, "properties", properties);
  if (_common.Count() > 0) record.Put("common", std::make_shared<JsonObject>(_common));
  if (_dynamic) PutProperties(record, "dynamic", _dynamic());
  Record("event", std::move(record));
}

void LocalTapTap::ChangeProperties(PropertyTarget target, PropertyChange change,
                                   const std::optional<std::string>& properties) {
  static constexpr std::string_view Targets[] = {"device", "user"};
  static constexpr std::string_view Changes[] = {"initialize", "update", "add"};
  JsonObject record;
  record.Put("change", Changes[int(change)]);
  PutProperties(record, "properties", properties);
  Record(fmt::format("{}_properties", Targets[int(target)]), std::move(record));
}

void LocalTapTap::AddCommonProperty(const std::string& key, const std::string& value) {
  _common.Put(key, value);
}

void LocalTapTap::AddCommonProperties(const std::optional<std::string>& properties) {
  if (!properties) return;
  const JsonValue value = PropertiesValue(*properties);
  if (const std::shared_ptr<JsonObject> object = value.AsObject()) {
    for (const auto& [key, member] : object->ObjectDict)
      _common.Put(key, member);
  }
}

void LocalTapTap::ClearCommonProperty(const std::string& key) {
  _common.Remove(key);
}

void LocalTapTap::ClearCommonProperties(const std::vector<std::string>& keys) {
  for (const std::string& key : keys)
    _common.Remove(key);
}

void LocalTapTap::ClearAllCommonProperties() {
  _common.Clear();
}

void LocalTapTap::LogDeviceLoginEvent() {
  Record("device_login", {});
}

void LocalTapTap::LogPurchasedEvent(const std::string& orderId, const std::string& productName, int64_t amount,
                                    const std::string& currencyType, const std::string& paymentMethod,
                                    const std::optional<std::string>& properties) {
  JsonObject record;
  record.Put("order_id", orderId);
  record.Put("product_name", productName);
  record.Put("amount", amount);
  record.Put("currency_type", currencyType);
  record.Put("payment_method", paymentMethod);
  PutProperties(record, "properties", properties);
  Record("purchase", std::move(record));
}

int LocalTapTap::Share(const TapTapShareContent& content) {
  if (Outcome == StandInOutcome::Fails) throw std::runtime_error("本机分享服务出错");
  // The share sheet takes the screen, as on a phone.
  Application::Get().FocusChanged.Emit(false);
  if (Outcome == StandInOutcome::Stalls) return TapTapShareBridge::SUCCESS();
  ReturnFromShareSheet(ShareSheetSeconds);
  if (Outcome == StandInOutcome::Cancels) return CancelledCode;

  const std::filesystem::path folder = Application::Get().DataFolder() / SharesFolder;
  Files::MakeFolders(folder);
  auto pictures = std::make_shared<JsonArray>();
  for (const std::string& image : content.FooterImages) {
    const std::filesystem::path kept = folder / std::filesystem::path(image).filename();
    Files::Copy(image, kept);
    pictures->ArrayObject.emplace_back(kept.string());
  }
  JsonObject record;
  record.Put("time", Clock::Now().Format("yyyy-MM-ddTHH:mm:ss.fff"));
  for (const auto& [key, text] : {std::pair{"title", &content.Title},
                                  {"contents", &content.Contents},
                                  {"hashtag_ids", &content.HashtagIds},
                                  {"group_label_id", &content.GroupLabelId},
                                  {"fail_url", &content.FailUrl}}) {
    if (!text->empty()) record.Put(key, *text);
  }
  record.Put("pictures", pictures);
  Files::Append(folder / "shares.jsonl", record.Serialization() + "\n");
  const std::string where = pictures->ArrayObject.empty() ? folder.string() : pictures->ArrayObject[0].ToText();
  Log::Info("[LocalTapTap] 分享已保存在本机：{}", where);
  // The toast names the picture within the data folder: a whole path would fill it with the folder's name.
  const std::filesystem::path shown =
      pictures->ArrayObject.empty() ? std::filesystem::path(SharesFolder)
                                    : std::filesystem::path(SharesFolder) / std::filesystem::path(where).filename();
  AndroidUtils::ShowToast(fmt::format("分享已保存在本机：{}", shown.generic_string()));
  return TapTapShareBridge::SUCCESS();
}

}  // namespace sprout
