/*
 * Drives the rewarded video and the interstitial through the ad network's clients. OnInit makes
 * the client and binds its events to the player; LoadAD leaves Empty for Loading or Ready, and a
 * loaded event or a successful IsReadly check also leads to Ready. ShowAD uses the ad up and
 * returns to Empty, and the events that follow report the outcome through adListener. In automatic
 * mode the network loads registered placements by itself; otherwise LoadAD asks for each load.
 */
#include "platform/ads/AdPlayers.h"

#include <nlohmann/json.hpp>

#include "engine/core/Screen.h"
#include "engine/core/Strings.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/ToponAdController.h"

namespace sprout {
namespace {

bool IsNoScenario(const std::string& scenario) {
  return IsBlank(scenario) || scenario == ADManager::DefaultScenario;
}

// A setting of the ad network's options, or the player's own value before the network has started.
template <typename T>
T OptionOr(T ToponControllerOptions::* setting, T fallback) {
  // Looked up at each call, so a player made before the network started takes up the options once
  // they exist.
  const ToponControllerOptions* options = ToponAdController::CurrentOptions();
  return options ? options->*setting : fallback;
}

float RetryDelayOr(int ToponControllerOptions::* milliseconds, float fallback) {
  const ToponControllerOptions* options = ToponAdController::CurrentOptions();
  // The option is in milliseconds and the fallback in seconds: 750 becomes 0.75, and a negative
  // setting becomes 0.
  return options ? std::max(0.0f, float(options->*milliseconds) / 1000) : fallback;
}

}  // namespace

// The rewarded video.

int AwardVideoPlayer::MaxLoadAttempts() const {
  // The fallback depends on ADType: two attempts for a rewarded video, one for other kinds.
  return OptionOr(&ToponControllerOptions::RewardedMaxLoadAttempts, ADPlayer::MaxLoadAttempts());
}

float AwardVideoPlayer::LoadRetryDelaySeconds() const {
  return RetryDelayOr(&ToponControllerOptions::RewardedLoadRetryDelayMs, 0.75f);
}

bool AwardVideoPlayer::AutoPreloadOnInit() const {
  return OptionOr(&ToponControllerOptions::RewardedPrewarmOnInit, true);
}

bool AwardVideoPlayer::UseAutoLoad() const {
  return OptionOr(&ToponControllerOptions::RewardedAutoLoad, true);
}

// Runs from ADPlayer::Init, after Key and adListener are set. The player must already be owned by
// a shared_ptr, or shared_from_this throws.
void AwardVideoPlayer::OnInit() {
  _client = AdNetwork::Get().MakeRewardedClient();
  _aggregator = std::make_shared<ADListenerAggregator>();
  _aggregator->BindAwardVideoListener(*_client, std::static_pointer_cast<AwardVideoPlayer>(shared_from_this()));
}

// Every path that relies on automatic loading calls this first; the flag keeps the placement from
// being registered twice.
void AwardVideoPlayer::EnsureAutoLoadRegistered() {
  if (_autoLoadRegistered) return;
  if (_client) _client->RegisterAutoLoad({Key});
  _autoLoadRegistered = true;
}

// Goes with loading, while BuildShowExtra goes with showing. The user id is read at each call, so
// setting the extra again picks up a changed user.
std::string AwardVideoPlayer::BuildRewardedExtra() const {
  return nlohmann::json{{"UserId", ADManager::Instance()->UserId()}, {"UserExtraData", "user_extra_data"}}.dump();
}

std::string AwardVideoPlayer::BuildShowExtra() const {
  nlohmann::json extra = nlohmann::json::object();
  // Without a scene the value is a JSON null, where the interstitial sends an empty text.
  extra["Scenario"] = AdScene.empty() ? nlohmann::json() : nlohmann::json(AdScene);
  return extra.dump();
}

void AwardVideoPlayer::LoadAD() {
  // A load under way or an ad at hand makes a further call do nothing.
  if (curState != Empty) return;
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    if (_client) _client->SetAutoLoadExtra(Key, BuildRewardedExtra());
    // No Load call here: the network fetches the ad, and Loading lasts until an event or IsReadly
    // changes it.
    curState = _client && _client->IsAutoReady(Key) ? Ready : Loading;
  } else if (_client && _client->IsReady(Key)) {
    curState = Ready;
  } else {
    curState = Loading;
    if (_client) _client->Load(Key, BuildRewardedExtra());
  }
}

// More than a query: it moves the state to Ready when the network has an ad. In automatic mode the
// network is asked first, and a Ready left by the loaded event still counts if it says no.
bool AwardVideoPlayer::IsReadly() {
  if (UseAutoLoad()) {
    if (_client && _client->IsAutoReady(Key)) {
      curState = Ready;
      return true;
    }
    return curState == Ready;
  }
  if (curState == Ready) return true;
  if (!_client) return false;
  if (!_client->IsReady(Key)) return false;
  curState = Ready;
  return true;
}

void AwardVideoPlayer::ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) {
  // Neither callback runs in this case, so a caller has to check readiness first.
  if (!IsReadly()) return;
  _onVideoComplete = std::move(onVideoComplete);
  // State and reward flag are reset before the client is called, so that an event arriving during
  // the call is not overwritten.
  curState = Empty;
  _rewardGranted = false;
  adListener->onClose = std::move(onClose);
  // The result takes a detour: the listener calls OnVideoComplete, which passes it on to the
  // receiver stored above.
  adListener->onVideoComplete = {this, &AwardVideoPlayer::OnVideoComplete};
  const std::string extra = BuildShowExtra();
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    _client->ShowAuto(Key, extra);
  } else {
    _client->Show(Key, extra);
  }
}

// Renews the extra for this request. Without automatic loading it goes along with Load instead.
void AwardVideoPlayer::OnPlayRequestStarted() {
  if (!UseAutoLoad()) return;
  EnsureAutoLoadRegistered();
  if (_client) _client->SetAutoLoadExtra(Key, BuildRewardedExtra());
}

void AwardVideoPlayer::EnterAdScenario(const std::string& scenario) {
  if (IsNoScenario(scenario)) return;
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    if (_client) _client->EnterAutoScenario(Key, scenario);
  } else if (_client) {
    _client->EnterScenario(Key, scenario);
  }
}

void AwardVideoPlayer::OnVideoComplete(bool result) {
  // Taken out before the call, so a receiver that starts another show does not lose the new show's
  // callback.
  const Callback<bool> complete = std::exchange(_onVideoComplete, nullptr);
  complete(result);
}

void AwardVideoPlayer::OnAdLoaded(const std::string& placementId) {
  Log::Info("[Topon] Rewarded loaded. placementId={}", placementId);
  curState = Ready;
}

void AwardVideoPlayer::OnAdLoadFailed(const std::string& placementId, const std::string& code,
                                      const std::string& message) {
  Log::Error("激励视频加载失败: {} , code:{} , placementId: {}", message, code, placementId);
  // Back to Empty, so that LoadAD can try again. The listener is not told, as no show has begun.
  curState = Empty;
}

void AwardVideoPlayer::OnPlayStarted(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Rewarded play start. placementId={}", placementId);
  NotifyShowStarted();
}

void AwardVideoPlayer::OnPlayEnded(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Rewarded play end. placementId={}", placementId);
}

void AwardVideoPlayer::OnClicked(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Rewarded clicked. placementId={}", placementId);
}

void AwardVideoPlayer::OnRewardGranted(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Rewarded reward callback. placementId={}", placementId);
  // Just remembered here; the result is reported when the ad closes.
  _rewardGranted = true;
}

void AwardVideoPlayer::OnPlayFailed(const std::string& placementId, const std::string& code,
                                    const std::string& message) {
  Log::Error("激励视频播放失败: {} , code:{} , placementId: {}", message, code, placementId);
  curState = Empty;
  // Reports a result of false but no close.
  adListener->OnShowError();
}

void AwardVideoPlayer::OnClosed(const std::string& placementId, bool rewarded, const std::string& /*info*/) {
  Log::Info("[Topon] Rewarded closed. placementId={}, reward={}", placementId, rewarded ? "True" : "False");
  // Either sign of a reward is enough: a grant event before a close with `rewarded` false still
  // gives true. The result goes out before the close.
  adListener->OnRewardVerify(rewarded || _rewardGranted, 1, "");
  adListener->OnAdClose();
}

// The interstitial.

int InteractionPlayer::MaxLoadAttempts() const {
  return OptionOr(&ToponControllerOptions::InterstitialMaxLoadAttempts, ADPlayer::MaxLoadAttempts());
}

float InteractionPlayer::LoadRetryDelaySeconds() const {
  return RetryDelayOr(&ToponControllerOptions::InterstitialLoadRetryDelayMs, 0.5f);
}

bool InteractionPlayer::AutoPreloadOnInit() const {
  return OptionOr(&ToponControllerOptions::InterstitialPrewarmOnInit, true);
}

bool InteractionPlayer::UseAutoLoad() const {
  return OptionOr(&ToponControllerOptions::InterstitialAutoLoad, true);
}

// Needs the same as the rewarded player's OnInit: a shared owner, and Key and adListener already
// set.
void InteractionPlayer::OnInit() {
  _client = AdNetwork::Get().MakeInterstitialClient();
  _aggregator = std::make_shared<ADListenerAggregator>();
  _aggregator->BindInterstitialAdListener(*_client, std::static_pointer_cast<InteractionPlayer>(shared_from_this()));
}

void InteractionPlayer::EnsureAutoLoadRegistered() {
  if (_autoLoadRegistered) return;
  if (_client) _client->RegisterAutoLoad({Key});
  _autoLoadRegistered = true;
}

std::string InteractionPlayer::BuildShowExtra() const {
  return nlohmann::json{{"Scenario", AdScene}}.dump();
}

// Seven tenths of the screen's width, and half as high again.
std::string InteractionPlayer::BuildInterstitialExtra() const {
  // Fractions are cut off: a width of 1000 pixels gives "700x1050".
  const int width = int(float(Screen::Get().WindowPixels().x) * 0.7f);
  const int height = int(float(width) * 1.5f);
  return nlohmann::json{{"AdSize", fmt::format("{}x{}", width, height)}}.dump();
}

void InteractionPlayer::LoadAD() {
  if (curState != Empty) return;
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    // The automatic extra carries the scene; the ad size goes only with the explicit Load below.
    if (_client) _client->SetAutoLoadExtra(Key, BuildShowExtra());
    curState = _client && _client->IsAutoReady(Key) ? Ready : Loading;
  } else if (_client && _client->IsReady(Key)) {
    curState = Ready;
  } else {
    curState = Loading;
    if (_client) _client->Load(Key, BuildInterstitialExtra());
  }
}

bool InteractionPlayer::IsReadly() {
  // Unlike the rewarded player, a Ready state answers at once in both modes, without asking the
  // network.
  if (curState == Ready) return true;
  if (!_client) return false;
  if (!(UseAutoLoad() ? _client->IsAutoReady(Key) : _client->IsReady(Key))) return false;
  curState = Ready;
  return true;
}

void InteractionPlayer::ShowAD(Callback<> onClose, Callback<bool> onVideoComplete) {
  // As with the rewarded video, an ad that is not ready ends the call with no callback run.
  if (!IsReadly()) return;
  adListener->onClose = std::move(onClose);
  // Goes straight to the listener, since there is no reward to work out in between.
  adListener->onVideoComplete = std::move(onVideoComplete);
  const std::string extra = BuildShowExtra();
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    _client->ShowAuto(Key, extra);
  } else {
    _client->Show(Key, extra);
  }
  curState = Empty;
}

void InteractionPlayer::OnPlayRequestStarted() {
  if (!UseAutoLoad()) return;
  EnsureAutoLoadRegistered();
  if (_client) _client->SetAutoLoadExtra(Key, BuildShowExtra());
}

void InteractionPlayer::EnterAdScenario(const std::string& scenario) {
  if (IsNoScenario(scenario)) return;
  if (UseAutoLoad()) {
    EnsureAutoLoadRegistered();
    if (_client) _client->EnterAutoScenario(Key, scenario);
  } else if (_client) {
    _client->EnterScenario(Key, scenario);
  }
}

void InteractionPlayer::OnAdLoaded(const std::string& placementId) {
  Log::Info("[Topon] Interstitial loaded. placementId={}", placementId);
  curState = Ready;
}

void InteractionPlayer::OnAdLoadFailed(const std::string& placementId, const std::string& code,
                                       const std::string& message) {
  Log::Error("插屏加载失败: {} , code:{} , placementId: {}", message, code, placementId);
  curState = Empty;
}

void InteractionPlayer::OnShown(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Interstitial show. placementId={}", placementId);
  NotifyShowStarted();
}

// A failed video ends the same way in OnVideoFailed. If both events come for one show, the
// receiver hears just the first, because the listener gives up its callback when it reports.
void InteractionPlayer::OnShowFailed(const std::string& /*placementId*/) {
  curState = Empty;
  adListener->OnShowError();
}

void InteractionPlayer::OnClosed(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Interstitial close. placementId={}", placementId);
  // Closing counts as completion, as an interstitial has no reward to verify. The close goes out
  // before the result, the reverse of the rewarded video. After a reported failure the result
  // receiver is already gone, so its false stands.
  adListener->OnAdClose();
  adListener->OnShowComplete();
}

void InteractionPlayer::OnClicked(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Interstitial clicked. placementId={}", placementId);
}

void InteractionPlayer::OnVideoStarted(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Interstitial video start. placementId={}", placementId);
}

// The video's start and end are just logged; the outcome rests on the close and failure events.
void InteractionPlayer::OnVideoEnded(const std::string& placementId, const std::string& /*info*/) {
  Log::Info("[Topon] Interstitial video end. placementId={}", placementId);
}

void InteractionPlayer::OnVideoFailed(const std::string& /*placementId*/, const std::string& /*code*/,
                                      const std::string& /*message*/) {
  curState = Empty;
  adListener->OnShowError();
}

}  // namespace sprout
