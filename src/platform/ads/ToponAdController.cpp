/*
 * Connects an AdNetwork to the game: Init resolves the options and configures the network, and
 * CreateAdPlayer makes the players. A client's event runs through a handler made by
 * ADListenerAggregator into ToponMainThread::Post, and from there to the player if it still
 * exists. Area results take the same road to the controller. ToponMainThread::Initialize has to
 * run on the main thread first, since until then Post runs steps on the calling thread. The
 * current options and last area results sit in a singleton, where the static getters read them
 * without a controller.
 */
#include "platform/ads/ToponAdController.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Singletons.h"
#include "engine/core/Strings.h"
#include "platform/ads/AdPlayers.h"

namespace sprout {
namespace {

// The frame loop is the main thread's queue of posted steps.
struct MainThread {
  // Guards both fields below, which Initialize writes and Post reads from whatever thread raises
  // an event.
  std::mutex SyncRoot;
  FrameLoop* _mainContext = nullptr;
  std::optional<std::thread::id> _mainThreadId;
};

MainThread& TheMainThread() {
  // A local static is constructed once, even when several threads arrive here first together.
  static MainThread mainThread;
  return mainThread;
}

// What the adapter keeps for the run.
struct AdapterRun {
  std::optional<ToponControllerOptions> CurrentOptions;
  std::optional<std::string> LastDetectedArea;
  std::optional<std::string> LastAreaError;
};

}  // namespace

// Whichever thread calls this becomes the main thread, so call it from no other. Repeated calls
// just store the same values again.
void ToponMainThread::Initialize() {
  MainThread& mainThread = TheMainThread();
  const std::scoped_lock lock(mainThread.SyncRoot);
  mainThread._mainContext = &FrameLoop::Get();
  mainThread._mainThreadId = std::this_thread::get_id();
}

void ToponMainThread::Post(std::function<void()> action) {
  if (!action) return;
  MainThread& mainThread = TheMainThread();
  FrameLoop* context = nullptr;
  std::optional<std::thread::id> main;
  {
    // The fields are copied and the lock released before the action runs. An action that posts
    // again would otherwise lock the same mutex twice.
    const std::scoped_lock lock(mainThread.SyncRoot);
    context = mainThread._mainContext;
    main = mainThread._mainThreadId;
  }
  // Initialize sets both fields together, so *main has a value whenever context is not null. On
  // the main thread the action runs at once, inside the call that raised the event; from another
  // thread it waits in the frame loop.
  if (!context || *main == std::this_thread::get_id()) {
    SafeInvoke(action);
  } else {
    context->Post([action = std::move(action)] { SafeInvoke(action); });
  }
}

void ToponMainThread::SafeInvoke(const std::function<void()>& action) {
  Guarded("an ad network event", action);
}

// Arguments are taken by value, because the posted step may run after the event's own strings are
// gone. The aggregator and its listener are looked up when the step runs, not when the event is
// raised: a player destroyed in between gets nothing, and one bound in between gets the event in
// place of the former.
template <class Player, class... Args>
void ADListenerAggregator::Forward(void (Player::*handler)(Args...), std::decay_t<Args>... args) {
  const std::weak_ptr<ADListenerAggregator> self = weak_from_this();
  ToponMainThread::Post([self, handler, ... args = std::move(args)] {
    const std::shared_ptr<ADListenerAggregator> aggregator = self.lock();
    if (!aggregator) return;
    std::shared_ptr<Player> listener;
    if constexpr (std::is_same_v<Player, AwardVideoPlayer>) {
      listener = aggregator->_awardVideoListener.lock();
    } else {
      listener = aggregator->_interstitialListener.lock();
    }
    // The locked shared_ptr keeps the player alive until its handler returns.
    if (listener) (listener.get()->*handler)(args...);
  });
}

// Works in two stages: calling the result with a member pointer gives the function to add to an
// event, and that function accepts whatever arguments the event passes. The return type is
// deduced, so this definition has to stay above its uses.
auto ADListenerAggregator::Forwarder() {
  return [self = weak_from_this()](auto handler) {
    return [self, handler](auto... args) {
      if (const auto aggregator = self.lock()) aggregator->Forward(handler, std::move(args)...);
    };
  };
}

template <class Player>
void ADListenerAggregator::BindSources(AdSourceEvents& sources) {
  const auto on = Forwarder();
  // Attempts and fills carry a placement and an info string, failures carry four strings; that
  // decides which of the two handlers each event gets.
  sources.Attempt.Add(on(&Player::OnSourceNotice));
  sources.Filled.Add(on(&Player::OnSourceNotice));
  sources.LoadFailed.Add(on(&Player::OnSourceFailure));
  sources.BiddingAttempt.Add(on(&Player::OnSourceNotice));
  sources.BiddingFilled.Add(on(&Player::OnSourceNotice));
  sources.BiddingFailed.Add(on(&Player::OnSourceFailure));
}

// The handlers own nothing of the game, since they may run on the network's threads.
void ADListenerAggregator::BindAwardVideoListener(RewardedAdClient& client,
                                                  const std::shared_ptr<AwardVideoPlayer>& listener) {
  // Binding therefore has to happen on the main thread.
  ToponMainThread::Initialize();
  _awardVideoListener = listener;
  // The listener is replaced on each call, but the handlers are added only on the first. Binding a
  // second player thus redirects the events instead of delivering them twice. A different client
  // passed later gets no handlers, so an aggregator serves one rewarded client.
  if (std::exchange(_awardVideoBound, true)) return;
  using P = AwardVideoPlayer;
  const auto on = Forwarder();
  client.Loaded.Add(on(&P::OnAdLoaded));
  client.LoadFailed.Add(on(&P::OnAdLoadFailed));
  client.PlayStarted.Add(on(&P::OnPlayStarted));
  client.PlayEnded.Add(on(&P::OnPlayEnded));
  client.Clicked.Add(on(&P::OnClicked));
  client.RewardGranted.Add(on(&P::OnRewardGranted));
  client.PlayFailed.Add(on(&P::OnPlayFailed));
  client.Closed.Add(on(&P::OnClosed));
  BindSources<P>(client.Sources);
}

void ADListenerAggregator::BindInterstitialAdListener(InterstitialAdClient& client,
                                                      const std::shared_ptr<InteractionPlayer>& listener) {
  ToponMainThread::Initialize();
  _interstitialListener = listener;
  // As for rewarded videos, later calls only change the listener.
  if (std::exchange(_interstitialBound, true)) return;
  using P = InteractionPlayer;
  const auto on = Forwarder();
  client.Loaded.Add(on(&P::OnAdLoaded));
  client.LoadFailed.Add(on(&P::OnAdLoadFailed));
  client.Shown.Add(on(&P::OnShown));
  client.Closed.Add(on(&P::OnClosed));
  client.Clicked.Add(on(&P::OnClicked));
  client.VideoStarted.Add(on(&P::OnVideoStarted));
  client.VideoEnded.Add(on(&P::OnVideoEnded));
  client.ShowFailed.Add(on(&P::OnShowFailed));
  client.VideoFailed.Add(on(&P::OnVideoFailed));
  BindSources<P>(client.Sources);
}

// Keeps its own copy of the options and only a weak link to the controller, so an area result that
// arrives after the controller is gone does nothing.
class ToponAdController::ToponAreaListener : public AdAreaListener {
 public:
  ToponAreaListener(std::weak_ptr<ToponAdController> controller, ToponControllerOptions options)
      : _controller(std::move(controller)), _options(std::move(options)) {}

  void OnAreaReceived(std::string area) override {
    // Captures copies rather than this, since the listener may be gone by the time the step runs.
    ToponMainThread::Post([controller = _controller, options = _options, area] {
      if (const auto owner = controller.lock()) owner->OnArea(area, options);
    });
  }
  void OnAreaError(std::string message) override {
    ToponMainThread::Post([controller = _controller, options = _options, message] {
      if (const auto owner = controller.lock()) owner->OnAreaFailed(message, options);
    });
  }

 private:
  std::weak_ptr<ToponAdController> _controller;
  ToponControllerOptions _options;
};

// Null until the first Init. The pointer leads into the singleton's own storage, so a later Init
// changes what it points to.
const ToponControllerOptions* ToponAdController::CurrentOptions() {
  const auto& options = Singletons::Get<AdapterRun>().CurrentOptions;
  return options ? &*options : nullptr;
}

std::optional<std::string> ToponAdController::LastDetectedArea() {
  return Singletons::Get<AdapterRun>().LastDetectedArea;
}

std::optional<std::string> ToponAdController::LastAreaError() {
  return Singletons::Get<AdapterRun>().LastAreaError;
}

void ToponAdController::SetListener(Callback<bool> adMaskAction,
                                    Callback<const std::string&, const std::string&> logEventAction) {
  _maskAction = std::move(adMaskAction);
  _logEventAction = std::move(logEventAction);
}

void ToponAdController::Init(std::shared_ptr<ADConfig> adConfig, const std::vector<std::any>& args) {
  ToponMainThread::Initialize();
  // A null config becomes a default one, so the code below can dereference _adConfig.
  _adConfig = adConfig ? std::move(adConfig) : std::make_shared<ADConfig>();
  _controllerOptions = ToponControllerOptions::Resolve(_adConfig.get(), args);
  Singletons::Get<AdapterRun>().CurrentOptions = _controllerOptions;
  const ToponControllerOptions& options = _controllerOptions;
  const std::string& rewardedPlacement = _adConfig->BaseAwardAdKeyValue.value;

  AdNetwork& network = AdNetwork::Get();
  // Blank or empty options are not passed on, which leaves the network's own setting in place.
  if (!IsBlank(options.LocalStrategyAssetPath)) network.SetLocalStrategyAssetPath(options.LocalStrategyAssetPath);
  if (!options.InitCustomMap.empty()) network.SetInitCustomMap(options.InitCustomMap);
  if (!IsBlank(rewardedPlacement) && !options.RewardedCustomData.empty()) {
    network.SetPlacementCustomData(rewardedPlacement, options.RewardedCustomData);
  }
  if (!IsBlank(options.Channel)) network.SetChannel(options.Channel);
  if (!IsBlank(options.SubChannel)) network.SetSubChannel(options.SubChannel);
  if (options.SDKArea) network.SetArea(*options.SDKArea);
  // Needs both values: a longitude without a latitude sets nothing.
  if (options.Longitude && options.Latitude) network.SetLocation(*options.Longitude, *options.Latitude);
  if (!options.ExcludeBundleIds.empty()) network.SetExcludeBundleIds(options.ExcludeBundleIds);
  // Passed on even when the option is unset, which counts as false.
  network.SetLogDebug(options.Debug.value_or(false));
  network.Init(_adConfig->Id, _adConfig->Key);
  if (network.IsMainlandBuild()) {
    try {
      network.Start();
      Log::Info("[Topon] 国内版广告服务已启动。");
    } catch (const std::exception& error) {
      Log::Warning("[Topon] {}", error.what());
    }
  }
  if (!IsBlank(rewardedPlacement) && !options.RewardedExcludeAdSourceIds.empty()) {
    network.SetExcludeAdSources(rewardedPlacement, options.RewardedExcludeAdSourceIds);
  }
  // weak_from_this needs a controller owned by a shared_ptr. Without one the link is empty and the
  // area results are dropped.
  if (options.QueryAreaOnInit) network.QueryArea(std::make_shared<ToponAreaListener>(weak_from_this(), options));
  if (options.AutoOpenDebuggerUI) network.ShowDebugger(options.DebuggerKey);
}

std::shared_ptr<ADPlayer> ToponAdController::CreateAdPlayer(AD_Type type) {
  // Before Init there is no config, and the players then get the placement values of a default
  // ADConfig.
  const ADConfig config = _adConfig ? *_adConfig : ADConfig();
  switch (type) {
    case AD_Type::Interaction: {
      auto player = std::make_shared<InteractionPlayer>();
      player->Init(config.BaseInteractionAdKeyValue.value);
      return player;
    }
    case AD_Type::AwardVideo: {
      auto player = std::make_shared<AwardVideoPlayer>();
      player->Init(config.BaseAwardAdKeyValue.value);
      return player;
    }
    // There is no splash player, so the caller gets null.
    case AD_Type::Splash:
      break;
  }
  return nullptr;
}

void ToponAdController::EventLog(const std::string& eventTable, const std::string& eventValue,
                                 const std::string& /*eventMessage*/) {
  // Only the table and the value are passed on; the message is dropped.
  _logEventAction(eventTable, eventValue);
}

void ToponAdController::SetMask(bool isOpen) {
  _maskAction(isOpen);
}

void ToponAdController::OnArea(const std::string& area, const ToponControllerOptions& options) {
  AdapterRun& run = Singletons::Get<AdapterRun>();
  run.LastDetectedArea = area;
  // A success clears the last error, but OnAreaFailed leaves the last area alone. After one
  // success and then a failure, both getters return a value.
  run.LastAreaError.reset();
  options.OnAreaReceived(area);
  _logEventAction("topon_area", area);
  Log::Info("[Topon] Area detected: {}", area);
}

void ToponAdController::OnAreaFailed(const std::string& message, const ToponControllerOptions& options) {
  Singletons::Get<AdapterRun>().LastAreaError = message;
  options.OnAreaError(message);
  _logEventAction("topon_area_error", message);
  Log::Warning("[Topon] Area detect failed: {}", message);
}

}  // namespace sprout
