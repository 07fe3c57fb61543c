#include "server/modules/NimboArchiveModule.h"

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/core/Utf.h"
#include "engine/system/Digest.h"

namespace sprout {

namespace {

std::string SlotPath(int32_t slotNo, std::string_view action) {
  return fmt::format("/archives/slot/{}/{}", slotNo, action);
}

}  // namespace

Task<std::vector<NimboArchiveSlot>> NimboArchiveModule::GetSlotsAsync() {
  return ExecuteAsync<std::vector<NimboArchiveSlot>>(
      [](NimboContextPtr context) { return GetSlotsInternalAsync(std::move(context)); });
}

Task<std::shared_ptr<NimboArchiveMeta>> NimboArchiveModule::GetMetaAsync(int32_t slotNo) {
  ValidateSlotNo(slotNo);
  co_return co_await ExecuteAsync<std::shared_ptr<NimboArchiveMeta>>(
      [slotNo](NimboContextPtr context) { return GetMetaInternalAsync(std::move(context), slotNo); });
}

Task<std::shared_ptr<NimboArchiveUploadResult>> NimboArchiveModule::UploadAsync(int32_t slotNo, std::string bytes,
                                                                                std::optional<int32_t> baseVersion,
                                                                                NimboText checksum) {
  ValidateSlotNo(slotNo);
  if (bytes.empty()) throw NimboArgumentException("bytes is required.", "bytes");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboArchiveUploadResult>>(
      [slotNo, bytes = std::move(bytes), baseVersion, checksum = std::move(checksum)](NimboContextPtr context) {
        return UploadInternalAsync(std::move(context), slotNo, bytes, baseVersion, checksum);
      });
}

Task<std::shared_ptr<NimboArchiveUploadResult>> NimboArchiveModule::UploadTextAsync(int32_t slotNo, NimboText text,
                                                                                    std::optional<int32_t> baseVersion,
                                                                                    NimboText checksum) {
  RequireNotNull(text, "text");
  return UploadAsync(slotNo, std::move(*text), baseVersion, std::move(checksum));
}

Task<std::shared_ptr<NimboArchiveUploadResult>> NimboArchiveModule::UploadJsonAsync(int32_t slotNo, NimboValue payload,
                                                                                    std::optional<int32_t> baseVersion,
                                                                                    NimboText checksum) {
  GetContext();
  if (payload.IsNull()) throw NimboArgumentNullException("payload");
  return UploadAsync(slotNo, NimboJson::Serialize(payload), baseVersion, std::move(checksum));
}

Task<NimboArchiveDownloadResult> NimboArchiveModule::DownloadAsync(int32_t slotNo) {
  ValidateSlotNo(slotNo);
  co_return co_await ExecuteAsync<NimboArchiveDownloadResult>(
      [slotNo](NimboContextPtr context) { return DownloadInternalAsync(std::move(context), slotNo); });
}

Task<std::string> NimboArchiveModule::DownloadTextAsync(int32_t slotNo) {
  const NimboArchiveDownloadResult result = co_await DownloadAsync(slotNo);
  co_return ToValidUtf8(result.Bytes);
}

Task<NimboValue> NimboArchiveModule::DownloadJsonAsync(int32_t slotNo) {
  const std::string text = co_await DownloadTextAsync(slotNo);
  if (IsBlank(text)) co_return NimboValue();
  co_return NimboJson::Deserialize(text);
}

void NimboArchiveModule::ValidateSlotNo(int32_t slotNo) {
  RequirePositive(slotNo, "slotNo", "slotNo must be greater than 0.");
}

std::string NimboArchiveModule::ComputeSha256(std::string_view bytes) {
  return Digest::Sha256Hex(bytes);
}

std::string NimboArchiveModule::NormalizeChecksum(const NimboText& checksum, std::string_view bytes) {
  if (!checksum || IsBlank(*checksum)) return ComputeSha256(bytes);
  std::string_view given = Trim(*checksum);
  if (StartsWithIgnoreCase(given, "sha256:")) given.remove_prefix(7);
  return std::string(given);
}

NimboText NimboArchiveModule::ReadHeader(const TextPairs& headers, std::string_view key) {
  for (const auto& [name, value] : headers) {
    if (EqualsIgnoreCase(name, key)) return value;
  }
  return std::nullopt;
}

int32_t NimboArchiveModule::ReadHeaderInt(const TextPairs& headers, std::string_view key) {
  const NimboText text = ReadHeader(headers, key);
  if (!text) return 0;
  return ParseInt(*text).value_or(0);
}

Task<std::vector<NimboArchiveSlot>> NimboArchiveModule::GetSlotsInternalAsync(NimboContextPtr context) {
  const NimboValue data = co_await context->Http.GetRawDataAsync("/archives/slots", {}, true);
  co_return NimboModelMapper::ToArchiveSlots(data);
}

Task<std::shared_ptr<NimboArchiveMeta>> NimboArchiveModule::GetMetaInternalAsync(NimboContextPtr context,
                                                                                 int32_t slotNo) {
  const NimboMap data = co_await context->Http.GetDataAsync(SlotPath(slotNo, "meta"), {}, true);
  co_return NimboModelMapper::ToArchiveMeta(data);
}

Task<std::shared_ptr<NimboArchiveUploadResult>> NimboArchiveModule::UploadInternalAsync(
    NimboContextPtr context, int32_t slotNo, std::string bytes, std::optional<int32_t> baseVersion,
    NimboText checksum) {
  std::string sent = NormalizeChecksum(checksum, bytes);
  std::vector<NimboFormSection> sections = {
      {.Name = "base_version", .Content = std::to_string(baseVersion.value_or(0))},
      {.Name = "checksum", .Content = std::move(sent)},
      {.Name = "file",
       .Content = std::move(bytes),
       .FileName = "archive.bin",
       .ContentType = "application/octet-stream"},
  };
  const NimboMap data =
      co_await context->Http.PostMultipartAsync(SlotPath(slotNo, "upload"), std::move(sections), true);
  co_return NimboModelMapper::ToArchiveUploadResult(data);
}

Task<NimboArchiveDownloadResult> NimboArchiveModule::DownloadInternalAsync(NimboContextPtr context, int32_t slotNo) {
  NimboBinaryResponse response = co_await context->Http.GetBytesAsync(SlotPath(slotNo, "download"), {}, true);
  co_return NimboArchiveDownloadResult{.Bytes = std::move(response.Bytes),
                                       .Version = ReadHeaderInt(response.Headers, "X-Archive-Version"),
                                       .Checksum = ReadHeader(response.Headers, "X-Archive-Checksum")};
}

}  // namespace sprout
