#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "platform/ads/ADConfig.h"

namespace sprout {

// Orders texts without regard to the case of ASCII letters.
struct CaseInsensitiveLess {
  bool operator()(const std::string& a, const std::string& b) const;
};

// Keeps the case of the first key written.
using AdOptionMap = std::map<std::string, std::string, CaseInsensitiveLess>;
// A start-up argument that sets options by key. A value may be a text, a number, a bool, a list or, under the two
// map keys, another dictionary.
using AdOptionDictionary = std::map<std::string, std::any>;

// The ad network adapter's settings: defaults, then the asset's common key/values, then the start-up arguments.
struct ToponControllerOptions {
  static constexpr std::string_view ChannelKey = "topon.channel";
  static constexpr std::string_view SubChannelKey = "topon.sub_channel";
  static constexpr std::string_view DebugKey = "topon.debug";
  static constexpr std::string_view DebuggerKeyKey = "topon.debugger_key";
  static constexpr std::string_view AutoOpenDebuggerUiKey = "topon.auto_open_debugger_ui";
  static constexpr std::string_view SDKAreaKey = "topon.sdk_area";
  static constexpr std::string_view LongitudeKey = "topon.longitude";
  static constexpr std::string_view LatitudeKey = "topon.latitude";
  static constexpr std::string_view ExcludeBundleIdsKey = "topon.exclude_bundle_ids";
  static constexpr std::string_view RewardedExcludeAdSourceIdsKey = "topon.rewarded_exclude_ad_source_ids";
  static constexpr std::string_view QueryAreaOnInitKey = "topon.query_area_on_init";
  static constexpr std::string_view InitCustomMapKey = "topon.custom_map";
  static constexpr std::string_view RewardedCustomDataKey = "topon.rewarded_custom_data";
  static constexpr std::string_view RewardedAutoLoadKey = "topon.rewarded_auto_load";
  static constexpr std::string_view RewardedPrewarmOnInitKey = "topon.rewarded_prewarm_on_init";
  static constexpr std::string_view RewardedMaxLoadAttemptsKey = "topon.rewarded_max_load_attempts";
  static constexpr std::string_view RewardedLoadRetryDelayMsKey = "topon.rewarded_load_retry_delay_ms";
  static constexpr std::string_view InterstitialAutoLoadKey = "topon.interstitial_auto_load";
  static constexpr std::string_view InterstitialPrewarmOnInitKey = "topon.interstitial_prewarm_on_init";
  static constexpr std::string_view InterstitialMaxLoadAttemptsKey = "topon.interstitial_max_load_attempts";
  static constexpr std::string_view InterstitialLoadRetryDelayMsKey = "topon.interstitial_load_retry_delay_ms";
  static constexpr std::string_view LocalStrategyAssetPathKey = "topon.local_strategy_asset_path";

  // `args` may hold a channel name, a debug flag, other options and dictionaries; see the adapter.
  static ToponControllerOptions Resolve(const ADConfig* adConfig, const std::vector<std::any>& args);

  std::string Channel;
  std::string SubChannel;
  std::optional<bool> Debug;
  std::string DebuggerKey;
  bool AutoOpenDebuggerUI = false;
  std::optional<int> SDKArea;
  std::optional<double> Longitude;
  std::optional<double> Latitude;
  std::vector<std::string> ExcludeBundleIds;
  std::vector<std::string> RewardedExcludeAdSourceIds;
  bool QueryAreaOnInit = false;
  AdOptionMap InitCustomMap;
  AdOptionMap RewardedCustomData;
  // Only from options given as an argument.
  Callback<const std::string&> OnAreaReceived;
  Callback<const std::string&> OnAreaError;
  bool RewardedAutoLoad = true;
  bool RewardedPrewarmOnInit = true;
  int RewardedMaxLoadAttempts = 3;
  int RewardedLoadRetryDelayMs = 1000;
  bool InterstitialAutoLoad = true;
  bool InterstitialPrewarmOnInit = true;
  int InterstitialMaxLoadAttempts = 2;
  int InterstitialLoadRetryDelayMs = 500;
  std::string LocalStrategyAssetPath;

 private:
  void ApplyMap(const AdOptionMap& values);
  void ApplyDictionary(const AdOptionDictionary& dictionary);
  void MergeExplicit(const ToponControllerOptions& other);
};

}  // namespace sprout
