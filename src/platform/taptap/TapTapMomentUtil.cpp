#include "platform/taptap/TapTapMomentUtil.h"

#include "engine/core/Log.h"
#include "framework/settings/GameGlobalConfig.h"

namespace sprout {
namespace {

TapTapService& Service() {
  return TapTapService::Get();
}

bool IsAndroid() {
  return Service().Platform() == RuntimePlatform::Android;
}

bool IsIos() {
  return Service().Platform() == RuntimePlatform::IPhonePlayer;
}

// The desktop's stand-in shares and opens the review page on whichever channel the build has, so that those buttons
// work where the game actually runs.
bool IsLocalStandIn() {
  return Service().IsLocalStandIn();
}

ShareResultCallback WithMessage(ShareMessageCallback callback) {
  if (!callback) return {};
  return [callback = std::move(callback)](int code) { callback(code, TapTapShareBridge::GetResultMessage(code)); };
}

void ChangeProperties(PropertyTarget target, PropertyChange change, const AnalysisProperties& properties) {
  Service().ChangeProperties(target, change, TapTapMomentUtil::SerializeProperties(properties));
}

}  // namespace

bool TapTapMomentUtil::IsTapTapChannel() {
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  return settings && settings->Channel == GameChannel::Taptap;
}

bool TapTapMomentUtil::IsMomentAvailable() {
  return IsTapTapChannel() && (IsAndroid() || IsIos());
}

bool TapTapMomentUtil::IsReviewAvailable() {
  return IsLocalStandIn() || (IsTapTapChannel() && IsAndroid());
}

bool TapTapMomentUtil::IsShareAvailable() {
  if (IsLocalStandIn()) return TapTapShareBridge::IsAvailable();
  return IsTapTapChannel() && IsAndroid() && TapTapShareBridge::IsAvailable();
}

bool TapTapMomentUtil::IsTapTapShareInstalled() {
  return IsShareAvailable() && TapTapShareBridge::CheckTapTapInstall();
}

bool TapTapMomentUtil::IsTapTapShareSupported() {
  return IsShareAvailable() && TapTapShareBridge::CheckTapTapSupportShare();
}

bool TapTapMomentUtil::CheckMomentCanUse(std::string_view actionName) {
  if (!IsTapTapChannel()) {
    Log::Warning("当前渠道不是 TapTap，无法{}", actionName);
    return false;
  }
  if (!IsAndroid() && !IsIos()) {
    Log::Warning("当前平台 {0} 暂不支持 TapTap 内嵌动态，无法{1}", Service().PlatformName(), actionName);
    return false;
  }
  return true;
}

bool TapTapMomentUtil::CheckReviewCanUse() {
  if (IsLocalStandIn()) return true;
  if (!IsTapTapChannel()) {
    Log::Warning("当前渠道不是 TapTap，无法打开 TapTap 评价页");
    return false;
  }
  if (IsIos()) {
    Log::Warning("TapTap Review 当前项目仅接入 Android 实现，iOS 预留后续扩展");
    return false;
  }
  if (IsAndroid()) return true;
  Log::Warning("当前平台 {0} 暂不支持 TapTap 评价页", Service().PlatformName());
  return false;
}

bool TapTapMomentUtil::CheckShareCanUse(std::string_view actionName) {
  const bool isLocal = IsLocalStandIn();
  if (!isLocal && !IsTapTapChannel()) {
    Log::Warning("当前渠道不是 TapTap，无法{}", actionName);
    return false;
  }
  if (!isLocal && IsIos()) {
    Log::Warning("TapTap 分享当前项目仅接入 Android 实现，iOS 预留后续扩展");
    return false;
  }
  if (isLocal || IsAndroid()) {
    if (TapTapShareBridge::IsAvailable()) return true;
    Log::Warning("TapTap 分享运行环境未就绪，无法{}", actionName);
    return false;
  }
  Log::Warning("当前平台 {0} 暂不支持 TapTap 分享，无法{1}", Service().PlatformName(), actionName);
  return false;
}

bool TapTapMomentUtil::Open() {
  if (!CheckMomentCanUse("打开内嵌动态")) return false;
  Service().OpenMoment();
  return true;
}

bool TapTapMomentUtil::Close() {
  if (!CheckMomentCanUse("关闭内嵌动态")) return false;
  Service().CloseMoment();
  return true;
}

bool TapTapMomentUtil::CloseWithConfirm(const std::string& title, const std::string& desc) {
  if (!CheckMomentCanUse("关闭内嵌动态")) return false;
  Service().CloseMomentWithConfirm(title, desc);
  return true;
}

bool TapTapMomentUtil::OpenScene(const std::string& sceneId) {
  if (!CheckMomentCanUse("打开动态场景")) return false;
  if (sceneId.empty()) {
    Log::Warning("TapTap 动态场景打开失败：sceneId 为空");
    return false;
  }
  Service().OpenMomentScene(sceneId);
  return true;
}

bool TapTapMomentUtil::OpenReview() {
  if (!CheckReviewCanUse()) return false;
  Service().OpenReview();
  return true;
}

std::optional<std::string> TapTapMomentUtil::SerializeProperties(const AnalysisProperties& properties) {
  if (!properties || properties->Count() == 0) return std::nullopt;
  return properties->Serialization();
}

std::string TapTapMomentUtil::GetAnalysisDeviceId() {
  return Service().DeviceId();
}

bool TapTapMomentUtil::SetAnalysisUser(const std::string& userId, const std::optional<std::string>& propertiesJson) {
  if (userId.empty()) {
    Log::Warning("TapTap 分析绑定用户失败：userId 为空");
    return false;
  }
  const bool hasProperties = propertiesJson && !propertiesJson->empty();
  Service().SetUser(userId, hasProperties ? propertiesJson : std::nullopt);
  return true;
}

bool TapTapMomentUtil::SetAnalysisUser(const std::string& userId, const AnalysisProperties& properties) {
  return SetAnalysisUser(userId, SerializeProperties(properties));
}

void TapTapMomentUtil::ClearAnalysisUser() {
  Service().ClearUser();
}

bool TapTapMomentUtil::LogAnalysisEvent(const std::string& eventName) {
  return LogAnalysisEvent(eventName, std::optional<std::string>());
}

bool TapTapMomentUtil::LogAnalysisEvent(const std::string& eventName,
                                        const std::optional<std::string>& propertiesJson) {
  if (eventName.empty()) {
    Log::Warning("TapTap 分析事件上报失败：eventName 为空");
    return false;
  }
  Service().LogEvent(eventName, propertiesJson);
  return true;
}

bool TapTapMomentUtil::LogAnalysisEvent(const std::string& eventName, const AnalysisProperties& properties) {
  return LogAnalysisEvent(eventName, SerializeProperties(properties));
}

void TapTapMomentUtil::InitializeAnalysisDevice(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::Device, PropertyChange::Initialize, properties);
}

void TapTapMomentUtil::UpdateAnalysisDevice(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::Device, PropertyChange::Update, properties);
}

void TapTapMomentUtil::AddAnalysisDevice(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::Device, PropertyChange::Add, properties);
}

void TapTapMomentUtil::InitializeAnalysisUser(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::User, PropertyChange::Initialize, properties);
}

void TapTapMomentUtil::UpdateAnalysisUser(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::User, PropertyChange::Update, properties);
}

void TapTapMomentUtil::AddAnalysisUser(const AnalysisProperties& properties) {
  ChangeProperties(PropertyTarget::User, PropertyChange::Add, properties);
}

bool TapTapMomentUtil::AddAnalysisCommonProperty(const std::string& key, const std::optional<std::string>& value) {
  if (key.empty()) {
    Log::Warning("TapTap 公共分析属性添加失败：key 为空");
    return false;
  }
  Service().AddCommonProperty(key, value.value_or(""));
  return true;
}

void TapTapMomentUtil::AddAnalysisCommonProperties(const AnalysisProperties& properties) {
  Service().AddCommonProperties(SerializeProperties(properties));
}

void TapTapMomentUtil::ClearAnalysisCommonProperty(const std::string& key) {
  if (key.empty()) {
    Log::Warning("TapTap 公共分析属性清理失败：key 为空");
    return;
  }
  Service().ClearCommonProperty(key);
}

void TapTapMomentUtil::ClearAnalysisCommonProperties(const std::vector<std::string>& keys) {
  if (keys.empty()) {
    Log::Warning("TapTap 公共分析属性批量清理失败：keys 为空");
    return;
  }
  Service().ClearCommonProperties(keys);
}

void TapTapMomentUtil::ClearAllAnalysisCommonProperties() {
  Service().ClearAllCommonProperties();
}

bool TapTapMomentUtil::RegisterAnalysisDynamicProperties(std::function<std::string()> callback) {
  if (!callback) {
    Log::Warning("TapTap 动态分析属性注册失败：callback 为空");
    return false;
  }
  Service().RegisterDynamicProperties(std::move(callback));
  return true;
}

bool TapTapMomentUtil::RegisterAnalysisDynamicProperties(std::function<AnalysisProperties()> callback) {
  if (!callback) {
    Log::Warning("TapTap 动态分析属性注册失败：callback 为空");
    return false;
  }
  Service().RegisterDynamicProperties(
      [callback = std::move(callback)] { return SerializeProperties(callback()).value_or(""); });
  return true;
}

void TapTapMomentUtil::LogAnalysisDeviceLoginEvent() {
  Service().LogDeviceLoginEvent();
}

bool TapTapMomentUtil::LogAnalysisPurchasedEvent(const std::string& orderId, const std::string& productName,
                                                 int64_t amount, const std::string& currencyType,
                                                 const std::string& paymentMethod,
                                                 const AnalysisProperties& properties) {
  for (const auto& [value, name] : {std::pair{&orderId, "orderId"},
                                    {&productName, "productName"},
                                    {&currencyType, "currencyType"},
                                    {&paymentMethod, "paymentMethod"}}) {
    if (value->empty()) {
      Log::Warning("TapTap 内购分析事件上报失败：{} 为空", name);
      return false;
    }
  }
  Service().LogPurchasedEvent(orderId, productName, amount, currencyType, paymentMethod,
                              SerializeProperties(properties));
  return true;
}

bool TapTapMomentUtil::ShareWith(std::string_view actionName, TapTapShareRequest request,
                                 ShareMessageCallback callback) {
  if (!CheckShareCanUse(actionName)) return false;
  return TapTapShareBridge::Share(request, WithMessage(std::move(callback)));
}

bool TapTapMomentUtil::ShareText(const std::string& contents, const std::string& title, const std::string& failUrl,
                                 const std::string& hashtagIds, const std::string& groupLabelId,
                                 ShareMessageCallback callback) {
  return ShareWith("文本分享", {title, contents, hashtagIds, groupLabelId, failUrl, {}}, std::move(callback));
}

bool TapTapMomentUtil::ShareImage(const std::string& imagePath, const std::string& contents, const std::string& title,
                                  const std::string& failUrl, const std::string& hashtagIds,
                                  const std::string& groupLabelId, ShareMessageCallback callback) {
  std::vector<std::string> pictures;
  if (!imagePath.empty()) pictures.push_back(imagePath);
  return ShareWith("图片分享", {title, contents, hashtagIds, groupLabelId, failUrl, std::move(pictures)},
                   std::move(callback));
}

bool TapTapMomentUtil::ShareImages(const std::vector<std::string>& imagePaths, const std::string& contents,
                                   const std::string& title, const std::string& failUrl, const std::string& hashtagIds,
                                   const std::string& groupLabelId, ShareMessageCallback callback) {
  return ShareWith("多图分享", {title, contents, hashtagIds, groupLabelId, failUrl, imagePaths}, std::move(callback));
}

bool TapTapMomentUtil::ShareCurrentScreen(const std::string& contents, const std::string& title,
                                          const std::string& failUrl, const std::string& hashtagIds,
                                          const std::string& groupLabelId, ShareMessageCallback callback) {
  if (!CheckShareCanUse("截图分享")) return false;
  return TapTapShareBridge::ShareCurrentScreen(
      TapTapShareRequest{title, contents, hashtagIds, groupLabelId, failUrl, {}}, WithMessage(std::move(callback)));
}

}  // namespace sprout
