/*
 * Answers the module calls from the state that the stub hands to each route, so what one call
 * stores a later one finds: a login makes the token that other calls carry, an upload sets the
 * version that the next must name. All routes but the login exchange and the configuration go
 * through WithCaller, which turns away unknown tokens; WithTarget adds the search for a space's
 * owner. Handlers run under the stub's lock, so they may change the state but must not call stub
 * methods that lock.
 */
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/NumberText.h"
#include "engine/core/Strings.h"
#include "engine/system/Digest.h"
#include "support/NimboStub.h"

// The stub's answers for the modules: login and logout, the current player, configuration, announcements, save
// slots, leaderboards and player spaces. Unknown tokens get 401 with code 10001, stale base versions 409 with 10020,
// checksums that do not match 400 with 10021, and what does not exist 404 with 10011.
namespace sprout {
namespace {

using Call = NimboStub::Call;
using Player = NimboStub::Player;
using State = NimboStub::State;

StubAnswer NotFound(std::string message) {
  return NimboStub::Error(404, 10011, std::move(message));
}

std::string Text(const NimboValue& body, std::string_view key) {
  const NimboMap object = body.AsObject();
  // Gives empty text when the reader finds no string, so callers test for empty and need no
  // separate case for a missing key.
  return NimboValueReader::GetString(object, key).value_or("");
}

// The pointer leads into the request's own parts and is good as long as the request. Of several
// parts with one name the first counts, and null means there is none.
const FormPart* PartOf(const Call& call, std::string_view name) {
  const auto found = std::ranges::find_if(call.Request.Parts, [&](const FormPart& part) { return part.Name == name; });
  return found == call.Request.Parts.end() ? nullptr : &*found;
}

int QueryInt(const Call& call, std::string_view key, int usual) {
  const auto found = call.Query.find(std::string(key));
  if (found == call.Query.end()) return usual;
  // A value that is no number counts as missing: "limit=abc" gives the usual one.
  return ParseInt(found->second).value_or(usual);
}

// The player a path or a query names, or null.
const Player* Target(const Call& call) {
  const auto id = call.Params.find("player_id");
  // A path that names a player settles it: an unknown id gives null, and the query is not tried.
  if (id != call.Params.end()) {
    const auto player = call.Data.Players.find(id->second);
    return player == call.Data.Players.end() ? nullptr : &player->second;
  }
  const auto provider = call.Query.find("login_provider");
  const auto user = call.Query.find("login_user_id");
  // A login names a player only with both halves, as user ids may repeat between providers.
  if (provider == call.Query.end() || user == call.Query.end()) return nullptr;
  for (const auto& [playerId, player] : call.Data.Players) {
    if (player.LoginProvider == provider->second && player.LoginUserId == user->second) return &player;
  }
  return nullptr;
}

// The fields that tell who a player is, shared by the login, profile, leaderboard and space
// answers. The profile JSON is not among them; the routes that give it add it themselves.
NimboObject Identity(const Player& player) {
  return {{"player_id", player.PlayerId},
          {"project_account_id", player.ProjectAccountId},
          {"login_provider", player.LoginProvider},
          {"login_user_id", player.LoginUserId},
          {"nickname", player.Nickname},
          {"avatar_url", player.AvatarUrl}};
}

// A route that needs a known token.
NimboStub::Route WithCaller(std::function<StubAnswer(Call&, const Player&)> route) {
  return [route = std::move(route)](Call& call) {
    // Checked here once, so the wrapped routes get a reference and need no null check.
    if (!call.Caller) return NimboStub::Unauthorized();
    return route(call, *call.Caller);
  };
}

// A route about the space of the player that the path or the query names.
NimboStub::Route WithTarget(std::function<StubAnswer(Call&, const Player&, const Player&)> route) {
  // Resting on WithCaller fixes the order of refusals: an unknown token gets 401 even when the
  // player asked for does not exist either.
  return WithCaller([route = std::move(route)](Call& call, const Player& caller) {
    const Player* target = Target(call);
    if (!target) return NotFound("player not found");
    return route(call, caller, *target);
  });
}

void AddAuthRoutes(NimboStub& stub) {
  // Keeps a reference to the stub for IssueToken and FindOrAddPlayer, which take no lock and so
  // can be called from a route. The stub holds the route, so the reference lasts as long as it is
  // needed.
  stub.Add("POST", "/auth/login/exchange", [&stub](Call& call) {
    if (Text(call.Body, "game_key") != call.Data.GameKey) return NimboStub::Error(403, 10010, "unknown game key");
    const std::string provider = Text(call.Body, "login_provider");
    std::string user = Text(call.Body, "login_user_id");
    const std::string code = Text(call.Body, "code");
    // A login by code alone gets an id made from it: "abc" becomes "code-abc", so the same code
    // finds the same player again. A user id that was sent takes precedence.
    if (user.empty() && !code.empty()) user = "code-" + code;
    if (provider.empty() || user.empty()) return NimboStub::Error(400, 10005, "login identity is required");
    // Counted before the player is looked up; a greater count afterwards means that this login
    // made a new one.
    const size_t before = call.Data.Players.size();
    Player& player = stub.FindOrAddPlayer(call.Data, provider, user);
    const NimboMap body = call.Body.AsObject();
    // Nickname, avatar and profile are replaced just when the call brings them, so a login without
    // them keeps what an earlier one stored.
    if (std::optional<std::string> nickname = NimboValueReader::GetString(body, "nickname"))
      player.Nickname = *nickname;
    if (std::optional<std::string> avatar = NimboValueReader::GetString(body, "avatar_url")) player.AvatarUrl = *avatar;
    if (NimboMap profile = NimboValueReader::GetDictionary(body, "profile_json")) player.ProfileJson = profile;
    // Built after the updates, so the answer shows the new nickname and avatar.
    NimboObject profile = Identity(player);
    profile["profile_json"] = player.ProfileJson;
    // Each login adds a token and removes none, so a player can hold several that work. The
    // lifetime is only told to the client: Serve does not look at a token's age.
    return NimboStub::Ok(NimboObject{{"access_token", stub.IssueToken(call.Data, player.PlayerId)},
                                     {"expires_in", call.Data.TokenLifetimeSeconds},
                                     {"player_id", player.PlayerId},
                                     {"project_account_id", player.ProjectAccountId},
                                     {"is_new_player", call.Data.Players.size() > before},
                                     {"profile", std::move(profile)}});
  });
  stub.Add("POST", "/auth/logout", WithCaller([](Call& call, const Player&) {
             // Removes the token this call came with. Other tokens of the same player stay valid,
             // and the player and its data remain.
             std::erase_if(call.Data.Tokens, [&](const auto& entry) {
               return "Bearer " + entry.first == call.Request.Header("Authorization");
             });
             return NimboStub::Ok();
           }));
  stub.Add("GET", "/player/me", WithCaller([](Call&, const Player& caller) {
             NimboObject me = Identity(caller);
             me["profile_json"] = caller.ProfileJson;
             return NimboStub::Ok(std::move(me));
           }));
}

void AddConfigRoutes(NimboStub& stub) {
  stub.Add("GET", "/config/current", [](Call& call) {
    // The lookup yields empty text for a missing key, which is then compared like any other. No
    // token is needed here.
    if (call.Query["game_key"] != call.Data.GameKey) return NimboStub::Error(403, 10010, "unknown game key");
    // The same two objects that the bootstrap gives, so a test that changes them sees the change
    // in both answers.
    return NimboStub::Ok(
        NimboObject{{"feature_flags", call.Data.FeatureFlags}, {"dynamic_config", call.Data.DynamicConfig}});
  });
}

void AddAnnouncementRoutes(NimboStub& stub) {
  stub.Add("GET", "/announcements", WithCaller([](Call& call, const Player& caller) {
             NimboList items;
             // All announcements are listed in the order they are stored. Start and end are passed
             // on and not compared with the time, while is_read depends on who asks.
             for (const NimboStub::Announcement& item : call.Data.Announcements) {
               items.emplace_back(NimboObject{{"id", item.Id},
                                              {"title", item.Title},
                                              {"content", item.Content},
                                              {"content_type", item.ContentType},
                                              {"start_at", item.StartAt},
                                              {"end_at", item.EndAt},
                                              {"is_read", item.ReadBy.contains(caller.PlayerId)}});
             }
             return NimboStub::Ok(NimboObject{{"items", std::move(items)}});
           }));
  stub.Add("POST", "/announcements/{id}/read", WithCaller([](Call& call, const Player& caller) {
             const std::optional<int64_t> id = ParseLong(call.Params["id"]);
             for (NimboStub::Announcement& item : call.Data.Announcements) {
               // An id that is no number matches nothing and ends in the 404 below.
               if (id && item.Id == *id) {
                 // A set, so reading an announcement twice is the same as reading it once.
                 item.ReadBy.insert(caller.PlayerId);
                 return NimboStub::Ok();
               }
             }
             return NotFound("announcement not found");
           }));
}

// What the list, the meta route and the upload all tell of a slot. The checksum is left to the
// meta route, which adds it.
NimboObject SlotRecord(int32_t slotNo, const NimboStub::Slot& slot) {
  return {{"slot_no", slotNo},
          {"version", slot.Version},
          {"size_bytes", int64_t(slot.Bytes.size())},
          {"updated_at", slot.UpdatedAt}};
}

// An upload's base version against the one held, and its checksum against its bytes.
std::optional<StubAnswer> RefuseUpload(const Call& call, int64_t version, const std::string& bytes) {
  const FormPart* base = PartOf(call, "base_version");
  // With version 3 held, just a base of 3 passes. A missing or unreadable base counts as stale, so
  // even a first upload must send 0. This comes before the checksum, so an upload that fails both
  // gets 409.
  if (!base || ParseLong(base->Content) != version) return NimboStub::Error(409, 10020, "stale base version");
  const FormPart* checksum = PartOf(call, "checksum");
  // The checksum may be left out, and is then not checked. Upper and lower case hex digits are
  // equal.
  if (checksum && !EqualsIgnoreCase(checksum->Content, Digest::Sha256Hex(bytes))) {
    return NimboStub::Error(400, 10021, "checksum mismatch");
  }
  return std::nullopt;
}

void AddArchiveRoutes(NimboStub& stub) {
  stub.Add("GET", "/archives/slots", WithCaller([](Call& call, const Player& caller) {
             NimboList slots;
             for (const auto& [key, slot] : call.Data.Slots) {
               // The map is ordered by player and then by slot number, so the caller's slots come
               // out in rising order.
               if (key.first == caller.PlayerId) slots.emplace_back(SlotRecord(key.second, slot));
             }
             return NimboStub::Ok(std::move(slots));
           }));
  stub.Add("GET", "/archives/slot/{slot}/meta", WithCaller([](Call& call, const Player& caller) {
             // A slot that is no number is read as 0, here as in the upload and the download.
             const int32_t slotNo = ParseInt(call.Params["slot"]).value_or(0);
             const auto found = call.Data.Slots.find({caller.PlayerId, slotNo});
             if (found == call.Data.Slots.end()) return NotFound("slot is empty");
             NimboObject meta = SlotRecord(slotNo, found->second);
             meta["checksum"] = found->second.Checksum;
             return NimboStub::Ok(std::move(meta));
           }));
  stub.Add("POST", "/archives/slot/{slot}/upload", WithCaller([](Call& call, const Player& caller) {
             const std::pair<std::string, int32_t> key{caller.PlayerId, ParseInt(call.Params["slot"]).value_or(0)};
             const auto found = call.Data.Slots.find(key);
             // An empty slot counts as version 0: the first upload sends base 0 and makes version
             // 1, and the next must send 1.
             const int32_t version = found == call.Data.Slots.end() ? 0 : found->second.Version;
             const FormPart* file = PartOf(call, "file");
             if (!file) return NimboStub::Error(400, 10005, "file is required");
             // The checks run before anything is stored, so a refused upload leaves the old bytes
             // and version in place.
             if (std::optional<StubAnswer> refused = RefuseUpload(call, version, file->Content)) return *refused;
             // Only an upload that is taken makes the slot.
             const NimboStub::Slot& slot = call.Data.Slots[key] = {version + 1, file->Content,
                                                                   Digest::Sha256Hex(file->Content), NimboStub::Now()};
             const int32_t slotNo = key.second;
             return NimboStub::Ok(SlotRecord(slotNo, slot));
           }));
  stub.Add("GET", "/archives/slot/{slot}/download", WithCaller([](Call& call, const Player& caller) {
             const auto found = call.Data.Slots.find({caller.PlayerId, ParseInt(call.Params["slot"]).value_or(0)});
             // Version 0 counts as empty too, for a slot that was put into the state without an
             // upload.
             if (found == call.Data.Slots.end() || found->second.Version == 0) return NotFound("slot is empty");
             // The body is the bare bytes with no envelope around them, so the version and
             // checksum travel in headers.
             return StubAnswer{.Body = found->second.Bytes,
                               .Headers = {{"X-Archive-Version", std::to_string(found->second.Version)},
                                           {"X-Archive-Checksum", found->second.Checksum}}};
           }));
}

// The board's players from the highest score down, with their places.
std::vector<std::pair<std::string, int64_t>> Standings(const State& state, const std::string& rankKey) {
  std::vector<std::pair<std::string, int64_t>> standings;
  const auto board = state.Scores.find(rankKey);
  // A board without scores gives an empty list and is not created by being asked for.
  if (board != state.Scores.end()) standings.assign(board->second.begin(), board->second.end());
  // The scores arrive in order of player id and a stable sort keeps that order among equals, so
  // ties come out the same each time: p1 with 50, p2 with 80 and p3 with 50 give p2, p1, p3.
  std::ranges::stable_sort(standings, [](const auto& left, const auto& right) { return left.second > right.second; });
  return standings;
}

NimboObject Entry(const State& state, const std::pair<std::string, int64_t>& standing, size_t place) {
  const auto player = state.Players.find(standing.first);
  NimboObject entry =
      player == state.Players.end() ? NimboObject{{"player_id", standing.first}} : Identity(player->second);
  // Places count from 0 and ranks from 1. Equal scores still get different ranks.
  entry["rank"] = int64_t(place + 1);
  entry["score"] = standing.second;
  return entry;
}

// Takes the places from `from` up to but not including `to`, cut at the end of the board: with 5
// standings, 3 to 10 gives places 3 and 4. The ranks stay those of the whole board.
NimboList Entries(const State& state, const std::vector<std::pair<std::string, int64_t>>& standings, size_t from,
                  size_t to) {
  NimboList entries;
  for (size_t place = from; place < std::min(to, standings.size()); ++place) {
    entries.emplace_back(Entry(state, standings[place], place));
  }
  return entries;
}

void AddLeaderboardRoutes(NimboStub& stub) {
  stub.Add("GET", "/ranks/{key}/top", WithCaller([](Call& call, const Player&) {
             const auto standings = Standings(call.Data, call.Params["key"]);
             // Raised to at least 1 before the cast, as a negative limit would turn into a huge
             // unsigned number.
             return NimboStub::Ok(Entries(call.Data, standings, 0, size_t(std::max(QueryInt(call, "limit", 20), 1))));
           }));
  stub.Add("GET", "/ranks/{key}/me", WithCaller([](Call& call, const Player& caller) {
             const auto standings = Standings(call.Data, call.Params["key"]);
             for (size_t place = 0; place < standings.size(); ++place) {
               if (standings[place].first == caller.PlayerId) {
                 return NimboStub::Ok(Entry(call.Data, standings[place], place));
               }
             }
             // A player without a score gets a success with null data, not a 404.
             return NimboStub::Ok(nullptr);
           }));
  stub.Add("GET", "/ranks/{key}/around-me", WithCaller([](Call& call, const Player& caller) {
             const auto standings = Standings(call.Data, call.Params["key"]);
             const auto mine = std::ranges::find(standings, caller.PlayerId, &std::pair<std::string, int64_t>::first);
             if (mine == standings.end()) return NimboStub::Ok(NimboList{});
             const size_t place = size_t(mine - standings.begin());
             const size_t range = size_t(std::max(QueryInt(call, "range", 10), 1));
             // The places are unsigned, so the start is held at 0 instead of going below it. With
             // a range of 10, place 12 gives places 2 to 22, and place 3 gives 0 to 13.
             return NimboStub::Ok(Entries(call.Data, standings, place > range ? place - range : 0, place + range + 1));
           }));
  stub.Add("POST", "/ranks/{key}/score", WithCaller([](Call& call, const Player& caller) {
             const NimboMap body = call.Body.AsObject();
             NimboValue score;
             // A missing score and one that is not an integer are refused alike, before the board
             // is touched.
             if (!NimboValueReader::TryGetValue(body, "score", score) || !score.AsInteger()) {
               return NimboStub::Error(400, 10005, "score is required");
             }
             // A board keeps each player's best.
             int64_t& best = call.Data.Scores[call.Params["key"]][caller.PlayerId];
             // A new entry starts at 0, so that is the lowest best there is. After 70 a score of
             // 50 leaves 70, and the answer gives the 70 and not what was sent.
             best = std::max(best, *score.AsInteger());
             return NimboStub::Ok(NimboObject{{"score", best}});
           }));
  // The state holds no seasons, so the current one is the same for every board and the histories
  // below are empty.
  stub.Add("GET", "/ranks/{key}/season/current", WithCaller([](Call&, const Player&) {
             return NimboStub::Ok(NimboObject{{"season_id", "current"}, {"name", "本赛季"}});
           }));
  stub.Add("GET", "/ranks/{key}/history", WithCaller([](Call&, const Player&) { return NimboStub::Ok(NimboList{}); }));
  stub.Add("GET", "/ranks/{key}/history/{season}",
           WithCaller([](Call&, const Player&) { return NimboStub::Ok(NimboList{}); }));
}

NimboObject SpaceRecord(const State& state, const Player& owner, const Player& caller, bool withLikedByMe) {
  const auto found = state.Spaces.find(owner.PlayerId);
  // A player without a space is shown as an empty one at version 0, and none is added to the
  // state. The copy keeps this function free of changes.
  const NimboStub::Space space = found == state.Spaces.end() ? NimboStub::Space{} : found->second;
  const int64_t likes = int64_t(space.LikedBy.size());
  NimboObject record = Identity(owner);
  // Goes by the version and not by the bytes, so an uploaded empty file still counts as content.
  record["content_exists"] = space.ContentVersion > 0;
  record["content_version"] = space.ContentVersion;
  record["content_type"] = space.ContentType;
  record["content_size_bytes"] = int64_t(space.Content.size());
  record["content_checksum"] = space.ContentChecksum;
  record["like_count"] = likes;
  // Likes are stored without a time, so today's count is the same as the total.
  record["today_like_count"] = likes;
  record["visit_count"] = int64_t(space.Visits.size());
  // Left out of the stats, which say nothing about the caller.
  if (withLikedByMe) record["liked_by_me"] = std::ranges::find(space.LikedBy, caller.PlayerId) != space.LikedBy.end();
  record["updated_at"] = space.UpdatedAt;
  return record;
}

// `liked` is how things stand after the call and fills two fields. `created` tells a new like from
// a repeated one.
NimboObject LikeRecord(const NimboStub::Space& space, bool liked, bool created) {
  const int64_t likes = int64_t(space.LikedBy.size());
  return {{"liked", liked},
          {"created", created},
          {"liked_by_me", liked},
          {"like_count", likes},
          {"today_like_count", likes}};
}

// Each route under both ways of naming the owner: "/spaces/{player_id}" and "/spaces/by-login" with its query. The
// literal paths come first, so that "by-login" is never taken for a player id.
void AddSpaceRoute(NimboStub& stub, const std::string& method, const std::string& suffix, NimboStub::Route route) {
  // Copied here and moved below; the other way round this path would get an emptied function.
  stub.Add(method, "/spaces/by-login" + suffix, route);
  stub.Add(method, "/spaces/{player_id}" + suffix, std::move(route));
}

void AddSpaceRoutes(NimboStub& stub) {
  stub.Add("PUT", "/spaces/me/content", WithCaller([](Call& call, const Player& caller) {
             // Makes the space if there is none, even when the upload is then refused. It stays at
             // version 0, which the other routes take for no content.
             NimboStub::Space& space = call.Data.Spaces[caller.PlayerId];
             const FormPart* file = PartOf(call, "file");
             if (!file) return NimboStub::Error(400, 10005, "file is required");
             // The same rule as for save slots: the first upload names version 0, and each one
             // taken raises the version by 1.
             if (std::optional<StubAnswer> refused = RefuseUpload(call, space.ContentVersion, file->Content)) {
               return *refused;
             }
             const FormPart* type = PartOf(call, "content_type");
             space.Content = file->Content;
             // A content_type field of the form goes before the type of the file part itself.
             space.ContentType = type ? type->Content : file->ContentType;
             space.ContentVersion += 1;
             // Worked out from the bytes received, so there is a checksum even when the client
             // sent none.
             space.ContentChecksum = Digest::Sha256Hex(file->Content);
             space.UpdatedAt = NimboStub::Now();
             return NimboStub::Ok(NimboObject{{"player_id", caller.PlayerId},
                                              {"content_version", space.ContentVersion},
                                              {"content_type", space.ContentType},
                                              {"content_size_bytes", int64_t(space.Content.size())},
                                              {"content_checksum", space.ContentChecksum},
                                              {"updated_at", space.UpdatedAt}});
           }));
  stub.Add("GET", "/spaces/me/visits", WithCaller([](Call& call, const Player& caller) {
             NimboList visits;
             const std::vector<NimboStub::Visit>& all = call.Data.Spaces[caller.PlayerId].Visits;
             // Visits are appended as they happen, so going backwards gives the latest first. The
             // size is compared as an int, so a limit of 0 or less gives an empty list.
             for (auto visit = all.rbegin(); visit != all.rend() && int(visits.size()) < QueryInt(call, "limit", 20);
                  ++visit) {
               const auto visitor = call.Data.Players.find(visit->VisitorPlayerId);
               NimboObject record{{"visitor_player_id", visit->VisitorPlayerId}, {"visited_at", visit->VisitedAt}};
               // A visitor who is not among the players is still listed, with the id and time
               // alone.
               if (visitor != call.Data.Players.end()) {
                 record["visitor_login_provider"] = visitor->second.LoginProvider;
                 record["visitor_login_user_id"] = visitor->second.LoginUserId;
                 record["visitor_nickname"] = visitor->second.Nickname;
               }
               visits.emplace_back(std::move(record));
             }
             return NimboStub::Ok(std::move(visits));
           }));
  // A look at another player's space counts as a visit.
  AddSpaceRoute(stub, "GET", "", WithTarget([](Call& call, const Player& caller, const Player& owner) {
                  // Owners looking at their own space are not counted; another player is counted
                  // at each look. The visit is stored before the record is made, so the
                  // visit_count in the answer includes it.
                  if (caller.PlayerId != owner.PlayerId) {
                    call.Data.Spaces[owner.PlayerId].Visits.push_back({caller.PlayerId, NimboStub::Now()});
                  }
                  return NimboStub::Ok(SpaceRecord(call.Data, owner, caller, true));
                }));
  AddSpaceRoute(stub, "GET", "/stats", WithTarget([](Call& call, const Player& caller, const Player& owner) {
                  // Unlike the route above, asking for the stats leaves no visit.
                  return NimboStub::Ok(SpaceRecord(call.Data, owner, caller, false));
                }));
  AddSpaceRoute(stub, "GET", "/likes", WithTarget([](Call& call, const Player&, const Player& owner) {
                  // The latest likers first, as the room's carousel shows them.
                  NimboList likes;
                  const std::vector<std::string>& likedBy = call.Data.Spaces[owner.PlayerId].LikedBy;
                  for (auto id = likedBy.rbegin(); id != likedBy.rend(); ++id) {
                    // Counts the entries already made, so a limit of 0 or less stops before the
                    // first.
                    if (int(likes.size()) >= QueryInt(call, "limit", 20)) break;
                    const auto liker = call.Data.Players.find(*id);
                    const bool known = liker != call.Data.Players.end();
                    // A liker who is not among the players keeps all three fields, with nickname
                    // and avatar empty.
                    likes.emplace_back(NimboObject{{"player_id", *id},
                                                   {"nickname", known ? liker->second.Nickname : ""},
                                                   {"avatar_url", known ? liker->second.AvatarUrl : ""}});
                  }
                  return NimboStub::Ok(NimboObject{{"items", std::move(likes)}});
                }));
  AddSpaceRoute(stub, "POST", "/like", WithTarget([](Call& call, const Player& caller, const Player& owner) {
                  NimboStub::Space& space = call.Data.Spaces[owner.PlayerId];
                  // Each player is held once: a second like is answered as liked but not created,
                  // with the count unchanged.
                  const bool created = std::ranges::find(space.LikedBy, caller.PlayerId) == space.LikedBy.end();
                  if (created) space.LikedBy.push_back(caller.PlayerId);
                  return NimboStub::Ok(LikeRecord(space, true, created));
                }));
  AddSpaceRoute(stub, "DELETE", "/like", WithTarget([](Call& call, const Player& caller, const Player& owner) {
                  NimboStub::Space& space = call.Data.Spaces[owner.PlayerId];
                  // Removing a like that is not there changes nothing and is answered in the same
                  // way, so the call can be repeated.
                  std::erase(space.LikedBy, caller.PlayerId);
                  return NimboStub::Ok(LikeRecord(space, false, false));
                }));
  AddSpaceRoute(stub, "GET", "/content", WithTarget([](Call& call, const Player&, const Player& owner) {
                  const NimboStub::Space& space = call.Data.Spaces[owner.PlayerId];
                  // A space can exist through a visit or a like alone; it is then at version 0 and
                  // has nothing to download.
                  if (space.ContentVersion == 0) return NotFound("space has no content");
                  // Bare bytes without an envelope, as with a save slot, and with the type that
                  // was stored at the upload.
                  return StubAnswer{.Body = space.Content,
                                    .Headers = {{"X-Space-Version", std::to_string(space.ContentVersion)},
                                                {"X-Space-Checksum", space.ContentChecksum},
                                                {"Content-Type", space.ContentType}}};
                }));
}

}  // namespace

// The groups may be added in any order, as no two of them share the first segment of a path. Order
// matters within the spaces, where a literal path and a pattern can fit the same call.
void AddModuleRoutes(NimboStub& stub) {
  AddAuthRoutes(stub);
  AddConfigRoutes(stub);
  AddAnnouncementRoutes(stub);
  AddArchiveRoutes(stub);
  AddLeaderboardRoutes(stub);
  AddSpaceRoutes(stub);
}

}  // namespace sprout
