/*
 * Drives the HTTP client against a stub server that runs beside the test, and checks its envelope
 * and URL functions by calling them directly. A request is a task that moves on only while frames
 * run, so a test starts it, pumps frames through Await, Failure or one of the frame runners, and
 * then reads the result or the error. Outcome flattens both into one string, which lets a single
 * comparison cover class, fields and message. The fixture shares one stub and one context within a
 * test; what went over the wire is read back from the stub's request log. The timeout tests move
 * the clock themselves, so fifteen seconds pass without being waited for.
 */
#include "engine/core/FrameLoop.h"
#include "engine/net/Fetcher.h"
#include "engine/system/Clock.h"
#include "server/core/NimboContext.h"
#include "server/core/NimboErrors.h"
#include "server/core/NimboHttpClient.h"
#include "support/EngineTest.h"
#include "support/NimboStub.h"

namespace sprout {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

// What an answer gave: the data as JSON, or the class, the fields and the message of the error.
std::string Outcome(const std::function<NimboValue()>& read) {
  // Two kinds of exception become text; another type passes through and fails the test that
  // called.
  try {
    return NimboJson::Serialize(read());
  } catch (const NimboException& error) {
    std::string text(error.ClassName());
    // Values are not quoted, so an empty message shows as "Message=" followed directly by the
    // space of the next field, as in "Message= Code=10023".
    for (const auto& [name, value] : error.Fields())
      text += " " + name + "=" + value;
    return text;
  } catch (const NimboArgumentException& error) {
    return fmt::format("{} {}", error.ClassName(), error.what());
  }
}

TEST(NimboEnvelopeTest, TurnsEveryAnswerIntoDataOrATypedError) {
  struct Case {
    int Status;
    std::string Body;
    std::string Expected;
  };
  // A missing "data" gives an empty object while an explicit null stays null, and the code may
  // come as the string "0". Where a body can be read, its code picks the exception class before
  // the HTTP status does: 403 with 10026 is a ban, and 200 with 10010 is still an API error. An
  // array at the root is refused even though it is valid JSON.
  const Case cases[] = {
      {204, "", "{}"},
      {200, " \n", "{}"},
      {500, "", "NimboHttpException Message=HTTP status 500 HttpStatus=500"},
      {200, R"({"code":0})", "{}"},
      {200, R"({"code":0,"data":null})", "null"},
      {200, R"({"code":0,"data":[1,2]})", "[1,2]"},
      {200, R"({"code":"0","data":{"a":1}})", R"({"a":1})"},
      {200, R"({"code":10002,"message":"expired"})", "NimboAuthExpiredException Message=expired Code=10002"},
      {200, R"({"code":10023,"message":""})", "NimboAuthExpiredException Message= Code=10023"},
      {503, R"({"code":0})",
       "NimboApiException Message=HTTP status 503 HttpStatus=503 Code=0 ServerMessage=HTTP status 503"},
      // A refusal of the HTTP layer with code 0 is an API error, not an expired session.
      {401, R"({"code":0,"message":"no"})", "NimboApiException Message=no HttpStatus=401 Code=0 ServerMessage=no"},
      {200, R"({"code":10025,"message":"m"})", "NimboMaintenanceException Message=m Code=10025"},
      {200, R"({"code":10003,"message":"m"})", "NimboMaintenanceException Message=m Code=10003"},
      {403, R"({"code":10026,"message":"b"})", "NimboAccountBannedException Message=b Code=10026"},
      {200, R"({"code":10010,"message":"x"})", "NimboApiException Message=x HttpStatus=200 Code=10010 ServerMessage=x"},
      {502, "<html>Bad Gateway</html>", "NimboHttpException Message=Invalid JSON response. HttpStatus=502"},
      {200, "[1,2]", "NimboHttpException Message=Invalid JSON response. HttpStatus=200"},
      {200, R"({"code":0,"data":)", "NimboHttpException Message=Invalid JSON response. HttpStatus=200"},
      {200, std::string(300, '[') + std::string(300, ']'),
       "NimboHttpException Message=Invalid JSON response. HttpStatus=200"},
  };
  for (const Case& answer : cases) {
    const bool success = answer.Status >= 200 && answer.Status <= 299;
    // ParseEnvelope takes the transport's error text as an argument. It is empty for 200 to 299,
    // and otherwise has the wording that the expected messages repeat, such as "HTTP status 503".
    const std::string error = success ? "" : fmt::format("HTTP status {}", answer.Status);
    EXPECT_EQ(Outcome([&] { return NimboHttpClient::ParseEnvelope(answer.Status, answer.Body, error); }),
              answer.Expected)
        << answer.Status << " " << answer.Body;
  }
  // Without a transport text there are two fallbacks: "Request failed." when the envelope could be
  // read but had no message, and "HTTP error." when the body was empty.
  EXPECT_THAT(Outcome([] { return NimboHttpClient::ParseEnvelope(503, R"({"code":0})", ""); }),
              HasSubstr("Message=Request failed."));
  EXPECT_THAT(Outcome([] { return NimboHttpClient::ParseEnvelope(500, "", ""); }), HasSubstr("Message=HTTP error."));
}

TEST(NimboUrlTest, KeepsTheQueryInOrderAndLeavesBlankValuesOut) {
  const std::string base = "http://h/api";
  EXPECT_EQ(NimboHttpClient::BuildUrl(base, "a", {{"x", " "}}), "http://h/api/a");
  // The leading slash of the path is optional, the blank parameter takes its name with it, and
  // escaping works on UTF-8 bytes: "全" becomes %E5%85%A8, a space %20 and "&" %26, so that a value
  // cannot start another parameter.
  EXPECT_EQ(NimboHttpClient::BuildUrl(base, "/a", {{"limit", "20"}, {"blank", ""}, {"scope", "全 部&"}}),
            "http://h/api/a?limit=20&scope=%E5%85%A8%20%E9%83%A8%26");
  EXPECT_EQ(NimboHttpClient::EscapePathSegment("a/b?c", "playerId"), "a%2Fb%3Fc");
  // Escaping would leave the dots unchanged, and a path with a "." or ".." segment can resolve to
  // another address. They are refused along with blank values, which would leave the segment
  // empty.
  for (const char* unsafe : {".", "..", "", " "}) {
    try {
      NimboHttpClient::EscapePathSegment(unsafe, "playerId");
      // Reached only when the call above did not throw.
      ADD_FAILURE() << unsafe;
    } catch (const NimboArgumentException& error) {
      EXPECT_EQ(error.ParamName, "playerId");
    }
  }
}

// Gives each test its own stub server and a context that points to it, with the helpers that run
// frames until a task is done.
class NimboHttpClientTest : public EngineTest {
 protected:
  NimboHttpClientTest() { _context.Options.BaseUrl = _stub.BaseUrl(); }

  template <class T>
  static T Await(const Task<T>& task) {
    // Must be given a task that was started just now: a request may not complete inside the call
    // that makes it, so a task that is already done is reported here. Result then hands over the
    // value or throws the error of the request.
    EXPECT_FALSE(task.IsDone()) << "a request ended in the frame that made it";
    RunNetworkUntil([&] { return task.IsDone(); });
    return task.Result();
  }

  // Unlike Await, this takes a task that is already done, since a request refused before sending
  // needs no network. A task that succeeds yields the JSON of a default NimboValue, which has no
  // exception name in it and so fails the comparison.
  template <class T>
  static std::string Failure(const Task<T>& task) {
    RunNetworkUntil([&] { return task.IsDone(); });
    return Outcome([&] {
      task.Result();
      return NimboValue();
    });
  }

  // Frames of this real length each, with the network given a moment between them. A frame counts for
  // LongestFrame at most, as on a slow host.
  static void RunLongFrames(double seconds, double frameSeconds = FrameLoop::LongestFrame) {
    for (double run = 0; run < seconds; run += frameSeconds) {
      // Simulated frames run much faster than real ones, so without this pause the network would
      // get almost no real time between them.
      Fetcher::WaitForNetwork(0.002);
      // RunFrame moves the clock by LongestFrame at most; the jump adds the rest. A frame of 1.5 s
      // therefore counts as 1.5 s in total, and one of the default length needs no jump. The loop
      // runs whole frames, so it can overshoot `seconds` by less than one frame.
      Clock::Jump(std::max(frameSeconds - FrameLoop::LongestFrame, 0.0));
      FrameLoop::Get().RunFrame(frameSeconds);
    }
  }

  // Needs at least one request in the log, as back() on an empty list is undefined.
  StubRequest Last() const { return _stub.Server().Requests().back(); }

  // Declared before the context, so it is destroyed after it and the server outlives the client
  // that talks to it.
  NimboStub _stub;
  NimboContext _context{NimboOptions{}};
};

TEST_F(NimboHttpClientTest, SendsTheQueryTheBodyAndTheToken) {
  _stub.Add("POST", "/echo", [](NimboStub::Call& call) { return NimboStub::Ok(call.Body); });
  _context.Session.Update("tok", std::nullopt, "p1", "a1", "taptap", "u1");
  // The `true` asks for the session's token. The body has "b" before "a" so that the echo also
  // shows that key order survives the round trip.
  const NimboValue echoed = Await(_context.Http.PostJsonRawAsync("echo", NimboObject{{"b", 1}, {"a", "芽"}}, true,
                                                                 {{"limit", "5"}, {"empty", ""}, {"scope", "all"}}));
  EXPECT_EQ(NimboJson::Serialize(echoed), R"({"b":1,"a":"芽"})");
  const StubRequest seen = Last();
  EXPECT_EQ(seen.Target, "/api/echo?limit=5&scope=all");
  EXPECT_EQ(seen.Header("Authorization"), "Bearer tok");
  EXPECT_EQ(seen.Header("Accept"), "application/json");
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");

  // The same null data reads differently through the two calls: GetRawDataAsync keeps the null,
  // GetDataAsync turns it into an empty map that can be used without a check.
  _stub.Add("GET", "/echo", [](NimboStub::Call&) { return NimboStub::Ok(nullptr); });
  EXPECT_TRUE(Await(_context.Http.GetRawDataAsync("/echo", {}, false)).IsNull());
  EXPECT_TRUE(Await(_context.Http.GetDataAsync("/echo", {}, false))->empty());
  // The session still holds "tok" here, so it is the `false` argument that keeps the header out.
  EXPECT_EQ(Last().Header("Authorization"), "");
  EXPECT_EQ(Last().Header("Content-Type"), "");
}

TEST_F(NimboHttpClientTest, WithoutATokenSendsNothing) {
  // An absent token, a blank one, and one with a line break, which would otherwise end the
  // Authorization line and begin a header of its own. Each counts as having no session.
  for (const NimboText& token : {NimboText(), NimboText(" "), NimboText("t\r\nX-Evil: 1")}) {
    _context.Session.Update(token, std::nullopt, {}, {}, {}, {});
    const std::string failure = Failure(_context.Http.GetDataAsync("/any", {}, true));
    EXPECT_THAT(failure, HasSubstr("NimboAuthExpiredException")) << failure;
    EXPECT_THAT(failure, HasSubstr("Code=0"));
  }
  _context.Session.Clear();
  EXPECT_THAT(Failure(_context.Http.GetDataAsync("/any", {}, true)), HasSubstr("Missing access token."));
  // Covers all four calls above: the error is raised before anything is sent.
  EXPECT_TRUE(_stub.Server().Requests().empty());
}

TEST_F(NimboHttpClientTest, UploadsFormsAndRefusesALineBreakInTheirHeaders) {
  _stub.Add("PUT", "/slots/{slot}", [](NimboStub::Call& call) {
    return NimboStub::Ok(NimboObject{{"slot", call.Params.at("slot")}, {"parts", int(call.Request.Parts.size())}});
  });
  // The `s` suffix keeps the leading zero byte; as a plain C string the content would end before
  // its first character. The stub then reports "file" before "meta", although the call lists them
  // the other way round.
  const NimboMap answer = Await(_context.Http.PutMultipartAsync(
      "/slots/2", {{"meta", "m"}, {"file", "\0bytes"s, "save.bin", "application/octet-stream"}}, false));
  EXPECT_EQ(NimboJson::Serialize(answer), R"({"slot":"2","parts":2})");
  EXPECT_EQ(Last().Method, "PUT");
  EXPECT_THAT(Last().Parts, ElementsAre(testing::FieldsAre("file", "\0bytes"s, "save.bin", "application/octet-stream"),
                                        testing::FieldsAre("meta", "m", "", "")));

  EXPECT_THAT(Failure(_context.Http.PostMultipartAsync("/slots/2", {{"file", "x", "f", "text/plain\r\nX: 1"}}, false)),
              HasSubstr("NimboArgumentException A form section's name, file name or content type holds a line break."));
  // The one request is the PUT from before; the refused form never reached the server.
  EXPECT_EQ(_stub.Server().Requests().size(), 1u);
}

TEST_F(NimboHttpClientTest, DownloadsBytesWithoutAnEnvelope) {
  // Read as an envelope, this body would be an error with code 5. A successful download hands it
  // over untouched.
  _stub.Add("GET", "/raw", [](NimboStub::Call&) {
    return StubAnswer{.Body = R"({"code":5})", .Headers = {{"X-Space-Version", "7"}}};
  });
  const NimboBinaryResponse bytes = Await(_context.Http.GetBytesAsync("/raw", {}, false));
  EXPECT_EQ(bytes.Bytes, R"({"code":5})");
  // The name differs in case from the one the stub sent, as header names ignore case.
  EXPECT_EQ(bytes.Header("x-space-version"), "7");
  EXPECT_EQ(Last().Header("Accept"), "*/*");

  // On a failed status the body is read as an envelope after all, so code 10025 selects the
  // maintenance error although the status is 404.
  _stub.FailWith("/raw", 404, 10025, "维护中");
  EXPECT_EQ(Failure(_context.Http.GetBytesAsync("/raw", {}, false)),
            "NimboMaintenanceException Message=维护中 Code=10025");
  // The fault wins over the registered handler, so it has to go before the 410 below can be seen.
  _stub.ClearFaults();
  _stub.Add("GET", "/raw", [](NimboStub::Call&) { return StubAnswer{.Body = "gone", .Status = 410}; });
  // A failed download whose body is not JSON reports its status, not "Invalid JSON response." as
  // ParseEnvelope does.
  EXPECT_EQ(Failure(_context.Http.GetBytesAsync("/raw", {}, false)),
            "NimboHttpException Message=HTTP status 410 HttpStatus=410");
}

TEST_F(NimboHttpClientTest, ABrokenExchangeIsANetworkError) {
  _stub.Inject("/cut", NimboStub::Fault::CutShort);
  EXPECT_THAT(Failure(_context.Http.GetDataAsync("/cut", {}, false)), HasSubstr("NimboNetworkException"));

  // One byte over the limit. The refusal counts as a broken exchange, although the server sent the
  // whole answer.
  _stub.Add("GET", "/huge", [](NimboStub::Call&) {
    return StubAnswer{.Body = std::string(NimboHttpClient::MostAnswerBytes + 1, ' ')};
  });
  EXPECT_THAT(Failure(_context.Http.GetDataAsync("/huge", {}, false)), HasSubstr("NimboNetworkException"));

  // Here the exchange itself is complete and only the content is refused, so the error is an HTTP
  // one that carries status 200.
  _stub.Add("GET", "/deep", [](NimboStub::Call&) {
    const int levels = NimboJson::MostNesting + 1;
    return StubAnswer{.Body = R"({"code":0,"data":)" + std::string(levels, '[') + std::string(levels, ']') + "}"};
  });
  EXPECT_EQ(Failure(_context.Http.GetDataAsync("/deep", {}, false)),
            "NimboHttpException Message=Invalid JSON response. HttpStatus=200");

  _stub.Inject("/html", NimboStub::Fault::Html);
  EXPECT_EQ(Failure(_context.Http.GetDataAsync("/html", {}, false)),
            "NimboHttpException Message=Invalid JSON response. HttpStatus=502");

  // A separate context, pointed at a port where no server is expected to listen, so the connection
  // itself fails.
  NimboContext absent{NimboOptions{}};
  absent.Options.BaseUrl = "http://127.0.0.1:1/api";
  EXPECT_THAT(Failure(absent.Http.GetDataAsync("/x", {}, false)), HasSubstr("NimboNetworkException"));
}

TEST_F(NimboHttpClientTest, GivesUpOnAServerThatStopsAnsweringWithoutHoldingAFrame) {
  _stub.Inject("/slow", NimboStub::Fault::Stall);
  const Task<NimboMap> answer = _context.Http.GetDataAsync("/slow", {}, false);
  const int64_t startFrame = FrameLoop::Get().Frame();
  // Stops one second short of the limit, at 14 of 15 seconds; the two seconds run further down
  // carry it past.
  RunLongFrames(NimboHttpClient::StallSeconds - 1);
  EXPECT_FALSE(answer.IsDone());
  // Those 14 seconds took more than 40 frames, which shows that the wait was spread over frames
  // and did not block one of them.
  EXPECT_GT(FrameLoop::Get().Frame() - startFrame, 40);
  RunLongFrames(2);
  ASSERT_TRUE(answer.IsDone());
  EXPECT_EQ(Outcome([&] {
              answer.Result();
              return NimboValue();
            }),
            "NimboNetworkException Message=The server made no progress for 15 seconds.");
  // The stub still holds the stalled exchange; it is let go before the remaining requests are
  // finished.
  _stub.Release();
  FinishRequests();
}

TEST_F(NimboHttpClientTest, GivesUpAfterTheSameRealTimeWhenFramesAreSlow) {
  _stub.Inject("/slow", NimboStub::Fault::Stall);
  const Task<NimboMap> answer = _context.Http.GetDataAsync("/slow", {}, false);
  constexpr double SlowFrame = 1.5;
  // With a limit of 15 s this runs 12 s, or 8 frames of 1.5 s, and the next call adds 3 frames to
  // reach 16.5 s. A limit that added up the capped frame lengths would not be reached after these
  // 11 frames.
  RunLongFrames(NimboHttpClient::StallSeconds - 2 * SlowFrame, SlowFrame);
  EXPECT_FALSE(answer.IsDone());
  RunLongFrames(3 * SlowFrame, SlowFrame);
  ASSERT_TRUE(answer.IsDone());
  EXPECT_THROW(answer.Result(), NimboNetworkException);
  _stub.Release();
  FinishRequests();
}

// Runs frames that each wait for the next byte of the answer and count for `frameSeconds` of real time, until the
// answer is done or the real time has passed.
void RunTrickleFrames(const Task<NimboMap>& answer, double seconds, double frameSeconds) {
  const double start = Clock::RealSeconds();
  // A guard in true wall time, since RealSeconds also moves with Clock::Jump: if bytes stop
  // coming, the loop ends after 30 s and the caller's assertions fail.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!answer.IsDone() && Clock::RealSeconds() - start < seconds && std::chrono::steady_clock::now() < deadline) {
    // Much longer than the pause in RunLongFrames, because each frame should bring a byte;
    // otherwise simulated time would run ahead of the answer.
    Fetcher::WaitForNetwork(0.25);
    Clock::Jump(std::max(frameSeconds - FrameLoop::LongestFrame, 0.0));
    FrameLoop::Get().RunFrame(frameSeconds);
  }
}

TEST_F(NimboHttpClientTest, ASlowAnswerThatKeepsComingWithinTheDeadlineIsTaken) {
  // Sized so that the answer takes long but still fits: about 130 bytes at 0.08 s each make 10.4
  // s, below the 15 s deadline. The gap between two bytes stays far below the stall limit.
  const std::string padding(100, 'x');
  StubAnswer slow = NimboStub::Ok(NimboObject{{"padding", padding}});
  slow.Headers.clear();
  slow.BytePause = std::chrono::milliseconds(10);
  _stub.Add("GET", "/trickle", [slow](NimboStub::Call&) { return slow; });
  const Task<NimboMap> answer = _context.Http.GetDataAsync("/trickle", {}, false);
  const double start = Clock::RealSeconds();
  // About a byte a frame: some 130 of them, at 0.08 s a frame, take ten seconds or so.
  RunTrickleFrames(answer, NimboHttpClient::DeadlineSeconds, 0.08);
  ASSERT_TRUE(answer.IsDone());
  // Shows that the answer really came in pieces; in one piece it would be done within a few
  // frames.
  EXPECT_GT(Clock::RealSeconds() - start, 5);
  EXPECT_EQ(answer.Result()->at("padding"), NimboValue(padding));
}

TEST_F(NimboHttpClientTest, GivesUpOnAnAnswerThatTricklesPastTheDeadline) {
  // At about a byte per one-second frame, 100000 bytes cannot arrive in time. Because bytes keep
  // coming, the stall limit does not trigger, and the error must be the one for the whole answer,
  // with its different message.
  StubAnswer endless = NimboStub::Ok(NimboObject{{"padding", std::string(100000, 'x')}});
  endless.BytePause = std::chrono::milliseconds(10);
  _stub.Add("GET", "/trickle", [endless](NimboStub::Call&) { return endless; });
  const Task<NimboMap> answer = _context.Http.GetDataAsync("/trickle", {}, false);
  // 14 frames of one second leave the request open, and two more take it past 15 s.
  RunTrickleFrames(answer, NimboHttpClient::DeadlineSeconds - 1, 1);
  EXPECT_FALSE(answer.IsDone());
  RunTrickleFrames(answer, 2, 1);
  ASSERT_TRUE(answer.IsDone());
  EXPECT_EQ(Outcome([&] {
              answer.Result();
              return NimboValue();
            }),
            "NimboNetworkException Message=The server did not answer within 15 seconds.");
  FinishRequests();
}

TEST_F(NimboHttpClientTest, RefusesAnUntrustedCertificate) {
  NimboStub untrusted(StubServer::Untrusted);
  // The route would answer with success, so a failure can only come from the connection.
  untrusted.Add("GET", "/x", [](NimboStub::Call&) { return NimboStub::Ok(); });
  _context.Options.BaseUrl = untrusted.BaseUrl();
  // Over plain HTTP no certificate would be checked and the test would prove nothing.
  ASSERT_TRUE(_context.Options.BaseUrl.starts_with("https://"));
  EXPECT_THAT(Failure(_context.Http.GetDataAsync("/x", {}, false)), HasSubstr("NimboNetworkException"));
}

TEST_F(NimboHttpClientTest, KeepsTheTokenFromARedirectToAnotherHost) {
  NimboStub other;
  other.Add("GET", "/landing", [](NimboStub::Call&) { return NimboStub::Ok(NimboObject{{"here", true}}); });
  const std::string landing = other.BaseUrl() + "/landing";
  // Captures `landing` by reference, which works because the string lives until the end of the
  // test, after the last request to this route.
  _stub.Add("GET", "/moved",
            [&](NimboStub::Call&) { return StubAnswer{.Status = 302, .Headers = {{"Location", landing}}}; });
  _context.Session.Update("secret", std::nullopt, {}, {}, {}, {});
  EXPECT_EQ(NimboJson::Serialize(Await(_context.Http.GetDataAsync("/moved", {}, true))), R"({"here":true})");
  EXPECT_EQ(Last().Header("Authorization"), "Bearer secret");
  // The redirect is followed and its data is returned, but the second host sees no token.
  EXPECT_EQ(other.Server().Requests().at(0).Header("Authorization"), "");

  // The same server under another name is another host.
  const std::string renamed = fmt::format("http://localhost:{}/api/landing", _stub.Server().Port());
  _stub.Add("GET", "/renamed",
            [renamed](NimboStub::Call&) { return StubAnswer{.Status = 307, .Headers = {{"Location", renamed}}}; });
  // This redirect leads back to the first stub, so the landing route is needed here too.
  _stub.Add("GET", "/landing", [](NimboStub::Call&) { return NimboStub::Ok(NimboObject{{"here", true}}); });
  EXPECT_EQ(NimboJson::Serialize(Await(_context.Http.GetDataAsync("/renamed", {}, true))), R"({"here":true})");
  const std::vector<StubRequest> seen = _stub.Server().Requests();
  ASSERT_GE(seen.size(), 2u);
  // Both hops are in the same log now: the one before last is the redirect with the token, the
  // last is the landing without it.
  EXPECT_EQ(seen[seen.size() - 2].Header("Authorization"), "Bearer secret");
  EXPECT_EQ(seen.back().Path, "/api/landing");
  EXPECT_EQ(seen.back().Header("Authorization"), "");
}

}  // namespace
}  // namespace sprout
