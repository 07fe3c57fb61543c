#include "game/startup/states/StateHome.h"

#include <cmath>

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "engine/core/NumberText.h"
#include "engine/flow/Waits.h"
#include "engine/system/Clock.h"
#include "game/startup/account/Account.h"
#include "game/startup/assets/AssetManager.h"
#include "game/startup/assets/SpriteCacheManager.h"
#include "game/startup/audio/AudioCode.h"
#include "game/startup/audio/AudioManager.h"
#include "game/startup/audio/AudioSourceHandler.h"
#include "game/startup/boot/BeginStaticPanel.h"
#include "home/heat/HeatEngineManager.h"
#include "home/hub/EHubAttr.h"
#include "home/hub/HomePanel.h"
#include "home/news/NewsEventSystem.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "home/signin/SignInManager.h"
#include "plants/model/crops/PlantsDataManager.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/UIPanel.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr float FinalProgressTolerance = 0.001f;
// Between the home and its bars.
constexpr float HubDelaySeconds = 0.75f;

void Enqueue(std::shared_ptr<HomeAutoEventData> popUp) {
  EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(popUp));
}

}  // namespace

void StateHome::OnEnter(const StateArgs&) {
  _visit.Restart();
  _loadingProgressDriver = std::make_shared<LoadingProgressDriver>();
  _loadingProgressDriver->Start([](float progress) { BeginStaticPanel::ShowMessage("加载场景中...", progress); },
                                HomeLoadingConfig, 0);
  if (SceneLoader::IsActiveScene(SceneName::MainScene)) {
    OnActived();
    return;
  }
  Log::Info("进入Home，开始加载场景：{}", EnumName(SceneName::MainScene));
  _loader = std::make_shared<SceneLoader>(SceneName::MainScene, false);
  _loader->BeginLoad({this, &StateHome::OnLoading}, {this, [this] { OnActived(); }});
}

void StateHome::OnExit() {
  _visit.Cancel();
  _homeMusic.Release();
  _firstSounds.clear();
  if (const auto driver = std::exchange(_loadingProgressDriver, nullptr)) driver->Stop(false);
  if (_loader) _loader->Kill();
  SpriteCacheManager::Instance()->ReleaseTag(SpriteTag);
}

void StateHome::OnLoading(float progress) {
  _loadingProgressDriver->SetTargetProgress(progress);
  Log::Info("加载进度: {}", NumberToText(progress));
  if (progress >= SceneLoader::ReadyProgress) _loader->Active();
}

Task<> StateHome::OnActived() {
  const CancellationToken visit = _visit.Token();
  Log::Info("Home状态");
  co_await FinishLoadingAsync(visit);
  if (!Account::Instance()->AccountSystemData->HasPlayedCG) {
    BeginStaticPanel::ClosePanelForAnim();
    co_await PlayOpeningAsync();
    visit.ThrowIfCancelled();
  }
  BeginStaticPanel::ClosePanelForAnim();
  HomePanel::SetHubReady(false);
  UIManager::Instance()->OpenView(UIPanel::HomePanel);
  UIManager::Instance()->OpenView(UIPanel::TextHudPanel);
  QuestManager::Instance()->RefreshCheckQuests(/*onlySystem=*/false);

  co_await Delay(HubDelaySeconds, visit);
  UIManager::Instance()->OpenView(UIPanel::UserInfoPanel);
  // The bottom bar focuses the home again, and the pop-ups start from there.
  HomePanel::SetHubReady(true);
  UIManager::Instance()->OpenView(UIPanel::SwitchPanel);
  EventManager::Instance()->SendEvent(GameEventCode::SetHubAttr, EHubAttr::FullNormal);
  // Only now: the bottom bar opens the home again, which would take the focus from a wheel or a bulletin opened
  // before it, and the full hub just sent would cover them.
  TryRestoreHomeAutoEventsOnActived();
  TryRestoreHomeAutoEventsBack();
  TryOpenCollectionRoomOfflineTip();
}

Task<> StateHome::FinishLoadingAsync(CancellationToken visit) {
  const std::shared_ptr<LoadingProgressDriver> driver = _loadingProgressDriver;
  driver->SetTargetProgress(SceneReadyProgress);

  // Nobody knows how long the preload will take, so the bar creeps towards a mark that it never reaches.
  const double start = Clock::RealSeconds();
  const Task<> preload = PreloadHomeStartupSpritesAsync(visit);
  while (preload.IsPending()) {
    const float share = 1 - std::exp(-PreloadPreviewSpeed * float(Clock::RealSeconds() - start));
    driver->SetTargetProgress(Lerp(SceneReadyProgress, PreloadPreviewProgress, share));
    co_await NextFrame(visit);
  }

  SpriteCacheManager::Instance()->LogOnCacheMiss = true;
  driver->SetTargetProgress(PreloadPreviewProgress);
  UIManagerExtend::CloseLoading(*UIManager::Instance());
  driver->SetTargetProgress(1);
  co_await WaitUntil([driver] { return driver->IsReached(FinalProgressThreshold, FinalProgressTolerance); }, visit);
  driver->Stop(true);
}

Task<> StateHome::PreloadHomeStartupSpritesAsync(CancellationToken visit) {
  try {
    for (const char* folder : HomeStartupSpriteFolders) {
      if (visit.IsCancelled()) break;
      co_await SpriteCacheManager::Instance()->PreloadImageFolderAsync(folder, std::string(SpriteTag));
    }
    // A frame of its own, as each folder has.
    co_await NextFrame();
    if (!visit.IsCancelled()) PreloadFirstFramesData();
    // Then the sound effects, a few a frame, so that the first screen to play one does not read it in its frame.
    AssetManager& assets = *AssetManager::Instance();
    const std::vector<std::string> effects =
        assets.GetResourceLocation(AudioSourceHandler::LocationOf(AudioManager::_AUDIO_Path, AudioType::SOUND, ""));
    for (size_t next = 0; next < effects.size() && !visit.IsCancelled(); ++next) {
      if (next % SoundEffectsPerFrame == 0) co_await NextFrame();
      _firstSounds.push_back(assets.LoadAssetRequest<AudioClip>(effects[next], false));
    }
  } catch (...) {
    Log::Exception("preloading the home's sprites", std::current_exception());
  }
}

void StateHome::PreloadFirstFramesData() {
  // The seed draw's first spin would read every crop's configuration.
  PlantsDataManager::Instance();
  // The package keeps a clip that somebody holds, so the home's first focus finds its music loaded, and so does the
  // opening comic for a player who has not seen it.
  const std::shared_ptr<AudioCode> catalogue = AudioCode::Instance();
  if (!catalogue || _homeMusic.Get()) return;
  const auto music = [&](BgmAudio track) {
    return AssetManager::Instance()->LoadAssetRequest<AudioClip>(
        AudioSourceHandler::LocationOf(AudioManager::_AUDIO_Path, AudioType::BGM, catalogue->GetBgmAudio(track)),
        false);
  };
  _homeMusic = music(BgmAudio::LobbyBgm);
  if (!Account::Instance()->AccountSystemData->HasPlayedCG) _firstSounds.push_back(music(BgmAudio::RoamingBgm));
}

Task<> StateHome::PlayOpeningAsync() {
  try {
    co_await InitStoryChapter4FlowController::PlayStartCgAsync();
  } catch (...) {
    Log::Exception("the opening cutscene", std::current_exception());
  }
}

void StateHome::TryRestoreHomeAutoEventsOnActived() {
  if (HeatEngineManager::Instance()->CanStartLottery()) Enqueue(HomeAutoEventFactory::CreateLotteryAutoEvent());
  if (NewsEventSystem::Instance()->HasUnreadNewsToBroadcast()) Enqueue(HomeAutoEventFactory::CreateNewsAutoEvent());
}

void StateHome::TryRestoreHomeAutoEventsBack() {
  if (SignInManager::Instance()->ShouldShowSignInPanel()) Enqueue(HomeAutoEventFactory::CreateSignInAutoEvent());
}

void StateHome::TryOpenCollectionRoomOfflineTip() {
  const Ref<CollectionRoomOfflineIncomeService> income = CollectionRoomOfflineIncomeService::Instance();
  if (!income->HasPendingIncome() || !income->TryConsumeOfflineTipOnNextHomeFocus()) return;
  Enqueue(HomeAutoEventFactory::CreateCollectionRoomOfflineIncomeAutoEvent());
}

}  // namespace sprout
