#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "server/core/NimboJson.h"
#include "support/StubServer.h"

namespace sprout {

// A stand-in of the game server on loopback. It speaks the envelope {code, message, data} under "/api", remembers
// what the client did (players, tokens, spaces with their content versions and likes, save slots, scores), and can be
// told to stall, to cut an answer short or to answer any error. Each group of endpoints adds its routes in a file of
// its own: see AddClientRoutes and AddModuleRoutes.
class NimboStub {
 public:
  struct Player {
    std::string PlayerId;
    std::string ProjectAccountId;
    std::string LoginProvider;
    std::string LoginUserId;
    std::string Nickname;
    std::string AvatarUrl;
    NimboValue ProfileJson;
  };

  struct Visit {
    std::string VisitorPlayerId;
    std::string VisitedAt;
  };

  struct Space {
    std::string Content;
    std::string ContentType;
    int64_t ContentVersion = 0;
    std::string ContentChecksum;
    std::string UpdatedAt;
    // Player ids, in the order they liked.
    std::vector<std::string> LikedBy;
    std::vector<Visit> Visits;
  };

  struct Slot {
    int32_t Version = 0;
    std::string Bytes;
    std::string Checksum;
    std::string UpdatedAt;
  };

  struct Announcement {
    int64_t Id = 0;
    std::string Title;
    std::string Content;
    std::string ContentType = "text";
    std::string StartAt;
    std::string EndAt;
    std::set<std::string> ReadBy;
  };

  // Everything the server knows. Routes see it under the lock; a test reads it through Inspect.
  struct State {
    std::string GameKey = "stub-game-key";
    // What the bootstrap answers.
    bool MaintenanceMode = false;
    std::string MaintenanceMessage;
    std::string MinClientVersion;
    NimboObject FeatureFlags;
    NimboObject DynamicConfig;
    // Token to player id.
    std::map<std::string, std::string> Tokens;
    // By player id.
    std::map<std::string, Player> Players;
    std::map<std::string, Space> Spaces;
    // By player id and slot number.
    std::map<std::pair<std::string, int32_t>, Slot> Slots;
    // By rank key, then player id.
    std::map<std::string, std::map<std::string, int64_t>> Scores;
    std::vector<Announcement> Announcements;
    int64_t TokenLifetimeSeconds = 7200;
    int NextPlayer = 1;
    int NextToken = 1;
  };

  // One call as a route sees it.
  struct Call {
    const StubRequest& Request;
    // The {name} segments of the route, unescaped.
    std::map<std::string, std::string> Params;
    // The query, unescaped; a repeated key keeps its last value.
    std::map<std::string, std::string> Query;
    // The JSON body, or null.
    NimboValue Body;
    State& Data;
    // The player of the bearer token, or null when there is none or it is unknown.
    const Player* Caller = nullptr;
  };

  using Route = std::function<StubAnswer(Call&)>;

  enum class Fault {
    // Says nothing until Release or the end of the stub.
    Stall,
    // Sends the headers and half of the body, then closes.
    CutShort,
    // A 502 page of HTML.
    Html,
    // Status 200 and no body.
    Empty,
    // Announces a long answer and sends it a byte every tenth of a second: never stalled, and not done for hours.
    Trickle,
  };

  explicit NimboStub(StubServer::Security security = StubServer::Plain);

  // "http://127.0.0.1:PORT/api".
  std::string BaseUrl() const;
  StubServer& Server() { return _server; }
  const StubServer& Server() const { return _server; }

  // `pattern` is a path under "/api" whose segments may be {name}, as in "/spaces/{player_id}/like". A route of the
  // same method and pattern replaces the earlier one.
  void Add(std::string method, std::string pattern, Route route);

  // The next `count` calls whose path under "/api" begins with `prefix` meet the fault instead; -1 is every call.
  void Inject(std::string prefix, Fault fault, int count = -1);
  // The same with an envelope of this status, code and message.
  void FailWith(std::string prefix, int status, int code, std::string message, int count = -1);
  void ClearFaults();
  // Sees every answer before it goes, on the server's thread, and may change it (to hold it back, say).
  void Shape(std::function<void(const StubRequest&, StubAnswer&)> shaper);
  void Release() { _server.Release(); }

  template <class Function>
  auto Inspect(Function&& function) {
    const std::lock_guard lock(_mutex);
    return function(_state);
  }

  // A new player with a token for it, as a login makes them.
  std::string IssueToken(State& state, const std::string& playerId) const;
  Player& FindOrAddPlayer(State& state, const std::string& loginProvider, const std::string& loginUserId) const;

  // Answers in the envelope.
  static StubAnswer Ok(NimboValue data = NimboObject{});
  static StubAnswer Error(int status, int code, std::string message);
  // Status 401 with the code for an unknown token.
  static StubAnswer Unauthorized();
  // "2026-01-02T03:04:05Z" for the server's time now.
  static std::string Now();

 private:
  struct Fixture {
    std::string Prefix;
    int Remaining = -1;
    std::optional<Fault> Kind;
    StubAnswer Answer;
  };
  struct Entry {
    std::string Method;
    std::vector<std::string> Segments;
    Route Handler;
  };

  StubAnswer Serve(const StubRequest& request);

  mutable std::mutex _mutex;
  State _state;
  std::vector<Entry> _routes;
  std::vector<Fixture> _faults;
  std::function<void(const StubRequest&, StubAnswer&)> _shaper;
  StubServer _server;
};

// The routes of the client's start: the bootstrap. In a file of their own.
void AddClientRoutes(NimboStub& stub);
// The routes of the modules: login and logout, player spaces, configuration, announcements, save slots, leaderboards
// and the current player. In files of their own.
void AddModuleRoutes(NimboStub& stub);

}  // namespace sprout
