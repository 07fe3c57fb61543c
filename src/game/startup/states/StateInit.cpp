/*
 * Carries the start-up from the boot screen to the login in three steps, each begun by the end of
 * the one before. The scene with the canvases is loaded first, then the managers are made, and
 * once the system time is known the store, the analytics and the ads are set up and GameLogin is
 * opened. Every step goes through AsStartupSteps, so its body runs inside RunStartupSteps wherever
 * the callback is fired from. One progress driver feeds the boot panel while the scene loads, and
 * is let go when the state is left.
 */
#include "game/startup/states/StateInit.h"

#include "engine/assets/Packages.h"
#include "engine/core/FrameLoop.h"
#include "engine/text/TextSettings.h"
#include "framework/pools/GamePoolManager.h"
#include "framework/settings/GameGlobalConfig.h"
#include "framework/tables/RofManagerConfig.h"
#include "framework/utility/GameQualitySettings.h"
#include "game/startup/GameManager.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioSourceHandler.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "game/startup/clock/OfflineMgr.h"
#include "game/startup/saves/AccountSaveConfigs.h"
#include "game/startup/states/StartupFailure.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/ToponAdController.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "platform/store/StoreLogin.h"
#include "story/dialogue/StorySystemAdapter.h"
#include "ui/effects/screen/CameraEffectUtils.h"
#include "ui/tween/BasilDriveComponent.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"
#include "ui/view/config/ViewConfigs.h"

namespace sprout {
namespace {

constexpr int FramesPerSecond = 90;
constexpr std::string_view AdConfigName = "ToponAdConfig";

void InitViews() {
  // Something may have sent an event, and so made the controller, before the scene brought the canvases.
  if (UIManager::HasInstance()) UIManager::BindSceneCanvases();
  const auto config =
      AssetManager::Instance()->LoadAlwaysAsset<SW_Addressable_ViewConfig>(SW_Addressable_ViewConfig::GameConfigPath);
  // Throwing here also ends InitManagers, so the pools, the account and the later managers are not
  // made without the panels' configuration.
  if (!config) throw std::runtime_error("the panels' configuration cannot be loaded");
  UIManager::Instance()->AddConfig(config);
}

// Has to come before GameLogin is opened, because on the store's channel StateLogin asks
// StoreLogin for the current account.
void InitStore(const GameGlobalConfig& settings) {
  StoreLogin::Get().Initialize({.ClientId = settings.TapClientId,
                                .ClientToken = settings.TapToken,
                                .ClientPublicKey = settings.TapPublicKey,
                                .Region = StoreRegion::MainlandChina,
                                .ScreenOrientation = 0,
                                .EnableLog = false,
                                .EventChannel = EnumName(settings.Channel),
                                .EnableEvents = true});
}

void InitAds(const GameGlobalConfig& settings) {
  const auto config = LoadResource<ADConfig>(AdConfigName, IfMissing::Ignore);
  const auto controller = std::make_shared<ToponAdController>();
  // Captures nothing and looks the analytics up at each event, so the controller can keep it for
  // as long as it lives.
  const auto logEvent = [](const std::string& eventName, const std::string& label) {
    AnalysisEventMgr::Instance()->EventLog(eventName, label);
  };
  controller->SetListener({GameManager::Instance().Get(), &GameManager::OnAdMask}, logEvent);
  ADManager::Instance()->Init({}, Account::Instance()->UserID(), config, controller,
                              {EnumName(settings.Channel), false});
}

}  // namespace

void StateInit::OnEnter(const StateArgs&) {
  AsStartupSteps (&StateInit::LoadInitScene)();
}

void StateInit::OnExit() {
  // Emptying the member first makes a second exit do nothing. On the usual way InitManagers has
  // already stopped the driver with true, and this stops it again and lets go of it.
  if (const auto driver = std::exchange(_loadingProgressDriver, nullptr)) driver->Stop(false);
}

Callback<> StateInit::AsStartupSteps(void (StateInit::*steps)()) {
  // The member pointer is copied into the callback, which is fired after this call has returned.
  return {this, [this, steps] { RunStartupSteps([&] { (this->*steps)(); }); }};
}

void StateInit::LoadInitScene() {
  CameraEffectUtils::Instance()->ClearAllEffect();
  // The driver exists before the loader starts, since the loader reports its progress straight to
  // SetTargetProgress.
  _loadingProgressDriver = std::make_shared<LoadingProgressDriver>();
  _loadingProgressDriver->Start([](float progress) { BeginStaticPanel::ShowMessage("加载场景中...", progress); },
                                InitSceneLoadingConfig, 0);
  Log::Info("SceneInit");
  AssetManager::Instance()->Rouse();
  _sceneLoader = std::make_shared<SceneLoader>(SceneName::InitScene, true);
  _sceneLoader->BeginLoad({_loadingProgressDriver.get(), &LoadingProgressDriver::SetTargetProgress},
                          AsStartupSteps(&StateInit::InitManagers));
}

// The engine follows one finger only, so there is no multi-touch to switch off.
void StateInit::InitManagers() {
  // The driver's callback writes the loading message to the boot panel, so it is stopped before
  // the next message goes up.
  if (_loadingProgressDriver) _loadingProgressDriver->Stop(true);
  BeginStaticPanel::ShowMessage("游戏初始化...", 1);
  GameQualitySettings::SetFPS(FramesPerSecond);
  TextSettings::Install(
      AssetManager::Instance()->LoadAlwaysAsset<TextSettings>(std::string(AssetRoot).append(TextSettings::Path)));

  Log::Info("初始化系统模块");
  RofManagerConfig::Instance()->Rouse();
  SetAccountSaveConfigs();
  InitViews();
  GamePoolManager::Instance()->Rouse();
  Account::Instance()->Rouse();
  BasilDriveComponentSinge::Instance();
  AudioManager::Instance()->Init(std::make_shared<AudioSourceHandler>(AudioManager::_AUDIO_Path));
  GameManager::Instance()->ScriptRegist();
  GameManager::Instance()->Inited();
  OfflineMgr::Instance()->Rouse();
  StorySystemAdapter::InitializeStorySystem();
  // With no server to ask, the time is known inside the call, and the rest of the start-up must not run in there.
  const Callback<> next = AsStartupSteps(&StateInit::ThirdPartyMgrInit);
  // The callback is copied into the lambda because the answer may come after InitManagers has
  // returned.
  GameManager::Instance()->InitSystemTime([next] { FrameLoop::Get().Post(next); });
  Log::Info("系统初始化完毕");
}

// The engine's tweens need no setting up.
void StateInit::ThirdPartyMgrInit() {
  // Holding the pointer keeps the settings alive while InitStore and InitAds use them by
  // reference.
  const std::shared_ptr<GameGlobalConfig> settings = GameGlobalConfig::Instance();
  InitStore(*settings);
  UIManager::Instance()->OpenView(UIPanel::ScreenEffectPanel);
  AnalysisEventMgr::Instance()->Rouse();
  InitAds(*settings);
  Log::Info("三方系统初始化完毕");
  // The ad events are bound to GameManager and not to this state, so they are still handled after
  // the OpenState below has left it.
  ADManager::Instance()->GLOBAL_ShowAwardVideoComplete.Add(GameManager::Instance().Get(),
                                                           &GameManager::OnGlobalVideoAdComplete);
  ADManager::Instance()->GLOBAL_ShowAwardVideoAnswered.Add(GameManager::Instance().Get(),
                                                           &GameManager::OnGlobalVideoAdAnswered);
  ADManager::Instance()->GLOBAL_ShowAwardVideoBefore.Add(GameManager::Instance().Get(),
                                                         &GameManager::OnGlobalVideoAdAsked);
  stateMachineRunner->OpenState(GameState::GameLogin);
}

}  // namespace sprout
