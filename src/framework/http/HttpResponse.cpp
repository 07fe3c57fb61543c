/*
 * Gives callers one envelope to read, however the request ended. The constructor notes whether the
 * network failed, and JsonObject builds the envelope on demand from that error or from the body.
 * Code, Message and the data accessors all read through it, so they need no separate error path.
 */
#include "framework/http/HttpResponse.h"

#include "framework/json/QJsonUtility.h"

namespace sprout {
namespace {

std::shared_ptr<JsonObject> ErrorEnvelope(int code, std::string_view message) {
  auto envelope = std::make_shared<JsonObject>();
  envelope->Put("code", code);
  envelope->Put("message", message);
  envelope->Put("data", nullptr);
  return envelope;
}

std::shared_ptr<JsonObject> ParseEnvelope(const HttpContent& content) {
  try {
    // Throwing sends bytes down the same path as malformed text, to the error envelope below.
    if (content.IsBytes) throw DataException("HttpResponse.Content is byte[]");
    if (std::shared_ptr<JsonObject> envelope = QJsonUtility::ToObject(content.Data)) return envelope;
  } catch (const std::exception&) {
    // Told in the same way as a blank body.
  }
  return ErrorEnvelope(HttpResponse::UnreadableCode, "网络数据解析失败!");
}

}  // namespace

HttpResponse::HttpResponse(HttpContent content, Ref<WebExchange> webRequest)
    : Content(std::move(content)), WebRequest(std::move(webRequest)) {
  const FetchOutcome outcome = WebRequest->Reply.Outcome;
  // Kept as a flag because the exchange expires after the callback, while a copied response can
  // still be asked.
  _isNetError = outcome == FetchOutcome::ConnectionError || outcome == FetchOutcome::ProtocolError;
}

std::shared_ptr<JsonObject> HttpResponse::JsonObject() const {
  if (_isNetError) _jsonObject = ErrorEnvelope(NetErrorCode, "网络错误!");
  // A body is parsed at most once, and later calls share the result, even when it is an error
  // envelope.
  if (!_jsonObject) _jsonObject = ParseEnvelope(Content);
  return _jsonObject;
}

int HttpResponse::Code() const {
  const JsonValue member = Member("code");
  // Null and false would convert to 0, which some servers use for success.
  if (member.IsNull() || member.GetIf<bool>()) return UnreadableCode;
  const std::optional<int64_t> code = member.ToLong();
  // Without the range check 4294967496 would be cut to 200 and pass for success; it gives
  // UnreadableCode instead.
  return code && std::in_range<int>(*code) ? int(*code) : UnreadableCode;
}

std::string HttpResponse::Message() const {
  const JsonValue member = Member("message");
  return member.GetIf<std::string>() ? member.ToText() : std::string();
}

JsonValue HttpResponse::Member(std::string_view name) const {
  const JsonValue* member = JsonObject()->Find(name);
  return member ? *member : JsonValue();
}

}  // namespace sprout
