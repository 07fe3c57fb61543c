/*
 * Gathers opponents' faces from two leaderboards, one after the other, passing a growing pool
 * through both requests. A board that fails leaves the pool as it was, so the other can still fill
 * it. A pool with faces in it replaces the copy kept in ResearchInstituteData, and an empty one
 * falls back first to that copy and then to placeholders.
 */
#include "institute/expo/ExpoRankingFaceProvider.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/Log.h"
#include "engine/fields/TypeOf.h"
#include "game/startup/account/Account.h"
#include "institute/ranking/RankingData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"

namespace sprout {

// The limit applies to each board, so a limit of 10 asks for up to 10 entries twice. A player on
// both boards is in the pool twice. A limit of 0 or less is treated as 1.
Task<std::vector<RankingFaceData>> ExpoRankingFaceProvider::LoadFacePoolAsync(int limit) {
  const int safeLimit = std::max(1, limit);
  std::vector<RankingFaceData> pool;
  pool = co_await AppendBoardFacePoolAsync(std::move(pool), RankingBoardType::National, safeLimit);
  pool = co_await AppendBoardFacePoolAsync(std::move(pool), RankingBoardType::Monthly, safeLimit);
  ResearchInstituteData& data = ResearchInstituteMgr::Data();
  if (pool.empty()) {
    if (!data.CachedExpoRankingFaces.empty()) co_return data.CachedExpoRankingFaces;
    co_return BuildFallbackFacePool(safeLimit);
  }
  // Only real faces reach this line. Placeholders are returned earlier, so they never overwrite
  // the faces kept from a better load.
  data.CachedExpoRankingFaces = pool;
  co_return pool;
}

Task<std::vector<RankingFaceData>> ExpoRankingFaceProvider::AppendBoardFacePoolAsync(
    std::vector<RankingFaceData> facePool, RankingBoardType boardType, int limit) {
  RankingRequest request;
  request.BoardType = boardType;
  request.IncludeSelf = true;
  request.Limit = std::max(1, limit);
  // Holds a copy of the message, since the exception is gone once its handler ends. A null result
  // is not a failure: it adds nothing and logs nothing.
  std::optional<std::string> failure;
  try {
    const std::shared_ptr<RankingResult> result = co_await RankingService::Instance()->GetLeaderboardAsync(request);
    if (result) {
      const std::vector<RankingFaceData> faces = BuildFacePool(*result);
      facePool.insert(facePool.end(), faces.begin(), faces.end());
    }
  } catch (const std::exception& error) {
    failure = error.what();
  }
  if (failure) {
    Log::Warning("[ExpoRankingFaceProvider] {0} 榜对手抽样失败，继续使用其他榜单或本地缓存兜底：{1}",
                 EnumName(boardType), *failure);
  }
  co_return facePool;
}

std::vector<RankingFaceData> ExpoRankingFaceProvider::BuildFacePool(const RankingResult& result) {
  const Account& account = *Account::Instance();
  std::vector<RankingFaceData> faces;
  for (const std::shared_ptr<RankingEntryData>& entry : result.TopEntries) {
    // The request includes the player's own entry, so it has to be dropped here, or the player
    // could meet their own face as a rival.
    if (!entry || IsSelfEntry(*entry, account.LocalUserID, account.UserName)) continue;
    faces.push_back({entry->PlayerId, entry->PlayerName, entry->AvatarUrl, entry->RankTier});
  }
  return faces;
}

// One match is enough: the board's flag, the id or the name. Empty ids and names are not compared,
// otherwise an account without an id would match every entry that lacks one.
bool ExpoRankingFaceProvider::IsSelfEntry(const RankingEntryData& entry, const std::string& selfPlayerId,
                                          const std::string& selfName) {
  if (entry.IsSelf) return true;
  if (!selfPlayerId.empty() && entry.PlayerId == selfPlayerId) return true;
  return !selfName.empty() && entry.PlayerName == selfName;
}

std::vector<RankingFaceData> ExpoRankingFaceProvider::BuildFallbackFacePool(int limit) {
  // These faces have only a name; id and avatar stay empty and the rank stays at Bronze.
  std::vector<RankingFaceData> faces(size_t(std::max(1, limit)));
  for (RankingFaceData& face : faces)
    face.PlayerName = FallbackOpponentName;
  return faces;
}

}  // namespace sprout
