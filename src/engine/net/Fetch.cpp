/*
 * Fills in requests, looks up reply headers and hands each exchange to the shared Fetcher.
 * FetchThen wraps the same task in a small coroutine for callers that prefer a callback.
 */
#include "engine/net/Fetch.h"

#include "engine/core/Strings.h"
#include "engine/net/Fetcher.h"

namespace sprout {
namespace {

// Both parameters are taken by value, because the coroutine outlives the call that started it.
Task<> CallWhenDone(Task<FetchReply> reply, Callback<const FetchReply&> done) {
  // When a cancelled request throws from the await, `done` is not reached.
  done(co_await reply);
}

}  // namespace

void FetchRequest::SetHeader(std::string name, std::string value) {
  // Erasing every match first leaves one header of that name, at the end of the list.
  std::erase_if(Headers, [&](const auto& header) { return EqualsIgnoreCase(header.first, name); });
  Headers.emplace_back(std::move(name), std::move(value));
}

void FetchRequest::SetBody(std::string bytes, std::string contentType) {
  Body = std::move(bytes);
  SetHeader("Content-Type", std::move(contentType));
}

void FetchRequest::SetForm(const TextPairs& fields) {
  SetBody(Url::EncodeFields(fields), "application/x-www-form-urlencoded");
}

std::optional<std::string> FetchReply::Header(std::string_view name) const {
  for (const auto& [candidate, value] : Headers) {
    if (EqualsIgnoreCase(candidate, name)) return value;
  }
  return std::nullopt;
}

Task<FetchReply> Fetch(FetchRequest request, CancellationToken token) {
  return Fetcher::Get().Start(std::move(request), std::move(token));
}

void FetchThen(FetchRequest request, Callback<const FetchReply&> done, CancellationToken token) {
  CallWhenDone(Fetch(std::move(request), std::move(token)), std::move(done));
}

}  // namespace sprout
