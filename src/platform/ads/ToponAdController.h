#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/core/Callback.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/IAdController.h"
#include "platform/ads/ToponControllerOptions.h"

namespace sprout {

class AwardVideoPlayer;
class InteractionPlayer;

// Runs the network's events on the main thread, in the order they were raised.
class ToponMainThread {
 public:
  // On the main thread.
  static void Initialize();
  // At once on the main thread, or else at the start of the next frame.
  static void Post(std::function<void()> action);
  // What the action throws is logged and goes no further.
  static void SafeInvoke(const std::function<void()>& action);
};

// Hears an ad client's events on any thread, and hands each to the player bound at that moment, on the main thread.
class ADListenerAggregator : public std::enable_shared_from_this<ADListenerAggregator> {
 public:
  void BindAwardVideoListener(RewardedAdClient& client, const std::shared_ptr<AwardVideoPlayer>& listener);
  void BindInterstitialAdListener(InterstitialAdClient& client, const std::shared_ptr<InteractionPlayer>& listener);

 private:
  template <class Player, class... Args>
  void Forward(void (Player::*handler)(Args...), std::decay_t<Args>... args);
  // Makes, of one of the player's methods, a handler that forwards to it while this aggregator lives.
  auto Forwarder();
  // The notices of the ad sources behind a placement, which both players take alike.
  template <class Player>
  void BindSources(AdSourceEvents& sources);

  std::weak_ptr<AwardVideoPlayer> _awardVideoListener;
  std::weak_ptr<InteractionPlayer> _interstitialListener;
  bool _awardVideoBound = false;
  bool _interstitialBound = false;
};

// The game's adapter of the ad network: resolves the options, starts the network and makes the two players.
class ToponAdController : public IAdController, public std::enable_shared_from_this<ToponAdController> {
 public:
  // Null before the first Init. The players read their load settings here.
  static const ToponControllerOptions* CurrentOptions();
  // Null until the network has placed the player.
  static std::optional<std::string> LastDetectedArea();
  static std::optional<std::string> LastAreaError();

  // Before Init. The first shows and hides the mask; the second takes an event's name and label.
  void SetListener(Callback<bool> adMaskAction, Callback<const std::string&, const std::string&> logEventAction);

  // `args`: the channel's name, then the network's debug flag, then any ToponControllerOptions or
  // AdOptionDictionary.
  void Init(std::shared_ptr<ADConfig> adConfig, const std::vector<std::any>& args) override;
  std::shared_ptr<ADPlayer> CreateAdPlayer(AD_Type type) override;
  void EventLog(const std::string& eventTable, const std::string& eventValue, const std::string& eventMessage) override;
  void SetMask(bool isOpen) override;

  const ToponControllerOptions& Options() const { return _controllerOptions; }

 private:
  class ToponAreaListener;

  void OnArea(const std::string& area, const ToponControllerOptions& options);
  void OnAreaFailed(const std::string& message, const ToponControllerOptions& options);

  Callback<bool> _maskAction;
  Callback<const std::string&, const std::string&> _logEventAction;
  std::shared_ptr<ADConfig> _adConfig;
  ToponControllerOptions _controllerOptions;
};

}  // namespace sprout
