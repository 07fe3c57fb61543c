#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/flow/Task.h"
#include "engine/net/Fetch.h"
#include "server/core/NimboJson.h"

namespace sprout {

struct NimboContext;

// Pairs in the order they were added; one with a blank value is left out of the address.
using NimboQuery = OrderedMap<std::string, std::string>;
// A plain field, or with a file name a file.
using NimboFormSection = FormPart;

// A raw download: the body untouched and the answer's headers as the server sent them.
struct NimboBinaryResponse {
  std::string Bytes;
  TextPairs Headers;

  // The first of that name in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

// The one place where the game server's client meets the network. It reads the base address and the session's token
// from its context at each call, and turns every failure into one of the NimboException family. A request that makes
// no progress for StallSeconds fails, and so does one that has not ended DeadlineSeconds after it was sent, however
// the server keeps it moving; no answer may be longer than MostAnswerBytes.
class NimboHttpClient {
 public:
  static constexpr double StallSeconds = 15;
  // The whole exchange, answer included. It is the stall's length, so that a launch waits for the server as long
  // whether the server says nothing or trickles.
  static constexpr double DeadlineSeconds = 15;
  static constexpr uint64_t MostAnswerBytes = 32 << 20;

  explicit NimboHttpClient(const NimboContext& context) : _context(context) {}

  // `auth` sends the session's bearer token, and fails with NimboAuthExpiredException when there is none. A body
  // that is null sends none.
  Task<NimboMap> GetDataAsync(std::string path, NimboQuery query, bool auth) const;
  Task<NimboValue> GetRawDataAsync(std::string path, NimboQuery query, bool auth) const;
  Task<NimboMap> PostJsonAsync(std::string path, NimboValue body, bool auth) const;
  Task<NimboValue> PostJsonRawAsync(std::string path, NimboValue body, bool auth, NimboQuery query = {}) const;
  Task<NimboValue> SendPutJsonRawAsync(std::string path, NimboValue body, bool auth) const;
  Task<NimboValue> SendDeleteJsonRawAsync(std::string path, NimboQuery query, bool auth) const;
  Task<NimboMap> PostMultipartAsync(std::string path, std::vector<NimboFormSection> sections, bool auth) const;
  Task<NimboMap> PutMultipartAsync(std::string path, std::vector<NimboFormSection> sections, bool auth) const;
  Task<NimboBinaryResponse> GetBytesAsync(std::string path, NimboQuery query, bool auth) const;

  // An argument made safe to stand as one segment of a path. A blank one, or "." or "..", which the address would
  // lose, is refused with NimboArgumentException naming the parameter.
  static std::string EscapePathSegment(std::string_view value, std::string_view paramName);
  // The base address, the path with one leading "/", and the non-blank pairs of the query, escaped.
  static std::string BuildUrl(std::string_view baseUrl, std::string_view path, const NimboQuery& query);

  // The result of an answer as an envelope {code, message, data}: its data, or null data as null, or an empty map
  // when there is no "data". A failure is thrown as the error the answer stands for.
  static NimboValue ParseEnvelope(int status, std::string_view body, std::string_view engineError);
  // The error of a failed raw download.
  static std::exception_ptr CreateExceptionFromResponse(int status, std::string_view body,
                                                        std::string_view engineError);

 private:
  Task<NimboValue> SendRawJsonAsync(FetchMethod method, std::string path, NimboQuery query, NimboValue body,
                                    bool auth) const;
  Task<NimboMap> SendForDictionaryAsync(FetchMethod method, std::string path, NimboQuery query, NimboValue body,
                                        bool auth) const;
  Task<NimboMap> SendMultipartAsync(FetchMethod method, std::string path, std::vector<NimboFormSection> sections,
                                    bool auth) const;
  void AddAuthorizationHeader(FetchRequest& request) const;
  // Sends the request and waits for the end of its exchange, failing with NimboNetworkException when no whole answer
  // came, nothing moved for StallSeconds of real time, or DeadlineSeconds of it passed.
  static Task<FetchReply> SendRequestAsync(FetchRequest request);
  // A raw download's failing status as its error.
  static void EnsureSuccessOrThrow(const FetchReply& reply);

  const NimboContext& _context;
};

}  // namespace sprout
