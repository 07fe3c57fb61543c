#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/net/Fetch.h"
#include "framework/json/JsonNodes.h"

namespace sprout {

// The engine's request and, once it has ended, the reply.
struct WebExchange : Object {
  FetchRequest Request;
  FetchReply Reply;
};

// A body as a message channel has decoded it: text, or bytes.
struct HttpContent {
  std::string Data;
  bool IsBytes = false;
};

// How a request ended: its body as it is, and read as the envelope {"code": …, "message": …, "data": …}.
class HttpResponse {
 public:
  static constexpr int SuccessCode = 200;
  static constexpr int NetErrorCode = -100;
  static constexpr int UnreadableCode = -1;

  HttpResponse(HttpContent content, Ref<WebExchange> webRequest);

  HttpContent Content;
  // Dead once the completion callback has returned.
  Ref<WebExchange> WebRequest;

  // No answer, a time-out or an error status. The envelope then hides the body.
  bool IsNetError() const { return _isNetError; }
  bool IsSuccess() const { return Code() == SuccessCode; }
  // Never null: a net error, or a body that is no JSON object, gives an envelope that says so.
  std::shared_ptr<sprout::JsonObject> JsonObject() const;
  // UnreadableCode when the member is missing or holds no 32-bit number.
  int Code() const;
  // Empty when the member is missing or holds no text.
  std::string Message() const;
  // Each is null unless "data" is of that kind.
  std::shared_ptr<sprout::JsonObject> ObjectData() const { return Member("data").AsObject(); }
  std::shared_ptr<JsonArray> ArrayData() const { return Member("data").AsArray(); }

 private:
  JsonValue Member(std::string_view name) const;

  bool _isNetError;
  mutable std::shared_ptr<sprout::JsonObject> _jsonObject;
};

}  // namespace sprout
