/*
 * Runs the expo ceremony without its screen and checks what reaches the account and the history
 * record. `Present` walks the steps in order: prepare, sort the awards, fix the fan indexes, then
 * record the track and the winner of each award. Up to there the results stay in the ceremony
 * object; gold, achievements and history move when `FinalizeCompetitionData` is called. Other
 * tests feed hand-made results to single steps, so that their scores and progress are known
 * numbers.
 */
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "home/achievements/AchievementMgr.h"
#include "home/economy/SystemScript.h"
#include "institute/expo/CompetitionCeremony.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "story/dialogue/StoryTypes.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

using enum EAwardConditionType;

ExpoAwardItem Award(std::string id, EAwardConditionType condition, AchievementCode code = AchievementCode::None) {
  ExpoAwardItem award;
  award.awardId = id;
  award.awardName = id + "奖";
  award.conditionType = condition;
  award.achievementCode = code;
  // Only an award for a specific sum names a stat to judge by, here the taste.
  award.reqTaste = condition == HighestSpecificSum;
  return award;
}

ExpoAwardEvaluationResult Result(std::string id, EAwardConditionType condition, bool won, float trackScore = 50,
                                 float lineProgress = 0.5f) {
  ExpoAwardEvaluationResult result;
  result.Award = Award(id, condition);
  result.AwardId = id;
  result.PlayerWon = won;
  // Qualified follows won by default, so tests about an entrant who qualified but lost set the
  // flag afterwards.
  result.PlayerQualified = won;
  result.TrackScore = trackScore;
  result.LineProgress = lineProgress;
  return result;
}

// A plant whose five stats are all `stat`: an average of 480 judges at 90, which wins a highest award at Bronze.
std::shared_ptr<CycleBestPlantData> Plant(float stat) {
  auto plant = std::make_shared<CycleBestPlantData>();
  PlantBaseData stats;
  stats.Appearance = stats.Taste = stats.Quality = stats.Storage = stats.Nutrition = stat;
  plant->UpdateData(0, stat / 165 / 2, "参展番茄", stats, nullptr, 1, 1, 1, 1, -1);
  return plant;
}

// What the expo may move, as the account has it.
struct Figures {
  int64_t Gold = 0;
  int64_t Rp = 0;
  int64_t AllAround = 0;
  int64_t Michelin = 0;
  int64_t Joined = 0;
  size_t Expos = 0;
  bool FirstClaimed = false;
  float TrackBest = 0;

  static Figures Now() {
    AccountGameData& game = *Account::Instance()->AccountGameData;
    const ResearchInstituteData& data = ResearchInstituteMgr::Data();
    AchievementMgr& achievements = *AchievementMgr::Instance();
    return {game.GoldCurrency(),
            game.PointCurrency(),
            achievements.GetAchieveCount(AchievementCode::AwardAllAround),
            achievements.GetAchieveCount(AchievementCode::AwardMichelin),
            achievements.GetAchieveCount(AchievementCode::JoinExpoCount),
            data.ExpoHistoryList.size(),
            data.HasClaimedFirstAward("Top"),
            data.GetAwardTrackBestScore("Top")};
  }
};

class CompetitionCeremonyTest : public EngineTest {
 protected:
  CompetitionCeremonyTest() {
    Start();
    _config = std::make_shared<StarExpoConfig>();
    // Listed in another order than they are presented: `BuildAwardList` puts Taste first, then
    // Worst, then Top. The lowest award carries no achievement code.
    _config->AwardList = {Award("Taste", HighestSpecificSum, AchievementCode::AwardMichelin),
                          Award("Top", HighestTotal, AchievementCode::AwardAllAround), Award("Worst", LowestTotal)};
  }

  void Start() {
    LoadAccountAndStartClock();
    _script = std::make_shared<SystemScript>();
    _script->Active();
  }

  // A restart as a quit leaves it: what was marked is written, and the game comes back from the disk.
  void QuitAndRestart() {
    ASSERT_TRUE(Account::Instance()->ForceSave(SaveData::Game));
    // The old script is let go before the restart, and `Start` then makes a new one on the
    // reloaded account.
    _script = nullptr;
    Restart();
    Start();
  }

  // The expo due with its ticket paid and a plant entered.
  static void EnterExpo(float stat) {
    FeatureUnlockFlow::CompleteFeatureIntro(FeatureUnlockFlow::Expo);
    ResearchInstituteData& data = ResearchInstituteMgr::Data();
    data.DaysToExpo = 0;
    data.BestPlantInCycle = Plant(stat);
    data.CachePendingExpoTicket(3000, "3000 金币", EResearchRank::Bronze, 0);
    data.ConfirmPendingExpoTicket();
    // Marks the game data for saving. The forced save of a quit writes what is marked, so the
    // first restart finds the entry and its ticket.
    Account::Instance()->Save(SaveData::Game);
  }

  // Presents the first `count` awards as the ceremony does.
  void Present(CompetitionCeremony& ceremony, size_t count) {
    ceremony.Prepare(ResearchInstituteMgr::Data(), _config);
    const std::vector<ExpoAwardEvaluationResult> awards = CompetitionCeremony::BuildAwardList(ceremony.AwardResults());
    ceremony.CachePaidFanAwardIndexes(awards, ceremony.Record()->ExpoRankSnapshot);
    // Stops after `count` awards, so 0 leaves the ceremony prepared with nothing presented.
    // Finalizing is left to the caller, since a quit in the middle does not get that far.
    for (size_t index = 0; index < count && index < awards.size(); ++index) {
      const ExpoAwardEvaluationResult& award = awards[index];
      ceremony.RecordAwardTrackResult(award);
      ExpoEntry winner;
      if (award.PlayerWon) {
        winner = ceremony.CreatePlayerWinner(award.Award);
      } else {
        // A lost award needs another lab as its winner, so that it still gets its entry in the
        // record.
        winner.LabName = "K-07";
      }
      ceremony.RecordAwardWinner(award.Award, winner, award.PlayerWon);
    }
  }

  std::shared_ptr<StarExpoConfig> _config;
  std::shared_ptr<SystemScript> _script;
};

TEST_F(CompetitionCeremonyTest, AQuitAtAnyAwardWritesNothingAndTheHeldCeremonyPaysTheFirstWinOnce) {
  EnterExpo(480);
  const Figures before = Figures::Now();
  // The bound is inclusive: with three awards the quits fall after 0, 1, 2 and 3, the last with
  // everything presented but nothing finalized. Each pass starts over from the reloaded account,
  // so anything written early in one pass would show against `before`.
  for (size_t quitAfter = 0; quitAfter <= _config->AwardList.size(); ++quitAfter) {
    SCOPED_TRACE(quitAfter);
    CompetitionCeremony ceremony;
    Present(ceremony, quitAfter);
    QuitAndRestart();
    const Figures after = Figures::Now();
    EXPECT_EQ(after.Gold, before.Gold);
    EXPECT_EQ(after.AllAround, before.AllAround);
    EXPECT_EQ(after.Michelin, before.Michelin);
    EXPECT_FALSE(after.FirstClaimed);
    EXPECT_EQ(after.TrackBest, before.TrackBest);
    EXPECT_EQ(after.Expos, 0u);
    EXPECT_TRUE(ResearchInstituteMgr::Data().HasValidPendingExpoTicketSnapshot()) << "the ticket is still paid";
  }

  CompetitionCeremony ceremony;
  Present(ceremony, _config->AwardList.size());
  ceremony.FinalizeCompetitionData();
  // The second call must change nothing; another payment would push the gold past the 61000 that
  // the sum below comes to.
  ceremony.FinalizeCompetitionData();
  QuitAndRestart();
  const Figures paid = Figures::Now();
  // At Bronze: the top award 24000 and its first win 15000, the specific award 12000 and its first win 10000.
  EXPECT_EQ(paid.Gold, before.Gold + 24000 + 15000 + 12000 + 10000);
  EXPECT_EQ(paid.Rp, before.Rp + 150 + 100);
  EXPECT_EQ(paid.AllAround, before.AllAround + 1);
  EXPECT_EQ(paid.Michelin, before.Michelin + 1);
  EXPECT_EQ(paid.Joined, before.Joined + 1);
  EXPECT_TRUE(paid.FirstClaimed);
  EXPECT_FLOAT_EQ(paid.TrackBest, ceremony.Record()->BestAwardTrackId == "Top" ? ceremony.Record()->BestAwardTrackScore
                                                                               : paid.TrackBest);
  ASSERT_EQ(paid.Expos, 1u);
  const ExpoHistoryRecord& record = *ResearchInstituteMgr::Data().ExpoHistoryList.back();
  EXPECT_EQ(record.TicketFeePaid, 3000);
  EXPECT_EQ(record.WonAwards, (std::vector<std::string>{"Taste奖", "Top奖"}));
  EXPECT_EQ(record.PrimaryAwardName, "Taste奖") << "the first award won leads";
  // Three entries although two awards were won: the lost one is recorded with its winner too.
  EXPECT_EQ(record.FinalAwardEntries.size(), 3u);
  EXPECT_FALSE(ResearchInstituteMgr::Data().HasValidPendingExpoTicketSnapshot());
  EXPECT_GE(ResearchInstituteMgr::Data().DaysToExpo, 1) << "the next cycle has begun";

  // The next expo pays the awards without their first wins.
  EnterExpo(480);
  CompetitionCeremony next;
  Present(next, _config->AwardList.size());
  next.FinalizeCompetitionData();
  // 36000 this time, because both first-win bonuses, 25000 together, were claimed at the expo
  // before.
  EXPECT_EQ(Figures::Now().Gold, paid.Gold + 24000 + 12000);
}

TEST_F(CompetitionCeremonyTest, WonAwardsArePaidFansInOrderUpToTheTiersLimit) {
  struct Case {
    int Limit;
    std::vector<int> Expected;
  };
  // The highest total comes first whatever its score, then the specific awards by track score: Top
  // is 0, High with 95 is 1 and Low with 80 is 2. A limit of 2 therefore leaves Low at -1. The
  // lowest award gets no index, even with a score of 99 and a limit of 5.
  for (const Case& test : {Case{2, {0, 1, -1, -1}}, Case{0, {-1, -1, -1, -1}}, Case{5, {0, 1, 2, -1}}}) {
    SCOPED_TRACE(test.Limit);
    // All tiers get the limit, so the result does not hang on which tier's values are used.
    for (ExpoTierValueDefine& tier : _config->ExpoTierValueDefines) {
      tier.paidFanAwardLimit = test.Limit;
    }
    CompetitionCeremony ceremony;
    ceremony.Prepare(ResearchInstituteMgr::Data(), _config);
    const std::vector<ExpoAwardEvaluationResult> awards = {
        Result("Low", HighestSpecificSum, true, 80), Result("Top", HighestTotal, true, 60),
        Result("High", HighestSpecificSum, true, 95), Result("Worst", LowestTotal, true, 99)};
    ceremony.CachePaidFanAwardIndexes(awards, EResearchRank::Bronze);
    std::vector<int> indexes;
    for (const std::string id : {"Top", "High", "Low", "Worst"}) {
      const auto award = std::ranges::find(awards, id, &ExpoAwardEvaluationResult::AwardId);
      indexes.push_back(ceremony.GetPositiveFanAwardIndex(award->Award));
    }
    EXPECT_EQ(indexes, test.Expected);
  }
}

TEST_F(CompetitionCeremonyTest, AwardsArePresentedSpecificThenLowestThenHighest) {
  // A stands before B in this mixed list and does so in the result too, since the order within a
  // group is kept.
  const std::vector<ExpoAwardEvaluationResult> judged = {
      Result("Top", HighestTotal, false), Result("A", HighestSpecificSum, false), Result("Worst", LowestTotal, false),
      Result("B", HighestSpecificSum, true)};
  std::vector<std::string> order;
  for (const ExpoAwardEvaluationResult& result : CompetitionCeremony::BuildAwardList(judged)) {
    order.push_back(result.AwardId);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "Worst", "Top"}));
  EXPECT_TRUE(CompetitionCeremony::HasPlayerWonAward(judged));
  EXPECT_FALSE(CompetitionCeremony::HasPlayerWonAward({judged[0]}));
}

TEST_F(CompetitionCeremonyTest, TheBestTrackIsTheFirstOfTheHighestProgressAndLeadsUntilAWin) {
  CompetitionCeremony ceremony;
  ceremony.Prepare(ResearchInstituteMgr::Data(), _config);
  ExpoAwardEvaluationResult first = Result("First", HighestSpecificSum, false, 70, 0.8f);
  first.PlayerQualified = true;
  first.DistanceToAwardLine = 6;
  ceremony.RecordAwardTrackResult(first);
  // Equal progress does not replace the earlier track, although the score is higher, 72 against
  // 70.
  ceremony.RecordAwardTrackResult(Result("Tie", HighestTotal, false, 72, 0.8f));
  ceremony.RecordAwardTrackResult(Result("Lower", HighestTotal, false, 40, 0.3f));
  const ExpoHistoryRecord& record = *ceremony.Record();
  EXPECT_EQ(record.BestAwardTrackId, "First");
  // With no award won, the best track lends its name to the primary award.
  EXPECT_EQ(record.PrimaryAwardName, "First奖");
  EXPECT_EQ(record.PrimaryAwardGradeName, "赛道挑战");
  EXPECT_TRUE(record.QualifiedAnyAward);
  // Only the first result was marked as qualified, so the other two are not listed as entered.
  EXPECT_EQ(record.EnteredAwardIds, std::vector<std::string>{"First"});
}

TEST_F(CompetitionCeremonyTest, WithoutAWinTheConsolationIsPaidAndNamesTheNearestTrack) {
  struct Case {
    float NormalizedAvg;
    bool Qualified;
    std::string Summary;
    int Fans;
  };
  // The averages are 62.5 and 37.5 in percent, and rounding halves to the even number gives 62 and
  // 38, which fall into the bands that pay 80 and 40 fans.
  for (const Case& test : {Case{0.625f, false, "本届未能入围正式颁奖环节，参展回馈已结算。", 80},
                           Case{0.375f, true, "本届已入围 Near奖，距离正式获奖线还差 6 分，参展回馈已结算。", 40}}) {
    SCOPED_TRACE(test.NormalizedAvg);
    ResearchInstituteMgr::Data().BestPlantInCycle->NormalizedAvg = test.NormalizedAvg;
    CompetitionCeremony ceremony;
    ceremony.Prepare(ResearchInstituteMgr::Data(), _config);
    ExpoAwardEvaluationResult near = Result("Near", HighestTotal, false, 0, 0.9f);
    near.PlayerQualified = test.Qualified;
    // The distance is set in both cases but shows up in the summary only for the plant that
    // qualified.
    near.DistanceToAwardLine = 6;
    ceremony.RecordAwardTrackResult(near);
    ceremony.ApplyConsolationReward(ResearchInstituteMgr::Data());
    const ExpoHistoryRecord& record = *ceremony.Record();
    EXPECT_EQ(record.WonAwards, std::vector<std::string>{"优秀参展商"});
    // The consolation title stands in `WonAwards` but does not count as a win.
    EXPECT_FALSE(record.WonAnyAward);
    EXPECT_EQ(record.ResultSummary, test.Summary);
    // The raw score was 0, so the plant's own average decides: 62 and 38, in two bands at Bronze.
    EXPECT_EQ(record.FansGained.SignedTotalFans(), test.Fans);
  }
}

TEST_F(CompetitionCeremonyTest, OnlyTheCurrenciesWonAreSent) {
  std::vector<int> codes;
  struct Listener : Object {};
  Listener listener;
  for (const int code : {GameEventCode::AddGold, GameEventCode::AddRP}) {
    // `code` is captured by value, because the loop variable is gone by the time an event is sent;
    // `codes` is still there and is taken by reference.
    EventManager::Instance()->BindEvent(code, {&listener, [&codes, code](const EventArg&) { codes.push_back(code); }});
  }
  ExpoHistoryRecord record;
  // The gold stays at 0 in this record, so no gold event may be sent, not even one with an amount
  // of 0.
  record.RewardRp = 120;
  CompetitionCeremony::GrantExpoCurrencyRewards(record);
  EXPECT_EQ(codes, std::vector<int>{GameEventCode::AddRP});
}

TEST_F(CompetitionCeremonyTest, TheResultStoryReadsTheRecordWithItsTypesDefaults) {
  // The expo's names and the ticket fee are left as constructed, so the story gets the default
  // names, and a fee of nothing is put into words instead of a number.
  ExpoHistoryRecord record;
  record.ExpoEdition = 3;
  record.ExpoRankSnapshot = EResearchRank::Gold;
  record.WonAnyAward = true;
  record.WonAwards = {"a", "b"};
  record.BestAwardWasBreakthrough = true;
  const std::shared_ptr<StoryCommonData> bag = CompetitionCeremony::BuildExpoResultStoryCommonData(*_config, record);
  EXPECT_EQ(bag->GetValue("ExpoDisplayName").ToText(), "星穗博览会");
  EXPECT_EQ(bag->GetValue("ExpoShortName").ToText(), "星穗");
  EXPECT_EQ(bag->GetValue("ExpoTicketFeeText").ToText(), "免费");
  EXPECT_EQ(bag->GetValue("ExpoRankName").ToText(), "黄金");
  EXPECT_EQ(bag->GetIntegerValue("WonAwardCount"), 2);
  // The bag holds flags as integers: the breakthrough set above reads 1, and the new record, which
  // was not set, reads 0.
  EXPECT_EQ(bag->GetIntegerValue("IsBreakthrough"), 1);
  EXPECT_EQ(bag->GetIntegerValue("IsNewRecord"), 0);
}

}  // namespace
}  // namespace sprout
