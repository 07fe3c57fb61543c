/*
 * Turns calls on a player's space into HTTP requests and maps the answers to result types. A
 * public method first checks its arguments and builds a path or query, then hands ExecuteAsync a
 * callback, which calls a private static coroutine with the context. The path and query are
 * captured by value and copied into that coroutine, so neither depends on the caller's strings. A
 * player id goes into the path, while a login pair goes into the query of a fixed by-login path.
 * UpdateMyAsync only prepares bytes and a content type, and leaves the sending to
 * UploadMyContentAsync.
 */
#include "server/modules/NimboSpaceModule.h"

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/system/Digest.h"

namespace sprout {

namespace {

constexpr std::string_view OctetStream = "application/octet-stream";

// True for an absent text as well as a blank one; the null test comes first because *text is
// undefined without a value.
bool IsBlankText(const NimboText& text) {
  return !text || IsBlank(*text);
}

// Header names are matched without regard to case, as HTTP asks, and the first match wins. A
// header that is there but empty gives an empty text, not null.
NimboText ReadHeader(const TextPairs& headers, std::string_view key) {
  for (const auto& [name, value] : headers) {
    if (EqualsIgnoreCase(name, key)) return value;
  }
  return std::nullopt;
}

// A version that is missing and one that does not parse both give 0; a missing checksum or content
// type stays null.
NimboSpaceContentDownloadResult ToDownloadResult(NimboBinaryResponse response) {
  const NimboText version = ReadHeader(response.Headers, "X-Space-Version");
  return {.Bytes = std::move(response.Bytes),
          .Version = version ? ParseLong(*version).value_or(0) : 0,
          .Checksum = ReadHeader(response.Headers, "X-Space-Checksum"),
          .ContentType = ReadHeader(response.Headers, "Content-Type")};
}

// For example, " SHA256:ab12 " is trimmed, loses its 7-character prefix and gives "ab12". What
// remains is returned as given, in the letter case it came in.
std::string ChecksumOf(const NimboText& checksum, std::string_view bytes) {
  if (IsBlankText(checksum)) return Digest::Sha256Hex(bytes);
  std::string_view given = Trim(*checksum);
  if (StartsWithIgnoreCase(given, "sha256:")) given.remove_prefix(7);
  return std::string(given);
}

}  // namespace

Task<std::shared_ptr<NimboSpaceView>> NimboSpaceModule::GetByPlayerIdAsync(std::string playerId) {
  // Built before ExecuteAsync, so an id that PlayerPath refuses sends no request.
  std::string path = PlayerPath(playerId, "");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceView>>(
      [path = std::move(path)](NimboContextPtr context) { return GetViewAsync(std::move(context), path, {}); });
}

Task<std::shared_ptr<NimboSpaceView>> NimboSpaceModule::GetByLoginIdentityAsync(std::string loginProvider,
                                                                                std::string loginUserId) {
  NimboQuery query = LoginIdentityQuery(loginProvider, loginUserId);
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceView>>([query = std::move(query)](NimboContextPtr context) {
    return GetViewAsync(std::move(context), "/spaces/by-login", query);
  });
}

Task<std::shared_ptr<NimboSpaceStats>> NimboSpaceModule::GetStatsByPlayerIdAsync(std::string playerId) {
  std::string path = PlayerPath(playerId, "/stats");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceStats>>(
      [path = std::move(path)](NimboContextPtr context) { return GetStatsAsync(std::move(context), path, {}); });
}

Task<std::shared_ptr<NimboSpaceStats>> NimboSpaceModule::GetStatsByLoginIdentityAsync(std::string loginProvider,
                                                                                      std::string loginUserId) {
  NimboQuery query = LoginIdentityQuery(loginProvider, loginUserId);
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceStats>>(
      [query = std::move(query)](NimboContextPtr context) {
        return GetStatsAsync(std::move(context), "/spaces/by-login/stats", query);
      });
}

Task<std::vector<NimboSpaceLikeItem>> NimboSpaceModule::GetLikesByPlayerIdAsync(std::string playerId, int32_t limit,
                                                                                bool currentCycleOnly) {
  std::string path = PlayerPath(playerId, "/likes");
  co_return co_await ExecuteAsync<std::vector<NimboSpaceLikeItem>>(
      [path = std::move(path), query = LikesQuery({}, limit, currentCycleOnly)](NimboContextPtr context) {
        return GetLikesAsync(std::move(context), path, query);
      });
}

Task<std::vector<NimboSpaceLikeItem>> NimboSpaceModule::GetLikesByLoginIdentityAsync(std::string loginProvider,
                                                                                     std::string loginUserId,
                                                                                     int32_t limit,
                                                                                     bool currentCycleOnly) {
  // With currentCycleOnly set, the query ends up with four entries: the login pair, limit and
  // scope.
  NimboQuery query = LikesQuery(LoginIdentityQuery(loginProvider, loginUserId), limit, currentCycleOnly);
  co_return co_await ExecuteAsync<std::vector<NimboSpaceLikeItem>>([query = std::move(query)](NimboContextPtr context) {
    return GetLikesAsync(std::move(context), "/spaces/by-login/likes", query);
  });
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::LikeByPlayerIdAsync(std::string playerId) {
  // LikeAsync posts to this path, while UnlikeAsync deletes on the same one: the HTTP verb alone
  // tells them apart.
  std::string path = PlayerPath(playerId, "/like");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceLikeResult>>(
      [path = std::move(path)](NimboContextPtr context) { return LikeAsync(std::move(context), path, {}); });
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::UnlikeByPlayerIdAsync(std::string playerId) {
  std::string path = PlayerPath(playerId, "/like");
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceLikeResult>>(
      [path = std::move(path)](NimboContextPtr context) { return UnlikeAsync(std::move(context), path, {}); });
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::LikeByLoginIdentityAsync(std::string loginProvider,
                                                                                       std::string loginUserId) {
  NimboQuery query = LoginIdentityQuery(loginProvider, loginUserId);
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceLikeResult>>(
      [query = std::move(query)](NimboContextPtr context) {
        return LikeAsync(std::move(context), "/spaces/by-login/like", query);
      });
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::UnlikeByLoginIdentityAsync(std::string loginProvider,
                                                                                         std::string loginUserId) {
  NimboQuery query = LoginIdentityQuery(loginProvider, loginUserId);
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceLikeResult>>(
      [query = std::move(query)](NimboContextPtr context) {
        return UnlikeAsync(std::move(context), "/spaces/by-login/like", query);
      });
}

Task<NimboSpaceContentDownloadResult> NimboSpaceModule::DownloadContentByPlayerIdAsync(std::string playerId) {
  std::string path = PlayerPath(playerId, "/content");
  co_return co_await ExecuteAsync<NimboSpaceContentDownloadResult>(
      [path = std::move(path)](NimboContextPtr context) { return DownloadAsync(std::move(context), path, {}); });
}

Task<NimboSpaceContentDownloadResult> NimboSpaceModule::DownloadContentByLoginIdentityAsync(std::string loginProvider,
                                                                                            std::string loginUserId) {
  NimboQuery query = LoginIdentityQuery(loginProvider, loginUserId);
  co_return co_await ExecuteAsync<NimboSpaceContentDownloadResult>([query = std::move(query)](NimboContextPtr context) {
    return DownloadAsync(std::move(context), "/spaces/by-login/content", query);
  });
}

Task<std::shared_ptr<NimboSpaceContentUpdateResult>> NimboSpaceModule::UploadMyContentAsync(
    std::optional<int64_t> baseVersion, NimboText contentType, NimboText checksum, std::optional<std::string> bytes) {
  // Has to come before the reads of *bytes below, which are undefined on an empty optional.
  RequireNotNull(bytes, "bytes");
  // The content type becomes a header of the file's part, where a line break would start another.
  if (contentType && contentType->find_first_of("\r\n") != std::string::npos) {
    throw NimboArgumentException("contentType must not hold a line break.", "contentType");
  }
  // False for an absent, empty or blank type: the content_type field is then left out, and the
  // file part falls back to "application/octet-stream".
  const bool typed = !IsBlankText(contentType);
  std::vector<NimboFormSection> sections;
  // Always sent: a base version of 7 goes out as "7", an absent one as "0", the same as an
  // explicit 0.
  sections.push_back({.Name = "base_version", .Content = std::to_string(baseVersion.value_or(0))});
  if (typed) sections.push_back({.Name = "content_type", .Content = *contentType});
  // Must run before the bytes are moved into the file section; after that, the digest would be
  // taken over a moved-from string.
  std::string sum = ChecksumOf(checksum, *bytes);
  // Blank only when the given checksum was nothing but "sha256:". The field is then left out, and
  // no digest is computed in its place.
  if (!IsBlank(sum)) sections.push_back({.Name = "checksum", .Content = std::move(sum)});
  sections.push_back({.Name = "file",
                      .Content = std::move(*bytes),
                      .FileName = "space-content.bin",
                      .ContentType = typed ? *contentType : std::string(OctetStream)});
  // The callback cannot change what it captured, so UploadAsync gets a copy of the sections, the
  // whole content included, and the captured ones stay intact.
  co_return co_await ExecuteAsync<std::shared_ptr<NimboSpaceContentUpdateResult>>(
      [sections = std::move(sections)](NimboContextPtr context) { return UploadAsync(std::move(context), sections); });
}

Task<std::shared_ptr<NimboSpaceContentUpdateResult>> NimboSpaceModule::UpdateMyAsync(NimboSpacePayload payload,
                                                                                     std::optional<int64_t> baseVersion,
                                                                                     NimboText contentType,
                                                                                     NimboText checksum) {
  GetContext();
  std::string bytes;
  std::string_view usualType;
  // get_if gives null when the variant holds a NimboValue, so the std::get in the other branch
  // finds the type it asks for.
  if (NimboBytes* raw = std::get_if<NimboBytes>(&payload)) {
    bytes = std::move(raw->Data);
    usualType = OctetStream;
  } else {
    const NimboValue& value = std::get<NimboValue>(payload);
    // A null value is refused instead of being uploaded as the JSON text null.
    if (value.IsNull()) throw NimboArgumentNullException("payload");
    // A text goes up without JSON quotes: hi is sent as 2 bytes, where its JSON form would take 4.
    if (const std::string* text = value.AsString()) {
      bytes = *text;
      usualType = "text/plain";
    } else {
      bytes = NimboJson::Serialize(value);
      usualType = "application/json";
    }
  }
  // Only an absent type takes the payload's own; an empty one is sent as it is, and so as none.
  if (!contentType) contentType = std::string(usualType);
  // The line break test and the checksum happen in there, the latter over the bytes prepared
  // above.
  co_return co_await UploadMyContentAsync(baseVersion, std::move(contentType), std::move(checksum), std::move(bytes));
}

Task<std::vector<NimboSpaceVisit>> NimboSpaceModule::GetMyVisitsAsync(int32_t limit) {
  NimboQuery query;
  // A limit of 0 or -5 becomes 20, while 500 is sent as it is: there is no upper bound on this
  // side.
  query["limit"] = std::to_string(limit < 1 ? 20 : limit);
  return ExecuteAsync<std::vector<NimboSpaceVisit>>(
      [query = std::move(query)](NimboContextPtr context) { return GetVisitsAsync(std::move(context), query); });
}

NimboQuery NimboSpaceModule::LoginIdentityQuery(const std::string& loginProvider, const std::string& loginUserId) {
  RequireNotEmpty(loginProvider, "loginProvider");
  RequireNotEmpty(loginUserId, "loginUserId");
  NimboQuery query;
  query["login_provider"] = loginProvider;
  query["login_user_id"] = loginUserId;
  return query;
}

// Takes the query by value and adds to it, so the login pair it may come with is kept. Without
// currentCycleOnly the scope entry is left out altogether, not sent with another value.
NimboQuery NimboSpaceModule::LikesQuery(NimboQuery query, int32_t limit, bool currentCycleOnly) {
  query["limit"] = std::to_string(limit < 1 ? 20 : limit);
  if (currentCycleOnly) query["scope"] = "cycle";
  return query;
}

// The id "p1" with the suffix "/likes" gives "/spaces/p1/likes". The id is escaped because a slash
// or question mark in it would otherwise change the path; the suffix is added as it is, so it must
// bring its own leading slash.
std::string NimboSpaceModule::PlayerPath(const std::string& playerId, std::string_view suffix) {
  RequireNotEmpty(playerId, "playerId");
  return "/spaces/" + NimboHttpClient::EscapePathSegment(playerId, "playerId") + std::string(suffix);
}

// A coroutine that takes everything by value: its frame owns the context, path and query, which
// thus last through the wait even when the callback is gone.
Task<std::shared_ptr<NimboSpaceView>> NimboSpaceModule::GetViewAsync(NimboContextPtr context, std::string path,
                                                                     NimboQuery query) {
  const NimboMap data = co_await context->Http.GetDataAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToSpaceView(data);
}

Task<std::shared_ptr<NimboSpaceStats>> NimboSpaceModule::GetStatsAsync(NimboContextPtr context, std::string path,
                                                                       NimboQuery query) {
  const NimboMap data = co_await context->Http.GetDataAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToSpaceStats(data);
}

Task<std::vector<NimboSpaceLikeItem>> NimboSpaceModule::GetLikesAsync(NimboContextPtr context, std::string path,
                                                                      NimboQuery query) {
  // Asks for the raw value, not a map, because the list mapper takes a NimboValue.
  const NimboValue data = co_await context->Http.GetRawDataAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToSpaceLikeItems(data);
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::LikeAsync(NimboContextPtr context, std::string path,
                                                                        NimboQuery query) {
  // The like carries an empty object as its body; the player is named by the path or the query
  // alone.
  const NimboValue data =
      co_await context->Http.PostJsonRawAsync(std::move(path), NimboObject{}, true, std::move(query));
  co_return NimboModelMapper::ToSpaceLikeResult(NimboModelMapper::ExtractObject(data));
}

Task<std::shared_ptr<NimboSpaceLikeResult>> NimboSpaceModule::UnlikeAsync(NimboContextPtr context, std::string path,
                                                                          NimboQuery query) {
  const NimboValue data = co_await context->Http.SendDeleteJsonRawAsync(std::move(path), std::move(query), true);
  co_return NimboModelMapper::ToSpaceLikeResult(NimboModelMapper::ExtractObject(data));
}

// No model mapper here: the content comes as raw bytes, with its version, checksum and type in the
// headers.
Task<NimboSpaceContentDownloadResult> NimboSpaceModule::DownloadAsync(NimboContextPtr context, std::string path,
                                                                      NimboQuery query) {
  NimboBinaryResponse response = co_await context->Http.GetBytesAsync(std::move(path), std::move(query), true);
  co_return ToDownloadResult(std::move(response));
}

Task<std::shared_ptr<NimboSpaceContentUpdateResult>> NimboSpaceModule::UploadAsync(
    NimboContextPtr context, std::vector<NimboFormSection> sections) {
  // The path is fixed to "me", so no player id or login pair is needed.
  const NimboMap data = co_await context->Http.PutMultipartAsync("/spaces/me/content", std::move(sections), true);
  co_return NimboModelMapper::ToSpaceContentUpdateResult(data);
}

Task<std::vector<NimboSpaceVisit>> NimboSpaceModule::GetVisitsAsync(NimboContextPtr context, NimboQuery query) {
  const NimboValue data = co_await context->Http.GetRawDataAsync("/spaces/me/visits", std::move(query), true);
  co_return NimboModelMapper::ToSpaceVisits(data);
}

}  // namespace sprout
