#pragma once

#include <string>

#include "framework/http/HttpRequestData.h"
#include "framework/http/HttpResponse.h"

// The four places at which a request can be shaped, and what usually stands there.
namespace sprout {

// Decides the form in which fields go out and a body comes in.
class IMsgChannel {
 public:
  virtual ~IMsgChannel() = default;
  virtual HttpContent Decoder(const WebExchange& webRequest) = 0;
  virtual HttpRequestData Encoder(HttpRequestData data) = 0;
};

// Makes the engine's request.
class IRequestHandler {
 public:
  virtual ~IRequestHandler() = default;
  virtual FetchRequest RequestCreate(const std::string& address, const HttpRequestData& data) = 0;
};

// The last hook before a server group's request is sent, for instance to set headers.
class IRequestHeader {
 public:
  virtual ~IRequestHeader() = default;
  virtual void OnBeforeRequest(FetchRequest& request, const HttpRequestData& data) = 0;
};

// Sees a response first, and answers whether the callback may have it.
class IResponseHandler {
 public:
  virtual ~IResponseHandler() = default;
  virtual bool OnBeforeResponse(HttpResponse& response) = 0;
};

// The body as text.
class MsgChannelString : public IMsgChannel {
 public:
  HttpContent Decoder(const WebExchange& webRequest) override { return {webRequest.Reply.Body}; }
  HttpRequestData Encoder(HttpRequestData data) override { return data; }
};

// What a request gets when it names no channel.
class MsgChannelDefault : public MsgChannelString {};

// The body as bytes.
class MsgChannelBytes : public IMsgChannel {
 public:
  HttpContent Decoder(const WebExchange& webRequest) override { return {webRequest.Reply.Body, /*IsBytes=*/true}; }
  HttpRequestData Encoder(HttpRequestData data) override { return data; }
};

// Sends the fields of a GET as its query, and those of a POST as a URL-encoded form.
class DefaultRequestHandler : public IRequestHandler {
 public:
  FetchRequest RequestCreate(const std::string& address, const HttpRequestData& data) override;
};

// Adds nothing.
class NoneRequestHeader : public IRequestHeader {
 public:
  void OnBeforeRequest(FetchRequest&, const HttpRequestData&) override {}
};

// Lets every response through.
class NoneResponseHandler : public IResponseHandler {
 public:
  bool OnBeforeResponse(HttpResponse&) override { return true; }
};

}  // namespace sprout
