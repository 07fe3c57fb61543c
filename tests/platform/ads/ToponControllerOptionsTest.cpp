/*
 * Checks how ad options are put together from the key-value pairs of an ADConfig and from a list
 * of start-up arguments, which may also hold dictionaries and other options objects. The tests go
 * through the Resolve helper, which builds a fresh config for each call. Values that are refused
 * are recognised by the default staying in place, such as the 3 rewarded load attempts that the
 * first test pins.
 */
#include <gtest/gtest.h>

#include "platform/ads/ToponControllerOptions.h"

namespace sprout {
namespace {

// The default arguments carry a debug flag of false, so a test that wants the config's own flag to
// count has to pass an empty list.
ToponControllerOptions Resolve(std::vector<AdKeyValue> common, std::vector<std::any> args = {"Local", false}) {
  ADConfig config;
  config.CommonKeyValues = std::move(common);
  return ToponControllerOptions::Resolve(&config, args);
}

TEST(ToponControllerOptionsTest, StartUpArgumentsAloneGiveTheDefaultsWithTheChannel) {
  const ToponControllerOptions options = Resolve({}, {std::string("Taptap"), false});
  EXPECT_EQ(options.Channel, "Taptap");
  EXPECT_EQ(options.Debug, false);
  EXPECT_EQ(options.RewardedMaxLoadAttempts, 3);
  EXPECT_EQ(options.RewardedLoadRetryDelayMs, 1000);
  EXPECT_EQ(options.InterstitialMaxLoadAttempts, 2);
  EXPECT_TRUE(options.RewardedAutoLoad && options.RewardedPrewarmOnInit && options.InterstitialAutoLoad);
  EXPECT_TRUE(options.InitCustomMap.empty());
}

TEST(ToponControllerOptionsTest, KeysIgnoreCaseAndValuesAreTrimmedOrIgnored) {
  struct Case {
    std::string value;
    int expected;
  };
  // Text that is not a whole number leaves the default: "2.5" gives 3, not a truncated 2.
  for (const Case& sample : {Case{" 5 ", 5}, Case{"+4", 4}, Case{"five", 3}, Case{"", 3}, Case{"2.5", 3}}) {
    EXPECT_EQ(Resolve({{"TOPON.REWARDED_MAX_LOAD_ATTEMPTS", sample.value}}).RewardedMaxLoadAttempts, sample.expected)
        << sample.value;
  }
}

TEST(ToponControllerOptionsTest, ListsLoseBracketsQuotesAndLaterDuplicatesOfAnyCase) {
  // Comma, semicolon and bar all separate. The second id differs from the first only in case, so
  // the first spelling stays, and the blank after the last bar adds no entry.
  const ToponControllerOptions options =
      Resolve({{"topon.exclude_bundle_ids", R"(["com.Example.App", 'com.example.app'; other | ])"}});
  EXPECT_EQ(options.ExcludeBundleIds, (std::vector<std::string>{"com.Example.App", "other"}));
}

TEST(ToponControllerOptionsTest, MapEntriesDifferingInCaseMergeUnderTheFirstName) {
  // The later value wins under the earlier spelling, and a name that is blank after the prefix is
  // dropped, which leaves one entry.
  const ToponControllerOptions options =
      Resolve({{"topon.custom_map.Tier", "1"}, {"topon.custom_map.tier", "2"}, {"topon.custom_map. ", "x"}});
  ASSERT_EQ(options.InitCustomMap.size(), 1);
  EXPECT_EQ(options.InitCustomMap.begin()->first, "Tier");
  EXPECT_EQ(options.InitCustomMap.begin()->second, "2");
}

TEST(ToponControllerOptionsTest, TheStartUpDebugFlagOverridesTheAsset) {
  EXPECT_EQ(Resolve({{"debug", "1"}}).Debug, false);
  EXPECT_EQ(Resolve({{"debug", "1"}}, {}).Debug, true);
}

TEST(ToponControllerOptionsTest, DictionariesAndOptionObjectsAreAppliedInOrder) {
  ToponControllerOptions explicitOptions;
  explicitOptions.SubChannel = "beta";
  explicitOptions.RewardedMaxLoadAttempts = 9;  // load settings are not taken from another options object
  // Values come typed, as text with a thousands separator, or as a nested dictionary whose keys
  // and values are trimmed.
  const AdOptionDictionary dictionary{
      {"topon.sdk_area", 2},
      {"topon.latitude", std::string("1,234.5")},
      {"topon.rewarded_custom_data", AdOptionDictionary{{" level ", std::string(" 7 ")}}}};
  const ToponControllerOptions options = Resolve({}, {std::string("Local"), false, explicitOptions, dictionary});
  EXPECT_EQ(options.SubChannel, "beta");
  EXPECT_EQ(options.RewardedMaxLoadAttempts, 3);
  EXPECT_EQ(options.SDKArea, 2);
  EXPECT_EQ(options.Latitude, 1234.5);
  EXPECT_EQ(options.RewardedCustomData.at("level"), "7");
}

}  // namespace
}  // namespace sprout
