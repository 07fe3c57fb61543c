#pragma once

#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "framework/http/HttpHandlers.h"

namespace sprout {

using HttpCallback = Callback<const HttpResponse&>;

// One request, to be sent once. It is held by std::shared_ptr, and keeps itself alive while it is under way.
class HttpRequest : public Object {
 public:
  HttpRequest(std::shared_ptr<IResponseHandler> responseHandler, IRequestHandler& requestHandler,
              std::shared_ptr<IMsgChannel> channel, const std::string& address, const HttpRequestData& data);

  // Dead once the request has completed.
  Ref<WebExchange> WebRequest() const { return _webRequest; }
  // The callback runs on a later frame, whether the request succeeds or fails.
  void Send(HttpCallback onComplete);

 private:
  void OnRequestComplete(const FetchReply& reply);
  void OnResponse(HttpResponse& response);

  HttpCallback _onComplete;
  std::shared_ptr<IMsgChannel> _msgChannel;
  std::shared_ptr<IResponseHandler> _responseHandler;
  std::shared_ptr<WebExchange> _webRequest = std::make_shared<WebExchange>();
  bool _sent = false;
};

}  // namespace sprout
