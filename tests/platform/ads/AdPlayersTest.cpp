/*
 * Tests the rewarded and interstitial players and the Topon adapter that makes them, with a
 * recording network in place of the real one. The adapter starts the network and creates the
 * players, whose requests end up as lines of text in the recording clients. The tests then emit
 * the clients' signals to play the network's part. Outcomes gather in one list, where a bool is a
 * completion and an empty value a close, so the order of the two can be compared. The last test
 * sends an event from another thread.
 */
#include <thread>

#include "engine/core/Screen.h"
#include "engine/core/Singletons.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AdPlayers.h"
#include "platform/ads/ToponAdController.h"
#include "support/EngineTest.h"

namespace sprout {
namespace {

// Writes down what the players ask of the network, and answers only what the test sets.
template <class Client>
class RecordingClient : public Client {
 public:
  void Load(const std::string& id, const std::string& extra) override { calls.push_back("load " + id + " " + extra); }
  bool IsReady(const std::string&) override { return ready; }
  void Show(const std::string& id, const std::string& extra) override { calls.push_back("show " + id + " " + extra); }
  void EnterScenario(const std::string&, const std::string& scenario) override {
    calls.push_back("scenario " + scenario);
  }
  // The at call throws on an empty list, so registering no ids fails the test instead of reading
  // past the end.
  void RegisterAutoLoad(const std::vector<std::string>& ids) override { calls.push_back("register " + ids.at(0)); }
  // Shares its flag with IsReady, so a test need not know whether the player loads automatically
  // or by hand.
  bool IsAutoReady(const std::string&) override { return ready; }
  void SetAutoLoadExtra(const std::string&, const std::string& extra) override { calls.push_back("extra " + extra); }
  void ShowAuto(const std::string& id, const std::string& extra) override {
    calls.push_back("show-auto " + id + " " + extra);
  }
  void EnterAutoScenario(const std::string&, const std::string& scenario) override {
    calls.push_back("auto-scenario " + scenario);
  }

  bool ready = false;
  std::vector<std::string> calls;
};

class RecordingNetwork : public AdNetwork {
 public:
  void SetLocalStrategyAssetPath(const std::string&) override {}
  void SetInitCustomMap(const AdOptionMap&) override {}
  void SetPlacementCustomData(const std::string&, const AdOptionMap&) override {}
  void SetChannel(const std::string& value) override { channel = value; }
  void SetSubChannel(const std::string&) override {}
  void SetArea(int) override {}
  void SetLocation(double, double) override {}
  void SetExcludeBundleIds(const std::vector<std::string>&) override {}
  void SetLogDebug(bool) override {}
  void Init(const std::string& id, const std::string& key) override { started = id + "/" + key; }
  bool IsMainlandBuild() const override { return false; }
  void Start() override {}
  void SetExcludeAdSources(const std::string&, const std::vector<std::string>&) override {}
  // The listener is only kept, so a test decides when the area arrives and on which thread.
  void QueryArea(std::shared_ptr<AdAreaListener> listener) override { area = std::move(listener); }
  void ShowDebugger(const std::string&) override {}
  // The same client is returned each time, so signals emitted on the fixture's copy reach the
  // players the adapter makes.
  std::shared_ptr<RewardedAdClient> MakeRewardedClient() override { return rewarded; }
  std::shared_ptr<InterstitialAdClient> MakeInterstitialClient() override { return interstitial; }

  std::shared_ptr<RecordingClient<RewardedAdClient>> rewarded = std::make_shared<RecordingClient<RewardedAdClient>>();
  std::shared_ptr<RecordingClient<InterstitialAdClient>> interstitial =
      std::make_shared<RecordingClient<InterstitialAdClient>>();
  std::shared_ptr<AdAreaListener> area;
  std::string channel;
  std::string started;
};

class AdPlayersTest : public EngineTest {
 protected:
  // The network must be registered before an adapter starts. The member is declared further down
  // but is already built when this body runs.
  AdPlayersTest() { Singletons::Put<AdNetwork>(network); }

  // A started adapter, with the asset's options given as key/values.
  std::shared_ptr<ToponAdController> StartAdapter(std::vector<AdKeyValue> common = {}) {
    auto config = std::make_shared<ADConfig>();
    config->Id = "app";
    config->Key = "key";
    config->BaseAwardAdKeyValue.value = "award";
    config->BaseInteractionAdKeyValue.value = "inter";
    config->CommonKeyValues = std::move(common);
    auto controller = std::make_shared<ToponAdController>();
    // Set before Init, so that events raised while the adapter starts are recorded too.
    controller->SetListener(
        [this](bool open) { masks.push_back(open); },
        [this](const std::string& name, const std::string& label) { events.push_back(name + ":" + label); });
    controller->Init(config, {std::string("Local"), false});
    return controller;
  }

  template <class Player>
  std::shared_ptr<Player> Made(ToponAdController& controller, AD_Type type) {
    // The cast is unchecked: Player must be the class the adapter makes for this type. A splash
    // request gives null, so it cannot go through here.
    auto player = std::static_pointer_cast<Player>(controller.CreateAdPlayer(type));
    player->ADType = type;
    // Set directly on the listener, so results are caught even in tests that never call ShowAD.
    player->adListener->onVideoComplete = [this](bool result) { results.push_back(result); };
    player->adListener->onClose = [this] { results.push_back(std::nullopt); };
    return player;
  }

  std::shared_ptr<RecordingNetwork> network = std::make_shared<RecordingNetwork>();
  std::vector<bool> masks;
  std::vector<std::string> events;
  std::vector<std::optional<bool>> results;
};

TEST_F(AdPlayersTest, TheAdapterStartsTheNetworkAndMakesNoSplashPlayer) {
  const auto controller = StartAdapter();
  EXPECT_EQ(network->started, "app/key");
  EXPECT_EQ(network->channel, "Local");
  EXPECT_EQ(controller->CreateAdPlayer(AD_Type::Splash), nullptr);
  EXPECT_EQ(controller->CreateAdPlayer(AD_Type::AwardVideo)->Key, "award");
  EXPECT_EQ(controller->CreateAdPlayer(AD_Type::Interaction)->Key, "inter");
}

TEST_F(AdPlayersTest, ARewardedCloseIsTrueWhenEitherTheFlagOrTheRewardEventSaysSo) {
  struct Case {
    bool rewardEvent;
    bool closeFlag;
    bool expected;
  };
  const auto controller = StartAdapter();
  for (const Case& sample : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
    // A new player in each pass keeps the reward of the first case from leaking into the last,
    // which expects false.
    const auto player = Made<AwardVideoPlayer>(*controller, AD_Type::AwardVideo);
    network->rewarded->ready = true;
    results.clear();
    player->ShowAD([this] { results.push_back(std::nullopt); }, [this](bool result) { results.push_back(result); });
    // The reward has to come before the close, because the close settles the result at once: the
    // list is checked without running a frame. In the first case the event alone gives true
    // although the close carries false.
    if (sample.rewardEvent) network->rewarded->RewardGranted.Emit("award", "{}");
    network->rewarded->Closed.Emit("award", sample.closeFlag, "{}");
    // Completion comes before the close.
    EXPECT_EQ(results, (std::vector<std::optional<bool>>{sample.expected, std::nullopt}));
  }
}

TEST_F(AdPlayersTest, AnInterstitialCloseReportsTheCloseThenCompletion) {
  const auto controller = StartAdapter();
  const auto player = Made<InteractionPlayer>(*controller, AD_Type::Interaction);
  network->interstitial->ready = true;
  player->ShowAD([this] { results.push_back(std::nullopt); }, [this](bool result) { results.push_back(result); });
  // Showing uses the ad up at once: the state is empty before the close arrives, even though the
  // client still says it is ready.
  EXPECT_EQ(player->State(), ADPlayer::Empty);
  network->interstitial->Closed.Emit("inter", "{}");
  // The reverse of the rewarded order: the close comes first, and completion is true with no
  // reward involved.
  EXPECT_EQ(results, (std::vector<std::optional<bool>>{std::nullopt, true}));
}

TEST_F(AdPlayersTest, LoadingOrReadyPlayersAndEmptyScenariosAskNothingOfTheNetwork) {
  const auto controller = StartAdapter();
  const auto player = Made<AwardVideoPlayer>(*controller, AD_Type::AwardVideo);
  player->LoadAD();
  // A second load while the first is under way adds no calls to the list below.
  player->LoadAD();
  // The default scene and a blank one are not sent on; only the named scene reaches the client.
  player->EnterAdScenario("__default__");
  player->EnterAdScenario("  ");
  player->EnterAdScenario("AdSign");
  // Sends the extra data again for the new request, which is the last entry in the list.
  player->OnPlayRequestStarted();
  // Registered once, however often it is asked.
  EXPECT_THAT(network->rewarded->calls,
              testing::ElementsAre("register award", R"(extra {"UserExtraData":"user_extra_data","UserId":""})",
                                   "auto-scenario AdSign", R"(extra {"UserExtraData":"user_extra_data","UserId":""})"));
  EXPECT_EQ(player->State(), ADPlayer::Loading);
  // The signal alone moves the state to ready; the client's own ready flag is still false here.
  network->rewarded->Loaded.Emit("award");
  EXPECT_EQ(player->State(), ADPlayer::Ready);
}

TEST_F(AdPlayersTest, AManualInterstitialAsksForSevenTenthsOfTheScreen) {
  // Set before the load, which works the ad's size out from it. The width asked for is 0.7 × 1080
  // = 756; the height of 1134 is one and a half times that, less than 0.7 × 1920 = 1344.
  Screen::Get().SetWindowPixels({1080, 1920});
  // With automatic loading off, the request goes out as a plain load that carries the size, with
  // no registration.
  const auto controller = StartAdapter({{"topon.interstitial_auto_load", "false"}});
  const auto player = Made<InteractionPlayer>(*controller, AD_Type::Interaction);
  player->LoadAD();
  EXPECT_THAT(network->interstitial->calls, testing::ElementsAre(R"(load inter {"AdSize":"756x1134"})"));
}

TEST_F(AdPlayersTest, WithNoOptionsThePlayersUseTheirOwnDefaults) {
  // The defaults below hold only while no adapter has set options, so the test stops here if some
  // are present.
  ASSERT_EQ(ToponAdController::CurrentOptions(), nullptr);
  AwardVideoPlayer rewarded;
  rewarded.ADType = AD_Type::AwardVideo;
  InteractionPlayer interstitial;
  interstitial.ADType = AD_Type::Interaction;
  // A rewarded ad gets a second attempt after 0.75 seconds, while an interstitial gets a single
  // one.
  EXPECT_EQ(rewarded.MaxLoadAttempts(), 2);
  EXPECT_EQ(rewarded.LoadRetryDelaySeconds(), 0.75f);
  EXPECT_EQ(interstitial.MaxLoadAttempts(), 1);
  EXPECT_TRUE(rewarded.AutoPreloadOnInit() && interstitial.AutoPreloadOnInit());
}

TEST_F(AdPlayersTest, EventsFromAnotherThreadRunOnTheMainThread) {
  // Starts as the id of no thread, so the comparison at the end also fails if the callback never
  // runs.
  std::thread::id heardOn;
  ToponControllerOptions explicitOptions;
  // Makes Init ask for the area, which is how the network comes to hold the listener checked
  // below.
  explicitOptions.QueryAreaOnInit = true;
  explicitOptions.OnAreaReceived = [&](const std::string&) { heardOn = std::this_thread::get_id(); };
  auto config = std::make_shared<ADConfig>();
  auto controller = std::make_shared<ToponAdController>();
  controller->SetListener(
      {}, [this](const std::string& name, const std::string& label) { events.push_back(name + ":" + label); });
  controller->Init(config, {std::string("Local"), false, explicitOptions});
  ASSERT_TRUE(network->area);
  // Joining first means the area has certainly been reported when the next check runs, so an empty
  // list shows that the event was queued and not merely late.
  std::thread([area = network->area] { area->OnAreaReceived("CN"); }).join();
  EXPECT_TRUE(events.empty());
  // The queued event is delivered during this frame, on the thread that runs it, and also updates
  // the last detected area.
  RunFrames(1);
  EXPECT_EQ(heardOn, std::this_thread::get_id());
  EXPECT_THAT(events, testing::ElementsAre("topon_area:CN"));
  EXPECT_EQ(ToponAdController::LastDetectedArea(), "CN");
}

}  // namespace
}  // namespace sprout
