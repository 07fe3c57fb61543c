#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/system/Random.h"
#include "institute/ranking/RankingProviders.h"

namespace sprout {

// Draws of a seeded stream, as the generated boards make them.
class RankingRandom {
 public:
  explicit RankingRandom(int32_t seed);

  // [0, n).
  int Next(int n);
  // [a, b); a when they are equal.
  int Next(int a, int b);
  // [0, 1).
  double NextDouble();

 private:
  RandomStream _stream;
};

// Boards of invented players, each with a collection room that can be visited. The same player always sees the same
// players on a board.
class LocalRankingBoardProvider : public IRankingBoardProvider {
 public:
  static constexpr std::array<std::string_view, 20> FakeNamePrefix = {
      "Nova",  "Basil", "Quantum", "Silver", "Bloom", "Forest", "Coral", "Cinder", "Dawn", "Echo",
      "Maple", "River", "Ivy",     "Aster",  "Polar", "Cloud",  "Moss",  "Amber",  "Luma", "Orbit"};
  static constexpr std::array<std::string_view, 10> FakeNameSuffix = {"Lab", "Farm", "Field", "Team",  "Club",
                                                                      "Hub", "Base", "Nest",  "House", "Room"};

  Task<> SyncCurrentScoreAsync(RankingBoardType boardType, RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetNationalLeaderboardAsync(RankingRequest request,
                                                                   RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetMonthlyLeaderboardAsync(RankingRequest request,
                                                                  RankingPlayerProfile selfProfile) override;
  Task<std::shared_ptr<RankingResult>> GetFriendLeaderboardAsync(RankingRequest request,
                                                                 RankingPlayerProfile selfProfile) override;

  static std::shared_ptr<RankingResult> BuildBoard(RankingBoardType boardType, const RankingRequest& request,
                                                   const RankingPlayerProfile& selfProfile);
  // An invented room, drawn from the row's stream.
  static std::shared_ptr<CollectionRoomSaveData> BuildFakeCollectionSnapshot(RankingRandom& random,
                                                                             const std::string& playerId);
};

}  // namespace sprout
