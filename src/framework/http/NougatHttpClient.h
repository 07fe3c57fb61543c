#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "framework/http/HttpRequest.h"
#include "framework/singletons/SingletonBase.h"

namespace sprout {

// How to reach one server group. A null handler stands for the usual one.
struct HttpConfig {
  std::string ServerPath;
  int Port = 0;
  // In seconds; 0 is none.
  int TimeOut = 0;
  std::shared_ptr<IRequestHandler> RequestHandler;
  std::shared_ptr<IMsgChannel> MsgChannel;
  std::shared_ptr<IRequestHeader> RequestHeader;
  std::shared_ptr<IResponseHandler> ResponseHandler;
};

// Sends requests to a full address or to a registered server group, with no retries, queue or cache. An address that
// is malformed, or not http or https, completes on a later frame as a connection error.
class NougatHttpClient {
 public:
  using ConfigTable = std::map<std::string, HttpConfig>;

  // Puts "http://" before a text that has neither that nor "https://" in it.
  static std::string HttpCheck(const std::string& url);

  // Replaces all groups, unless there is no table.
  void SetServerConfig(std::optional<ConfigTable> table);
  void AppendServer(std::shared_ptr<IRequestHandler> requestHandler, std::shared_ptr<IMsgChannel> channel,
                    std::shared_ptr<IRequestHeader> requestHeader, std::shared_ptr<IResponseHandler> responseHandler,
                    const std::string& serverPath, int port, int timeOut, const std::string& serverGroup);
  template <class RequestHandler, class Channel>
  void AppendServer(std::shared_ptr<IRequestHeader> requestHeader, std::shared_ptr<IResponseHandler> responseHandler,
                    const std::string& serverPath, int port, int timeOut, const std::string& serverGroup) {
    AppendServer(std::make_shared<RequestHandler>(), std::make_shared<Channel>(), std::move(requestHeader),
                 std::move(responseHandler), serverPath, port, timeOut, serverGroup);
  }
  bool HasServer(const std::string& serverGroup) const { return _httpConfigs.contains(serverGroup); }

  void QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback, int timeOut);
  void QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback,
                     std::shared_ptr<IMsgChannel> msgChannel, int outTime);
  void QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback,
                     std::shared_ptr<IResponseHandler> responseHandler, std::shared_ptr<IRequestHandler> requestHandler,
                     std::shared_ptr<IMsgChannel> msgChannel, int outTime);

  // `method` is the path that follows the port. Both throw std::invalid_argument for a group that is not registered.
  void HttpSend(const std::string& serverGroup, const std::string& method, const HttpRequestData& data,
                HttpCallback callback);
  std::shared_ptr<HttpRequest> CreateHttpRequest(const std::string& method, const HttpRequestData& data,
                                                 const std::string& serverGroup);

 private:
  ConfigTable _httpConfigs;
};

// Its Instance is the client that the game shares.
class HttpClient : public SingletonBase<NougatHttpClient, HttpClient> {};

}  // namespace sprout
