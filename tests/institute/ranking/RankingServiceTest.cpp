/*
 * Checks the ranking boards from two sides: boards generated on the spot when there is no phone,
 * and boards read from the TapTap store through a scripted fake. The store tests call UsePhone
 * first, which installs the fake and sets the three leaderboard ids. Fetch then drives
 * RankingService as it submits the player's value, loads a page of scores and asks for the own
 * score, while the fake records what reached it. Other tests call the board and row builders
 * directly, so that they can choose the player's id, fans and score.
 */
#include <set>

#include "engine/core/Singletons.h"
#include "engine/system/Clock.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/tables/RofManagerConfig.h"
#include "home/achievements/AchievementMgr.h"
#include "institute/ranking/LocalRankingBoardProvider.h"
#include "institute/ranking/RankingDataUtility.h"
#include "institute/ranking/RankingService.h"
#include "institute/ranking/TapTapLeaderboardOnlineProvider.h"
#include "institute/research/ResearchInstituteData.h"
#include "platform/taptap/LocalTapTapLeaderboard.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/LogCheck.h"

namespace sprout {
namespace {

using testing::ElementsAre;

constexpr const char* NationalId = "nat0000000000000a1";
constexpr const char* MonthlyId = "mon0000000000000b2";
constexpr const char* HighScoreId = "hig0000000000000c3";

// The store's leaderboards on a phone, as a test wants them to answer.
class FakeLeaderboard : public TapTapLeaderboardService {
 public:
  RuntimePlatform Platform() const override { return Where; }

  // Counts the attempt before it can fail, so SubmitAttempts includes failed calls while Submitted
  // holds what got through. The body is a coroutine, so the rethrown exception travels in the
  // returned Task and surfaces where the result is read, not at the call.
  Task<> SubmitScoresAsync(std::vector<TapTapLeaderboardScoreItem> scores) override {
    ++SubmitAttempts;
    if (SubmitFailure) std::rethrow_exception(SubmitFailure);
    for (const TapTapLeaderboardScoreItem& item : scores)
      Submitted.push_back(item.LeaderboardId + "=" + std::to_string(item.Score));
    co_return;
  }

  // Notes the id and collection before it can fail, so a failed load still shows up in Loaded. The
  // answer is the same Page whichever board is asked for; a test that needs another answer changes
  // Page between fetches.
  Task<TapTapLeaderboardScores> LoadLeaderboardScoresAsync(std::string leaderboardId, std::string collection,
                                                           std::optional<std::string> nextPage,
                                                           std::optional<std::string> periodToken) override {
    Loaded.push_back(leaderboardId + "/" + collection);
    EXPECT_FALSE(nextPage);
    EXPECT_FALSE(periodToken);
    if (LoadFailure) std::rethrow_exception(LoadFailure);
    co_return Page;
  }

  Task<TapTapLeaderboardOwnScore> LoadCurrentPlayerScoreAsync(std::string leaderboardId, std::string collection,
                                                              std::optional<std::string> periodToken) override {
    OwnAsked.push_back(leaderboardId + "/" + collection);
    EXPECT_FALSE(periodToken);
    co_return Own;
  }

  // Read on each Platform call, so a test can move the same fake from a phone to the desktop
  // halfway through.
  RuntimePlatform Where = RuntimePlatform::Android;
  TapTapLeaderboardScores Page;
  TapTapLeaderboardOwnScore Own;
  // While one of these two is null, its call succeeds. Once set, the exception is thrown on each
  // such call until the test sets it back to null.
  std::exception_ptr SubmitFailure;
  std::exception_ptr LoadFailure;
  int SubmitAttempts = 0;
  std::vector<std::string> Submitted;
  std::vector<std::string> Loaded;
  std::vector<std::string> OwnAsked;
};

// Ids can be passed as nullopt or as an empty string. The two are different inputs that must both
// count as a missing id, so the tests use both.
TapTapLeaderboardScore Score(std::optional<std::string> unionId, std::optional<std::string> openId,
                             std::optional<int64_t> value, std::optional<int64_t> rank,
                             std::optional<std::string> name = {}) {
  return {
      .Rank = rank, .Score = value, .User = TapTapLeaderboardUser{.UnionId = unionId, .OpenId = openId, .Name = name}};
}

class RankingServiceTest : public EngineTest {
 protected:
  // The own row takes its name from the account, so a recognisable name here lets the tests tell
  // it from a name sent by the store.
  RankingServiceTest() {
    _account = LoadAccount();
    _account->UserName = "测试员";
  }

  ResearchInstituteData& Institute() { return *_account->AccountGameData->ResearchInstituteData; }
  std::string SelfId() { return _account->UserID(); }

  // Swaps the fake in for the store's service and returns it for scripting. The fixture shares
  // ownership, so the reference stays good for as long as _phone is not replaced. The ids must be
  // set as well, since the service submits to and loads from the boards they name.
  FakeLeaderboard& UsePhone() {
    _phone = std::make_shared<FakeLeaderboard>();
    Singletons::Put<TapTapLeaderboardService>(_phone);
    const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
    settings->TapNationalLeaderboardId = NationalId;
    settings->TapMonthlyLeaderboardId = MonthlyId;
    settings->TapHighScoreLeaderboardId = HighScoreId;
    return *_phone;
  }

  static std::shared_ptr<RankingResult> Fetch(RankingBoardType board, int limit = 100, bool includeSelf = true) {
    Task<std::shared_ptr<RankingResult>> fetch = RankingService::Instance()->GetLeaderboardAsync(
        {.BoardType = board, .Limit = limit, .IncludeSelf = includeSelf});
    // Two frames are enough for the generated boards as well as for the fake. The check below is
    // an EXPECT because gtest's ASSERT macros can't be used in a function that returns a value.
    RunFrames(2);
    EXPECT_TRUE(fetch.IsDone());
    return fetch.Result();
  }

  static RankingPlayerProfile Profile(std::string id, int fans, int highScore = 0) {
    return {.PlayerId = std::move(id), .PlayerName = "我", .Fans = fans, .HighScore = highScore};
  }

  // Flattens the top rows to "name:fans" in board order, so that comparing two lists compares the
  // names, the values and the places at once. Ids are left out.
  static std::vector<std::string> Names(const RankingResult& result) {
    std::vector<std::string> names;
    for (const auto& row : result.TopEntries)
      names.push_back(row->PlayerName + ":" + std::to_string(row->Fans));
    return names;
  }

  Ref<Account> _account;
  std::shared_ptr<FakeLeaderboard> _phone;
};

// The seeds are fixed numbers, so any change to the hash shows here even if it would still be
// consistent with itself. The negative seed comes from wrapping in 32 bits, and an empty key is
// accepted and still gives a seed.
TEST_F(RankingServiceTest, TheSeedHashesTheKeyAndBoardOverUtf16UnitsAndWraps) {
  const struct {
    const char* Key;
    RankingBoardType Board;
    int32_t Seed;
  } cases[] = {
      {"u123", RankingBoardType::National, 1304098143},
      {"", RankingBoardType::HighScore, 19333},
      // The sprout is two UTF-16 units.
      {"研究所🌱", RankingBoardType::Monthly, -1167767980},
      {"a-very-long-player-id-0123456789", RankingBoardType::Friend, 1736309525},
  };
  for (const auto& c : cases)
    EXPECT_EQ(RankingDataUtility::BuildSeed(c.Key, c.Board), c.Seed) << c.Key;
}

TEST_F(RankingServiceTest, OffAPhoneTheGeneratedBoardsServeAndSayTheyAreLocal) {
  EXPECT_TRUE(RankingService::Instance()->IsLocalBoards());
  for (const RankingBoardType board :
       {RankingBoardType::National, RankingBoardType::Monthly, RankingBoardType::Friend, RankingBoardType::HighScore}) {
    const std::shared_ptr<RankingResult> result = Fetch(board);
    // The 300 are 299 invented players plus the own row, which is why the same board without the
    // own row counts 299 further down. TotalCount is the whole board, while TopEntries stops at
    // the limit: 100 of 300, but all 40 on the friends board.
    const int total = board == RankingBoardType::Friend ? 40 : 300;
    EXPECT_EQ(result->TotalCount, total);
    EXPECT_EQ(int(result->TopEntries.size()), std::min(total, 100));
    ASSERT_TRUE(result->SelfEntry);
    EXPECT_TRUE(result->SelfEntry->IsSelf);
    EXPECT_EQ(result->SelfEntry->PlayerName, "测试员");
    EXPECT_FALSE(result->SelfEntry->CanViewCollection);
    // Ordered by the value, then by the id's bytes, and placed in that order.
    for (size_t i = 1; i < result->TopEntries.size(); ++i) {
      const RankingEntryData& a = *result->TopEntries[i - 1];
      const RankingEntryData& b = *result->TopEntries[i];
      // The id settles a tie in fans, so the order is strict and doesn't depend on how the sort
      // treats equal rows.
      EXPECT_TRUE(a.Fans > b.Fans || (a.Fans == b.Fans && a.PlayerId < b.PlayerId));
      EXPECT_EQ(b.RankIndex, int(i) + 1);
    }
  }
}

TEST_F(RankingServiceTest, AGeneratedBoardIsTheSameEachTimeAndAcrossARestartButDiffersByBoardAndPlayer) {
  const std::vector<std::string> national = Names(*Fetch(RankingBoardType::National));
  EXPECT_EQ(Names(*Fetch(RankingBoardType::National)), national);
  EXPECT_NE(Names(*Fetch(RankingBoardType::Monthly)), national);
  // The restart is followed by a fresh load of the account, and the name has to be set again
  // because the own row may be among the compared names.
  Restart();
  _account = LoadAccount();
  _account->UserName = "测试员";
  EXPECT_EQ(Names(*Fetch(RankingBoardType::National)), national);

  const RankingRequest request{.BoardType = RankingBoardType::National};
  // Calls the builder directly with a different player id, because the service would use the id of
  // the loaded account.
  const auto other = LocalRankingBoardProvider::BuildBoard(RankingBoardType::National, request, Profile("other", 0));
  EXPECT_NE(Names(*other), national);
}

TEST_F(RankingServiceTest, TheFriendsBoardLiesAroundThePlayersFans) {
  const RankingRequest request{.BoardType = RankingBoardType::Friend};
  // With 0 fans the lower bound is held at 0, giving 0 to 9000. With 20000 the range is 14000 to
  // 29000. The own row is skipped below, as it simply carries the player's own fans.
  for (const int fans : {0, 20000}) {
    const auto result = LocalRankingBoardProvider::BuildBoard(RankingBoardType::Friend, request, Profile("u1", fans));
    EXPECT_EQ(result->TotalCount, 40);
    for (const auto& row : result->TopEntries) {
      if (row->IsSelf) continue;
      EXPECT_GE(row->Fans, std::max(fans - 6000, 0));
      EXPECT_LE(row->Fans, fans + 9000);
    }
  }
}

TEST_F(RankingServiceTest, APlayerBelowTheLimitKeepsTheirPlaceOffTheBoard) {
  const RankingRequest request{.BoardType = RankingBoardType::National, .Limit = 100, .IncludeSelf = false};
  const auto invented = LocalRankingBoardProvider::BuildBoard(RankingBoardType::National, request, Profile("u1", 0));
  // Without the own row it stays unplaced, for the invented ids never match.
  EXPECT_EQ(invented->TotalCount, 299);
  // A RankIndex of 0 stands for "no place"; real places start at 1.
  EXPECT_EQ(invented->SelfEntry->RankIndex, 0);
  EXPECT_FALSE(invented->SelfEntry->IsOnLeaderboard);

  // Fans between the 149th and the 150th invented player.
  const auto everyone = LocalRankingBoardProvider::BuildBoard(RankingBoardType::National,
                                                              {.Limit = 300, .IncludeSelf = false}, Profile("u1", 0));
  // Indexes start at 0, so [148] is place 149 and [149] is place 150. The limit of 300 above is
  // needed to see that far down the board.
  const int above = everyone->TopEntries[148]->Fans;
  const int below = everyone->TopEntries[149]->Fans;
  // With a gap of at least 2, below + 1 lies strictly between the two rows. With a gap of 1 it
  // would tie with the upper row, and the ids would decide the place.
  ASSERT_GT(above - below, 1);
  const auto placed =
      LocalRankingBoardProvider::BuildBoard(RankingBoardType::National, {.Limit = 100}, Profile("u1", below + 1));
  EXPECT_EQ(placed->TopEntries.size(), 100);
  EXPECT_EQ(placed->TopEntries.back()->RankIndex, 100);
  // 149 invented players stay ahead, so the own place is 150. The full board is ranked before it
  // is cut to 100 rows, otherwise this place would be lost. The same id gives the same invented
  // rows, which is what lets the values read above be reused here.
  EXPECT_EQ(placed->SelfEntry->RankIndex, 150);
  EXPECT_FALSE(placed->SelfEntry->IsOnLeaderboard);
}

TEST_F(RankingServiceTest, EveryInventedRowCarriesARoomOfPlantPropsWithoutSkinsPutInSecondsAgo) {
  const int64_t now = Clock::UtcNow().UnixSeconds();
  const auto result = LocalRankingBoardProvider::BuildBoard(RankingBoardType::National,
                                                            {.Limit = 300, .IncludeSelf = false}, Profile("u1", 0));
  const RofTable<RofPropsRow>& props = *RofManagerConfig::Instance()->PropsTable();
  int plants = 0;
  for (const auto& row : result->TopEntries) {
    ASSERT_TRUE(row->CollectionSnapshot) << row->PlayerId;
    EXPECT_TRUE(row->CanViewCollection);
    const CollectionRoomSaveData& room = *row->CollectionSnapshot;
    EXPECT_GE(room.CabinetCapacity, 2);
    EXPECT_LE(room.CabinetCapacity, 5);
    // Capacity starts at 1 and grows by one per expansion, so a room for 4 plants has been
    // expanded 3 times.
    EXPECT_EQ(room.ExpandCount, room.CabinetCapacity - 1);
    ASSERT_GE(room.PlantSlots.size(), 1);
    EXPECT_LE(int(room.PlantSlots.size()), room.CabinetCapacity);
    for (size_t i = 0; i < room.PlantSlots.size(); ++i) {
      const InventorySlot& slot = *room.PlantSlots[i];
      const PlantInventoryData& plant = *slot.PlantData;
      // The instance id joins the row's id and the slot's own Index rather than the loop position,
      // which keeps it distinct between rows.
      EXPECT_EQ(plant.PlantInstanceId, row->PlayerId + "_collection_" + std::to_string(slot.Index));
      const RofPropsRow* prop = props.GetDataByID(slot.ItemId);
      ASSERT_TRUE(prop);
      EXPECT_EQ(prop->PropType, 3);
      // The slot names an item and the plant data names a plant. The props table links the two,
      // and they must agree or the room would show one plant under another's item.
      EXPECT_EQ(prop->PlantType, plant.PlantId);
      EXPECT_EQ(slot.Count, 1);
      EXPECT_GE(slot.RarityId, 1);
      EXPECT_LE(slot.RarityId, 5);
      EXPECT_FALSE(plant.Skin);
      // Times are in Unix seconds: put in at least 3 hours ago (10800) and less than 7 days ago
      // (604800).
      EXPECT_LE(plant.PutInTimestamp, now - 10800);
      EXPECT_GT(plant.PutInTimestamp, now - 604800);
      EXPECT_GE(plant.BaseFreshDurationSeconds, 21600);
      ASSERT_TRUE(plant.ExpirationHandler);
      EXPECT_GE(plant.ExpirationHandler->Duration(), 3600);
      // The time left is at most 95% of the full freshness, with 1 second allowed for rounding. At
      // the shortest freshness of 21600 seconds that is 20520 + 1, and at least an hour is left in
      // any case.
      EXPECT_LE(plant.ExpirationHandler->Duration(), 0.95f * plant.BaseFreshDurationSeconds + 1);
      EXPECT_GE(plant.BaseData.Appearance, 1);
      ++plants;
    }
  }
  // 299 rooms with at least one plant each already make 299, so a higher count proves that some
  // rooms hold more than one.
  EXPECT_GT(plants, 299);
}

TEST_F(RankingServiceTest, RowsShowTheirRankAndAtTheTopRankItsStars) {
  const std::vector<RankDefine>& defines = RankingDataUtility::RankDefines();
  ASSERT_EQ(defines.size(), 8);
  const int top = defines[7].minFans;
  const struct {
    int Fans;
    // The top rank starts at one star and gains another for each full 1000 fans above its minimum:
    // 999 / 1000 + 1 = 1 and 1000 / 1000 + 1 = 2.
    int Stars;
  } cases[] = {{top, 1}, {top + 999, 1}, {top + 1000, 2}};
  for (const auto& c : cases) {
    const auto row = RankingDataUtility::BuildEntry(Profile("x", c.Fans), false, nullptr, true);
    EXPECT_EQ(row->RankTier, EResearchRank::UniverseKing);
    EXPECT_EQ(row->RankStar, c.Stars);
    EXPECT_EQ(row->RankDisplayText,
              defines[7].rankName + std::to_string(c.Stars) + "星(" + std::to_string(c.Fans) + "粉丝)");
  }
  // Below the top rank there are no stars, and the text leaves out the star part instead of
  // showing a zero. The own row can't be visited even though the last argument allows it.
  const auto gold = RankingDataUtility::BuildEntry(Profile("x", defines[2].minFans), true, nullptr, true);
  EXPECT_EQ(gold->RankTier, EResearchRank::Gold);
  EXPECT_EQ(gold->RankStar, 0);
  EXPECT_EQ(gold->RankDisplayText, defines[2].rankName + "(" + std::to_string(defines[2].minFans) + "粉丝)");
  EXPECT_FALSE(gold->CanViewCollection);

  // A high-score row carries its score in Fans. The profile's 10 fans are therefore ignored, and
  // the score of -5 is held to 0.
  const auto best = RankingDataUtility::BuildHighScoreEntry(Profile("x", 10, -5), false, nullptr, false);
  EXPECT_EQ(best->Fans, 0);
  EXPECT_EQ(best->RankDisplayText, "0分");
}

TEST_F(RankingServiceTest, OnAPhoneTheStoresBoardsServeWithTheirCollectionsAndEachValueIsSentOnce) {
  FakeLeaderboard& phone = UsePhone();
  EXPECT_FALSE(RankingService::Instance()->IsLocalBoards());
  Institute().FansData.WangWangCount = 1234;
  Fetch(RankingBoardType::National);
  Fetch(RankingBoardType::National);
  Fetch(RankingBoardType::Monthly);
  Fetch(RankingBoardType::Friend);
  Fetch(RankingBoardType::National);
  const std::string fans = std::to_string(Institute().FansData.TotalFans());
  // Five fetches make three submissions. The second National fetch in a row has nothing new to
  // send, and the last two fetches share one submission because the friends board uses the
  // national id.
  EXPECT_THAT(phone.Submitted, ElementsAre(std::string(NationalId) + "=" + fans, std::string(MonthlyId) + "=" + fans,
                                           std::string(NationalId) + "=" + fans));
  // Loading isn't skipped the way submitting is: each fetch reads its board again. The friends
  // board is the national one seen through the "friends" collection.
  EXPECT_THAT(phone.Loaded, ElementsAre(std::string(NationalId) + "/public", std::string(NationalId) + "/public",
                                        std::string(MonthlyId) + "/public", std::string(NationalId) + "/friends",
                                        std::string(NationalId) + "/public"));
  EXPECT_EQ(phone.OwnAsked.size(), 5);

  // No best score yet: nothing goes to the high-score board, and the own row shows none.
  const auto highScore = Fetch(RankingBoardType::HighScore);
  EXPECT_EQ(phone.Submitted.size(), 3);
  EXPECT_EQ(phone.Loaded.back(), std::string(HighScoreId) + "/public");
  EXPECT_EQ(highScore->SelfEntry->RankDisplayText, "0分");
  Institute().PlantV3BestFinalScore = 5230;
  Task<> sync = RankingService::Instance()->SyncCurrentScoreAsync(RankingBoardType::HighScore);
  // No frame has to run here, because the fake finishes its calls at once.
  EXPECT_TRUE(sync.IsDone());
  EXPECT_EQ(phone.Submitted.back(), std::string(HighScoreId) + "=5230");
}

TEST_F(RankingServiceTest, TheStoresScoresBecomeRowsWithFallbacks) {
  FakeLeaderboard& phone = UsePhone();
  // Five entries, one of them empty. The empty one still counts in TotalCount and in the
  // positions, but gives no row, hence a total of 5 with 4 rows.
  phone.Page.Scores.emplace();
  auto& scores = *phone.Page.Scores;
  scores.push_back(Score("union-a", "open-a", 9000, 1, "花园"));
  scores.push_back(std::nullopt);
  // The third entry has no usable id and no rank, so its position supplies both: "tap_rank_3" and
  // place 3. Its score of 2^40 doesn't fit 32 bits and is held to the largest int32.
  scores.push_back(Score(std::nullopt, "", int64_t(1) << 40, std::nullopt));
  scores.push_back(Score("", "open-d", -4, 7, ""));
  scores.push_back(Score(SelfId(), std::nullopt, 50, 5, "别名"));
  phone.Own.CurrentUserScore = Score(SelfId(), std::nullopt, 50, 5);

  const auto result = Fetch(RankingBoardType::National, 100);
  EXPECT_EQ(result->TotalCount, 5);
  ASSERT_EQ(result->TopEntries.size(), 4);
  const RankingEntryData& first = *result->TopEntries[0];
  EXPECT_EQ(first.PlayerId, "union-a");
  EXPECT_EQ(first.PlayerName, "花园");
  EXPECT_TRUE(first.CanViewCollection);
  EXPECT_FALSE(first.CollectionSnapshot);
  // No id: a made-up one from its position, and no visit; the value held to what fits.
  const RankingEntryData& anonymous = *result->TopEntries[1];
  EXPECT_EQ(anonymous.PlayerId, "tap_rank_3");
  EXPECT_EQ(anonymous.PlayerName, "玩家");
  EXPECT_FALSE(anonymous.CanViewCollection);
  EXPECT_EQ(anonymous.Fans, std::numeric_limits<int32_t>::max());
  EXPECT_EQ(anonymous.RankIndex, 3);
  EXPECT_EQ(result->TopEntries[2]->PlayerId, "open-d");
  EXPECT_EQ(result->TopEntries[2]->Fans, 0);
  // The own row is found among them, with the own name.
  const RankingEntryData& self = *result->SelfEntry;
  // Compares addresses: SelfEntry is the very row on the board, not a second row built from the
  // own answer, so the two can't disagree.
  EXPECT_EQ(&self, result->TopEntries[3].get());
  EXPECT_TRUE(self.IsSelf);
  EXPECT_FALSE(self.CanViewCollection);
  EXPECT_EQ(self.PlayerName, "测试员");
  EXPECT_EQ(self.RankIndex, 5);

  // A limit stops the walk.
  EXPECT_EQ(Fetch(RankingBoardType::Monthly, 2)->TopEntries.size(), 2);
}

TEST_F(RankingServiceTest, TheOwnRowComesFromItsOwnAnswerWhenTheBoardLacksIt) {
  FakeLeaderboard& phone = UsePhone();
  // An empty list, unlike the missing list further down. Both must give a board without rows.
  phone.Page.Scores.emplace();
  // The own answer has neither ids nor a rank. The id and name come from the account, the value of
  // 70 is kept, and the missing rank becomes place 0.
  phone.Own.CurrentUserScore = Score(std::nullopt, std::nullopt, 70, std::nullopt);
  const auto unranked = Fetch(RankingBoardType::Monthly);
  EXPECT_EQ(unranked->SelfEntry->PlayerId, SelfId());
  EXPECT_EQ(unranked->SelfEntry->PlayerName, "测试员");
  EXPECT_EQ(unranked->SelfEntry->Fans, 70);
  EXPECT_EQ(unranked->SelfEntry->RankIndex, 0);
  EXPECT_FALSE(unranked->SelfEntry->IsOnLeaderboard);

  phone.Own.CurrentUserScore.reset();
  phone.Page.Scores.reset();
  const auto none = Fetch(RankingBoardType::Friend);
  EXPECT_EQ(none->TotalCount, 0);
  EXPECT_TRUE(none->TopEntries.empty());
  EXPECT_EQ(none->SelfEntry->RankIndex, 0);
}

TEST_F(RankingServiceTest, OnlyAPlaceInTheNationalTopHundredCountsTowardsItsAchievementOnce) {
  FakeLeaderboard& phone = UsePhone();
  phone.Page.Scores.emplace();
  // Rank 100 is the last one that counts, so this also checks that the limit is inclusive.
  phone.Own.CurrentUserScore = Score(SelfId(), std::nullopt, 10, 100);
  const Ref<AchievementMgr> achievements = AchievementMgr::Instance();
  for (const RankingBoardType board :
       {RankingBoardType::Monthly, RankingBoardType::Friend, RankingBoardType::HighScore})
    Fetch(board);
  EXPECT_EQ(achievements->GetAchieveCount(AchievementCode::Top100RankCount), 0);
  Fetch(RankingBoardType::National);
  Fetch(RankingBoardType::National);
  EXPECT_EQ(achievements->GetAchieveCount(AchievementCode::Top100RankCount), 1);
}

TEST_F(RankingServiceTest, AFailedFetchIsLoggedAndAnsweredEmptyButAFailedSyncReachesTheCaller) {
  FakeLeaderboard& phone = UsePhone();
  // The national sync fails, so the monthly one never runs.
  phone.SubmitFailure = std::make_exception_ptr(std::runtime_error("断线"));
  Task<> sync = RankingService::Instance()->SyncCurrentScoreAsync();
  // A failed task is done as well; the exception waits in it until Result is called.
  ASSERT_TRUE(sync.IsDone());
  EXPECT_THROW(sync.Result(), std::runtime_error);
  EXPECT_EQ(phone.SubmitAttempts, 1);

  ExpectError("TapTap 排行榜发生异常：断线");
  const auto broken = Fetch(RankingBoardType::Monthly);
  EXPECT_EQ(broken->TotalCount, 0);
  EXPECT_EQ(broken->SelfEntry->RankIndex, 0);
  EXPECT_FALSE(broken->SelfEntry->IsOnLeaderboard);

  // The failed submissions above left nothing marked as sent, so the next National fetch sends its
  // value before the load fails. That makes one entry in Submitted and three attempts in all.
  phone.SubmitFailure = nullptr;
  phone.LoadFailure = std::make_exception_ptr(TapTapLeaderboardError(403, "拒绝"));
  ExpectError("TapTap 排行榜拉取失败，code = 403，message = 拒绝");
  EXPECT_TRUE(Fetch(RankingBoardType::National)->TopEntries.empty());
  EXPECT_EQ(phone.Submitted.size(), 1);

  phone.Where = RuntimePlatform::Desktop;
  ExpectWarning("TapTap 官方排行榜仅支持 Android/iOS 真机运行");
  // A changed value would have to be sent again. Without this change, an unchanged attempt count
  // could just mean that the value was already known, not that the platform check comes before
  // submitting.
  Institute().FansData.WangWangCount += 5;
  EXPECT_TRUE(Fetch(RankingBoardType::National)->TopEntries.empty());
  EXPECT_EQ(phone.SubmitAttempts, 3);
}

TEST_F(RankingServiceTest, TheDesktopsLeaderboardKeepsWhatItIsSent) {
  LocalTapTapLeaderboard board;
  Task<> submit = board.SubmitScoresAsync({{.LeaderboardId = "b", .Score = 12}});
  // Unlike the fake, this leaderboard needs frames to pass before an answer is ready.
  RunFrames(2);
  ASSERT_TRUE(submit.IsDone());
  Task<TapTapLeaderboardScores> page = board.LoadLeaderboardScoresAsync("b", "public", std::nullopt, std::nullopt);
  RunFrames(2);
  ASSERT_EQ(page.Result().Scores->size(), 1);
  EXPECT_EQ(page.Result().Scores->front()->Score, 12);
  board.Outcome = StandInOutcome::Fails;
  Task<TapTapLeaderboardOwnScore> own = board.LoadCurrentPlayerScoreAsync("b", "public", std::nullopt);
  RunFrames(2);
  EXPECT_THROW(own.Result(), TapTapLeaderboardError);
}

}  // namespace
}  // namespace sprout
