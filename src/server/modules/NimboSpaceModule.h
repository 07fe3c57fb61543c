#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// Bytes to upload as they are.
struct NimboBytes {
  std::string Data;
};

// What UpdateMyAsync uploads: bytes unchanged, a text as UTF-8, any other value as its JSON text.
using NimboSpacePayload = std::variant<NimboBytes, NimboValue>;

// The players' spaces on the game server: one blob of content each, with likes and visits. Another player is named
// by the server's player id, or by login provider and login user id. Every call needs the token. Reached as
// Nimbo::Space().
class NimboSpaceModule final : public NimboModuleBase {
 public:
  Task<std::shared_ptr<NimboSpaceView>> GetByPlayerIdAsync(std::string playerId);
  Task<std::shared_ptr<NimboSpaceView>> GetByLoginIdentityAsync(std::string loginProvider, std::string loginUserId);
  Task<std::shared_ptr<NimboSpaceStats>> GetStatsByPlayerIdAsync(std::string playerId);
  Task<std::shared_ptr<NimboSpaceStats>> GetStatsByLoginIdentityAsync(std::string loginProvider,
                                                                      std::string loginUserId);
  // A limit below 1 asks for 20; currentCycleOnly keeps to the likes since the last reset.
  Task<std::vector<NimboSpaceLikeItem>> GetLikesByPlayerIdAsync(std::string playerId, int32_t limit,
                                                                bool currentCycleOnly);
  Task<std::vector<NimboSpaceLikeItem>> GetLikesByLoginIdentityAsync(std::string loginProvider, std::string loginUserId,
                                                                     int32_t limit, bool currentCycleOnly);
  // Null when the answer holds no result.
  Task<std::shared_ptr<NimboSpaceLikeResult>> LikeByPlayerIdAsync(std::string playerId);
  Task<std::shared_ptr<NimboSpaceLikeResult>> UnlikeByPlayerIdAsync(std::string playerId);
  Task<std::shared_ptr<NimboSpaceLikeResult>> LikeByLoginIdentityAsync(std::string loginProvider,
                                                                       std::string loginUserId);
  Task<std::shared_ptr<NimboSpaceLikeResult>> UnlikeByLoginIdentityAsync(std::string loginProvider,
                                                                         std::string loginUserId);
  // The checksum that comes with the bytes is not compared with them.
  Task<NimboSpaceContentDownloadResult> DownloadContentByPlayerIdAsync(std::string playerId);
  Task<NimboSpaceContentDownloadResult> DownloadContentByLoginIdentityAsync(std::string loginProvider,
                                                                            std::string loginUserId);
  // Without a checksum, the SHA-256 of the bytes is sent; a given one loses its blanks and a leading "sha256:". An
  // absent base version is sent as 0. A content type holding a line break is refused.
  Task<std::shared_ptr<NimboSpaceContentUpdateResult>> UploadMyContentAsync(std::optional<int64_t> baseVersion,
                                                                            NimboText contentType, NimboText checksum,
                                                                            std::optional<std::string> bytes);
  // An absent content type stands for the payload's own: "application/octet-stream", "text/plain" or
  // "application/json". An empty one is sent as none.
  Task<std::shared_ptr<NimboSpaceContentUpdateResult>> UpdateMyAsync(NimboSpacePayload payload,
                                                                     std::optional<int64_t> baseVersion = std::nullopt,
                                                                     NimboText contentType = std::nullopt,
                                                                     NimboText checksum = std::nullopt);
  Task<std::vector<NimboSpaceVisit>> GetMyVisitsAsync(int32_t limit);

 private:
  // Checks the pair and makes its query.
  static NimboQuery LoginIdentityQuery(const std::string& loginProvider, const std::string& loginUserId);
  static NimboQuery LikesQuery(NimboQuery query, int32_t limit, bool currentCycleOnly);
  static std::string PlayerPath(const std::string& playerId, std::string_view suffix);

  static Task<std::shared_ptr<NimboSpaceView>> GetViewAsync(NimboContextPtr context, std::string path,
                                                            NimboQuery query);
  static Task<std::shared_ptr<NimboSpaceStats>> GetStatsAsync(NimboContextPtr context, std::string path,
                                                              NimboQuery query);
  static Task<std::vector<NimboSpaceLikeItem>> GetLikesAsync(NimboContextPtr context, std::string path,
                                                             NimboQuery query);
  static Task<std::shared_ptr<NimboSpaceLikeResult>> LikeAsync(NimboContextPtr context, std::string path,
                                                               NimboQuery query);
  static Task<std::shared_ptr<NimboSpaceLikeResult>> UnlikeAsync(NimboContextPtr context, std::string path,
                                                                 NimboQuery query);
  static Task<NimboSpaceContentDownloadResult> DownloadAsync(NimboContextPtr context, std::string path,
                                                             NimboQuery query);
  static Task<std::shared_ptr<NimboSpaceContentUpdateResult>> UploadAsync(NimboContextPtr context,
                                                                          std::vector<NimboFormSection> sections);
  static Task<std::vector<NimboSpaceVisit>> GetVisitsAsync(NimboContextPtr context, NimboQuery query);
};

}  // namespace sprout
