#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/flow/Cancellation.h"
#include "engine/flow/Task.h"
#include "engine/net/Url.h"

namespace sprout {

enum class FetchMethod { Get, Post, Put, Delete };

// One part of a multipart form: a plain field, or with a file name a file.
struct FormPart {
  std::string Name;
  std::string Content;
  std::string FileName;
  std::string ContentType;
};

// An HTTP request. Only http and https are spoken, and certificates are verified. A GET or a POST follows redirects,
// but does not take its Authorization header to another host.
struct FetchRequest {
  static constexpr uint64_t UsualSizeLimit = 32 << 20;

  std::string Address;
  FetchMethod Method = FetchMethod::Get;
  TextPairs Headers;
  // Sent with every method but GET. With Parts, the body is a multipart form of those instead.
  std::string Body;
  std::vector<FormPart> Parts;
  // For the whole exchange, in real seconds; 0 is none.
  double TimeOut = 0;
  // The longest answer that is accepted, once unpacked.
  uint64_t SizeLimit = UsualSizeLimit;
  // Told, at most once a frame, how many bytes have arrived and how many are expected (0 while unknown).
  Callback<uint64_t, uint64_t> Progress;
  // Told, at most once a frame, that bytes went out or came in: for a caller that gives up on a stalled exchange.
  Callback<> Activity;

  // Replaces a header of the same name in any letter case.
  void SetHeader(std::string name, std::string value);
  void SetBody(std::string bytes, std::string contentType);
  // A URL-encoded form.
  void SetForm(const TextPairs& fields);
};

enum class FetchOutcome {
  Success,
  // No whole answer came: a bad address or header, no route, an untrusted certificate, a time-out.
  ConnectionError,
  // The server answered with a status outside 200 to 299; the body is there to be read.
  ProtocolError,
  // The answer is too long or cannot be unpacked.
  DataError,
};

// How a request ended.
struct FetchReply {
  FetchOutcome Outcome = FetchOutcome::ConnectionError;
  // 0 when no answer began.
  int Status = 0;
  // Those of the last answer, after any redirects.
  TextPairs Headers;
  std::string Body;
  // Empty on success.
  std::string Error;

  bool Succeeded() const { return Outcome == FetchOutcome::Success; }
  // The first of that name in any letter case.
  std::optional<std::string> Header(std::string_view name) const;
};

// Ends in FrameStage::Poll of a later frame, however the request fares. Cancelling breaks the request off there and
// throws Cancelled.
Task<FetchReply> Fetch(FetchRequest request, CancellationToken token = {});
// The same with a callback, which a cancelled request never calls.
void FetchThen(FetchRequest request, Callback<const FetchReply&> done, CancellationToken token = {});

}  // namespace sprout
