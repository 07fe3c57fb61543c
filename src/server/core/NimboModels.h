#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/fields/Fields.h"
#include "server/NimboConfigModule.h"
#include "server/core/NimboJson.h"

// The records of the game server's answers. An absent text is not an empty one: the server may send either.
namespace sprout {

using NimboText = std::optional<std::string>;

struct NimboAnnouncementItem {
  int64_t Id = 0;
  NimboText Title;
  NimboText Content;
  NimboText ContentType;
  NimboText StartAt;
  NimboText EndAt;
  bool IsRead = false;
  FIELDS(NimboAnnouncementItem, Id, Title, Content, ContentType, StartAt, EndAt, IsRead)
};

struct NimboArchiveSlot {
  int32_t SlotNo = 0;
  int32_t Version = 0;
  int64_t SizeBytes = 0;
  NimboText UpdatedAt;
  FIELDS(NimboArchiveSlot, SlotNo, Version, SizeBytes, UpdatedAt)
};

struct NimboArchiveMeta {
  int32_t SlotNo = 0;
  int32_t Version = 0;
  NimboText Checksum;
  int64_t SizeBytes = 0;
  NimboText UpdatedAt;
  FIELDS(NimboArchiveMeta, SlotNo, Version, Checksum, SizeBytes, UpdatedAt)
};

struct NimboArchiveUploadResult {
  int32_t SlotNo = 0;
  int32_t Version = 0;
  int64_t SizeBytes = 0;
  NimboText UpdatedAt;
  FIELDS(NimboArchiveUploadResult, SlotNo, Version, SizeBytes, UpdatedAt)
};

// From a raw download: the body and two of its headers.
struct NimboArchiveDownloadResult {
  std::string Bytes;
  int32_t Version = 0;
  NimboText Checksum;
  FIELDS(NimboArchiveDownloadResult, Bytes, Version, Checksum)
};

struct NimboBootstrapResult {
  NimboText ProjectName;
  NimboText ServerTime;
  bool MaintenanceMode = false;
  NimboText MaintenanceMessage;
  NimboText MinClientVersion;
  NimboMap FeatureFlags = std::make_shared<NimboObject>();
  NimboMap DynamicConfig = std::make_shared<NimboObject>();
  FIELDS(NimboBootstrapResult, ProjectName, ServerTime, MaintenanceMode, MaintenanceMessage, MinClientVersion,
         FeatureFlags, DynamicConfig)
};

struct NimboProfile {
  NimboText Nickname;
  NimboText AvatarUrl;
  // Only ever an object when read from an answer.
  NimboValue ProfileJson;
  FIELDS(NimboProfile, Nickname, AvatarUrl, ProfileJson)
};

struct NimboLoginResult {
  NimboText AccessToken;
  // Seconds.
  int32_t ExpiresIn = 0;
  NimboText PlayerId;
  NimboText ProjectAccountId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  bool IsNewPlayer = false;
  std::shared_ptr<NimboProfile> Profile;
  FIELDS(NimboLoginResult, AccessToken, ExpiresIn, PlayerId, ProjectAccountId, LoginProvider, LoginUserId, IsNewPlayer,
         Profile)
};

struct NimboPlayerMe {
  NimboText PlayerId;
  NimboText ProjectAccountId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  NimboText Nickname;
  NimboText AvatarUrl;
  NimboValue ProfileJson;
  FIELDS(NimboPlayerMe, PlayerId, ProjectAccountId, LoginProvider, LoginUserId, Nickname, AvatarUrl, ProfileJson)
};

struct NimboLeaderboardEntry {
  int32_t Rank = 0;
  NimboText PlayerId;
  NimboText ProjectAccountId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  int64_t Score = 0;
  NimboText Nickname;
  NimboText AvatarUrl;
  FIELDS(NimboLeaderboardEntry, Rank, PlayerId, ProjectAccountId, LoginProvider, LoginUserId, Score, Nickname,
         AvatarUrl)
};

struct NimboLeaderboardPlayerRank {
  int32_t Rank = 0;
  int64_t Score = 0;
  NimboText PlayerId;
  NimboText ProjectAccountId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  NimboText Nickname;
  NimboText AvatarUrl;
  FIELDS(NimboLeaderboardPlayerRank, Rank, Score, PlayerId, ProjectAccountId, LoginProvider, LoginUserId, Nickname,
         AvatarUrl)
};

struct NimboRankSeasonInfo {
  NimboText SeasonId;
  NimboText Name;
  NimboText StartAt;
  NimboText EndAt;
  FIELDS(NimboRankSeasonInfo, SeasonId, Name, StartAt, EndAt)
};

struct NimboSpaceStats {
  NimboText ProjectAccountId;
  NimboText PlayerId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  NimboText Nickname;
  NimboText AvatarUrl;
  bool ContentExists = false;
  int64_t ContentVersion = 0;
  NimboText ContentType;
  int64_t ContentSizeBytes = 0;
  NimboText ContentChecksum;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  NimboText LikeResetAt;
  NimboText UpdatedAt;
  FIELDS(NimboSpaceStats, ProjectAccountId, PlayerId, LoginProvider, LoginUserId, Nickname, AvatarUrl, ContentExists,
         ContentVersion, ContentType, ContentSizeBytes, ContentChecksum, LikeCount, TodayLikeCount, VisitCount,
         LikeResetAt, UpdatedAt)
};

struct NimboSpaceView {
  NimboText ProjectAccountId;
  NimboText PlayerId;
  NimboText LoginProvider;
  NimboText LoginUserId;
  NimboText Nickname;
  NimboText AvatarUrl;
  bool ContentExists = false;
  int64_t ContentVersion = 0;
  NimboText ContentType;
  int64_t ContentSizeBytes = 0;
  NimboText ContentChecksum;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  int64_t VisitCount = 0;
  bool LikedByMe = false;
  NimboText LikeResetAt;
  NimboText UpdatedAt;
  FIELDS(NimboSpaceView, ProjectAccountId, PlayerId, LoginProvider, LoginUserId, Nickname, AvatarUrl, ContentExists,
         ContentVersion, ContentType, ContentSizeBytes, ContentChecksum, LikeCount, TodayLikeCount, VisitCount,
         LikedByMe, LikeResetAt, UpdatedAt)
};

struct NimboSpaceContentUpdateResult {
  NimboText PlayerId;
  int64_t ContentVersion = 0;
  NimboText ContentType;
  int64_t ContentSizeBytes = 0;
  NimboText ContentChecksum;
  NimboText UpdatedAt;
  FIELDS(NimboSpaceContentUpdateResult, PlayerId, ContentVersion, ContentType, ContentSizeBytes, ContentChecksum,
         UpdatedAt)
};

struct NimboSpaceLikeResult {
  bool Liked = false;
  bool Created = false;
  bool LikedByMe = false;
  int64_t LikeCount = 0;
  int64_t TodayLikeCount = 0;
  NimboText LikeResetAt;
  FIELDS(NimboSpaceLikeResult, Liked, Created, LikedByMe, LikeCount, TodayLikeCount, LikeResetAt)
};

struct NimboSpaceLikeItem {
  NimboText PlayerId;
  NimboText Nickname;
  NimboText AvatarUrl;
  NimboText CreatedAt;
  FIELDS(NimboSpaceLikeItem, PlayerId, Nickname, AvatarUrl, CreatedAt)
};

struct NimboSpaceVisit {
  NimboText VisitorPlayerId;
  NimboText VisitorLoginProvider;
  NimboText VisitorLoginUserId;
  NimboText VisitorNickname;
  NimboText VisitorAvatarUrl;
  NimboText VisitedAt;
  FIELDS(NimboSpaceVisit, VisitorPlayerId, VisitorLoginProvider, VisitorLoginUserId, VisitorNickname, VisitorAvatarUrl,
         VisitedAt)
};

// From a raw download: the body and three of its headers.
struct NimboSpaceContentDownloadResult {
  std::string Bytes;
  int64_t Version = 0;
  NimboText Checksum;
  NimboText ContentType;
  FIELDS(NimboSpaceContentDownloadResult, Bytes, Version, Checksum, ContentType)
};

// Turns the data of answers into records. A single record is null for a null map, but for the four that always give
// one; list elements that are not objects give no record.
class NimboModelMapper {
 public:
  // The value if it is a list; of an object, the first of "items", "list" and "records" that is one; else empty.
  static NimboListPtr ExtractList(const NimboValue& value);
  static NimboMap ExtractObject(const NimboValue& value);

  static std::shared_ptr<NimboAnnouncementItem> ToAnnouncementItem(const NimboMap& map);
  static std::vector<NimboAnnouncementItem> ToAnnouncementItems(const NimboValue& value);
  static std::shared_ptr<NimboArchiveSlot> ToArchiveSlot(const NimboMap& map);
  static std::vector<NimboArchiveSlot> ToArchiveSlots(const NimboValue& value);
  static std::shared_ptr<NimboArchiveMeta> ToArchiveMeta(const NimboMap& map);
  static std::shared_ptr<NimboArchiveUploadResult> ToArchiveUploadResult(const NimboMap& map);
  static NimboBootstrapResult ToBootstrapResult(const NimboMap& map);
  // Its maps hold the values as the game's JSON values, which the game's readers of the configuration take.
  static NimboConfigCurrent ToConfigCurrent(const NimboMap& map);
  static NimboLoginResult ToLoginResult(const NimboMap& map);
  static std::shared_ptr<NimboProfile> ToProfile(const NimboMap& map);
  static NimboPlayerMe ToPlayerMe(const NimboMap& map);
  static std::shared_ptr<NimboLeaderboardEntry> ToLeaderboardEntry(const NimboMap& map);
  static std::vector<NimboLeaderboardEntry> ToLeaderboardEntries(const NimboValue& value);
  static std::shared_ptr<NimboLeaderboardPlayerRank> ToLeaderboardPlayerRank(const NimboMap& map);
  static std::shared_ptr<NimboRankSeasonInfo> ToRankSeasonInfo(const NimboMap& map);
  static std::vector<NimboRankSeasonInfo> ToRankSeasonInfos(const NimboValue& value);
  static std::shared_ptr<NimboSpaceView> ToSpaceView(const NimboMap& map);
  static std::shared_ptr<NimboSpaceStats> ToSpaceStats(const NimboMap& map);
  static std::shared_ptr<NimboSpaceContentUpdateResult> ToSpaceContentUpdateResult(const NimboMap& map);
  static std::shared_ptr<NimboSpaceLikeResult> ToSpaceLikeResult(const NimboMap& map);
  static std::shared_ptr<NimboSpaceLikeItem> ToSpaceLikeItem(const NimboMap& map);
  static std::vector<NimboSpaceLikeItem> ToSpaceLikeItems(const NimboValue& value);
  static std::shared_ptr<NimboSpaceVisit> ToSpaceVisit(const NimboMap& map);
  static std::vector<NimboSpaceVisit> ToSpaceVisits(const NimboValue& value);
};

}  // namespace sprout
