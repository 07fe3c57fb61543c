/*
 * Makes leaderboards locally: it invents a board of rivals, adds the player on request, sorts and
 * ranks the rows and cuts the top to the limit. A board's draws come from one RankingRandom
 * stream, seeded by player and board and passed on to the score and collection builders. Their
 * order is therefore part of the result: adding, removing or moving a draw changes the rivals that
 * follow. The asynchronous methods finish without waiting for anything.
 */
#include "institute/ranking/LocalRankingBoardProvider.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/system/Clock.h"
#include "framework/tables/RofManagerConfig.h"
#include "game/startup/clock/OfflineTimeHandler.h"
#include "institute/ranking/RankingDataUtility.h"
#include "plants/model/PlantBaseData.h"

namespace sprout {
namespace {

constexpr int PlantPropType = 3;
constexpr int FriendCount = 39;
constexpr int BoardCount = 299;
constexpr int NationalCap = 82000;
constexpr int MonthlyCap = 95000;
constexpr double FansCurve = 2.15;
constexpr double HighScoreCurve = 2.35;
constexpr int HighScoreHeadroom = 12000;
constexpr int HighScoreFloor = 60000;
constexpr int64_t SecondsPerDay = 86400;
constexpr int64_t DefaultFreshSeconds = 259200;
constexpr int64_t MinFreshSeconds = 21600;
constexpr double MinRemainingSeconds = 3600;

// (1 − u^curve) × cap, truncated and held within [0, cap].
int CurvedScore(RankingRandom& random, double curve, int cap) {
  // With a curve above 1, small powers dominate and scores crowd towards the cap: u = 0.5 with
  // curve 2.15 and cap 82000 gives about 63500, not 41000.
  const double u = random.NextDouble();
  const double value = (1 - std::pow(u, curve)) * cap;
  return std::clamp(int(value), 0, cap);
}

int DrawScore(RankingRandom& random, RankingBoardType boardType, const RankingPlayerProfile& self) {
  switch (boardType) {
    case RankingBoardType::Monthly:
      return CurvedScore(random, FansCurve, MonthlyCap);
    case RankingBoardType::Friend:
      // Friends are spread around the player's own fans, leaning slightly above, and never fall
      // below zero.
      return std::max(self.Fans + random.Next(-6000, 9001), 0);
    case RankingBoardType::HighScore:
      // The ceiling moves with the player but has a floor: a high score of 10000 gives 60000, one
      // of 70000 gives 82000.
      return CurvedScore(random, HighScoreCurve, std::max(self.HighScore + HighScoreHeadroom, HighScoreFloor));
    case RankingBoardType::National:
    default:
      return CurvedScore(random, FansCurve, NationalCap);
  }
}

std::shared_ptr<RankingEntryData> BuildRow(RankingBoardType boardType, const RankingPlayerProfile& profile, bool isSelf,
                                           std::shared_ptr<CollectionRoomSaveData> snapshot) {
  return boardType == RankingBoardType::HighScore
             ? RankingDataUtility::BuildHighScoreEntry(profile, isSelf, std::move(snapshot), true)
             : RankingDataUtility::BuildEntry(profile, isSelf, std::move(snapshot), true);
}

}  // namespace

// Widening through uint32_t avoids sign extension: a seed of -1 becomes 4294967295 and not the
// largest 64-bit value.
RankingRandom::RankingRandom(int32_t seed) : _stream(uint64_t(uint32_t(seed))) {}

// Callers index arrays of n entries with the result, so the upper bound has to stay exclusive.
int RankingRandom::Next(int n) {
  return _stream.Range(0, n);
}

int RankingRandom::Next(int a, int b) {
  return _stream.Range(a, b);
}

double RankingRandom::NextDouble() {
  return _stream.Fraction();
}

// Nothing to send: each board is built from the profile that comes with its request.
Task<> LocalRankingBoardProvider::SyncCurrentScoreAsync(RankingBoardType /*boardType*/,
                                                        RankingPlayerProfile /*selfProfile*/) {
  co_return;
}

Task<std::shared_ptr<RankingResult>> LocalRankingBoardProvider::GetNationalLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  // Any type other than HighScore is served as the national board here.
  const RankingBoardType board =
      request.BoardType == RankingBoardType::HighScore ? RankingBoardType::HighScore : RankingBoardType::National;
  co_return BuildBoard(board, request, selfProfile);
}

Task<std::shared_ptr<RankingResult>> LocalRankingBoardProvider::GetMonthlyLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  co_return BuildBoard(RankingBoardType::Monthly, request, selfProfile);
}

Task<std::shared_ptr<RankingResult>> LocalRankingBoardProvider::GetFriendLeaderboardAsync(
    RankingRequest request, RankingPlayerProfile selfProfile) {
  co_return BuildBoard(RankingBoardType::Friend, request, selfProfile);
}

std::shared_ptr<RankingResult> LocalRankingBoardProvider::BuildBoard(RankingBoardType boardType,
                                                                     const RankingRequest& request,
                                                                     const RankingPlayerProfile& selfProfile) {
  std::shared_ptr<RankingEntryData> self = BuildRow(boardType, selfProfile, true, nullptr);

  // The board's own stream: the same players each time for this player and board, whatever else has drawn.
  RankingRandom random(RankingDataUtility::BuildSeed(selfProfile.PlayerId, boardType));
  const int count = boardType == RankingBoardType::Friend ? FriendCount : BoardCount;
  std::vector<std::shared_ptr<RankingEntryData>> rows;
  rows.reserve(size_t(count) + 1);
  for (int i = 0; i < count; ++i) {
    const int score = DrawScore(random, boardType, selfProfile);
    RankingPlayerProfile invented;
    // Unique within the board, and also the tie-breaker of the sort below.
    invented.PlayerId = fmt::format("offline_{}_{}", int(boardType), i);
    // Prefix and suffix are drawn in separate statements to fix their order; as arguments of a
    // single call they could be evaluated in either order and change the names.
    const std::string_view prefix = FakeNamePrefix[size_t(random.Next(int(FakeNamePrefix.size())))];
    const std::string_view suffix = FakeNameSuffix[size_t(random.Next(int(FakeNameSuffix.size())))];
    invented.PlayerName = fmt::format("{}{}{}", prefix, suffix, random.Next(10, 99));
    invented.Fans = score;
    invented.HighScore = score;
    std::shared_ptr<CollectionRoomSaveData> room = BuildFakeCollectionSnapshot(random, invented.PlayerId);
    rows.push_back(BuildRow(boardType, invented, false, std::move(room)));
  }
  if (request.IncludeSelf) rows.push_back(self);

  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) {
    // Equal counts are ordered by id, so the order of tied rows does not depend on where they were
    // inserted.
    if (a->Fans != b->Fans) return a->Fans > b->Fans;
    return a->PlayerId < b->PlayerId;
  });
  // Ranks are assigned over the full list before it is cut, so the player can have a place beyond
  // the visible top.
  RankingDataUtility::AssignRanking(rows, request.Limit);

  auto result = std::make_shared<RankingResult>();
  result->Limit = request.Limit;
  result->TotalCount = int(rows.size());
  // A negative limit would turn into a huge size_t, so it is raised to zero first and shows no
  // rows.
  const size_t shown = std::min(rows.size(), size_t(std::max(request.Limit, 0)));
  result->TopEntries.assign(rows.begin(), rows.begin() + std::ptrdiff_t(shown));
  if (request.IncludeSelf) {
    const auto found = std::ranges::find_if(rows, [](const auto& row) { return row->IsSelf; });
    result->SelfEntry = found == rows.end() ? self : *found;
  } else {
    // The player is not among the rows here, so the place has to be worked out against them
    // separately.
    RankingDataUtility::TryAttachSelfRanking(*result, self, rows);
  }
  return result;
}

std::shared_ptr<CollectionRoomSaveData> LocalRankingBoardProvider::BuildFakeCollectionSnapshot(
    RankingRandom& random, const std::string& playerId) {
  auto room = std::make_shared<CollectionRoomSaveData>();
  const Ref<RofManagerConfig> tables = RofManagerConfig::Instance();
  const RofTable<RofPropsRow>* propsTable = tables ? tables->PropsTable() : nullptr;
  const RofTable<RofCropsRow>* cropsTable = tables ? tables->RofCropsTable() : nullptr;
  std::vector<const RofPropsRow*> props;
  if (propsTable) {
    for (const RofPropsRow& row : propsTable->Rows()) {
      if (row.PropType == PlantPropType) props.push_back(&row);
    }
  }
  // Without usable tables the room stays empty and no draws are taken, which also shifts the
  // stream for the rivals after it.
  if (props.empty() || !cropsTable || cropsTable->Rows().empty()) return room;

  const int capacity = random.Next(2, 6);
  const int plants = random.Next(1, capacity + 1);
  room->CabinetCapacity = capacity;
  room->ExpandCount = capacity - 1;
  // Times are relative to the clock, so they move between builds even though the draws repeat.
  const int64_t now = Clock::UtcNow().UnixSeconds();
  for (int i = 0; i < plants; ++i) {
    const RofPropsRow& prop = *props[size_t(random.Next(int(props.size())))];
    const auto crop =
        std::ranges::find_if(cropsTable->Rows(), [&](const RofCropsRow& row) { return row.ID == prop.PlantType; });
    // A prop whose crop is missing leaves a gap, and takes no further draws.
    if (crop == cropsTable->Rows().end()) continue;
    const int rarity = random.Next(1, 6);
    const PlantBaseData stats = PlantBaseData::FromRofCrop(*crop);

    // Counted in days: an ExpirationTime of 2 gives 172800 seconds, and anything below 1 uses the
    // default.
    int64_t baseFresh = prop.ExpirationTime >= 1 ? SecondsPerDay * prop.ExpirationTime : DefaultFreshSeconds;
    // Storage adds whole hours, varied by the draw but never negative: a Storage of 4 with a draw
    // of -3 adds one hour.
    baseFresh += int64_t(std::max(int(stats.Storage) + random.Next(-3, 6), 0)) * 3600;
    baseFresh = std::max(baseFresh, MinFreshSeconds);
    // Leaves between 25% and 95% of the fresh time, but at least an hour, so no plant starts out
    // expired.
    const double remaining = std::max((random.NextDouble() * 0.7 + 0.25) * double(baseFresh), MinRemainingSeconds);
    const int64_t putIn = now - random.Next(10800, 604800);

    PlantBaseData drawn;
    // Each stat varies on its own around the crop's value and is kept at 1 or more.
    for (int stat = 0; stat < PlantBaseData::StatCount; ++stat)
      drawn.SetValueByIndex(stat, std::max(stats.GetValueByIndex(stat) + float(random.Next(-8, 15)), 1.0f));

    auto plant = std::make_shared<PlantInventoryData>();
    plant->PlantInstanceId = fmt::format("{}_collection_{}", playerId, i);
    plant->PlantId = crop->ID;
    plant->StageIndex = std::max(crop->StageCount, 0);
    plant->BaseData = drawn;
    plant->FinalPlantName = crop->Name;
    plant->PutInTimestamp = putIn;
    plant->BaseFreshDurationSeconds = float(baseFresh);
    plant->ExpirationHandler = OfflineTimeHandler::CreateHandler(float(remaining));

    auto slot = std::make_shared<InventorySlot>();
    slot->Index = i;
    slot->ItemId = prop.ID;
    slot->Count = 1;
    slot->RarityId = rarity;
    slot->PlantData = std::move(plant);
    room->PlantSlots.push_back(std::move(slot));
  }
  return room;
}

}  // namespace sprout
