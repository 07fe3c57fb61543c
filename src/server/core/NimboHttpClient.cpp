#include "server/core/NimboHttpClient.h"

#include "engine/core/NotBuilt.h"
#include "server/core/NimboContext.h"

namespace sprout {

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

Task<NimboBinaryResponse> NimboHttpClient::GetBytesAsync(std::string /*path*/, NimboQuery /*query*/,
                                                         bool /*auth*/) const {
  NotBuilt();
  co_return NimboBinaryResponse{};
}

std::string NimboHttpClient::EscapePathSegment(std::string_view value, std::string_view /*paramName*/) {
  NotBuilt();
  return std::string(value);
}

std::string NimboHttpClient::BuildUrl(std::string_view baseUrl, std::string_view path, const NimboQuery& /*query*/) {
  NotBuilt();
  return std::string(baseUrl) + std::string(path);
}

NimboValue NimboHttpClient::ParseEnvelope(int /*status*/, std::string_view /*body*/, std::string_view /*engineError*/) {
  NotBuilt();
  return {};
}

std::exception_ptr NimboHttpClient::CreateExceptionFromResponse(int /*status*/, std::string_view /*body*/,
                                                                std::string_view /*engineError*/) {
  NotBuilt();
  return nullptr;
}

Task<NimboValue> NimboHttpClient::SendRawJsonAsync(FetchMethod /*method*/, std::string /*path*/, NimboQuery /*query*/,
                                                   NimboValue /*body*/, bool /*auth*/) const {
  NotBuilt();
  co_return NimboValue();
}

Task<NimboMap> NimboHttpClient::SendForDictionaryAsync(FetchMethod /*method*/, std::string /*path*/,
                                                       NimboQuery /*query*/, NimboValue /*body*/, bool /*auth*/) const {
  NotBuilt();
  co_return std::make_shared<NimboObject>();
}

Task<NimboMap> NimboHttpClient::SendMultipartAsync(FetchMethod /*method*/, std::string /*path*/,
                                                   std::vector<NimboFormSection> /*sections*/, bool /*auth*/) const {
  NotBuilt();
  co_return std::make_shared<NimboObject>();
}

void NimboHttpClient::AddAuthorizationHeader(FetchRequest& /*request*/) const {
  NotBuilt();
}

Task<FetchReply> SendNimboRequest(FetchRequest /*request*/) {
  NotBuilt();
  co_return FetchReply{};
}

}  // namespace sprout
