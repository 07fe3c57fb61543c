/*
 * Binds one seed cell to two rows in turn and checks its count label and icon. The account's
 * history is filled first, because the label shows the explore count of the latest entry for the
 * row's crop. Using the same cell twice matters: the second row must replace the count, while its
 * missing picture leaves the first icon standing.
 */
#include "framework/tables/RofManagerConfig.h"
#include "plants/model/PlantHistoryData.h"
#include "plants/seeds/GrowthItem.h"
#include "support/Accounts.h"
#include "support/Content.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using GrowthItemTest = EngineTest;

TEST_F(GrowthItemTest, ShowsTheLatestEvaluationAndKeepsItsIconWhenOneIsMissing) {
  auto& histories = LoadAccount()->AccountGameData->PlantHistoryDataDict;
  for (const int count : {6, 7}) {
    // The history is keyed by the crop's id as text. The later entry, 7, is the one to be shown.
    histories["1"].push_back(std::make_shared<PlantHistoryData>(PlantHistoryData{.exploreCount = count}));
  }
  const Ref<Node> cell = BuildNodes(R"(<Use template="parts/plants/SeedCell"/>)");
  const auto bind = [&](const RofCropsRow& row) {
    const auto data = std::make_shared<GrowthItemData>(GrowthItemData{.rofCropsTable = row});
    cell->GetComponent<GrowthItem>()->OnUpdateData(ScrollItem(data), 0);
    return cell->Find("Count")->GetComponent<Label>()->Text();
  };
  RofCropsRow row = *RofManagerConfig::Instance()->RofCropsTable()->GetDataByID(1);
  EXPECT_EQ(bind(row), "7");

  // No history exists for 99, so the count is 0 and not the old 7.
  row.ID = 99;
  row.Icon = "nowhere.png";
  ExpectError("[GrowthItem] 找不到图片: nowhere.png");
  EXPECT_EQ(bind(row), "0");
  EXPECT_TRUE(cell->Find("Tile/Icon")->GetComponent<Image>()->GetSprite());
}

}  // namespace
}  // namespace sprout
