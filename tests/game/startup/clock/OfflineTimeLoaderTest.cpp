/*
 * Checks how a start time in milliseconds is obtained, with a stub server behind three addresses.
 * One test parses single replies; the others run a whole load, which turns to the next address
 * when a reply holds no usable time. UseServer has to publish the addresses before a load begins.
 * Results arrive through callbacks, so the tests that use the server run the network before they
 * look.
 */
#include "engine/assets/Packages.h"
#include "engine/system/Clock.h"
#include "framework/json/QJsonUtility.h"
#include "framework/text/TimeDateExp.h"
#include "game/startup/GameManager.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/clock/OfflineTimeLoader.h"
#include "support/Accounts.h"
#include "support/EngineTest.h"
#include "support/StubServer.h"

namespace sprout {
namespace {

constexpr int64_t ServerTime = 1'700'000'000'000;
constexpr int64_t FirstPublicTime = 1'710'000'000'000;
// 2024-06-01 08:00 in the tests' zone.
constexpr int64_t SecondPublicTime = 1'717'200'000'000;
constexpr const char* GoodFirstReply = R"({"code":7,"data":{"t":"1710000000000"}})";
constexpr const char* GoodSecondReply = R"({"sysTime2":"2024-06-01 08:00:00"})";

class OfflineTimeLoaderTest : public EngineTest {
 protected:
  void UseServer() const {
    // fmt turns doubled braces into literal ones, so just the three single pairs are filled in.
    const std::string settings = fmt::format(R"({{"TargetAPI4": "{}", "TargetAPI": "{}", "TargetAPI2": "{}"}})",
                                             server.Address("/own"), server.Address("/a"), server.Address("/b"));
    Packages::Get().OverrideResource("GameSettings", settings, "local.json");
  }

  static std::vector<int64_t> Load(bool useLocalTime) {
    std::vector<int64_t> stamps;
    // The callback refers to the local vector, so the requests must finish before the return. The
    // shared pointer dies with this statement, which leaves the loader's own pending work to keep
    // it alive.
    std::make_shared<OfflineTimeLoader>()->LoadTime([&](int64_t stamp) { stamps.push_back(stamp); }, useLocalTime);
    FinishRequests();
    return stamps;
  }

  StubServer server;
};

// Zero or negative numbers fall through to the next field: server_unix -1 gives way to
// server_time. Offsets are applied, so 18:43:20.250 at -0330 is 22:13:20.250 UTC. A date without a
// time, a time before 1970, a wrong type or a value out of range is refused.
TEST_F(OfflineTimeLoaderTest, ReadsTheGameServersThreeForms) {
  const std::pair<const char*, int64_t> cases[] = {
      {R"({"server_unix_ms":1700000000000,"server_unix":5})", ServerTime},
      {R"({"server_unix_ms":0,"server_unix":1700000000})", ServerTime},
      {R"({"server_time":"2023-11-15T06:13:20+08:00"})", ServerTime},
      {R"({"server_time":"2023-11-14T18:43:20.250-0330"})", ServerTime + 250},
      {R"({"server_unix":-1,"server_time":"2023-11-14T22:13:20Z"})", ServerTime},
      {R"({"server_time":"2023-11-14"})", 0},
      {R"({"server_time":"1969-12-31T00:00:00Z"})", 0},
      {R"({"server_time":{"a":1}})", 0},
      {R"({"server_unix_ms":"soon"})", 0},
      {R"({"server_unix_ms":true})", 0},
      {R"({"server_unix_ms":9000000000000000000})", 0},
      {R"({"server_unix":9000000000000000000})", 0},
      {R"({"server_unix":1700000000000})", 0},
      {"", 0},
  };
  for (const auto& [json, expected] : cases) {
    // Starting at -1 proves that a refused reply writes 0 instead of leaving the output alone.
    int64_t stamp = -1;
    EXPECT_EQ(OfflineTimeLoader::TryParseNimboTime(QJsonUtility::ToJsonObject(json), stamp), expected != 0) << json;
    EXPECT_EQ(stamp, expected) << json;
  }
}

// A good body under status 500 is refused, and so is code 200, while the second address needs no
// code at all. With useLocalTime false, three bad replies end in 0.
TEST_F(OfflineTimeLoaderTest, EachBadSourceHandsOverToTheNext) {
  constexpr const char* Time = R"({"code":0,"data":{"server_unix":1700000000}})";
  const struct {
    StubAnswer Own, First, Second;
    int64_t Stamp;
  } cases[] = {
      {{Time}, {GoodFirstReply}, {GoodSecondReply}, ServerTime},
      {{Time, 500}, {GoodFirstReply}, {GoodSecondReply}, FirstPublicTime},
      {{R"({"code":200,"data":{"server_unix":1700000000}})"}, {R"({"data":{"t":1710000000000}})"}, {}, FirstPublicTime},
      {{"<html>"}, {R"({"data":{"t":-5}})"}, {GoodSecondReply}, SecondPublicTime},
      {{R"({"code":0,"data":[1]})"}, {R"({"data":{"t":{"u":1}}})"}, {GoodSecondReply}, SecondPublicTime},
      {{R"({"code":"x"})"}, {R"({"data":{"t":"9000000000000000000"}})"}, {R"({"sysTime2":"1900-01-01"})"}, 0},
      {{}, {R"({"t":1710000000000})"}, {R"({"sysTime2":12})"}, 0},
  };
  UseServer();
  for (const auto& [own, first, second, stamp] : cases) {
    server.Answer("/own", own);
    server.Answer("/a", first);
    server.Answer("/b", second);
    // Exactly one report is allowed per load, even when all three sources fail.
    EXPECT_THAT(Load(false), testing::ElementsAre(stamp)) << own.Body;
  }
}

// No requests are run here, so the callback must fire before LoadTime returns.
TEST_F(OfflineTimeLoaderTest, WithNoAddressesTheDeviceAnswersAtOnce) {
  int64_t stamp = 0;
  std::make_shared<OfflineTimeLoader>()->LoadTime([&](int64_t loaded) { stamp = loaded; }, true);
  EXPECT_EQ(TimeDateExp::GetDateTime13(stamp), StartTime());
}

TEST_F(OfflineTimeLoaderTest, ASilentServerOnlyDelaysTheStart) {
  UseServer();
  server.Answer("/own", {.Held = true});
  server.Answer("/b", {GoodSecondReply});
  LoadAccount();
  int starts = 0;
  GameManager::Instance()->InitSystemTime([&] { ++starts; });
  RunNetworkUntil([&] { return starts > 0; });
  // Two further frames give a second, unwanted callback the chance to show up.
  RunFrames(2);
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(OfflineMgr::Instance()->startTimeNode.timestamp.Read(), SecondPublicTime);
  // One request per address: the held one is not repeated.
  EXPECT_EQ(server.Requests().size(), 3u);
}

}  // namespace
}  // namespace sprout
