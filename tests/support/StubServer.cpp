/*
 * Runs a real HTTP or HTTPS server on threads of its own and lets a test script its replies. A
 * request goes through State::Serve, which records it, picks the handler for its path or the
 * fallback, holds the reply if asked, then sends it whole, trickled or cut short. One mutex guards
 * the handlers, the record and the release flag. RunNetworkUntil drives the client's side
 * meanwhile.
 */
#include "support/StubServer.h"

#include <atomic>

#include <gtest/gtest.h>
#include <httplib.h>

#include "engine/core/FrameLoop.h"
#include "engine/net/Fetcher.h"

namespace sprout {
namespace {

constexpr const char* Loopback = "127.0.0.1";

// Issuer and subject are the same name and the certificate is signed with its own key, so no
// authority vouches for it. It lasts 3600 seconds from now. Signing comes last, because the
// signature covers the fields set before it.
std::unique_ptr<httplib::Server> MakeUntrustedServer() {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(Loopback), -1, -1, 0);
  X509_set_issuer_name(certificate.get(), name);
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  X509_sign(certificate.get(), key.get(), EVP_sha256());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

StubRequest Describe(const httplib::Request& request) {
  StubRequest seen{request.method, request.path, request.target, {request.headers.begin(), request.headers.end()}};
  seen.Body = request.body;
  for (const auto& [name, file] : request.files) {
    seen.Parts.push_back({name, file.content, file.filename, file.content_type});
  }
  return seen;
}

}  // namespace

std::string StubRequest::Header(std::string_view name) const {
  return FetchReply{.Headers = Headers}.Header(name).value_or("");
}

struct StubServer::State {
  void Serve(const httplib::Request& request, httplib::Response& response) {
    // The lock is held while the handler runs, so a handler that calls Requests, Answer or Release
    // on this server would deadlock.
    std::unique_lock lock(Mutex);
    Requests.push_back(Describe(request));
    const auto handler = Handlers.find(request.path);
    StubAnswer answer;
    if (handler != Handlers.end()) {
      answer = handler->second(Requests.back());
    } else {
      answer = Others ? Others(Requests.back()) : StubAnswer{.Status = 404};
    }
    // Waiting gives up the mutex, so other requests are served and Release can get in meanwhile.
    // The request is already recorded by then.
    if (answer.Held) Releasing.wait(lock, [this] { return Released; });
    // The flag is set on the test's thread, which does not wake this one.
    constexpr auto Poll = std::chrono::milliseconds(2);
    while (answer.HeldUntil && !*answer.HeldUntil && !Released)
      Releasing.wait_for(lock, Poll);
    response.status = answer.Status;
    response.headers.insert(answer.Headers.begin(), answer.Headers.end());
    // The library would compress what it takes for text.
    if (!response.has_header("Content-Type")) response.set_header("Content-Type", "application/octet-stream");
    const std::string type = response.get_header_value("Content-Type");
    const auto body = std::make_shared<std::string>(answer.Body);
    // The content providers run after Serve has returned and dropped the lock, hence the shared
    // body and the atomic Stopping. With a 5 ms pause, 10 bytes take at least 50 ms. CutAfter is
    // not looked at on this path.
    if (answer.BytePause.count() > 0) {
      // A trickle that outlasts its client would hold up the end of the server.
      response.set_content_provider(
          body->size(), type, [this, body, pause = answer.BytePause](size_t offset, size_t, httplib::DataSink& sink) {
            std::this_thread::sleep_for(pause);
            return !Stopping && sink.write(body->data() + offset, 1);
          });
      return;
    }
    if (!answer.CutAfter) {
      response.body = answer.Body;
      return;
    }
    // A 10-byte body with a CutAfter of 4 announces 10 bytes and sends 4; a larger CutAfter is
    // clamped to the body's size.
    const size_t cut = std::min(*answer.CutAfter, body->size());
    response.set_content_provider(body->size(), type, [body, cut](size_t offset, size_t, httplib::DataSink& sink) {
      if (offset < cut) sink.write(body->data() + offset, cut - offset);
      // Breaks the connection off with the rest unsent.
      return false;
    });
  }

  std::unique_ptr<httplib::Server> Server;
  std::string_view Scheme;
  int Port = 0;
  std::thread Thread;
  std::mutex Mutex;
  std::condition_variable Releasing;
  bool Released = false;
  std::atomic<bool> Stopping = false;
  std::map<std::string, Handler> Handlers;
  Handler Others;
  std::vector<StubRequest> Requests;
};

StubServer::StubServer(Security security) : _state(std::make_unique<State>()) {
  _state->Server = security == Plain ? std::make_unique<httplib::Server>() : MakeUntrustedServer();
  _state->Scheme = security == Plain ? "http" : "https";
  httplib::Server& server = *_state->Server;
  const httplib::Server::Handler serve = std::bind_front(&State::Serve, _state.get());
  server.Get(".*", serve).Post(".*", serve).Put(".*", serve).Delete(".*", serve);
  // A connection left open would hold up the end of the test.
  server.set_keep_alive_max_count(1);
  // By default the library lets two servers share a port.
  server.set_socket_options([](socket_t) {});
  _state->Port = server.bind_to_any_port(Loopback);
  if (_state->Port < 0) throw std::runtime_error("cannot listen on loopback");
  _state->Thread = std::thread([&server] { server.listen_after_bind(); });
  // Stopping a server that is not yet running does nothing, so a test that ended early would leave
  // the destructor waiting in join.
  while (!server.is_running())
    std::this_thread::yield();
}

StubServer::~StubServer() {
  // Stopping and Release come first, so that trickled and held replies end; stop then ends the
  // listening, and join must return before State goes, since the server's threads use it.
  _state->Stopping = true;
  Release();
  _state->Server->stop();
  _state->Thread.join();
}

int StubServer::Port() const {
  return _state->Port;
}

std::string StubServer::Address(std::string_view path) const {
  return fmt::format("{}://{}:{}{}", _state->Scheme, Loopback, Port(), path);
}

void StubServer::Answer(std::string path, StubAnswer answer) {
  Handle(std::move(path), [answer = std::move(answer)](const StubRequest&) { return answer; });
}

void StubServer::Handle(std::string path, Handler handler) {
  const std::lock_guard lock(_state->Mutex);
  _state->Handlers[std::move(path)] = std::move(handler);
}

void StubServer::HandleOthers(Handler handler) {
  const std::lock_guard lock(_state->Mutex);
  _state->Others = std::move(handler);
}

void StubServer::Release() {
  const std::lock_guard lock(_state->Mutex);
  // Set under the mutex, so a Serve that has just found it false cannot miss the wake-up.
  _state->Released = true;
  _state->Releasing.notify_all();
}

std::vector<StubRequest> StubServer::Requests() const {
  const std::lock_guard lock(_state->Mutex);
  return _state->Requests;
}

void RunNetworkUntil(const std::function<bool()>& condition) {
  constexpr double FrameSeconds = 1.0 / 60;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // The condition is tested before any frame, so one that already holds costs none. After 30
  // seconds of real time FAIL returns from this function only; the caller carries on.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) FAIL() << "gave up waiting for the network";
    Fetcher::WaitForNetwork(FrameSeconds);
    FrameLoop::Get().RunFrame(FrameSeconds);
  }
}

void FinishRequests() {
  RunNetworkUntil([] { return !Fetcher::IsBusy(); });
}

}  // namespace sprout
