#include <optional>

#include "support/RawHttpListener.h"
#include "support/RoadTest.h"

namespace sprout {
namespace {

using testing::IsEmpty;
using testing::Not;

enum class Fault { Absent, Silent, BareRubbish, HttpRubbish };

struct Case {
  Fault Fault;
  std::string_view TestName;
};

std::string NameOf(const testing::TestParamInfo<Case>& info) {
  return std::string(info.param.TestName);
}

// Every setting that has the game talk to a server (the game server, the asset updates, the store's channel and the
// time servers) points at one that is absent, silent or answers rubbish: the player still reaches the home by taps,
// and plays a run to its verdict.
class BrokenNetworkTest : public RoadTest, public testing::WithParamInterface<Case> {
 protected:
  BrokenNetworkTest() {
    // The game server's client says that it plays offline.
    ExpectWarning("Nimbo 初始化失败");
    switch (GetParam().Fault) {
      case Fault::Absent:
        break;
      case Fault::Silent:
        _server.emplace("", RawHttpListener::Manner::Silent);
        break;
      case Fault::BareRubbish:
        _server.emplace(std::string("\x16\x03\x01\x02\x00\x01\xff garbage \r\n\r\n\0\0", 22),
                        RawHttpListener::Manner::Bare);
        break;
      case Fault::HttpRubbish:
        _server.emplace(R"({"code":0,"data":[{"t":"x"}],"version":)");
        break;
    }
  }

  void UseBrokenNetwork() {
    // Nothing listens on port 1.
    const std::string address = _server ? _server->Address() : "http://127.0.0.1:1";
    UseSettings({{"NimboBaseUrl", address},
                 {"NimboGameKey", "stub-game-key"},
                 {"IsCheckNetAsset", true},
                 {"AssetRemotePath", address + "/assets/"},
                 {"Channel", "Taptap"},
                 {"TapClientId", "client"},
                 {"TargetAPI", address + "/time"},
                 {"TargetAPI2", address + "/time2"},
                 {"TargetAPI4", address + "/time4"}});
  }

  std::optional<RawHttpListener> _server;
};

TEST_P(BrokenNetworkTest, APlayerReachesTheHomeAndPlaysARun) {
  // The opening is played with no network, since a silent server makes every minute of play take a minute.
  PlayOpening();
  Do("quit");

  UseBrokenNetwork();
  Launch({}, {540, 960}, 2, DateTime(2026, 3, 2, 11));
  // The store's login comes first.
  TapWhenReady("Login", 300);
  const nlohmann::json home =
      WaitFor([](const nlohmann::json& look) { return IsOpen(look, "HomePanel") && !look["buttons"].empty(); }, 300);
  EXPECT_TRUE(IsOpen(home, "HomePanel"));
  const Assessment run = PlayRunFromHome("自然协议");
  EXPECT_THAT(run.Rank, Not(IsEmpty()));
  EXPECT_GT(run.GoldAfter, run.GoldBefore);
}

INSTANTIATE_TEST_SUITE_P(EachFault, BrokenNetworkTest,
                         testing::Values(Case{Fault::Absent, "Absent"}, Case{Fault::Silent, "Silent"},
                                         Case{Fault::BareRubbish, "BareRubbish"},
                                         Case{Fault::HttpRubbish, "HttpRubbish"}),
                         NameOf);

}  // namespace
}  // namespace sprout
