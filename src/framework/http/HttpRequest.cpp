/*
 * Carries one exchange from encoded fields to the caller's callback. The constructor builds the
 * engine's request, Send starts it, and the completion stores the reply, decodes it and asks the
 * response handler before calling back.
 */
#include "framework/http/HttpRequest.h"

namespace sprout {

HttpRequest::HttpRequest(std::shared_ptr<IResponseHandler> responseHandler, IRequestHandler& requestHandler,
                         std::shared_ptr<IMsgChannel> channel, const std::string& address, const HttpRequestData& data)
    : _msgChannel(std::move(channel)), _responseHandler(std::move(responseHandler)) {
  // Uses the member because the `channel` parameter has already been moved from.
  _webRequest->Request = requestHandler.RequestCreate(address, _msgChannel->Encoder(data));
}

void HttpRequest::Send(HttpCallback onComplete) {
  if (std::exchange(_sent, true)) throw std::logic_error("the request has been sent already");
  _onComplete = std::move(onComplete);
  // The lambda's shared pointer keeps this request alive until the reply arrives, even if the
  // caller drops its own.
  const auto self = std::static_pointer_cast<HttpRequest>(shared_from_this());
  FetchThen(_webRequest->Request, [self](const FetchReply& reply) { self->OnRequestComplete(reply); });
}

void HttpRequest::OnRequestComplete(const FetchReply& reply) {
  // Must come before decoding, since channels read the body from the exchange.
  _webRequest->Reply = reply;
  Guarded("an HTTP completion", [this] {
    HttpResponse response(_msgChannel->Decoder(*_webRequest), _webRequest);
    OnResponse(response);
  });
  // Expires outstanding references to the exchange; clearing the callback then releases whatever
  // it captured.
  _webRequest = nullptr;
  _onComplete = nullptr;
}

void HttpRequest::OnResponse(HttpResponse& response) {
  if (_responseHandler->OnBeforeResponse(response)) _onComplete(response);
}

}  // namespace sprout
