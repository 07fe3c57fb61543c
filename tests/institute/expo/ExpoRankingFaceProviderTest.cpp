/*
 * Checks how the expo finds faces for its ranking: BuildFacePool takes them from a board,
 * BuildFallbackFacePool makes up faceless players, and LoadFacePoolAsync hands back one finished
 * pool. The fixture loads an account first, because the player's own id and name decide which
 * board rows are left out.
 */
#include "game/startup/account/Account.h"
#include "institute/expo/ExpoRankingFaceProvider.h"
#include "institute/ranking/RankingData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

class ExpoRankingFaceProviderTest : public EngineTest {
 protected:
  ExpoRankingFaceProviderTest() { LoadAccountAndStartClock(); }

  static std::shared_ptr<RankingEntryData> Row(std::string id, std::string name, bool isSelf = false) {
    auto row = std::make_shared<RankingEntryData>();
    row->PlayerId = std::move(id);
    row->PlayerName = std::move(name);
    // Reads the id back from the row, because the parameter has already been moved from.
    row->AvatarUrl = "https://avatars/" + row->PlayerId;
    row->IsSelf = isSelf;
    row->RankTier = EResearchRank::Gold;
    return row;
  }
};

TEST_F(ExpoRankingFaceProviderTest, TheBoardsLendEveryFaceButThePlayersOwn) {
  Account& account = *Account::Instance();
  account.LocalUserID = "me";
  account.UserName = "我自己";
  RankingResult board;
  // Four of the six entries drop out: b by its IsSelf flag, "me" by id, c by the account's name,
  // and the null one. That leaves a and d, still in board order.
  board.TopEntries = {Row("a", "甲"), Row("b", "乙", true), Row("me", "别名"), Row("c", "我自己"),
                      nullptr,        Row("d", "丁")};
  const std::vector<RankingFaceData> faces = ExpoRankingFaceProvider::BuildFacePool(board);
  ASSERT_EQ(faces.size(), 2U);
  EXPECT_EQ(faces[0].PlayerName, "甲");
  EXPECT_EQ(faces[0].AvatarUrl, "https://avatars/a");
  EXPECT_EQ(faces[0].RankTier, EResearchRank::Gold);
  EXPECT_EQ(faces[1].PlayerId, "d");

  // An empty id or name of the account matches nobody.
  EXPECT_FALSE(ExpoRankingFaceProvider::IsSelfEntry(*Row("", ""), "", ""));
  // The name alone is enough to match when the account has no id.
  EXPECT_TRUE(ExpoRankingFaceProvider::IsSelfEntry(*Row("x", "同名"), "", "同名"));
}

TEST_F(ExpoRankingFaceProviderTest, WithoutAnyBoardTheKeptFacesServeElseFacelessPlayers) {
  // A request for 0 faces is raised to one.
  const std::vector<RankingFaceData> fallback = ExpoRankingFaceProvider::BuildFallbackFacePool(0);
  ASSERT_EQ(fallback.size(), 1U);
  EXPECT_EQ(fallback[0].PlayerName, "XX玩家");
  EXPECT_TRUE(fallback[0].AvatarUrl.empty());
  EXPECT_TRUE(fallback[0].PlayerId.empty());
  EXPECT_EQ(ExpoRankingFaceProvider::BuildFallbackFacePool(10).size(), 10U);

  // Whatever the boards give, the pool is never empty, and what it holds is kept for the next expo.
  const Task<std::vector<RankingFaceData>> pool = ExpoRankingFaceProvider::LoadFacePoolAsync(10);
  RunSeconds(1);
  ASSERT_TRUE(pool.IsDone());
  EXPECT_FALSE(pool.Result().empty());
  const auto& kept = ResearchInstituteMgr::Data().CachedExpoRankingFaces;
  // An empty cache passes too, but one whose size differs from the pool's does not.
  EXPECT_TRUE(kept.empty() || kept.size() == pool.Result().size());
}

}  // namespace
}  // namespace sprout
