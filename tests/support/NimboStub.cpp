/*
 * Answers the client's HTTP calls from a state held in memory. Serve tries the planted faults
 * first and then the routes, and the shaper sees the answer last. One mutex guards state, routes,
 * faults and shaper, because the server's thread and the test's both use them. It is not
 * recursive, so a route, a shaper or a function given to Inspect must not call Add, Shape, Inject,
 * FailWith, ClearFaults or Inspect.
 */
#include "support/NimboStub.h"

#include <chrono>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace sprout {
namespace {

constexpr std::string_view ApiRoot = "/api";
// Hours of it, at a tenth of a second a byte.
constexpr size_t TrickleBytes = 100000;

std::vector<std::string> SegmentsOf(std::string_view path) {
  std::vector<std::string> segments;
  for (const std::string_view segment : Split(path, '/')) {
    // Dropping empty segments makes stray slashes harmless to the matching: "/spaces//me/" gives
    // "spaces" and "me".
    if (!segment.empty()) segments.emplace_back(segment);
  }
  return segments;
}

std::map<std::string, std::string> QueryOf(std::string_view target) {
  std::map<std::string, std::string> query;
  const size_t start = target.find('?');
  if (start == std::string_view::npos) return query;
  // Split before unescaping, so that an escaped separator stays inside its value: "name=a%26b"
  // gives "a&b" under "name".
  for (const std::string_view pair : Split(target.substr(start + 1), '&')) {
    if (pair.empty()) continue;
    const size_t equals = pair.find('=');
    // Without an equals sign `equals` is npos and substr takes the whole pair, so "flag" is a key
    // with an empty value.
    const std::string_view key = pair.substr(0, equals);
    const std::string_view value = equals == std::string_view::npos ? "" : pair.substr(equals + 1);
    query[Url::Unescape(key)] = Url::Unescape(value);
  }
  return query;
}

std::string BearerOf(const StubRequest& request) {
  const std::string header = request.Header("Authorization");
  constexpr std::string_view Scheme = "Bearer ";
  // The scheme must match to the letter: "bearer " in lower case counts as no token.
  return header.starts_with(Scheme) ? header.substr(Scheme.size()) : std::string();
}

}  // namespace

NimboStub::NimboStub(StubServer::Security security) : _server(security) {
  _server.HandleOthers([this](const StubRequest& request) {
    StubAnswer answer = Serve(request);
    // Serve has released the mutex by the time it returns, so it can be locked again here.
    const std::lock_guard lock(_mutex);
    if (_shaper) _shaper(request, answer);
    return answer;
  });
  AddClientRoutes(*this);
  AddModuleRoutes(*this);
}

std::string NimboStub::BaseUrl() const {
  return _server.Address(ApiRoot);
}

void NimboStub::Add(std::string method, std::string pattern, Route route) {
  const std::lock_guard lock(_mutex);
  std::vector<std::string> segments = SegmentsOf(pattern);
  // Names in braces are part of the comparison: "/a/{x}" and "/a/{y}" are two routes, and the one
  // added first answers. A replacement goes to the end of the list and so gives up the old route's
  // place in the search.
  std::erase_if(_routes, [&](const Entry& entry) { return entry.Method == method && entry.Segments == segments; });
  _routes.push_back({std::move(method), std::move(segments), std::move(route)});
}

void NimboStub::Shape(std::function<void(const StubRequest&, StubAnswer&)> shaper) {
  const std::lock_guard lock(_mutex);
  _shaper = std::move(shaper);
}

void NimboStub::Inject(std::string prefix, Fault fault, int count) {
  const std::lock_guard lock(_mutex);
  _faults.push_back({std::move(prefix), count, fault, {}});
}

void NimboStub::FailWith(std::string prefix, int status, int code, std::string message, int count) {
  const std::lock_guard lock(_mutex);
  // No kind is set, which tells Serve to give the ready answer.
  _faults.push_back({std::move(prefix), count, std::nullopt, Error(status, code, std::move(message))});
}

void NimboStub::ClearFaults() {
  const std::lock_guard lock(_mutex);
  _faults.clear();
}

std::string NimboStub::IssueToken(State& state, const std::string& playerId) const {
  // The running number keeps tokens apart even for one player: "stub-token-1-p1", then
  // "stub-token-2-p1". No lock is taken here, so call this from a route or within Inspect.
  std::string token = fmt::format("stub-token-{}-{}", state.NextToken++, playerId);
  state.Tokens[token] = playerId;
  return token;
}

NimboStub::Player& NimboStub::FindOrAddPlayer(State& state, const std::string& loginProvider,
                                              const std::string& loginUserId) const {
  // Both provider and user id must agree, so the same id under two providers makes two players.
  // The first player added to a fresh state is "p1" with account "acct-1". The reference stays
  // good while others are added, as a map does not move its elements.
  for (auto& [id, player] : state.Players) {
    if (player.LoginProvider == loginProvider && player.LoginUserId == loginUserId) return player;
  }
  const int number = state.NextPlayer++;
  Player& player = state.Players[fmt::format("p{}", number)];
  player.PlayerId = fmt::format("p{}", number);
  player.ProjectAccountId = fmt::format("acct-{}", number);
  player.LoginProvider = loginProvider;
  player.LoginUserId = loginUserId;
  return player;
}

StubAnswer NimboStub::Ok(NimboValue data) {
  NimboObject envelope{{"code", 0}, {"message", "ok"}};
  envelope["data"] = std::move(data);
  return {.Body = NimboJson::Serialize(std::move(envelope)), .Headers = {{"Content-Type", "application/json"}}};
}

StubAnswer NimboStub::Error(int status, int code, std::string message) {
  NimboObject envelope{{"code", code}, {"message", std::move(message)}};
  return {.Body = NimboJson::Serialize(std::move(envelope)),
          .Status = status,
          .Headers = {{"Content-Type", "application/json"}}};
}

StubAnswer NimboStub::Unauthorized() {
  return Error(401, 10001, "token invalid");
}

std::string NimboStub::Now() {
  // Cut to whole seconds, as %S would otherwise print a fraction. This is the real clock and not
  // the engine's virtual one.
  const auto now = std::chrono::time_point_cast<std::chrono::seconds>(std::chrono::system_clock::now());
  return fmt::format("{:%Y-%m-%dT%H:%M:%SZ}", now);
}

StubAnswer NimboStub::Serve(const StubRequest& request) {
  const std::lock_guard lock(_mutex);
  // Outside the API root there is a bare 404 with no envelope, and faults do not apply.
  if (!request.Path.starts_with(ApiRoot)) return {.Status = 404};
  const std::string path = request.Path.substr(ApiRoot.size());

  for (Fixture& fault : _faults) {
    // The first fault that matches and has calls left wins. A count of 2 goes to 1 and then 0,
    // after which the fault stays in the list but is passed over; -1 is never counted down.
    if (fault.Remaining == 0 || !path.starts_with(fault.Prefix)) continue;
    if (fault.Remaining > 0) --fault.Remaining;
    if (!fault.Kind) return fault.Answer;
    switch (*fault.Kind) {
      case Fault::Stall:
        return {.Held = true};
      case Fault::CutShort: {
        // The padding is long enough for the cut to fall inside it, so the client is left with
        // broken JSON.
        StubAnswer answer = Ok(NimboObject{{"padding", std::string(2000, 'x')}});
        answer.CutAfter = answer.Body.size() / 2;
        return answer;
      }
      case Fault::Html:
        return {.Body = "<html><body><h1>502 Bad Gateway</h1></body></html>",
                .Status = 502,
                .Headers = {{"Content-Type", "text/html"}}};
      case Fault::Empty:
        return {.Status = 200};
      case Fault::Trickle: {
        StubAnswer answer = Ok(NimboObject{{"padding", std::string(TrickleBytes, 'x')}});
        answer.BytePause = std::chrono::milliseconds(100);
        return answer;
      }
    }
  }

  const std::vector<std::string> segments = SegmentsOf(path);
  // The first route that fits answers, so a literal path must be added before a pattern that would
  // also take it.
  for (const Entry& entry : _routes) {
    if (entry.Method != request.Method || entry.Segments.size() != segments.size()) continue;
    std::map<std::string, std::string> params;
    bool matches = true;
    for (size_t index = 0; index < segments.size() && matches; ++index) {
      const std::string& wanted = entry.Segments[index];
      if (wanted.starts_with('{') && wanted.ends_with('}')) {
        // "/ranks/{key}/top" against "/ranks/week/top" sets key to "week". Unescaping one segment
        // at a time keeps an escaped slash inside its parameter.
        params[wanted.substr(1, wanted.size() - 2)] = Url::Unescape(segments[index]);
      } else {
        matches = wanted == segments[index];
      }
    }
    if (!matches) continue;

    // Holds references to the request and the state, so it must not outlive the handler; what a
    // route changes through it is stored at once.
    Call call{request, std::move(params), QueryOf(request.Target), {}, _state};
    // Matching the beginning lets a charset follow. Other types, such as form uploads, leave Body
    // null. Malformed JSON is refused here, before the route can check the token.
    if (request.Header("Content-Type").starts_with("application/json")) {
      try {
        call.Body = NimboJson::Deserialize(request.Body);
      } catch (const NimboJsonException&) {
        return Error(400, 10005, "invalid json");
      }
    }
    // An unknown token is not refused here. Caller stays null and the route decides, since some
    // routes need no token.
    const auto token = _state.Tokens.find(BearerOf(request));
    if (token != _state.Tokens.end()) {
      const auto player = _state.Players.find(token->second);
      if (player != _state.Players.end()) call.Caller = &player->second;
    }
    return entry.Handler(call);
  }
  return Error(404, 10010, "not found");
}

}  // namespace sprout
