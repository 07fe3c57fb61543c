/*
 * Checks the fan chart on the profile panel, first through the functions that build its editions
 * and names, then on the opened panel. The panel tests append records to the institute's
 * ExpoHistoryList and open the view afterwards. The chart has seven columns, C1 to C7, filled from
 * the left with the latest records, and its bars grow over time, so final values are read after a
 * wait.
 */
#include "engine/text/Label.h"
#include "engine/ui/graphics/Image.h"
#include "home/panels/ChartAnimationController.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/PanelTest.h"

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
  // The builders take pointers, so the records are named locals that outlive the calls.
  const ExpoHistoryRecord first = Record(3), second = Record(3), third = Record(0);
  const std::vector<const ExpoHistoryRecord*> repeated{&first, &second, &third};
  // An edition that does not exceed the one before it becomes that one plus 1: 3, 3, 0 turns into
  // 3, 4, 5. Without any name, the label is built from this corrected number.
  EXPECT_EQ(ChartAnimationController::BuildDisplayEditions(repeated), (std::vector<int>{3, 4, 5}));
  EXPECT_EQ(ChartAnimationController::BuildDisplayExpoNames(repeated), (std::vector<std::string>{"3届", "4届", "5届"}));

  const ExpoHistoryRecord named = Record(1, "星穗博览会"), shortened = Record(2, "星穗博览会", "星穗"),
                          twice = Record(9, "博览会·星冠博览会");
  // 博览会 is cut wherever it occurs, not just at the end: the last name loses it twice and keeps its
  // dot.
  EXPECT_EQ(ChartAnimationController::BuildDisplayExpoNames({&named, &shortened, &twice}),
            (std::vector<std::string>{"星穗", "星穗", "·星冠"}));
  EXPECT_TRUE(ChartAnimationController::BuildDisplayExpoNames({}).empty());
}

class ExpoFansChartPanelTest : public PanelTest {
 protected:
  ExpoFansChartPanelTest() {
    LoadAccountAndStartClock();
    FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
  }

  static void AddExpo(int fans) {
    // Edition 0 is enough, since the display name is what gets shown.
    auto record = std::make_shared<ExpoHistoryRecord>(Record(0, "新芽博览会"));
    record->FansGained.MiaoMiaoCount = fans;
    ResearchInstituteMgr::Data().ExpoHistoryList.push_back(std::move(record));
  }
  static Node& Column(int index) { return NodeOf(UIPanel::UserPanel, "C" + std::to_string(index)); }
  // Finds the image by name below its column, so renaming a node in the panel breaks these
  // helpers.
  static Ref<Image> Bar(int index) { return Column(index).FindDescendant("Bar")->GetComponent<Image>(); }
  static std::string Value(int index) { return Column(index).FindDescendant("Value")->GetComponent<Label>()->Text(); }
};

TEST_F(ExpoFansChartPanelTest, TheProfileGrowsABarForEachOfTheLatestExpos) {
  // Bars are measured against the largest gain: 100 / 400 fills 0.25 and 400 fills 1. The loss of
  // 100 is drawn as an empty bar and written as 0.
  for (const int fans : {100, 400, -100})
    AddExpo(fans);
  Views().OpenView(UIPanel::UserPanel);
  RunSeconds(0.15);
  // Halfway the bars and their numbers are still growing.
  EXPECT_LT(Bar(2)->FillAmount(), 1);
  RunSeconds(2);
  EXPECT_FLOAT_EQ(Bar(1)->FillAmount(), 0.25f);
  EXPECT_FLOAT_EQ(Bar(2)->FillAmount(), 1);
  EXPECT_FLOAT_EQ(Bar(3)->FillAmount(), 0);
  EXPECT_EQ(Value(1), "100");
  EXPECT_EQ(Value(2), "400");
  EXPECT_EQ(Value(3), "0");
  EXPECT_EQ(Column(1).FindDescendant("Name")->GetComponent<Label>()->Text(), "新芽");
  // Three records leave the last four columns without a visible bar.
  for (int index = 4; index <= 7; ++index)
    EXPECT_FALSE(Bar(index)->GetNode().IsActiveInHierarchy()) << index;

  // Nine expos: the last seven, the oldest of them leftmost.
  Views().CloseView(UIPanel::UserPanel);
  for (int fans = 1; fans <= 6; ++fans)
    AddExpo(fans * 10);
  // Lets the closing motion end before the view is opened again.
  RunSeconds(MotionSeconds);
  Views().OpenView(UIPanel::UserPanel);
  RunSeconds(2);
  // Of 100, 400, -100, 10 to 60, the first two drop out. The loss moves to the leftmost column and
  // 60 stands in the last.
  EXPECT_EQ(Value(1), "0");
  EXPECT_EQ(Value(7), "60");
  EXPECT_TRUE(Bar(7)->GetNode().IsActiveInHierarchy());
}

// The numbers and names under the bars are read as any other text is: no smaller, and whole, with the largest gains.
TEST_F(ExpoFansChartPanelTest, TheLargestNumbersAndLongestNamesAreReadWhole) {
  // Seven records fill every column, so neighbours leave no spare room. Having no names, they show
  // their three-digit editions, 120 to 126.
  for (int edition = 120; edition < 127; ++edition) {
    auto record = std::make_shared<ExpoHistoryRecord>(Record(edition));
    record->FansGained.MiaoMiaoCount = 99999;
    ResearchInstituteMgr::Data().ExpoHistoryList.push_back(std::move(record));
  }
  Views().OpenView(UIPanel::UserPanel);
  RunSeconds(2);
  EXPECT_EQ(Value(7), "99999");
  for (int index = 1; index <= 7; ++index) {
    for (const std::string_view part : {"Value", "Name"}) {
      const Ref<Label> label = Column(index).FindDescendant(part)->GetComponent<Label>();
      // Both checks are needed: text could fit by shrinking, or keep its size and be cut off.
      EXPECT_GE(label->FittedFontSize(), 28) << index << part;
      EXPECT_FALSE(label->Overflows()) << index << part;
    }
  }
}

}  // namespace
}  // namespace sprout
