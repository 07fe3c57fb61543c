/*
 * Pins the rules of the research institute: experience and levels, crop submissions, fans and
 * ranks, seed unlocks, daily reports and expo results. The tests write starting values straight
 * into the shared Data, call the manager, and read back the same data or the pop-ups it left
 * pending. Direct writes trigger no checks, so a level or rank is noticed when a manager call such
 * as ExecuteWithBothChecks, UpdateRankState or Rouse runs afterwards. Several tests also read the
 * achievement counters, which must keep up with levels, ranks and seeds.
 */
#include "engine/system/Clock.h"
#include "game/startup/account/AccountRecords.h"
#include "home/achievements/AchievementData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "ui/view/events/EventManager.h"

namespace sprout {
namespace {

class ResearchInstituteMgrTest : public EngineTest {
 protected:
  ResearchInstituteMgrTest() { LoadAccountAndStartClock(); }

  static ResearchInstituteData& Data() { return ResearchInstituteMgr::Data(); }
  static Ref<ResearchInstituteMgr> Institute() { return ResearchInstituteMgr::Instance(); }
  static std::vector<int>& Seeds() { return Account::Instance()->AccountGameData->UnlockSeedList; }

  // The parameters are in the order in which losses empty the groups. The initialiser below uses
  // another order because designated initialisers must follow the order in which the members are
  // declared.
  static void SetFans(int jiujiu, int miaomiao, int wangwang, int xiuxiu) {
    Data().FansData = {
        .WangWangCount = wangwang, .MiaoMiaoCount = miaomiao, .JIuJiuCount = jiujiu, .XiuXiuCount = xiuxiu};
  }
};

TEST_F(ResearchInstituteMgrTest, LevelsFollowTheCurve) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  // Entry level - 1 is the cost of going from that level to the next, so leaving level 1 costs 12
  // and leaving level 2 costs 21.
  const std::vector<int64_t> firstTen{12, 21, 31, 42, 53, 65, 77, 90, 103, 116};
  for (int level = 1; level <= 10; ++level) {
    EXPECT_EQ(institute->GetExpForNextLevel(level), firstTen[size_t(level - 1)]) << level;
  }
  EXPECT_EQ(institute->GetExpForNextLevel(20), 260);
  EXPECT_EQ(institute->GetExpForNextLevel(29), 403);

  struct Case {
    int64_t TotalExp;
    int Level;
    int64_t Current;
    int64_t ToNext;
  };
  // A total of 12 pays for level 1 exactly and lands on level 2 with 0 of 21. 5590 is one short of
  // level 30. From 5591 on the level stays at 30 and any surplus is dropped, with ExpToNext at 1
  // rather than 0.
  for (const Case& row : {Case{0, 1, 0, 12}, Case{11, 1, 11, 12}, Case{12, 2, 0, 21}, Case{5590, 29, 402, 403},
                          Case{5591, 30, 0, 1}, Case{900000, 30, 0, 1}}) {
    const LevelCalcResult result = institute->CalculateLevelInfo(row.TotalExp);
    EXPECT_EQ(result.TrueLevel, row.Level) << row.TotalExp;
    EXPECT_EQ(result.DisplayLevel, row.Level) << row.TotalExp;
    EXPECT_EQ(result.CurrentExp, row.Current) << row.TotalExp;
    EXPECT_EQ(result.ExpToNext, row.ToNext) << row.TotalExp;
  }
}

TEST_F(ResearchInstituteMgrTest, SubmissionsEarnLessLateInTheDay) {
  struct Case {
    int SubmittedToday;
    std::string Rating;
    int Exp;
  };
  // The count before the submission decides the rate: the one made after 224 others still earns 3
  // with an A, while after 225 even an S earns 1. No rating falls below 1.
  for (const Case& row :
       {Case{0, "S", 12}, Case{0, "A", 11}, Case{0, "B", 10}, Case{0, "C", 10}, Case{0, "D", 9}, Case{75, "S", 4},
        Case{75, "D", 3}, Case{224, "A", 3}, Case{225, "S", 1}, Case{500, "D", 1}}) {
    Data().TodaySubmitCount = row.SubmittedToday;
    // Starts from zero each time, so that the total checked below is this submission's gain alone.
    Data().TotalExp = 0;
    const auto [exp, fans] = Institute()->SubmitCrop(row.Rating);
    EXPECT_EQ(exp, row.Exp) << row.Rating << " after " << row.SubmittedToday;
    EXPECT_EQ(Data().TotalExp, row.Exp);
    EXPECT_EQ(Data().TodaySubmitCount, row.SubmittedToday + 1);
  }
}

TEST_F(ResearchInstituteMgrTest, AnSWhileFansAreLockedCountsForTheCycleOnly) {
  const auto [exp, fans] = Institute()->SubmitCrop("S");
  EXPECT_EQ(exp, 12);
  EXPECT_EQ(fans, 0);
  EXPECT_EQ(Data().CycleTotalGv, 4);
  EXPECT_EQ(Data().CycleSCount, 1);
  EXPECT_EQ(Data().FansData.TotalFans(), 0);
}

TEST_F(ResearchInstituteMgrTest, AnUnknownRatingChangesNothing) {
  // Ratings are matched exactly, case included. A rejected one doesn't use up a place in the day's
  // count either.
  for (const std::string rating : {"s", "E", "", "SS"}) {
    EXPECT_EQ(Institute()->SubmitCrop(rating), std::make_pair(0, 0)) << rating;
  }
  EXPECT_EQ(Data().TodaySubmitCount, 0);
  EXPECT_EQ(Data().TotalExp, 0);
}

TEST_F(ResearchInstituteMgrTest, GainsSpreadOverTheGroupsAndLossesEmptyThemInOrder) {
  Institute()->ModifyFans(7);
  const FanDemographics gained = Data().FansData;
  EXPECT_EQ(gained.TotalFans(), 7);
  // Each of the four groups gets at least 1 of the 7, so a single group can get at most 7 - 3 = 4.
  for (const int group : {gained.JIuJiuCount, gained.MiaoMiaoCount, gained.WangWangCount, gained.XiuXiuCount}) {
    EXPECT_GE(group, 1);
    EXPECT_LE(group, 4);
  }

  SetFans(4, 3, 2, 5);
  // The first three groups hold 4 + 3 + 2 = 9, so the tenth fan comes out of the last group, 5 - 1
  // = 4.
  Institute()->ModifyFans(-10);
  EXPECT_EQ(Data().FansData.JIuJiuCount, 0);
  EXPECT_EQ(Data().FansData.MiaoMiaoCount, 0);
  EXPECT_EQ(Data().FansData.WangWangCount, 0);
  EXPECT_EQ(Data().FansData.XiuXiuCount, 4);

  // A group in debt is cleared, and its debt is taken from the next.
  SetFans(-3, 5, 0, 0);
  // Clearing the debt of 3 adds to the loss of 1, so 4 are taken from the next group: 5 - 4 = 1.
  // The total still drops by exactly 1, from 2 to 1.
  Institute()->ModifyFans(-1);
  EXPECT_EQ(Data().FansData.JIuJiuCount, 0);
  EXPECT_EQ(Data().FansData.MiaoMiaoCount, 1);

  SetFans(1, 1, 1, 1);
  Institute()->ModifyFans(-100);
  // Reads the signed total, which would show a group left below zero. A loss larger than all the
  // groups together stops at 0.
  EXPECT_EQ(Data().FansData.SignedTotalFans(), 0);
}

TEST_F(ResearchInstituteMgrTest, ProtectionsHoldARankUntilTheyRunOut) {
  Data().CurrentRank = EResearchRank::Silver;
  Data().RankProtectCount = 2;
  for (int drop = 1; drop <= 2; ++drop) {
    // Has to be set again each round, because a spent protection lifts the fans back to Silver's
    // minimum of 1001.
    SetFans(500, 0, 0, 0);
    Institute()->UpdateRankState();
    EXPECT_EQ(Data().CurrentRank, EResearchRank::Silver) << drop;
    EXPECT_EQ(Data().FansData.TotalFans(), 1001) << drop;
    EXPECT_EQ(Data().RankProtectCount, 2 - drop);
  }
  SetFans(500, 0, 0, 0);
  Institute()->UpdateRankState();
  EXPECT_EQ(Data().CurrentRank, EResearchRank::Bronze);
  // With no protection left the rank falls, the fans stay at 500, and the count is replaced by the
  // new rank's own, 999 for Bronze.
  EXPECT_EQ(Data().RankProtectCount, 999);
  EXPECT_EQ(Data().FansData.TotalFans(), 500);
}

TEST_F(ResearchInstituteMgrTest, AFallThroughTwoRanksSpendsTheLowerRanksFreshProtection) {
  Data().CurrentRank = EResearchRank::Gold;
  Data().RankProtectCount = 0;
  SetFans(900, 0, 0, 0);
  // One call settles both steps. Gold has no protection and falls to Silver, which brings 2 fresh
  // ones. 900 is still below 1001, so one of them is spent and the fans are lifted to 1001.
  Institute()->UpdateRankState();
  EXPECT_EQ(Data().CurrentRank, EResearchRank::Silver);
  EXPECT_EQ(Data().RankProtectCount, 1);
  EXPECT_EQ(Data().FansData.TotalFans(), 1001);
}

TEST_F(ResearchInstituteMgrTest, FansPastSeveralMinimumsPromoteAtOnce) {
  SetFans(6000, 0, 0, 0);
  Institute()->UpdateRankState();
  EXPECT_EQ(Data().CurrentRank, EResearchRank::Platinum);
  EXPECT_EQ(Data().RankProtectCount, 2);
}

TEST_F(ResearchInstituteMgrTest, UniverseKingStarsCountEachThousandAboveTheMinimum) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  // The minimum is 70001, so the stars are (fans - 70001) / 1000 + 1: 71000 gives 1 and 71001
  // gives 2.
  EXPECT_EQ(institute->GetUniverseKingStarCount(70000), 0);
  EXPECT_EQ(institute->GetUniverseKingStarCount(70001), 1);
  EXPECT_EQ(institute->GetUniverseKingStarCount(71000), 1);
  EXPECT_EQ(institute->GetUniverseKingStarCount(71001), 2);

  Data().CurrentRank = EResearchRank::UniverseKing;
  SetFans(70001, 0, 0, 0);
  // The rank stays at 7 on both sides, so the pop-up comes from the stars alone, which OldLevel
  // and NewLevel carry here.
  institute->ExecuteWithBothChecks([&] { institute->ModifyFans(1000); });
  ASSERT_TRUE(institute->HasPendingUpgrade());
  EXPECT_EQ(institute->PendingUpgrade->OldRank, 7);
  EXPECT_EQ(institute->PendingUpgrade->NewRank, 7);
  EXPECT_EQ(institute->PendingUpgrade->OldLevel, 1);
  EXPECT_EQ(institute->PendingUpgrade->NewLevel, 2);
}

TEST_F(ResearchInstituteMgrTest, APromotionUndoneBeforeItsPopupLeavesNothingPending) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  institute->ExecuteWithBothChecks([&] {
    institute->ModifyFans(1001);
    institute->UpdateRankState();
  });
  ASSERT_TRUE(institute->HasPendingUpgrade());
  // With a protection left, the drop to 1000 fans would be held at Silver and the promotion would
  // stand.
  Data().RankProtectCount = 0;
  institute->ExecuteWithBothChecks([&] {
    institute->ModifyFans(-1);
    institute->UpdateRankState();
  });
  EXPECT_EQ(Data().CurrentRank, EResearchRank::Bronze);
  EXPECT_FALSE(institute->HasPendingUpgrade());
}

TEST_F(ResearchInstituteMgrTest, CrossingLevelsQueuesOnePopupAndEachLevelsSeedsInOrder) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  // 106 experience pays for four levels in one go, from 1 to 5.
  institute->AddExpInternal(12 + 21 + 31 + 42);
  ASSERT_TRUE(institute->HasPendingExpLevelUp());
  EXPECT_EQ(institute->PendingExpLevelUp->OldLevel, 1);
  EXPECT_EQ(institute->PendingExpLevelUp->NewLevel, 5);
  // Seed 0 is owned from the start. Seeds count as owned as soon as the level is crossed; the
  // queue read below serves just to show them one by one, and gives -1 when empty.
  EXPECT_THAT(Seeds(), testing::ElementsAre(0, 2, 3));
  EXPECT_EQ(institute->ConsumeNextPendingSeedUnlock(), 2);
  EXPECT_EQ(institute->ConsumeNextPendingSeedUnlock(), 3);
  EXPECT_EQ(institute->ConsumeNextPendingSeedUnlock(), -1);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::UnlockPlantNumber), 3);

  // A second rise before the pop-up keeps the first level it started from.
  institute->AddExpInternal(53);
  EXPECT_EQ(institute->PendingExpLevelUp->OldLevel, 1);
  EXPECT_EQ(institute->PendingExpLevelUp->NewLevel, 6);
}

TEST_F(ResearchInstituteMgrTest, ACheckInsideAnothersActionLeavesTheLevelsToIt) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  // The direct write reaches level 2 and the inner call level 3, since 12 + 21 = 33. The inner
  // check must leave reporting to the outer one, or the start level would be wrong or a level
  // would be logged twice.
  institute->ExecuteWithBothChecks([&] {
    Data().TotalExp += 12;
    institute->AddExpInternal(21);
  });
  EXPECT_EQ(institute->PendingExpLevelUp->OldLevel, 1);
  EXPECT_EQ(institute->PendingExpLevelUp->NewLevel, 3);
  EXPECT_EQ(CountLogged("[模块进度] 研究所 2 级"), 1);
  EXPECT_EQ(CountLogged("[模块进度] 研究所 3 级"), 1);
}

TEST_F(ResearchInstituteMgrTest, ExperienceAnnouncedOnTheBusCelebratesTheLevel) {
  // The listener that the game starts at launch.
  const auto listener = std::make_shared<SystemScript>();
  // The listener has to be active before the event is sent, as it is what turns the event into
  // experience.
  listener->Active();
  EventManager::Instance()->SendEvent(GameEventCode::AddExp, 12);
  EXPECT_EQ(Data().TotalExp, 12);
  ASSERT_TRUE(Institute()->HasPendingExpLevelUp());
  EXPECT_EQ(Institute()->PendingExpLevelUp->NewLevel, 2);
}

TEST_F(ResearchInstituteMgrTest, EnqueuingASeedThatIsOwnedChangesNothing) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  institute->EnqueueSeedUnlock(0);
  EXPECT_FALSE(institute->HasPendingSeedUnlock());
  institute->EnqueueSeedUnlock(4);
  // The first call already made seed 4 owned, so this one adds neither a second entry to the list
  // nor a second pop-up.
  institute->EnqueueSeedUnlock(4);
  EXPECT_EQ(institute->PendingSeedUnlockId(), 4);
  // Clearing drops the pop-up but not the seed, which stays in the list.
  institute->ClearPendingSeedUnlock();
  EXPECT_FALSE(institute->HasPendingSeedUnlock());
  EXPECT_THAT(Seeds(), testing::ElementsAre(0, 4));
}

TEST_F(ResearchInstituteMgrTest, TheEveningReportFollowsTheMorningsBySixHours) {
  const Ref<ResearchInstituteMgr> institute = Institute();
  EXPECT_EQ(institute->TryClaimDailyReport(), "已领取日报奖励 +25 Exp");
  EXPECT_EQ(Data().TotalExp, 25);
  EXPECT_EQ(institute->TryClaimDailyReport(), "");
  // One minute short of six hours after the morning claim. The next jump lands on exactly six
  // hours, which is already enough.
  Clock::Jump(6 * 3600 - 60);
  EXPECT_FALSE(institute->GetInfo().CanClaimEveningReport);
  Clock::Jump(60);
  EXPECT_TRUE(institute->GetInfo().CanClaimEveningReport);
  EXPECT_EQ(institute->TryClaimDailyReport(), "已领取晚报奖励 +25 Exp");
  EXPECT_EQ(institute->TryClaimDailyReport(), "");

  Clock::Jump(24 * 3600);
  const InstituteDisplayInfo nextDay = institute->GetInfo();
  EXPECT_FALSE(nextDay.IsDailyReportClaimed);
  EXPECT_FALSE(nextDay.IsEveningReportClaimed);
  EXPECT_EQ(nextDay.TodaySubmitCount, 0);
}

TEST_F(ResearchInstituteMgrTest, ARestartRecordsTheLevelAndRankThatItsPopupsWouldHave) {
  // 64 experience is exactly level 4. Written directly, it queues no pop-up, so the counters lag
  // behind until Rouse catches them up. Level 4 has seed 2 but not yet seed 3, which comes with
  // level 5.
  Data().TotalExp = 12 + 21 + 31;
  Data().CurrentRank = EResearchRank::Gold;
  AchievementMgr::Instance()->UpdateCode(AchievementCode::RankLevel, 1);
  Institute()->Rouse();
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::InstituteLevel), 4);
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::RankLevel), 2);
  // The level's seed is caught up too.
  EXPECT_THAT(Seeds(), testing::ElementsAre(0, 2));
}

TEST_F(ResearchInstituteMgrTest, ARestartAtTheTopRankCountsItsStarsAsThePopupDoes) {
  Data().CurrentRank = EResearchRank::UniverseKing;
  SetFans(72'001, 0, 0, 0);
  Institute()->Rouse();
  // Three stars above the six ranks below the top.
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::RankLevel), 9);
}

TEST_F(ResearchInstituteMgrTest, TheCatchUpNeverLowersACounter) {
  // Ahead of the account's real level on purpose: the catch-up may raise a counter to the level
  // but must not overwrite a higher one.
  AchievementMgr::Instance()->UpdateCode(AchievementCode::InstituteLevel, 9);
  Institute()->Rouse();
  EXPECT_EQ(AchievementMgr::Instance()->GetAchieveCount(AchievementCode::InstituteLevel), 9);
}

TEST_F(ResearchInstituteMgrTest, AnArchivedExpoAppliesItsFansAndTakesTheNextEdition) {
  Data().CurrentRank = EResearchRank::Silver;
  Data().RankProtectCount = 2;
  SetFans(1100, 0, 0, 0);
  Data().CycleTotalGv = 30;
  auto record = std::make_shared<ExpoHistoryRecord>();
  // Negative gains are losses, 150 in total. 1100 - 150 = 950 is below Silver's 1001, so archiving
  // also runs the rank check, which spends one protection and lifts the fans to 1001.
  record->FansGained = {.WangWangCount = -50, .MiaoMiaoCount = -100};
  Institute()->RecordExpoResult(record);
  // The edition is written into the record that was passed in, so the caller doesn't have to
  // number it.
  EXPECT_EQ(record->ExpoEdition, 1);
  EXPECT_EQ(Data().CurrentExpoEraId, 1);
  EXPECT_EQ(Data().CurrentRank, EResearchRank::Silver);
  EXPECT_EQ(Data().RankProtectCount, 1);
  EXPECT_EQ(Data().FansData.TotalFans(), 1001);
  EXPECT_EQ(Data().CycleTotalGv, 0);
  EXPECT_EQ(Data().GetNextExpoEdition(), 2);
}

}  // namespace
}  // namespace sprout
