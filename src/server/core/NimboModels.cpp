#include "server/core/NimboModels.h"

namespace sprout {
namespace {

using R = NimboValueReader;

// The second key is read only when the first gives null.
NimboText Either(const NimboMap& map, std::string_view first, std::string_view second) {
  NimboText text = R::GetString(map, first);
  return text ? text : R::GetString(map, second);
}

NimboMap ObjectOrEmpty(const NimboMap& map, std::string_view key) {
  NimboMap object = R::GetDictionary(map, key);
  return object ? object : std::make_shared<NimboObject>();
}

NimboValue ObjectOnly(const NimboMap& map, std::string_view key) {
  return NimboValue(R::GetDictionary(map, key));
}

template <class Record>
std::vector<Record> MapList(const NimboValue& value, std::shared_ptr<Record> (*single)(const NimboMap&)) {
  std::vector<Record> records;
  const NimboListPtr list = NimboModelMapper::ExtractList(value);
  for (const NimboValue& element : *list) {
    const NimboMap map = element.AsObject();
    if (!map) continue;
    if (std::shared_ptr<Record> record = single(map)) records.push_back(std::move(*record));
  }
  return records;
}

}  // namespace

NimboListPtr NimboModelMapper::ExtractList(const NimboValue& value) {
  if (NimboListPtr list = value.AsList()) return list;
  if (const NimboMap map = value.AsObject()) {
    for (const std::string_view key : {"items", "list", "records"}) {
      if (NimboListPtr list = R::GetList(map, key)) return list;
    }
  }
  return std::make_shared<NimboList>();
}

NimboMap NimboModelMapper::ExtractObject(const NimboValue& value) {
  return value.AsObject();
}

std::shared_ptr<NimboAnnouncementItem> NimboModelMapper::ToAnnouncementItem(const NimboMap& map) {
  if (!map) return nullptr;
  auto item = std::make_shared<NimboAnnouncementItem>();
  item->Id = R::GetLong(map, "id");
  item->Title = R::GetString(map, "title");
  item->Content = R::GetString(map, "content");
  item->ContentType = R::GetString(map, "content_type");
  item->StartAt = R::GetString(map, "start_at");
  item->EndAt = R::GetString(map, "end_at");
  item->IsRead = R::GetBool(map, "is_read");
  return item;
}

std::vector<NimboAnnouncementItem> NimboModelMapper::ToAnnouncementItems(const NimboValue& value) {
  return MapList(value, &ToAnnouncementItem);
}

std::shared_ptr<NimboArchiveSlot> NimboModelMapper::ToArchiveSlot(const NimboMap& map) {
  if (!map) return nullptr;
  auto slot = std::make_shared<NimboArchiveSlot>();
  slot->SlotNo = R::GetInt(map, "slot_no");
  slot->Version = R::GetInt(map, "version");
  slot->SizeBytes = R::GetLong(map, "size_bytes");
  slot->UpdatedAt = R::GetString(map, "updated_at");
  return slot;
}

std::vector<NimboArchiveSlot> NimboModelMapper::ToArchiveSlots(const NimboValue& value) {
  return MapList(value, &ToArchiveSlot);
}

std::shared_ptr<NimboArchiveMeta> NimboModelMapper::ToArchiveMeta(const NimboMap& map) {
  if (!map) return nullptr;
  auto meta = std::make_shared<NimboArchiveMeta>();
  meta->SlotNo = R::GetInt(map, "slot_no");
  meta->Version = R::GetInt(map, "version");
  meta->Checksum = R::GetString(map, "checksum");
  meta->SizeBytes = R::GetLong(map, "size_bytes");
  meta->UpdatedAt = R::GetString(map, "updated_at");
  return meta;
}

std::shared_ptr<NimboArchiveUploadResult> NimboModelMapper::ToArchiveUploadResult(const NimboMap& map) {
  if (!map) return nullptr;
  auto result = std::make_shared<NimboArchiveUploadResult>();
  result->SlotNo = R::GetInt(map, "slot_no");
  result->Version = R::GetInt(map, "version");
  result->SizeBytes = R::GetLong(map, "size_bytes");
  result->UpdatedAt = R::GetString(map, "updated_at");
  return result;
}

NimboBootstrapResult NimboModelMapper::ToBootstrapResult(const NimboMap& map) {
  NimboBootstrapResult result;
  result.ProjectName = R::GetString(map, "project_name");
  result.ServerTime = R::GetString(map, "server_time");
  result.MaintenanceMode = R::GetBool(map, "maintenance_mode");
  result.MaintenanceMessage = R::GetString(map, "maintenance_message");
  result.MinClientVersion = R::GetString(map, "min_client_version");
  result.FeatureFlags = ObjectOrEmpty(map, "feature_flags");
  result.DynamicConfig = ObjectOrEmpty(map, "dynamic_config");
  return result;
}

NimboConfigCurrent NimboModelMapper::ToConfigCurrent(const NimboMap& map) {
  NimboConfigCurrent result;
  result.FeatureFlags = ObjectOrEmpty(map, "feature_flags");
  result.DynamicConfig = ObjectOrEmpty(map, "dynamic_config");
  return result;
}

NimboLoginResult NimboModelMapper::ToLoginResult(const NimboMap& map) {
  NimboLoginResult result;
  const NimboMap profile = R::GetDictionary(map, "profile");
  result.AccessToken = R::GetString(map, "access_token");
  result.ExpiresIn = R::GetInt(map, "expires_in");
  result.PlayerId = R::GetString(map, "player_id");
  result.ProjectAccountId = R::GetString(map, "project_account_id");
  result.LoginProvider = R::GetString(profile, "login_provider");
  result.LoginUserId = R::GetString(profile, "login_user_id");
  result.IsNewPlayer = R::GetBool(map, "is_new_player");
  result.Profile = ToProfile(profile);
  return result;
}

std::shared_ptr<NimboProfile> NimboModelMapper::ToProfile(const NimboMap& map) {
  if (!map) return nullptr;
  auto profile = std::make_shared<NimboProfile>();
  profile->Nickname = R::GetString(map, "nickname");
  profile->AvatarUrl = R::GetString(map, "avatar_url");
  profile->ProfileJson = ObjectOnly(map, "profile_json");
  return profile;
}

NimboPlayerMe NimboModelMapper::ToPlayerMe(const NimboMap& map) {
  NimboPlayerMe me;
  me.PlayerId = R::GetString(map, "player_id");
  me.ProjectAccountId = R::GetString(map, "project_account_id");
  me.LoginProvider = R::GetString(map, "login_provider");
  me.LoginUserId = R::GetString(map, "login_user_id");
  me.Nickname = R::GetString(map, "nickname");
  me.AvatarUrl = R::GetString(map, "avatar_url");
  me.ProfileJson = ObjectOnly(map, "profile_json");
  return me;
}

std::shared_ptr<NimboLeaderboardEntry> NimboModelMapper::ToLeaderboardEntry(const NimboMap& map) {
  if (!map) return nullptr;
  auto entry = std::make_shared<NimboLeaderboardEntry>();
  entry->Rank = R::GetInt(map, "rank");
  entry->PlayerId = R::GetString(map, "player_id");
  entry->ProjectAccountId = R::GetString(map, "project_account_id");
  entry->LoginProvider = R::GetString(map, "login_provider");
  entry->LoginUserId = R::GetString(map, "login_user_id");
  entry->Score = R::GetLong(map, "score");
  entry->Nickname = R::GetString(map, "nickname");
  entry->AvatarUrl = R::GetString(map, "avatar_url");
  return entry;
}

std::vector<NimboLeaderboardEntry> NimboModelMapper::ToLeaderboardEntries(const NimboValue& value) {
  return MapList(value, &ToLeaderboardEntry);
}

std::shared_ptr<NimboLeaderboardPlayerRank> NimboModelMapper::ToLeaderboardPlayerRank(const NimboMap& map) {
  const std::shared_ptr<NimboLeaderboardEntry> entry = ToLeaderboardEntry(map);
  if (!entry) return nullptr;
  return std::make_shared<NimboLeaderboardPlayerRank>(
      NimboLeaderboardPlayerRank{entry->Rank, entry->Score, entry->PlayerId, entry->ProjectAccountId,
                                 entry->LoginProvider, entry->LoginUserId, entry->Nickname, entry->AvatarUrl});
}

std::shared_ptr<NimboRankSeasonInfo> NimboModelMapper::ToRankSeasonInfo(const NimboMap& map) {
  if (!map) return nullptr;
  auto season = std::make_shared<NimboRankSeasonInfo>();
  season->SeasonId = Either(map, "season_id", "id");
  season->Name = R::GetString(map, "name");
  season->StartAt = R::GetString(map, "start_at");
  season->EndAt = R::GetString(map, "end_at");
  return season;
}

std::vector<NimboRankSeasonInfo> NimboModelMapper::ToRankSeasonInfos(const NimboValue& value) {
  return MapList(value, &ToRankSeasonInfo);
}

namespace {

template <class Space>
std::shared_ptr<Space> ReadSpace(const NimboMap& map) {
  if (!map) return nullptr;
  auto space = std::make_shared<Space>();
  space->ProjectAccountId = R::GetString(map, "project_account_id");
  space->PlayerId = R::GetString(map, "player_id");
  space->LoginProvider = R::GetString(map, "login_provider");
  space->LoginUserId = R::GetString(map, "login_user_id");
  space->Nickname = R::GetString(map, "nickname");
  space->AvatarUrl = R::GetString(map, "avatar_url");
  space->ContentExists = R::GetBool(map, "content_exists");
  space->ContentVersion = R::GetLong(map, "content_version");
  space->ContentType = R::GetString(map, "content_type");
  space->ContentSizeBytes = R::GetLong(map, "content_size_bytes");
  space->ContentChecksum = R::GetString(map, "content_checksum");
  space->LikeCount = R::GetLong(map, "like_count");
  space->TodayLikeCount = R::GetLong(map, "today_like_count");
  space->VisitCount = R::GetLong(map, "visit_count");
  space->LikeResetAt = R::GetString(map, "like_reset_at");
  space->UpdatedAt = R::GetString(map, "updated_at");
  return space;
}

}  // namespace

std::shared_ptr<NimboSpaceView> NimboModelMapper::ToSpaceView(const NimboMap& map) {
  std::shared_ptr<NimboSpaceView> view = ReadSpace<NimboSpaceView>(map);
  if (view) view->LikedByMe = R::GetBool(map, "liked_by_me");
  return view;
}

std::shared_ptr<NimboSpaceStats> NimboModelMapper::ToSpaceStats(const NimboMap& map) {
  return ReadSpace<NimboSpaceStats>(map);
}

std::shared_ptr<NimboSpaceContentUpdateResult> NimboModelMapper::ToSpaceContentUpdateResult(const NimboMap& map) {
  if (!map) return nullptr;
  auto result = std::make_shared<NimboSpaceContentUpdateResult>();
  result->PlayerId = R::GetString(map, "player_id");
  result->ContentVersion = R::GetLong(map, "content_version");
  result->ContentType = R::GetString(map, "content_type");
  result->ContentSizeBytes = R::GetLong(map, "content_size_bytes");
  result->ContentChecksum = R::GetString(map, "content_checksum");
  result->UpdatedAt = R::GetString(map, "updated_at");
  return result;
}

std::shared_ptr<NimboSpaceLikeResult> NimboModelMapper::ToSpaceLikeResult(const NimboMap& map) {
  if (!map) return nullptr;
  auto result = std::make_shared<NimboSpaceLikeResult>();
  result->Liked = R::GetBool(map, "liked");
  result->Created = R::GetBool(map, "created");
  result->LikedByMe = R::GetBool(map, "liked_by_me");
  result->LikeCount = R::GetLong(map, "like_count");
  result->TodayLikeCount = R::GetLong(map, "today_like_count");
  result->LikeResetAt = R::GetString(map, "like_reset_at");
  return result;
}

std::shared_ptr<NimboSpaceLikeItem> NimboModelMapper::ToSpaceLikeItem(const NimboMap& map) {
  if (!map) return nullptr;
  auto item = std::make_shared<NimboSpaceLikeItem>();
  item->PlayerId = R::GetString(map, "player_id");
  item->Nickname = R::GetString(map, "nickname");
  item->AvatarUrl = R::GetString(map, "avatar_url");
  item->CreatedAt = R::GetString(map, "created_at");
  return item;
}

std::vector<NimboSpaceLikeItem> NimboModelMapper::ToSpaceLikeItems(const NimboValue& value) {
  return MapList(value, &ToSpaceLikeItem);
}

std::shared_ptr<NimboSpaceVisit> NimboModelMapper::ToSpaceVisit(const NimboMap& map) {
  if (!map) return nullptr;
  auto visit = std::make_shared<NimboSpaceVisit>();
  visit->VisitorPlayerId = Either(map, "visitor_player_id", "player_id");
  visit->VisitorLoginProvider = Either(map, "visitor_login_provider", "login_provider");
  visit->VisitorLoginUserId = Either(map, "visitor_login_user_id", "login_user_id");
  visit->VisitorNickname = Either(map, "visitor_nickname", "nickname");
  visit->VisitorAvatarUrl = Either(map, "visitor_avatar_url", "avatar_url");
  visit->VisitedAt = R::GetString(map, "visited_at");
  return visit;
}

std::vector<NimboSpaceVisit> NimboModelMapper::ToSpaceVisits(const NimboValue& value) {
  return MapList(value, &ToSpaceVisit);
}

}  // namespace sprout
