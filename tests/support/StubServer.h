#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/Fetch.h"

namespace sprout {

// A request as a StubServer saw it.
struct StubRequest {
  std::string Method;
  std::string Path;
  // The path and the query, as they were sent.
  std::string Target;
  TextPairs Headers;
  std::string Body;
  // In the order of their names.
  std::vector<FormPart> Parts;

  // Empty when there is none.
  std::string Header(std::string_view name) const;
};

struct StubAnswer {
  std::string Body;
  int Status = 200;
  TextPairs Headers;
  // Says nothing until Release, or until the server goes.
  bool Held = false;
  // Says nothing until the test sets this, or until Release: so a test can answer by the client's own clock.
  std::shared_ptr<std::atomic<bool>> HeldUntil;
  // Announces the whole body, sends only this many bytes of it, and closes.
  std::optional<size_t> CutAfter;
  // Sends the body a byte at a time, each this long after the one before: slow, but never stalled.
  std::chrono::milliseconds BytePause{0};
};

// A web server on a free loopback port, for as long as it lives. A path that has no answer gives 404.
class StubServer {
 public:
  // Runs on a thread of the server's, one call at a time.
  using Handler = std::function<StubAnswer(const StubRequest&)>;
  // Untrusted speaks https with a certificate that nobody has signed.
  enum Security { Plain, Untrusted };

  explicit StubServer(Security security = Plain);
  ~StubServer();

  int Port() const;
  // "http://127.0.0.1:PORT" and the path.
  std::string Address(std::string_view path = {}) const;

  // For every method.
  void Answer(std::string path, StubAnswer answer);
  void Handle(std::string path, Handler handler);
  // For every path that has no answer of its own.
  void HandleOthers(Handler handler);
  // Lets held answers go, now and from now on.
  void Release();
  std::vector<StubRequest> Requests() const;

 private:
  struct State;

  std::unique_ptr<State> _state;
};

// Runs frames until the condition holds, giving the network real time between them. Fails the test if that takes long.
void RunNetworkUntil(const std::function<bool()>& condition);
// The same until no request is under way.
void FinishRequests();

}  // namespace sprout
