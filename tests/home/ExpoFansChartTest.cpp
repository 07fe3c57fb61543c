#include "home/panels/ChartAnimationController.h"
#include "institute/expo/ExpoRecords.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

ExpoHistoryRecord Record(int edition, std::string displayName = {}, std::string shortName = {}) {
  ExpoHistoryRecord record;
  record.ExpoEdition = edition;
  record.ExpoDisplayName = std::move(displayName);
  record.ExpoShortName = std::move(shortName);
  return record;
}

TEST(ExpoFansChartTest, EditionsAlwaysRiseAndNamesFallBackToThem) {
  const ExpoHistoryRecord first = Record(3), second = Record(3), third = Record(0);
  const std::vector<const ExpoHistoryRecord*> repeated{&first, &second, &third};
  EXPECT_EQ(ChartAnimationController::BuildDisplayEditions(repeated), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(ChartAnimationController::BuildDisplayExpoNames(repeated),
            (std::vector<std::string>{"3届", "4届", "5届"}));

  const ExpoHistoryRecord named = Record(1, "星穗博览会"), shortened = Record(2, "星穗博览会", "星穗"),
                          twice = Record(9, "博览会·星冠博览会");
  EXPECT_EQ(ChartAnimationController::BuildDisplayExpoNames({&named, &shortened, &twice}),
            (std::vector<std::string>{"星穗", "星穗", "·星冠"}));
  EXPECT_TRUE(ChartAnimationController::BuildDisplayExpoNames({}).empty());
}

}  // namespace
}  // namespace sprout
