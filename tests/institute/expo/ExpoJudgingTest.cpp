/*
 * Checks how an expo is judged: scores and award lines, rewards and consolation, and the made-up
 * competitors. An entry's raw score is the mean of the judged stats against a reference, on a
 * scale of 0 to 100; the lowest award turns it round, so that a weak plant ranks high. The fixture
 * builds awards and entries with a chosen raw score, so the cases can state scores directly.
 * Evaluating and resolving rewards take a ResearchInstituteData as input and leave the marking of
 * claims to the caller. Random draws are held to ranges, with fixed seeds where many are made.
 */
#include <set>

#include "engine/system/Random.h"
#include "game/startup/account/Account.h"
#include "institute/expo/ExpoAwardCalculator.h"
#include "institute/expo/ExpoCompetitorGenerator.h"
#include "institute/expo/ExpoRecords.h"
#include "institute/expo/ExpoRewardResolver.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

using enum EResearchRank;

class ExpoJudgingTest : public EngineTest {
 protected:
  ExpoJudgingTest() { LoadAccountAndStartClock(); }

  static const StarExpoConfig& Config() { return ResearchInstituteMgr::Instance()->ExpoConfig(); }
  // The lines as built in: the shipped ones are tuned on simulated runs.
  static const RankDefine& BuiltInRank(EResearchRank rank) {
    // Static, so that the reference handed out outlives the call.
    static const StarExpoConfig builtIn;
    return builtIn.GetRankDefine(rank);
  }

  // The unlock rank and the required stats keep their defaults, and a test sets the ones it is
  // about.
  static ExpoAwardItem Award(EAwardConditionType condition, std::string id = "award") {
    ExpoAwardItem award;
    award.awardId = std::move(id);
    award.awardName = "测试奖";
    award.conditionType = condition;
    return award;
  }

  // An entry whose stats all stand at the mean that gives this raw score.
  static CycleBestPlantData EntryWithRaw(float raw) {
    // Turns the scoring round: a raw score of 30 needs a mean of 0.3 times the reference. As the
    // five stats are equal, the score is the same whichever of them an award judges.
    const float mean = raw / 100 * ExpoAwardCalculator::GetAwardDimensionReferenceScore();
    CycleBestPlantData plant;
    plant.plantAttributes = {mean, mean, mean, mean, mean};
    plant.NormalizedAvg = raw / 100;
    return plant;
  }
};

TEST_F(ExpoJudgingTest, RawScoresPutTheMeanOfTheJudgedStatsOnTheTrack) {
  // 320 / 533.3333 * 100 is 60. The next two lines show the result held between 0 and 100.
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateReferencedTrackScore(320, 533.3333f), 60.0f);
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateReferencedTrackScore(9000, 200), 100);
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateReferencedTrackScore(-5, 200), 0);

  CycleBestPlantData plant;
  plant.plantAttributes = {10, 20, 30, 40, 100};
  const float reference = ExpoAwardCalculator::GetAwardDimensionReferenceScore();
  ExpoAwardItem storage = Award(EAwardConditionType::HighestSpecificSum);
  storage.reqStorage = true;
  storage.reqNutrition = true;
  // The two judged stats hold 40 and 100. Their mean of 70 is scored, not their sum, so an award
  // that judges more stats gains nothing by it.
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateRawScore(storage, plant), 70 / reference * 100);
  // Without a required stat it judges all five, as the total awards do.
  const ExpoAwardItem none = Award(EAwardConditionType::HighestSpecificSum);
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateRawScore(none, plant), 40 / reference * 100);
  // The raw score of a lowest award is not turned round yet; that happens in the track score.
  EXPECT_FLOAT_EQ(ExpoAwardCalculator::CalculateRawScore(Award(EAwardConditionType::LowestTotal), plant),
                  40 / reference * 100);
}

TEST_F(ExpoJudgingTest, EachTrackQualifiesWinsAndMeasuresTheLine) {
  struct Case {
    EAwardConditionType Condition;
    EResearchRank Rank;
    float Raw;
    bool Qualified;
    bool Won;
    int Distance;
    float Progress;
  };
  // The distance runs to the award line and is rounded up: at 84.2 against Bronze's 85 the gap of
  // 0.8 counts as 1. The progress runs to the qualifying line, so raw 30 gives 30 / 45 and a
  // qualified entry gives 1. For the lowest award both lines coincide: raw 40 becomes a track
  // score of 60, which is 8 short of Silver's 68.
  const Case cases[] = {
      {EAwardConditionType::LowestTotal, Silver, 30, true, true, 0, 1},
      {EAwardConditionType::LowestTotal, Silver, 40, false, false, 8, 60.0f / 68},
      {EAwardConditionType::HighestTotal, Bronze, 84.2f, true, false, 1, 1},
      {EAwardConditionType::HighestTotal, Bronze, 85, true, true, 0, 1},
      {EAwardConditionType::HighestSpecificSum, Bronze, 30, false, false, 55, 30.0f / 45},
  };
  // No best scores are stored yet, so each case below counts as a new record.
  ResearchInstituteData record;
  for (const Case& row : cases) {
    const ExpoAwardItem award = Award(row.Condition);
    const ExpoAwardEvaluationResult result =
        ExpoAwardCalculator::EvaluateSingleAward(award, EntryWithRaw(row.Raw), BuiltInRank(row.Rank), record);
    EXPECT_NEAR(result.RawScore, row.Raw, 1e-3) << row.Raw;
    const bool lowest = row.Condition == EAwardConditionType::LowestTotal;
    EXPECT_NEAR(result.TrackScore, lowest ? 100 - row.Raw : row.Raw, 1e-3);
    EXPECT_EQ(result.PlayerQualified, row.Qualified) << row.Raw;
    EXPECT_EQ(result.PlayerWon, row.Won) << row.Raw;
    // Winning the lowest award is never a breakthrough.
    EXPECT_EQ(result.IsBreakthrough, !lowest && row.Won) << row.Raw;
    EXPECT_EQ(result.DistanceToAwardLine, row.Distance) << row.Raw;
    EXPECT_NEAR(result.LineProgress, row.Progress, 1e-4) << row.Raw;
    EXPECT_TRUE(result.IsNewRecord);
  }

  // A record is beaten only by a higher track score.
  record.SetAwardTrackBestScore("award", 70);
  // Raw 30 gives a track score of 70, which only equals the stored best and so sets no record.
  const auto again = ExpoAwardCalculator::EvaluateSingleAward(Award(EAwardConditionType::LowestTotal), EntryWithRaw(30),
                                                              BuiltInRank(Silver), record);
  EXPECT_FLOAT_EQ(again.HistoryBestScore, 70);
  EXPECT_FALSE(again.IsNewRecord);
}

TEST_F(ExpoJudgingTest, OnlyTheAwardsOfTheRankAreJudgedAndIdsFallBack) {
  ExpoAwardItem later = Award(EAwardConditionType::HighestTotal, "later");
  later.unlockRank = Gold;
  ExpoAwardItem nameless = Award(EAwardConditionType::LowestTotal, "");
  const std::vector<ExpoAwardItem> awards{Award(EAwardConditionType::HighestTotal, "first"), later, nameless};
  const ResearchInstituteData record;
  // The Gold award drops out at Silver, which leaves two of the three; the one without an id is
  // still judged.
  EXPECT_EQ(ExpoAwardCalculator::EvaluateAwardTracks(awards, EntryWithRaw(50), Silver, record).size(), 2U);
  EXPECT_EQ(ExpoAwardCalculator::EvaluateAwardTracks(awards, EntryWithRaw(50), Gold, record).size(), 3U);
  EXPECT_TRUE(ExpoAwardCalculator::EvaluateAwardTracks({}, EntryWithRaw(50), Gold, record).empty());

  // The name stands in for an empty id, and the condition's own name for an empty name, so an
  // award can still be told apart in the records.
  EXPECT_EQ(ExpoAwardCalculator::GetAwardId(nameless), "测试奖");
  nameless.awardName.clear();
  EXPECT_EQ(ExpoAwardCalculator::GetAwardId(nameless), "LowestTotal");
}

TEST_F(ExpoJudgingTest, TheShippedAwardsAreUniqueAndCountTheirAchievements) {
  const std::vector<ExpoAwardItem>& awards = Config().AwardList;
  std::set<std::string> ids;
  std::set<AchievementCode> codes;
  for (const ExpoAwardItem& award : awards) {
    // The insertion reports false for an id that is already there, which catches duplicates.
    EXPECT_TRUE(ids.insert(award.awardId).second) << award.awardId;
    codes.insert(award.achievementCode);
    if (award.conditionType == EAwardConditionType::LowestTotal) EXPECT_GT(award.unlockRank, Bronze);
  }
  // Comparing whole sets works both ways: each of these codes belongs to some award, and no award
  // uses another.
  EXPECT_EQ(codes, (std::set<AchievementCode>{AchievementCode(20), AchievementCode(21), AchievementCode(22),
                                              AchievementCode(23), AchievementCode(24), AchievementCode(25),
                                              AchievementCode(63)}));
}

TEST_F(ExpoJudgingTest, RewardsPayTheFirstWinOnceAndTheLowestAwardCostsFans) {
  ResearchInstituteData record;
  const ExpoAwardItem top = Award(EAwardConditionType::HighestTotal, "top");
  ExpoResolvedReward reward = ExpoRewardResolver::ResolveAwardReward(Config(), record, top, 0, Bronze);
  EXPECT_TRUE(reward.IsFirstAward);
  // The first win adds 15000 to the 24000 that a repeat also pays. The research points come with
  // the first win alone, while the fans are the same both times.
  EXPECT_EQ(reward.Gold, 24000 + 15000);
  EXPECT_EQ(reward.Rp, 150);
  EXPECT_EQ(reward.Fans, 450);
  EXPECT_EQ(reward.AwardGradeName, "压轴大奖");
  EXPECT_EQ(ExpoRewardResolver::BuildAwardResultSummary(reward), "首次获得 测试奖，压轴大奖 已登记到你的博览会履历。");
  // The resolver only reads: the ceremony marks the claim when it settles.
  EXPECT_FALSE(record.HasClaimedFirstAward("top"));

  record.MarkFirstAwardClaimed("top");
  reward = ExpoRewardResolver::ResolveAwardReward(Config(), record, top, 0, Bronze);
  EXPECT_FALSE(reward.IsFirstAward);
  EXPECT_EQ(reward.Gold, 24000);
  EXPECT_EQ(reward.Rp, 0);
  EXPECT_EQ(reward.Fans, 450);
  EXPECT_EQ(ExpoRewardResolver::BuildAwardResultSummary(reward), "获得 测试奖，本届奖金与粉丝奖励已结算。");

  const ExpoResolvedReward lowest =
      ExpoRewardResolver::ResolveAwardReward(Config(), record, Award(EAwardConditionType::LowestTotal), 5, Bronze);
  // This award's id has not been claimed either, yet the lowest award never counts as a first win.
  // Its loss of 100 fans also stays whole at index 5, where the gain of a single award would have
  // shrunk to nothing.
  EXPECT_FALSE(lowest.IsFirstAward);
  EXPECT_EQ(lowest.Gold, 300);
  EXPECT_EQ(lowest.Fans, -100);
  EXPECT_EQ(lowest.AwardGradeName, "特别记录");

  const ExpoAwardItem single = Award(EAwardConditionType::HighestSpecificSum, "single");
  std::vector<int> fans;
  for (int index = 0; index < 3; ++index)
    fans.push_back(ExpoRewardResolver::ResolveAwardReward(Config(), record, single, index, Gold).Fans);
  // The fans shrink with the index of the win: the full 850, then half, then none.
  EXPECT_EQ(fans, (std::vector<int>{850, 425, 0}));
  const ExpoResolvedReward unpaid = ExpoRewardResolver::ResolveAwardReward(Config(), record, single, 2, Gold);
  // The gold does not shrink with the index. The first-win bonus is still in it, because resolving
  // the same award several times has claimed nothing.
  EXPECT_EQ(unpaid.Gold, 24000 + 10000);
  // With neither gold nor fans to mention, the summary only says that the award was registered.
  EXPECT_EQ(ExpoRewardResolver::BuildAwardResultSummary({.AwardName = "测试奖"}),
            "获得 测试奖，本届奖项已登记到你的博览会履历。");
}

TEST_F(ExpoJudgingTest, ConsolationFollowsTheBestScore) {
  struct Case {
    int Score;
    int Fans;
    std::string Text;
  };
  const std::string below = "本届未能入围正式颁奖环节，感谢参与博览会，参展回馈已为你登记。";
  // Scores of 59 and 65 share a text but not a number of fans, so the two scales have steps of
  // their own.
  for (const Case& row :
       {Case{65, 280, below}, Case{59, 150, below}, Case{70, 450, "本届暂未获奖，评审团仍记录了这次有潜力的参展表现。"},
        Case{80, 650, "虽然本届未能拿到正式奖项，但你的代表作已经接近获奖线，下届继续冲线。"}}) {
    EXPECT_EQ(ExpoRewardResolver::ResolveConsolationFans(Config(), Platinum, row.Score), row.Fans) << row.Score;
    EXPECT_EQ(ExpoRewardResolver::BuildConsolationText(row.Score), row.Text) << row.Score;
  }
}

TEST_F(ExpoJudgingTest, CompetitorsBeatTheEntryOnHighAwardsAndUndercutItOnTheLowest) {
  // The seed makes the draws repeatable, so a failure can be run again.
  Random::Seed(7);
  ExpoAwardItem taste = Award(EAwardConditionType::HighestSpecificSum);
  taste.reqTaste = true;
  for (const float p : {0.1f, 0.5f, 0.95f}) {
    CycleBestPlantData plant = EntryWithRaw(p * 100);
    plant.NormalizedAvg = p;
    for (int draw = 0; draw < 20; ++draw) {
      const float high = ExpoCompetitorGenerator::ResolveCompetitorNormalized(
          taste, plant, ExpoCompetitorGenerator::GetRankDefine(Bronze));
      // The competitor leads by at least 0.08, capped at 1. An entry at 0.95 would need 1.03, so
      // its competitor must stand at exactly 1.
      EXPECT_GE(high, std::min(1.0f, p + 0.08f)) << p;
      EXPECT_LE(high, 1);
      const float low = ExpoCompetitorGenerator::ResolveCompetitorNormalized(
          Award(EAwardConditionType::LowestTotal), plant, ExpoCompetitorGenerator::GetRankDefine(Bronze));
      EXPECT_LE(low, 0.35f) << p;
      // At 0.1 there is little room left underneath, so a strictly lower competitor is asked for
      // from 0.5 up.
      if (p > 0.1f) EXPECT_LT(low, p) << p;
    }
  }

  // The stats of a specific award stand 28 above the rest.
  const PlantBaseData stats = ExpoCompetitorGenerator::BuildCompetitorAttributes(taste, 0.5f);
  // At 0.5 an ordinary stat is 82.5, and the judged one is 82.5 + 28 = 110.5.
  EXPECT_FLOAT_EQ(stats.Appearance, 82.5f);
  EXPECT_FLOAT_EQ(stats.Taste, 110.5f);
  const PlantBaseData worst =
      ExpoCompetitorGenerator::BuildCompetitorAttributes(Award(EAwardConditionType::LowestTotal), 0);
  // A strength of zero still leaves each stat at 1 and not at 0.
  EXPECT_EQ(worst, (PlantBaseData{1, 1, 1, 1, 1}));

  // No faces and no set of used names are passed, so the winner is made up and carries no player
  // id.
  const ExpoEntry entry = ExpoCompetitorGenerator::GenerateWinnerForAward(
      taste, EntryWithRaw(50), EPlantMutationTier::Normal, Bronze, nullptr, nullptr);
  EXPECT_TRUE(entry.CropId == 0 || entry.CropId == 2 || entry.CropId == 3);
  EXPECT_FALSE(entry.PlantName.empty());
  ASSERT_TRUE(entry.SkinData);
  EXPECT_TRUE(entry.PlayerId.empty());
  EXPECT_GT(entry.Scale, 0);
  EXPECT_EQ(entry.TrunkScale, 1);
}

TEST_F(ExpoJudgingTest, EveryCropOfTheCompetitorsGrowsUnderEveryProtocolAndTier) {
  for (const int crop : ExpoCompetitorGenerator::CropId) {
    for (const std::string_view protocol : ExpoCompetitorGenerator::ProtocolNames) {
      for (const EPlantMutationTier tier :
           {EPlantMutationTier::Normal, EPlantMutationTier::Partial, EPlantMutationTier::Global}) {
        // Starts below zero, so that a value from zero up proves the call has set it for a global
        // mutation.
        int atlasIndex = -1;
        const std::shared_ptr<PlantSkinData> skin =
            PlantDataFactory::CreateCompetitorSkin(crop, tier, 0.9f, protocol, atlasIndex);
        ASSERT_TRUE(skin) << crop << protocol;
        if (tier == EPlantMutationTier::Global) EXPECT_GE(atlasIndex, 0) << crop << protocol;
      }
    }
    const CompetitorGrowth growth = ExpoCompetitorGenerator::ResolvePlantGrowth(crop, 0.9f);
    EXPECT_GT(growth.Scale, 0) << crop;
    EXPECT_GT(growth.LeafScale, 0) << crop;
  }
}

TEST_F(ExpoJudgingTest, NamesComeFromFacesElseFromTheLabs) {
  Random::Seed(3);
  // With a single face to choose from, each draw must return it.
  const std::vector<RankingFaceData> faces{{"p1", "星海种植者", "https://a/1.png", Gold}};
  std::set<std::string> used;
  for (int draw = 0; draw < 10; ++draw) {
    const RankingFaceData* face = ExpoCompetitorGenerator::GetRandomRankingFace(&faces);
    EXPECT_EQ(ExpoCompetitorGenerator::GetDisplayName(face, &used), "星海种植者");
  }
  // Names taken from faces are not recorded as used, so the same player may appear again and
  // again.
  EXPECT_TRUE(used.empty());
  const std::vector<RankingFaceData> none;
  // An empty list gives null, the value that sends GetDisplayName to the made-up names below.
  EXPECT_EQ(ExpoCompetitorGenerator::GetRandomRankingFace(&none), nullptr);

  Account::Instance()->UserName = "小哇";
  for (int draw = 0; draw < 60; ++draw) {
    const std::string name = ExpoCompetitorGenerator::GetDisplayName(nullptr, &used);
    EXPECT_NE(name, "小哇");
    // The size counts bytes: the player's name takes 6 in UTF-8, so a made-up name that begins
    // with it must have 8. The two extra bytes keep it from reading as the player's own.
    if (name.starts_with("小哇")) EXPECT_EQ(name.size(), std::string("小哇").size() + 2) << name;
  }
  // Made-up names are recorded, and the sixty draws from this seed include "K-07". Changing the
  // seed or the number of earlier draws can change which names appear.
  EXPECT_TRUE(used.contains("K-07"));
}

}  // namespace
}  // namespace sprout
