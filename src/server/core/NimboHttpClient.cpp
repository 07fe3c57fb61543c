#include "server/core/NimboHttpClient.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"

namespace sprout {
namespace {

constexpr std::string_view InvalidJson = "Invalid JSON response.";

bool IsSuccess(int status) {
  return status >= 200 && status <= 299;
}

// The engine's error text, when it gave one.
std::optional<std::string> EngineText(std::string_view engineError) {
  if (engineError.empty()) return std::nullopt;
  return std::string(engineError);
}

// The envelope's message; else the engine's text; else a fixed one. An empty message is a message.
std::string MessageOf(const NimboMap& envelope, std::string_view engineError) {
  if (std::optional<std::string> message = NimboValueReader::GetString(envelope, "message")) return *message;
  return EngineText(engineError).value_or("Request failed.");
}

NimboMap ParseObject(std::string_view body) {
  try {
    return NimboJson::Deserialize(body).AsObject();
  } catch (const NimboJsonException&) {
    return nullptr;
  }
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

FetchRequest MakeRequest(FetchMethod method, std::string address) {
  FetchRequest request;
  request.Method = method;
  request.Address = std::move(address);
  request.SizeLimit = NimboHttpClient::MostAnswerBytes;
  return request;
}

NimboMap ObjectOrEmpty(const NimboValue& value) {
  NimboMap map = value.AsObject();
  return map ? map : std::make_shared<NimboObject>();
}

}  // namespace

std::optional<std::string> NimboBinaryResponse::Header(std::string_view name) const {
  return FetchReply{.Headers = Headers}.Header(name);
}

Task<NimboMap> NimboHttpClient::GetDataAsync(std::string path, NimboQuery query, bool auth) const {
  return SendForDictionaryAsync(FetchMethod::Get, std::move(path), std::move(query), {}, auth);
}

Task<NimboValue> NimboHttpClient::GetRawDataAsync(std::string path, NimboQuery query, bool auth) const {
  return SendRawJsonAsync(FetchMethod::Get, std::move(path), std::move(query), {}, auth);
}

Task<NimboMap> NimboHttpClient::PostJsonAsync(std::string path, NimboValue body, bool auth) const {
  return SendForDictionaryAsync(FetchMethod::Post, std::move(path), {}, std::move(body), auth);
}

Task<NimboValue> NimboHttpClient::PostJsonRawAsync(std::string path, NimboValue body, bool auth,
                                                   NimboQuery query) const {
  return SendRawJsonAsync(FetchMethod::Post, std::move(path), std::move(query), std::move(body), auth);
}

Task<NimboValue> NimboHttpClient::SendPutJsonRawAsync(std::string path, NimboValue body, bool auth) const {
  return SendRawJsonAsync(FetchMethod::Put, std::move(path), {}, std::move(body), auth);
}

Task<NimboValue> NimboHttpClient::SendDeleteJsonRawAsync(std::string path, NimboQuery query, bool auth) const {
  return SendRawJsonAsync(FetchMethod::Delete, std::move(path), std::move(query), {}, auth);
}

Task<NimboMap> NimboHttpClient::PostMultipartAsync(std::string path, std::vector<NimboFormSection> sections,
                                                   bool auth) const {
  return SendMultipartAsync(FetchMethod::Post, std::move(path), std::move(sections), auth);
}

Task<NimboMap> NimboHttpClient::PutMultipartAsync(std::string path, std::vector<NimboFormSection> sections,
                                                  bool auth) const {
  return SendMultipartAsync(FetchMethod::Put, std::move(path), std::move(sections), auth);
}

Task<NimboBinaryResponse> NimboHttpClient::GetBytesAsync(std::string path, NimboQuery query, bool auth) const {
  FetchRequest request = MakeRequest(FetchMethod::Get, BuildUrl(_context.Options.BaseUrl, path, query));
  if (auth) AddAuthorizationHeader(request);
  request.SetHeader("Accept", "*/*");
  const FetchReply reply = co_await SendRequestAsync(std::move(request));
  EnsureSuccessOrThrow(reply);
  co_return NimboBinaryResponse{reply.Body, reply.Headers};
}

void NimboHttpClient::EnsureSuccessOrThrow(const FetchReply& reply) {
  if (!IsSuccess(reply.Status))
    std::rethrow_exception(CreateExceptionFromResponse(reply.Status, reply.Body, reply.Error));
}

std::string NimboHttpClient::EscapePathSegment(std::string_view value, std::string_view paramName) {
  if (IsBlank(value)) throw NimboArgumentException(std::string(paramName) + " is required.", std::string(paramName));
  // The address would lose such a segment, or step up out of the path, and so call another endpoint.
  if (value == "." || value == "..") {
    throw NimboArgumentException(std::string(paramName) + " must not be \".\" or \"..\".", std::string(paramName));
  }
  return Url::Escape(value);
}

std::string NimboHttpClient::BuildUrl(std::string_view baseUrl, std::string_view path, const NimboQuery& query) {
  std::string address(baseUrl);
  if (!path.starts_with('/')) address += '/';
  address += path;
  bool first = true;
  for (const auto& [key, value] : query) {
    if (IsBlank(value)) continue;
    address += first ? '?' : '&';
    first = false;
    address += Url::Escape(key) + '=' + Url::Escape(value);
  }
  return address;
}

NimboValue NimboHttpClient::ParseEnvelope(int status, std::string_view body, std::string_view engineError) {
  const bool success = IsSuccess(status);
  if (IsBlank(body)) {
    if (success) return std::make_shared<NimboObject>();
    throw NimboHttpException(status, EngineText(engineError).value_or("HTTP error."));
  }
  const NimboMap envelope = ParseObject(body);
  if (!envelope) throw NimboHttpException(status, std::string(InvalidJson));
  const int code = NimboValueReader::GetInt(envelope, "code");
  if (!success || code != 0) {
    std::rethrow_exception(NimboErrorClassifier::Classify(status, code, MessageOf(envelope, engineError)));
  }
  const auto data = envelope->find("data");
  if (data == envelope->end()) return std::make_shared<NimboObject>();
  return data->second;
}

std::exception_ptr NimboHttpClient::CreateExceptionFromResponse(int status, std::string_view body,
                                                                std::string_view engineError) {
  if (!IsBlank(body)) {
    if (const NimboMap envelope = ParseObject(body)) {
      return NimboErrorClassifier::Classify(status, NimboValueReader::GetInt(envelope, "code"),
                                            MessageOf(envelope, engineError));
    }
  }
  return std::make_exception_ptr(NimboHttpException(status, EngineText(engineError).value_or("HTTP error.")));
}

Task<NimboValue> NimboHttpClient::SendRawJsonAsync(FetchMethod method, std::string path, NimboQuery query,
                                                   NimboValue body, bool auth) const {
  FetchRequest request = MakeRequest(method, BuildUrl(_context.Options.BaseUrl, path, query));
  request.SetHeader("Accept", "application/json");
  if (!body.IsNull()) request.SetBody(NimboJson::Serialize(body), "application/json");
  if (auth) AddAuthorizationHeader(request);
  const FetchReply reply = co_await SendRequestAsync(std::move(request));
  co_return ParseEnvelope(reply.Status, reply.Body, reply.Error);
}

Task<NimboMap> NimboHttpClient::SendForDictionaryAsync(FetchMethod method, std::string path, NimboQuery query,
                                                       NimboValue body, bool auth) const {
  const NimboValue data = co_await SendRawJsonAsync(method, std::move(path), std::move(query), std::move(body), auth);
  co_return ObjectOrEmpty(data);
}

Task<NimboMap> NimboHttpClient::SendMultipartAsync(FetchMethod method, std::string path,
                                                   std::vector<NimboFormSection> sections, bool auth) const {
  FetchRequest request = MakeRequest(method, BuildUrl(_context.Options.BaseUrl, path, {}));
  for (const NimboFormSection& section : sections) {
    if (HasLineBreak(section.Name) || HasLineBreak(section.FileName) || HasLineBreak(section.ContentType)) {
      throw NimboArgumentException("A form section's name, file name or content type holds a line break.", "sections");
    }
  }
  request.Parts = std::move(sections);
  if (auth) AddAuthorizationHeader(request);
  request.SetHeader("Accept", "application/json");
  const FetchReply reply = co_await SendRequestAsync(std::move(request));
  co_return ObjectOrEmpty(ParseEnvelope(reply.Status, reply.Body, reply.Error));
}

void NimboHttpClient::AddAuthorizationHeader(FetchRequest& request) const {
  const NimboText& token = _context.Session.AccessToken();
  if (!token || IsBlank(*token)) throw NimboAuthExpiredException("Missing access token.", 0);
  // A line break would end the header and begin another of the server's choosing.
  if (HasLineBreak(*token)) throw NimboAuthExpiredException("Invalid access token.", 0);
  request.SetHeader("Authorization", "Bearer " + *token);
}

Task<FetchReply> NimboHttpClient::SendRequestAsync(FetchRequest request) {
  // Real time, not frame time: a frame counts for a third of a second at most, so on a slow host frame time would
  // stretch the wait far beyond its length.
  const double start = Clock::RealSeconds();
  const auto lastActivity = std::make_shared<double>(start);
  request.Activity = [lastActivity] { *lastActivity = Clock::RealSeconds(); };
  CancellationSource cancel;
  std::optional<Task<FetchReply>> exchange;
  std::exception_ptr failure;
  try {
    exchange.emplace(Fetch(std::move(request), cancel.Token()));
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw NimboNetworkException("Failed to send request.", failure);

  const auto stalled = [lastActivity] { return Clock::RealSeconds() - *lastActivity >= NimboHttpClient::StallSeconds; };
  // A server that sends a byte now and then is never stalled, so the stall alone would let it hold the caller forever.
  const auto late = [start] { return Clock::RealSeconds() - start >= NimboHttpClient::DeadlineSeconds; };
  co_await WaitUntil([&] { return !exchange->IsPending() || stalled() || late(); });
  if (exchange->IsPending()) {
    cancel.Cancel();
    if (stalled()) {
      throw NimboNetworkException(
          fmt::format("The server made no progress for {} seconds.", NimboHttpClient::StallSeconds));
    }
    throw NimboNetworkException(
        fmt::format("The server did not answer within {} seconds.", NimboHttpClient::DeadlineSeconds));
  }
  FetchReply reply;
  try {
    reply = co_await *exchange;
  } catch (...) {
    failure = std::current_exception();
  }
  if (failure) throw NimboNetworkException("Failed to send request.", failure);
  if (reply.Outcome == FetchOutcome::ConnectionError || reply.Outcome == FetchOutcome::DataError) {
    throw NimboNetworkException(reply.Error.empty() ? "Network error." : reply.Error);
  }
  co_return reply;
}

}  // namespace sprout
