#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/core/NimboModels.h"
#include "server/core/NimboModuleBase.h"

namespace sprout {

// The logged-in player's save data on the game server, in numbered slots from 1. An upload names the version it was
// made from, so that the server can refuse one made from stale data. Reached as Nimbo::Archive().
class NimboArchiveModule final : public NimboModuleBase {
 public:
  Task<std::vector<NimboArchiveSlot>> GetSlotsAsync();
  Task<std::shared_ptr<NimboArchiveMeta>> GetMetaAsync(int32_t slotNo);
  // Without a checksum, the SHA-256 of the bytes is sent; a given one loses its blanks and a leading "sha256:".
  Task<std::shared_ptr<NimboArchiveUploadResult>> UploadAsync(int32_t slotNo, std::string bytes,
                                                              std::optional<int32_t> baseVersion = std::nullopt,
                                                              NimboText checksum = std::nullopt);
  // These two throw at the call for a missing text or payload, or a payload that cannot be written.
  Task<std::shared_ptr<NimboArchiveUploadResult>> UploadTextAsync(int32_t slotNo, NimboText text,
                                                                  std::optional<int32_t> baseVersion = std::nullopt,
                                                                  NimboText checksum = std::nullopt);
  Task<std::shared_ptr<NimboArchiveUploadResult>> UploadJsonAsync(int32_t slotNo, NimboValue payload,
                                                                  std::optional<int32_t> baseVersion = std::nullopt,
                                                                  NimboText checksum = std::nullopt);
  // The checksum that comes with the bytes is not compared with them.
  Task<NimboArchiveDownloadResult> DownloadAsync(int32_t slotNo);
  Task<std::string> DownloadTextAsync(int32_t slotNo);
  // Null for a slot holding blank text.
  Task<NimboValue> DownloadJsonAsync(int32_t slotNo);

 private:
  static void ValidateSlotNo(int32_t slotNo);
  static std::string ComputeSha256(std::string_view bytes);
  static std::string NormalizeChecksum(const NimboText& checksum, std::string_view bytes);
  static NimboText ReadHeader(const TextPairs& headers, std::string_view key);
  static int32_t ReadHeaderInt(const TextPairs& headers, std::string_view key);

  static Task<std::vector<NimboArchiveSlot>> GetSlotsInternalAsync(NimboContextPtr context);
  static Task<std::shared_ptr<NimboArchiveMeta>> GetMetaInternalAsync(NimboContextPtr context, int32_t slotNo);
  static Task<std::shared_ptr<NimboArchiveUploadResult>> UploadInternalAsync(NimboContextPtr context, int32_t slotNo,
                                                                             std::string bytes,
                                                                             std::optional<int32_t> baseVersion,
                                                                             NimboText checksum);
  static Task<NimboArchiveDownloadResult> DownloadInternalAsync(NimboContextPtr context, int32_t slotNo);
};

}  // namespace sprout
