#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/json/JsonNodes.h"
#include "platform/taptap/TapTapShareBridge.h"

namespace sprout {

// Named properties of an analytics event, in the order in which they were added.
using AnalysisProperties = std::shared_ptr<JsonObject>;
// A share's result code and its message.
using ShareMessageCallback = std::function<void(int resultCode, const std::string& message)>;

// The one way to the store's community, review, analytics and sharing. Whatever is refused says why in the log and
// answers false; nothing throws.
class TapTapMomentUtil {
 public:
  static bool IsTapTapChannel();
  static bool IsMomentAvailable();
  static bool IsReviewAvailable();
  static bool IsShareAvailable();
  static bool IsAnalysisAvailable() { return true; }
  static bool IsTapTapShareInstalled();
  static bool IsTapTapShareSupported();

  static bool Open();
  static bool Close();
  static bool CloseWithConfirm(const std::string& title, const std::string& desc);
  static bool OpenScene(const std::string& sceneId);
  static bool OpenReview();

  static std::string GetAnalysisDeviceId();
  static bool SetAnalysisUser(const std::string& userId) {
    return SetAnalysisUser(userId, std::optional<std::string>());
  }
  static bool SetAnalysisUser(const std::string& userId, const std::optional<std::string>& propertiesJson);
  static bool SetAnalysisUser(const std::string& userId, const AnalysisProperties& properties);
  static void ClearAnalysisUser();
  static bool LogAnalysisEvent(const std::string& eventName);
  static bool LogAnalysisEvent(const std::string& eventName, const std::optional<std::string>& propertiesJson);
  static bool LogAnalysisEvent(const std::string& eventName, const AnalysisProperties& properties);
  static void InitializeAnalysisDevice(const AnalysisProperties& properties);
  static void UpdateAnalysisDevice(const AnalysisProperties& properties);
  static void AddAnalysisDevice(const AnalysisProperties& properties);
  static void InitializeAnalysisUser(const AnalysisProperties& properties);
  static void UpdateAnalysisUser(const AnalysisProperties& properties);
  static void AddAnalysisUser(const AnalysisProperties& properties);
  static bool AddAnalysisCommonProperty(const std::string& key, const std::optional<std::string>& value);
  static void AddAnalysisCommonProperties(const AnalysisProperties& properties);
  static void ClearAnalysisCommonProperty(const std::string& key);
  static void ClearAnalysisCommonProperties(const std::vector<std::string>& keys);
  static void ClearAllAnalysisCommonProperties();
  static bool RegisterAnalysisDynamicProperties(std::function<std::string()> callback);
  static bool RegisterAnalysisDynamicProperties(std::function<AnalysisProperties()> callback);
  static void LogAnalysisDeviceLoginEvent();
  static bool LogAnalysisPurchasedEvent(const std::string& orderId, const std::string& productName, int64_t amount,
                                        const std::string& currencyType, const std::string& paymentMethod,
                                        const AnalysisProperties& properties);
  // Nothing for a missing or empty map, else the JSON object's text.
  static std::optional<std::string> SerializeProperties(const AnalysisProperties& properties);

  static bool ShareText(const std::string& contents, const std::string& title = {}, const std::string& failUrl = {},
                        const std::string& hashtagIds = {}, const std::string& groupLabelId = {},
                        ShareMessageCallback callback = {});
  static bool ShareImage(const std::string& imagePath, const std::string& contents, const std::string& title = {},
                         const std::string& failUrl = {}, const std::string& hashtagIds = {},
                         const std::string& groupLabelId = {}, ShareMessageCallback callback = {});
  static bool ShareImages(const std::vector<std::string>& imagePaths, const std::string& contents,
                          const std::string& title = {}, const std::string& failUrl = {},
                          const std::string& hashtagIds = {}, const std::string& groupLabelId = {},
                          ShareMessageCallback callback = {});
  // True when the screenshot share is under way: it runs once this frame is drawn.
  static bool ShareCurrentScreen(const std::string& contents, const std::string& title = {},
                                 const std::string& failUrl = {}, const std::string& hashtagIds = {},
                                 const std::string& groupLabelId = {}, ShareMessageCallback callback = {});

 private:
  static bool ShareWith(std::string_view actionName, TapTapShareRequest request, ShareMessageCallback callback);
  static bool CheckMomentCanUse(std::string_view actionName);
  static bool CheckReviewCanUse();
  static bool CheckShareCanUse(std::string_view actionName);
};

}  // namespace sprout
