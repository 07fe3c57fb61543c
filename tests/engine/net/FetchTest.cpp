/*
 * Checks web requests against local stub servers that record what they receive and give prepared
 * answers. Most tests go through Finish, which starts a request, lets the network work until it is
 * done and returns the reply. The rest drive frames themselves, to test cancelling, the timing of
 * callbacks and shutdown. Failures are told apart by their outcome, and the recorded requests
 * prove what was sent or held back.
 */
#include "engine/core/FrameLoop.h"
#include "engine/net/Fetch.h"
#include "engine/net/Fetcher.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;

class FetchTest : public EngineTest {
 protected:
  static FetchReply Finish(FetchRequest request) {
    const Task<FetchReply> reply = Fetch(std::move(request));
    // A request must not be finished on return, not even one that is refused at once, so callers
    // can rely on one order of events.
    EXPECT_FALSE(reply.IsDone());
    FinishRequests();
    return reply.Result();
  }

  static StubAnswer RedirectTo(std::string address) { return {.Status = 302, .Headers = {{"Location", address}}}; }

  StubServer _server;
};

TEST_F(FetchTest, CarriesEveryVerbWithItsBodyAndHeaders) {
  // The s suffix makes a std::string that keeps the bytes after the embedded zero, which would
  // otherwise end the text.
  _server.Answer("/a", {.Body = "an\0swer"s, .Headers = {{"X-Slot", "3"}}});
  using enum FetchMethod;
  for (const auto& [method, name] : {std::pair{Get, "GET"}, {Post, "POST"}, {Put, "PUT"}, {Delete, "DELETE"}}) {
    FetchRequest request{.Address = _server.Address("/a?b=c"), .Method = method};
    // Set first and in lower case, so that the type given with the body has to replace it whatever
    // its spelling.
    request.SetHeader("content-type", "replaced");
    request.SetBody("ra\0w"s, "application/json");
    const FetchReply reply = Finish(request);
    EXPECT_TRUE(reply.Succeeded()) << reply.Error;
    EXPECT_EQ(reply.Body, "an\0swer"s);
    EXPECT_EQ(reply.Header("x-slot"), "3");
    const StubRequest seen = _server.Requests().back();
    EXPECT_EQ(seen.Method + seen.Target, name + "/a?b=c"s);
    // GET sends no body, although the content type given with it still goes out.
    EXPECT_EQ(seen.Body, method == Get ? "" : "ra\0w"s);
    EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  }
  // Without a body, POST must not make up a content type of its own.
  Finish({.Address = _server.Address("/a"), .Method = Post});
  EXPECT_EQ(_server.Requests().back().Header("Content-Type"), "");
}

TEST_F(FetchTest, SendsForms) {
  FetchRequest request{.Address = _server.Address("/"), .Method = FetchMethod::Put};
  request.SetForm({{"b", "x&y=芽"}, {"a", "1 2"}});
  Finish(request);
  // Fields keep their order, a space becomes %20 rather than a plus, and the last character is
  // encoded as its three UTF-8 bytes.
  EXPECT_EQ(_server.Requests().back().Body, "b=x%26y%3D%E8%8A%BD&a=1%202");

  request.Headers.clear();
  // The file content holds a zero and a line break, which must arrive unchanged inside the
  // multipart body.
  request.Parts = {{"a", "text"}, {"file", "\0\r\n"s, "save.bin", "image/png"}};
  Finish(request);
  const StubRequest seen = _server.Requests().back();
  EXPECT_EQ(seen.Method, "PUT");
  EXPECT_THAT(seen.Parts, testing::ElementsAre(testing::FieldsAre("a", "text", "", ""),
                                               testing::FieldsAre("file", "\0\r\n"s, "save.bin", "image/png")));
}

TEST_F(FetchTest, TellsTheKindsOfFailureApart) {
  _server.Answer("/broken", {.Body = "why", .Status = 500});
  _server.Answer("/long", {.Body = std::string(100'001, 'x')});
  _server.Answer("/garbled", {.Body = "not packed at all", .Headers = {{"Content-Encoding", "gzip"}}});
  _server.Answer("/slow", {.Held = true});

  const FetchReply broken = Finish({.Address = _server.Address("/broken")});
  // The server did answer, so its status and body stay available although the request counts as
  // failed.
  EXPECT_EQ(broken.Outcome, FetchOutcome::ProtocolError);
  EXPECT_EQ(broken.Status, 500);
  EXPECT_EQ(broken.Body, "why");
  // The limit is inclusive: 100,001 bytes are one too many for a limit of 100,000 but fit a limit
  // of 100,001.
  EXPECT_EQ(Finish({.Address = _server.Address("/long"), .SizeLimit = 100'000}).Outcome, FetchOutcome::DataError);
  EXPECT_TRUE(Finish({.Address = _server.Address("/long"), .SizeLimit = 100'001}).Succeeded());
  EXPECT_EQ(Finish({.Address = _server.Address("/garbled")}).Outcome, FetchOutcome::DataError);
  // The answer is held back, so only the time limit can end this request, and that counts as a
  // connection failure.
  EXPECT_EQ(Finish({.Address = _server.Address("/slow"), .TimeOut = 0.05}).Outcome, FetchOutcome::ConnectionError);
}

TEST_F(FetchTest, RefusesWhatIsUnsafeWithoutSendingIt) {
  const std::string address = _server.Address("/");
  // In order: a scheme other than the web's, no scheme at all, a line break and a zero byte in the
  // address, then line breaks in a header value, a header name and the type of a part. A line
  // break let through would start a header line of its own.
  const std::vector<FetchRequest> requests = {
      {.Address = "file:///etc/passwd"},
      {.Address = address.substr("http://"s.size())},
      {.Address = address + "\r\nX: y"},
      {.Address = address + '\0'},
      {.Address = address, .Headers = {{"A", "b\r\nC: d"}}},
      {.Address = address, .Headers = {{"A: b\nC", "d"}}},
      {.Address = address, .Method = FetchMethod::Post, .Parts = {{"a", "b", "c", "d\r\nE: f"}}},
  };
  for (const FetchRequest& request : requests)
    EXPECT_EQ(Finish(request).Outcome, FetchOutcome::ConnectionError);
  EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(FetchTest, RedirectsStayOnTheWebAndKeepTheTokenHome) {
  // A second server on its own port stands for a foreign destination.
  StubServer other;
  other.Answer("/there", {.Body = "arrived"});
  _server.Answer("/away", RedirectTo(other.Address("/there")));
  _server.Answer("/file", RedirectTo("file:///etc/passwd"));
  _server.Answer("/ftp", RedirectTo(fmt::format("ftp://127.0.0.1:{}/", other.Port())));
  _server.Answer("/circle", RedirectTo("/circle"));

  const FetchReply reply = Finish({.Address = _server.Address("/away"), .Headers = {{"Authorization", "Bearer t"}}});
  EXPECT_EQ(reply.Body, "arrived");
  // The headers are those of the final answer, so nothing of the redirect itself remains.
  EXPECT_EQ(reply.Header("Location"), std::nullopt);
  // The first server gets the token it was meant for, and the one redirected to must not see it.
  EXPECT_EQ(_server.Requests().at(0).Header("Authorization"), "Bearer t");
  EXPECT_EQ(other.Requests().at(0).Header("Authorization"), "");
  // The port belongs to a listening server, so the request has to fail because of its protocol and
  // not because nobody answers.
  EXPECT_THAT(Finish({.Address = _server.Address("/ftp")}).Error, HasSubstr("Protocol"));
  for (const char* path : {"/file", "/circle"}) {
    EXPECT_EQ(Finish({.Address = _server.Address(path)}).Outcome, FetchOutcome::ConnectionError) << path;
  }
}

TEST_F(FetchTest, DistrustsAnUnsignedCertificate) {
  const StubServer impostor(StubServer::Untrusted);
  EXPECT_THAT(Finish({.Address = impostor.Address("/")}).Error, HasSubstr("certificate"));
  // The connection has to be given up before any request is sent over it.
  EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(FetchTest, LoopbackBypassesAProxy) {
  const StubServer proxy;
  // The old value is copied before it is changed, because the pointer from getenv may not outlive
  // setenv.
  const std::string oldProxy = getenv("http_proxy") ? getenv("http_proxy") : "";
  setenv("http_proxy", proxy.Address().c_str(), 1);
  Finish({.Address = _server.Address("/")});
  setenv("http_proxy", oldProxy.c_str(), 1);
  // The request reached its server directly, not through the proxy named in the environment.
  EXPECT_EQ(_server.Requests().size(), 1u);
}

TEST_F(FetchTest, ReportsProgressUpToTheWholeLength) {
  constexpr uint64_t Length = 3'000'000;
  _server.Answer("/", {.Body = std::string(Length, 'x')});
  std::vector<std::pair<uint64_t, uint64_t>> reports;
  Finish(
      {.Address = _server.Address("/"), .Progress = [&](uint64_t got, uint64_t of) { reports.emplace_back(got, of); }});
  // Pairs compare by the received count first, so being sorted means that progress never goes
  // backwards.
  EXPECT_TRUE(std::ranges::is_sorted(reports));
  EXPECT_EQ(reports.at(reports.size() - 1), std::pair(Length, Length));
}

TEST_F(FetchTest, CancellingEndsTheWaitAndSkipsTheCallback) {
  _server.Answer("/", {.Held = true});
  CancellationSource source;
  const Task<FetchReply> reply = Fetch({.Address = _server.Address("/")}, source.Token());
  FetchThen({.Address = _server.Address("/")}, [](const FetchReply&) { ADD_FAILURE(); }, source.Token());
  // Both requests must be under way on the server before cancelling; otherwise this would only
  // test requests that never started.
  RunNetworkUntil([&] { return _server.Requests().size() == 2; });
  source.Cancel();
  RunFrames();
  EXPECT_FALSE(Fetcher::IsBusy());
  EXPECT_THROW(reply.Result(), Cancelled);
}

TEST_F(FetchTest, EvenARequestMadeJustBeforeThePollEndsOnALaterFrame) {
  int ended = 0;
  // It has no address and so fails without any network, which leaves the frame of its callback as
  // the only thing tested.
  const auto request = [&] { FetchThen({}, [&](const FetchReply&) { ++ended; }); };
  request();
  // Posted to the loop, this one is made during the next frame. Its callback must wait for the
  // frame after, so the count goes from 1 to 2 and does not reach 2 at once.
  FrameLoop::Get().Post(request);
  RunFrames();
  EXPECT_EQ(ended, 1);
  RunFrames();
  EXPECT_EQ(ended, 2);
}

TEST_F(FetchTest, ShuttingDownAbandonsWhatIsUnderWay) {
  _server.Answer("/", {.Held = true});
  const Task<FetchReply> reply = Fetch({.Address = _server.Address("/")});
  FetchThen({.Address = _server.Address("/")}, [](const FetchReply&) { ADD_FAILURE(); });
  RunNetworkUntil([&] { return _server.Requests().size() == 2; });
  Restart();
  // The task object outlives the engine's restart but must no longer claim to be waiting, and the
  // callback of the other request must not run.
  EXPECT_FALSE(reply.IsPending());
}

}  // namespace
}  // namespace sprout
