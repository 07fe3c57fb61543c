/*
 * Turns a full address or a registered group into an HttpRequest and sends it. The quick overloads
 * pass down to the longest one, which fills a temporary HttpConfig, while group requests use a
 * stored one and also run its header hook. Both paths meet in BuildRequest, where null handlers
 * are replaced by the usual ones. A group must be registered before a request is created for it.
 */
#include "framework/http/NougatHttpClient.h"

#include "engine/core/Strings.h"

namespace sprout {
namespace {

// Makes a new default at each call, so requests do not share default handlers.
template <class Usual, class Handler>
std::shared_ptr<Handler> Or(const std::shared_ptr<Handler>& given) {
  return given ? given : std::make_shared<Usual>();
}

std::shared_ptr<HttpRequest> BuildRequest(const HttpConfig& config, const std::string& address,
                                          const HttpRequestData& data) {
  // The request handler is needed only while the constructor runs, so a temporary default may be
  // passed by reference; the other two are kept by the request.
  auto request = std::make_shared<HttpRequest>(Or<NoneResponseHandler>(config.ResponseHandler),
                                               *Or<DefaultRequestHandler>(config.RequestHandler),
                                               Or<MsgChannelDefault>(config.MsgChannel), address, data);
  // Set after the request handler has built the request, so the configured time-out replaces any
  // that the handler chose.
  request->WebRequest()->Request.TimeOut = config.TimeOut;
  return request;
}

}  // namespace

std::string NougatHttpClient::HttpCheck(const std::string& url) {
  const bool hasScheme = ContainsIgnoreCase(url, "http://") || ContainsIgnoreCase(url, "https://");
  return hasScheme ? url : "http://" + url;
}

void NougatHttpClient::SetServerConfig(std::optional<ConfigTable> table) {
  // Entries are stored as given, without HttpCheck, so their paths should already carry a scheme.
  if (table) _httpConfigs = std::move(*table);
}

void NougatHttpClient::AppendServer(std::shared_ptr<IRequestHandler> requestHandler,
                                    std::shared_ptr<IMsgChannel> channel, std::shared_ptr<IRequestHeader> requestHeader,
                                    std::shared_ptr<IResponseHandler> responseHandler, const std::string& serverPath,
                                    int port, int timeOut, const std::string& serverGroup) {
  // Registering a group again replaces its whole configuration.
  _httpConfigs[serverGroup] = {
      .ServerPath = HttpCheck(serverPath),
      .Port = port,
      .TimeOut = timeOut,
      .RequestHandler = std::move(requestHandler),
      .MsgChannel = std::move(channel),
      .RequestHeader = std::move(requestHeader),
      .ResponseHandler = std::move(responseHandler),
  };
}

void NougatHttpClient::QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback,
                                     int timeOut) {
  // The null pointer picks the overload that takes a channel, where it comes to mean
  // MsgChannelDefault.
  QuickHttpSend(uri, data, std::move(callback), nullptr, timeOut);
}

void NougatHttpClient::QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback,
                                     std::shared_ptr<IMsgChannel> msgChannel, int outTime) {
  QuickHttpSend(uri, data, std::move(callback), nullptr, nullptr, std::move(msgChannel), outTime);
}

void NougatHttpClient::QuickHttpSend(const std::string& uri, const HttpRequestData& data, HttpCallback callback,
                                     std::shared_ptr<IResponseHandler> responseHandler,
                                     std::shared_ptr<IRequestHandler> requestHandler,
                                     std::shared_ptr<IMsgChannel> msgChannel, int outTime) {
  // No RequestHeader is set, and none would be called: the header hook belongs to group requests
  // alone.
  const HttpConfig config{
      .TimeOut = outTime,
      .RequestHandler = std::move(requestHandler),
      .MsgChannel = std::move(msgChannel),
      .ResponseHandler = std::move(responseHandler),
  };
  BuildRequest(config, HttpCheck(uri), data)->Send(std::move(callback));
}

void NougatHttpClient::HttpSend(const std::string& serverGroup, const std::string& method, const HttpRequestData& data,
                                HttpCallback callback) {
  CreateHttpRequest(method, data, serverGroup)->Send(std::move(callback));
}

std::shared_ptr<HttpRequest> NougatHttpClient::CreateHttpRequest(const std::string& method, const HttpRequestData& data,
                                                                 const std::string& serverGroup) {
  if (!HasServer(serverGroup)) throw std::invalid_argument("无效ServerGroup，请检查是否配置了指定服务器接口");
  // A copy keeps the handlers alive even if one of them changes the table during this call.
  const HttpConfig config = _httpConfigs.at(serverGroup);
  const std::string address = fmt::format("{}:{}{}", config.ServerPath, config.Port, method);
  std::shared_ptr<HttpRequest> request = BuildRequest(config, address, data);
  // Runs last, so the hook can still change anything in the request, the time-out included. It
  // sees the fields as the caller gave them, before the channel's encoding.
  Or<NoneRequestHeader>(config.RequestHeader)->OnBeforeRequest(request->WebRequest()->Request, data);
  return request;
}

}  // namespace sprout
