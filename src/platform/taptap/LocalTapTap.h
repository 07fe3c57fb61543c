#pragma once

#include <filesystem>

#include "framework/json/JsonNodes.h"
#include "platform/StandIn.h"
#include "platform/taptap/TapTapService.h"

namespace sprout {

// The desktop's stand-in. Nothing leaves the machine: events go to a JSON-lines file in the data folder, a share
// keeps its pictures there and says where, and the community and review pages open the store's page through the
// system when its id is set.
class LocalTapTap : public TapTapService {
 public:
  static constexpr std::string_view AnalyticsFile = "analytics/events.jsonl";
  static constexpr std::string_view SharesFolder = "shares";
  // The file is renewed once it passes this size; the one before is kept beside it as ".1".
  static constexpr uint64_t MaxAnalyticsBytes = 1 << 20;
  // What a share that the player backs out of answers.
  static constexpr int CancelledCode = -3;
  // How long the share sheet keeps the game out of focus.
  static constexpr float ShareSheetSeconds = 0.5f;

  static std::filesystem::path AnalyticsPath();

  StandInOutcome Outcome = StandInOutcome::Works;

  bool IsLocalStandIn() const override { return true; }
  RuntimePlatform Platform() const override { return RuntimePlatform::Desktop; }
  std::string PlatformName() const override { return "LinuxPlayer"; }

  void OpenMoment() override { OpenStorePage("动态"); }
  void CloseMoment() override {}
  void CloseMomentWithConfirm(const std::string&, const std::string&) override {}
  void OpenMomentScene(const std::string&) override { OpenStorePage("动态场景"); }
  void OpenReview() override { OpenStorePage("评价页"); }

  std::string DeviceId() override;
  void SetUser(const std::string& userId, const std::optional<std::string>& properties) override;
  void ClearUser() override;
  void LogEvent(const std::string& name, const std::optional<std::string>& properties) override;
  void ChangeProperties(PropertyTarget target, PropertyChange change,
                        const std::optional<std::string>& properties) override;
  void AddCommonProperty(const std::string& key, const std::string& value) override;
  void AddCommonProperties(const std::optional<std::string>& properties) override;
  void ClearCommonProperty(const std::string& key) override;
  void ClearCommonProperties(const std::vector<std::string>& keys) override;
  void ClearAllCommonProperties() override;
  void RegisterDynamicProperties(std::function<std::string()> source) override { _dynamic = std::move(source); }
  void LogDeviceLoginEvent() override;
  void LogPurchasedEvent(const std::string& orderId, const std::string& productName, int64_t amount,
                         const std::string& currencyType, const std::string& paymentMethod,
                         const std::optional<std::string>& properties) override;

  void FindShareClasses() override {}
  bool IsClientInstalled() override { return true; }
  bool SupportsShare() override { return true; }
  std::string ContentUriFor(const std::string& path) override { return path; }
  int Share(const TapTapShareContent& content) override;

 private:
  void OpenStorePage(std::string_view what);
  // One line of the analytics file, after its time and kind.
  void Record(std::string_view kind, JsonObject members);

  JsonObject _common;
  std::function<std::string()> _dynamic;
};

}  // namespace sprout
