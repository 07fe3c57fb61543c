/*
 * Sends requests through the client to a StubServer and checks what goes out and how the reply is
 * read. Send and ReplyWith start a request, let FinishRequests bring it to its end and return the
 * response that the callback from Keep stored. The response code is the body's own, -1 if none can
 * be read, or -100 for a network error.
 */
#include "framework/http/NougatHttpClient.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

class HttpClientTest : public EngineTest {
 protected:
  HttpCallback Keep() {
    _response.reset();
    return [this](const HttpResponse& response) {
      _response = response;
      // The web request is gone from the kept response later on, so its error has to be copied
      // during the callback.
      _error = response.WebRequest->Reply.Error;
    };
  }

  HttpResponse Send(const std::string& address, const HttpRequestData& data,
                    std::shared_ptr<IMsgChannel> channel = {}) {
    _client.QuickHttpSend(address, data, Keep(), std::move(channel), 0);
    // The callback must not run inside the send itself, not even for an address that is refused.
    EXPECT_FALSE(_response);
    FinishRequests();
    return _response.value();
  }

  HttpResponse ReplyWith(StubAnswer answer, std::shared_ptr<IMsgChannel> channel = {}) {
    _server.Answer("/", std::move(answer));
    return Send(_server.Address("/"), _get, std::move(channel));
  }

  StubServer _server;
  NougatHttpClient& _client = *HttpClient::Instance();
  HttpRequestData _get{HttpRequestType::GET};
  std::optional<HttpResponse> _response;
  std::string _error;
};

TEST_F(HttpClientTest, FieldsGoOutInOrderAsAQueryOrAForm) {
  const std::string bareAddress = fmt::format("127.0.0.1:{}/t", _server.Port());
  Send(bareAddress, _get);
  EXPECT_EQ(_server.Requests().back().Target, "/t");

  HttpRequestData post(HttpRequestType::POST);
  for (HttpRequestData* data : {&_get, &post}) {
    data->AddField("z", 1);
    data->AddField("b", "x/y");
    // Adding z again replaces its value but keeps its place in front of b.
    data->AddField("z", -5);
    Send("HTTP://" + bareAddress, *data);
  }
  // The bare request above is number 0. A slash stays as it is in a query but is escaped in a
  // form.
  EXPECT_EQ(_server.Requests().at(1).Target, "/t?z=-5&b=x/y");
  EXPECT_EQ(_server.Requests().at(2).Body, "z=-5&b=x%2Fy");
  EXPECT_EQ(_server.Requests().at(2).Method, "POST");
}

TEST_F(HttpClientTest, TheSignatureCoversTheValuesAndTheMixingText) {
  _get.AddField("first", "a");
  _get.AddField("second", "b");
  // This is the digest of abc: the two values and then the mixing text, without the field names.
  EXPECT_EQ(_get.GetMD5("c"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(HttpClientTest, ReadsAnyBodyAsAnEnvelope) {
  const char* unreadable = "网络数据解析失败!";
  // A status of 500 counts before the body, whose code and message are then ignored. An object
  // without a usable code gives -1 and an empty message. The last code is 2^32 + 200 and must not
  // wrap round to 200.
  const std::tuple<StubAnswer, int, const char*> cases[] = {
      {{R"({"code":200,"message":"好"})"}, 200, "好"},
      {{"\xEF\xBB\xBF{\"code\":0}\n"}, 0, ""},
      {{R"({"code":200,"message":"hidden"})", 500}, -100, "网络错误!"},
      {{" "}, -1, unreadable},
      {{"[1]"}, -1, unreadable},
      {{"{\"code\":"}, -1, unreadable},
      {{"<html>\xFF"}, -1, unreadable},
      {{R"({"code":null,"message":{"a":1}})"}, -1, ""},
      {{R"({"code":false})"}, -1, ""},
      {{R"({"code":"ok"})"}, -1, ""},
      {{R"({"code":4294967496})"}, -1, ""},
  };
  for (const auto& [answer, code, message] : cases) {
    const HttpResponse response = ReplyWith(answer);
    EXPECT_EQ(response.Code(), code) << answer.Body;
    EXPECT_EQ(response.Message(), message) << answer.Body;
    EXPECT_EQ(response.IsSuccess(), code == 200);
    EXPECT_EQ(response.IsNetError(), code == -100);
    EXPECT_EQ(response.Content.Data, answer.Body);
  }
  // With a bytes channel the body is not read as an envelope, so even this code of 200 is not
  // seen.
  EXPECT_EQ(ReplyWith({R"({"code":200})"}, std::make_shared<MsgChannelBytes>()).Code(), -1);
}

TEST_F(HttpClientTest, DataStaysReadableWithoutACode) {
  const HttpResponse object = ReplyWith({R"({"data":{"t":7}})"});
  EXPECT_EQ(object.Code(), -1);
  EXPECT_EQ(object.ObjectData()->GetObject<int>("t"), 7);
  EXPECT_EQ(object.ArrayData(), nullptr);
  const HttpResponse array = ReplyWith({R"({"data":[1,2]})"});
  EXPECT_EQ(array.ArrayData()->Count(), 2);
  EXPECT_EQ(array.ObjectData(), nullptr);
  EXPECT_FALSE(array.WebRequest);
}

TEST_F(HttpClientTest, AnAddressOffTheWebIsANetErrorOnALaterFrame) {
  for (const char* address : {"file:///etc/hostname?http://", "http://", "not an address", ""}) {
    EXPECT_EQ(Send(address, _get).Code(), -100) << address;
    EXPECT_EQ(_error, "Not a valid http or https address");
  }
}

TEST_F(HttpClientTest, GivesUpAfterItsTimeOut) {
  // The server holds its answer back, so it is the time-out of 1 that ends the request.
  _server.Answer("/", {.Held = true});
  _client.QuickHttpSend(_server.Address("/"), _get, Keep(), 1);
  FinishRequests();
  EXPECT_TRUE(_response.value().IsNetError());
}

struct SigningHeader : IRequestHeader {
  void OnBeforeRequest(FetchRequest& request, const HttpRequestData&) override {
    // Putting the time-out into the header shows that the group's value is already set when this
    // handler runs.
    request.SetHeader("X-Sign", fmt::format("time-out {}", request.TimeOut));
  }
};

struct OnlySuccess : IResponseHandler {
  bool OnBeforeResponse(HttpResponse& response) override { return response.IsSuccess(); }
};

TEST_F(HttpClientTest, AGroupSendsThroughItsLatestHandlers) {
  EXPECT_THROW(_client.HttpSend("main", "/t", _get, Keep()), std::invalid_argument);
  _client.AppendServer<DefaultRequestHandler, MsgChannelBytes>(nullptr, nullptr, "127.0.0.1", 1, 1, "main");
  // The second server under the same name takes over from the first, with its own port, channel,
  // handlers and time-out.
  _client.AppendServer<DefaultRequestHandler, MsgChannelString>(
      std::make_shared<SigningHeader>(), std::make_shared<OnlySuccess>(), "127.0.0.1", _server.Port(), 25, "main");
  // Passing no config leaves the servers as they are, whereas the empty table at the end removes
  // main.
  _client.SetServerConfig(std::nullopt);
  _server.Answer("/t", {R"({"code":200})"});
  _client.HttpSend("main", "/t", _get, Keep());
  FinishRequests();
  EXPECT_TRUE(_response);
  EXPECT_EQ(_server.Requests().at(0).Header("X-Sign"), "time-out 25");

  const auto refused = _client.CreateHttpRequest("/missing", _get, "main");
  refused->Send(Keep());
  FinishRequests();
  // OnlySuccess returned false, so the callback was not called, yet the request has finished and
  // let go of its web request.
  EXPECT_FALSE(_response);
  EXPECT_FALSE(refused->WebRequest());
  _client.SetServerConfig(NougatHttpClient::ConfigTable());
  EXPECT_FALSE(_client.HasServer("main"));
}

}  // namespace
}  // namespace sprout
