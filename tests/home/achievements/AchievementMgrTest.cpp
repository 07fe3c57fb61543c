/*
 * Checks the achievement table and the manager that counts towards its targets, on a freshly
 * loaded account. Tests raise a counter by its code, then compare the completed IDs, the queued
 * toasts and the list built for display with the IDs read from the table. No ID is written out
 * here, so the tests follow the table when its rows change.
 */
#include "engine/fields/TypeOf.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/account/AccountRecords.h"
#include "home/achievements/AchievementData.h"
#include "home/achievements/AchievementMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class AchievementMgrTest : public EngineTest {
 protected:
  // Loaded before each test body, since the completed IDs belong to the account.
  AchievementMgrTest() { LoadAccount(); }

  static Ref<AchievementMgr> Achievements() { return AchievementMgr::Instance(); }
  // A reference to the live list, so a later call sees what a push has added.
  static const std::vector<int>& Completed() { return AchievementMgr::GetAchievementData().AchieveIDs; }

  // Keeps the order of the table, which the tests below take as the expected order of completion.
  static std::vector<int> IdsOf(AchievementCode code) {
    std::vector<int> ids;
    for (const RofAchievementRow& row : RofManagerConfig::Instance()->RofAchievementTable()->Rows()) {
      if (row.AchievementCode == int(code)) ids.push_back(row.ID);
    }
    return ids;
  }

  // Reads the completions lined up for announcement, which are kept apart from the saved IDs; a
  // repeat could show up in one and not in the other.
  static std::vector<int> ToastedIds() {
    std::vector<int> ids;
    for (const RofAchievementRow* row : Achievements()->CurAchievementCompletes)
      ids.push_back(row->ID);
    return ids;
  }
};

TEST_F(AchievementMgrTest, EveryRowHasANameAReachableTargetAndAWrittenCode) {
  const RofTable<RofAchievementRow>* table = RofManagerConfig::Instance()->RofAchievementTable();
  // Without rows the loop below would pass without checking anything.
  ASSERT_GT(table->RowNum(), 0);
  for (const RofAchievementRow& row : table->Rows()) {
    EXPECT_FALSE(row.Name.empty()) << row.ID;
    EXPECT_FALSE(row.InfoDesc.empty()) << row.ID;
    // A target of 0 would already be met by a counter that has never been raised.
    EXPECT_GE(row.TargetValue, 1) << row.ID;
    // Nothing in the game raises these two.
    EXPECT_NE(row.AchievementCode, int(AchievementCode::LevelACount)) << row.ID;
    EXPECT_NE(row.AchievementCode, int(AchievementCode::ExtremeZeroFailCount)) << row.ID;
  }
  // Every other counter has something to earn.
  for (const EnumType::Enumerator& enumerator : TypeOf<AchievementCode>().Enumerators) {
    const auto code = AchievementCode(enumerator.Value);
    if (code == AchievementCode::LevelACount || code == AchievementCode::ExtremeZeroFailCount) continue;
    EXPECT_THAT(IdsOf(code), testing::Not(testing::IsEmpty())) << enumerator.Name;
  }
  // Those that need the game server stay hidden until they are earned.
  for (const AchievementCode online :
       {AchievementCode::Top100RankCount, AchievementCode::LikeOtherCollectionRoomCount}) {
    // State 1 marks a row as hidden.
    for (const int id : IdsOf(online))
      EXPECT_EQ(table->GetDataByID(id)->State, 1) << id;
  }
}

TEST_F(AchievementMgrTest, APushThatReachesTheTargetCompletesOnce) {
  const std::vector<int> firsts = IdsOf(AchievementCode::CultivateCount);
  // A second row is needed, so that the later pushes can show that only the first target has been
  // met.
  ASSERT_GE(firsts.size(), 2u);
  Achievements()->Push(AchievementCode::CultivateCount, 1);
  EXPECT_THAT(Completed(), testing::ElementsAre(firsts[0]));
  // Completing must mark the game data as changed, as that is what tells the account there is
  // something to save.
  EXPECT_TRUE(Account::Instance()->IsDirty(SaveData::Game));
  // The counter is past the first target now. The row must be neither completed nor announced
  // again.
  Achievements()->Push(AchievementCode::CultivateCount, 1);
  EXPECT_THAT(Completed(), testing::ElementsAre(firsts[0]));
  EXPECT_THAT(ToastedIds(), testing::ElementsAre(firsts[0]));
}

TEST_F(AchievementMgrTest, AJumpPastSeveralTargetsCompletesThemInTableOrder) {
  const std::vector<int> coins = IdsOf(AchievementCode::TotalCoin);
  // One push large enough for the highest coin target, so the whole list from the table is
  // expected at once.
  Achievements()->Push(AchievementCode::TotalCoin, 5'000'000);
  EXPECT_EQ(Completed(), coins);
  EXPECT_EQ(ToastedIds(), coins);
}

TEST_F(AchievementMgrTest, AnEarnedAchievementStaysCompleteWhenItsCounterFalls) {
  const std::vector<int> streaks = IdsOf(AchievementCode::PrecisionWinStreakCount);
  Achievements()->UpdateCode(AchievementCode::PrecisionWinStreakCount, 5);
  // UpdateCode sets the counter where Push would raise it: after 5 and then 0 the count reads 0,
  // not 5.
  Achievements()->UpdateCode(AchievementCode::PrecisionWinStreakCount, 0);
  EXPECT_EQ(Achievements()->GetAchieveCount(AchievementCode::PrecisionWinStreakCount), 0);

  const std::vector<AchievementItemData> shown = AchievementMgr::BuildShownList();
  for (const int id : streaks) {
    // Searches by the row's ID, as the position in the list depends on how it is sorted.
    const auto item = std::ranges::find(shown, id, [](const AchievementItemData& data) { return data.Row->ID; });
    ASSERT_NE(item, shown.end()) << id;
    EXPECT_TRUE(item->IsComplete) << id;
  }
}

TEST_F(AchievementMgrTest, TheListLeadsWithEarnedHiddenOnesAndHidesTheRest) {
  const std::vector<int> about = IdsOf(AchievementCode::None);
  ASSERT_EQ(about.size(), 1u);
  const auto ids = [] {
    std::vector<int> listed;
    for (const AchievementItemData& item : AchievementMgr::BuildShownList())
      listed.push_back(item.Row->ID);
    return listed;
  };
  // The row is hidden and not yet earned, so it must be absent.
  EXPECT_THAT(ids(), testing::Not(testing::Contains(about[0])));

  Achievements()->Push(AchievementCode::None, 1);
  Achievements()->Push(AchievementCode::CultivateCount, 1);
  const std::vector<int> listed = ids();
  // Fatal, because the first two places are read next.
  ASSERT_GE(listed.size(), 2u);
  // The hidden row comes before an ordinary one although both are earned.
  EXPECT_EQ(listed[0], about[0]);
  EXPECT_EQ(listed[1], IdsOf(AchievementCode::CultivateCount)[0]);
}

}  // namespace
}  // namespace sprout
