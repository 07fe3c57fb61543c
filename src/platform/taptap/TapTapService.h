#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace sprout {

// Where the game runs, as the phone services tell platforms apart.
enum class RuntimePlatform { Android, IPhonePlayer, Desktop };

// What a share posts. Empty texts are left out.
struct TapTapShareRequest {
  std::string Title;
  std::string Contents;
  std::string HashtagIds;
  std::string GroupLabelId;
  std::string FailUrl;
  std::vector<std::string> ImagePaths;

  TapTapShareRequest Clone() const { return *this; }
};

// A share as it reaches the community: the request's texts, and its pictures as the service addresses them.
struct TapTapShareContent {
  std::string Title, Contents, HashtagIds, GroupLabelId, FailUrl;
  std::vector<std::string> FooterImages;
};

enum class PropertyTarget { Device, User };
enum class PropertyChange { Initialize, Update, Add };

// The store's community, review and event services on the phone. Properties travel as the text of one JSON object,
// or as nothing. The one among the Singletons, or else LocalTapTap.
class TapTapService {
 public:
  static TapTapService& Get();

  virtual ~TapTapService() = default;

  // True only for the desktop's stand-in, whose share and review work on any channel.
  virtual bool IsLocalStandIn() const { return false; }
  virtual RuntimePlatform Platform() const = 0;
  virtual std::string PlatformName() const = 0;

  virtual void OpenMoment() = 0;
  virtual void CloseMoment() = 0;
  virtual void CloseMomentWithConfirm(const std::string& title, const std::string& description) = 0;
  virtual void OpenMomentScene(const std::string& sceneId) = 0;
  virtual void OpenReview() = 0;

  virtual std::string DeviceId() = 0;
  virtual void SetUser(const std::string& userId, const std::optional<std::string>& properties) = 0;
  virtual void ClearUser() = 0;
  virtual void LogEvent(const std::string& name, const std::optional<std::string>& properties) = 0;
  virtual void ChangeProperties(PropertyTarget target, PropertyChange change,
                                const std::optional<std::string>& properties) = 0;
  virtual void AddCommonProperty(const std::string& key, const std::string& value) = 0;
  virtual void AddCommonProperties(const std::optional<std::string>& properties) = 0;
  virtual void ClearCommonProperty(const std::string& key) = 0;
  virtual void ClearCommonProperties(const std::vector<std::string>& keys) = 0;
  virtual void ClearAllCommonProperties() = 0;
  virtual void RegisterDynamicProperties(std::function<std::string()> source) = 0;
  virtual void LogDeviceLoginEvent() = 0;
  virtual void LogPurchasedEvent(const std::string& orderId, const std::string& productName, int64_t amount,
                                 const std::string& currencyType, const std::string& paymentMethod,
                                 const std::optional<std::string>& properties) = 0;

  // Sharing. A lookup that fails throws, with the reason.
  virtual void FindShareClasses() = 0;
  virtual bool IsClientInstalled() = 0;
  virtual bool SupportsShare() = 0;
  // Nothing when the service does not say; the bridge then takes 0, -1 and -2.
  virtual std::optional<int> ShareResultConstant(std::string_view /*name*/) { return std::nullopt; }
  // How the service addresses a picture file.
  virtual std::string ContentUriFor(const std::string& path) = 0;
  // The result code.
  virtual int Share(const TapTapShareContent& content) = 0;
};

}  // namespace sprout
