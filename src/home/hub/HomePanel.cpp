#include "home/hub/HomePanel.h"

#include <fmt/format.h>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/screens/archive/ArchivePanel.h"
#include "engine/core/Singletons.h"
#include "engine/flow/Waits.h"
#include "engine/host/Application.h"
#include "game/startup/account/Account.h"
#include "game/startup/audio/AudioManagerExpend.h"
#include "game/startup/clock/OfflineMgr.h"
#include "home/heat/HeatEngineManager.h"
#include "home/news/NewsEventSystem.h"
#include "home/shop/Decoration.h"
#include "idle/AFKManager.h"
#include "institute/expo/ExpoEntryFlowService.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "plants/appearance/RenderSystem.h"
#include "plants/model/UserCultivateData.h"
#include "platform/ads/ADManager.h"
#include "platform/ads/AD_SceneCode.h"
#include "story/dialogue/StoryManager.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryGreenFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "story/quests/FeatureUnlockFlow.h"
#include "story/quests/QuestManager.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIManagerExtend.h"
#include "ui/view/events/EventManager.h"
#include "ui/view/events/GameEventCode.h"

namespace sprout {
namespace {

constexpr float LobbyFadeSeconds = 0.5f;
constexpr const char* UsedUpTip =
    "今日广告重置次数已用完，无法再次观看广告重置。请等待每日刷新或冷却结束后再继续培育。";

const std::shared_ptr<UserCultivateData>& CultivateRecord() {
  return Account::Instance()->AccountGameData->CultivateData;
}

bool IsHomeTheFocusedView() {
  const auto focused = UIManager::Instance()->CurFocusView();
  return focused && focused->Table() == UIPanel::HomePanel;
}

// The robot's overlay keeps the focus over the screen that the robot plays on, so the home left to the robot is in
// front of the player only beneath it.
bool IsHomeBeneathTheRobot() {
  const SW_Controller& views = *UIManager::Instance();
  const auto focused = views.CurFocusView();
  if (!focused || focused->Table() != UIPanel::AFKMaskPanel) return false;
  const auto beneath = views.FocusViewBeneath(UIPanel::AFKMaskPanel);
  return beneath && beneath->Table() == UIPanel::HomePanel;
}

}  // namespace

void HomePanel::OnInitView() {
  Log::Info("初始化主页");
  BindUIButton(SeedBtn, &HomePanel::OnSeedBtnClick);
  BindUIButton(ArchiveBtn, &HomePanel::OnArchiveBtnClick);
  BindUIButton(NewsBtn, &HomePanel::OnNewsBtnClick);
  const Ref<RenderSystem> renderer = RenderSystem::Instance();
  renderer->plantRoot = PlantRoot;
  BindUIEvent(NewsEventSystem::NewsArrivedEvent, &HomePanel::RefreshNes);
  renderer->Render();
  if (PlantAnimController) {
    PlantAnimController->Init(PlantHighlightUI);
    PlantAnimController->OnRequestRenderUpdate.Add(this, &HomePanel::OnRenderRequested);
  }
  BindUIEvent(GameEventCode::Home_EnqueueAutoEvent, &HomePanel::OnEnqueueAutoEvent);
  BindUIEvent(GameEventCode::AFK_SessionEnded, &HomePanel::OnAfkSessionEnded);
  BindUIEvent(GameEventCode::Decoration_Ceiling, &HomePanel::OnCeilingDecoration);
  // One runner for each start of the game, kept among the singletons: a game started again in the same process must
  // not inherit a drain that the old one left waiting for its own screens.
  std::shared_ptr<HomeAutoEventRunner>& runner = Singletons::Get<SharedAutoEventRunnerHolder>().Runner;
  if (!runner) runner = std::make_shared<HomeAutoEventRunner>(&CanRunHomeAutoEvents);
  _sharedAutoEventRunner = runner;
  _autoEventRunner = _sharedAutoEventRunner;
  Application::Get().PauseChanged.Add(this, &HomePanel::OnApplicationPauseChanged);
}

void HomePanel::OnCeilingDecoration(const EventArg& arg) {
  if (arg.Count() > 0 && arg[0].Is<Color>()) ApplyCeilingColor(arg[0].Get<Color>());
}

void HomePanel::ApplyCeilingColor(Color color) {
  if (Ceiling) Ceiling->SetColor(color);
}

void HomePanel::OnRenderRequested() {
  if (const auto& record = CultivateRecord()) RenderSystem::Instance()->RenderCultivate(*record);
}

void HomePanel::OnOpenView(const SW_ViewData&) {
  ADManager::Instance()->EnterAdScenario(AD_Type::AwardVideo, AD_SceneCode::AdReduceCooldown);
  if (PlantAnimController) PlantAnimController->Enable();
  ApplyCeilingColor(Decoration::CeilingColorInUse().value_or(Color{1, 1, 1, 1}));
  InitStoryGreenFlowController::OnHomePanelOpen(this);
  InitStoryBlueFlowController::OnHomePanelOpen(this);
  InitStoryRedFlowController::OnHomePanelOpen(this);
  InitStoryChapter4FlowController::OnHomePanelOpen(this);
  WatchQuestDay(++_questDayWatchVersion);
}

void HomePanel::OnCloseView() {
  ++_autoEventRunVersion;
  ++_questDayWatchVersion;
  if (PlantAnimController) PlantAnimController->Disable();
  TellIntroductionsClosed();
}

void HomePanel::OnDestroyView() {
  ++_autoEventRunVersion;
  ++_questDayWatchVersion;
  Application::Get().PauseChanged.RemoveOwnedBy(this);
  if (PlantAnimController) PlantAnimController->OnRequestRenderUpdate.RemoveOwnedBy(this);
  TellIntroductionsClosed();
}

void HomePanel::TellIntroductionsClosed() {
  InitStoryGreenFlowController::OnHomePanelClose(this);
  InitStoryBlueFlowController::OnHomePanelClose(this);
  InitStoryRedFlowController::OnHomePanelClose(this);
  InitStoryChapter4FlowController::OnHomePanelClose(this);
}

void HomePanel::TellIntroductionsFocused() {
  InitStoryGreenFlowController::OnHomePanelFocus();
  InitStoryBlueFlowController::OnHomePanelFocus();
  InitStoryRedFlowController::OnHomePanelFocus();
  InitStoryChapter4FlowController::OnHomePanelFocus();
}

void HomePanel::TryRestorePendingFeatureUnlockIntro() {
  for (const FeatureUnlockDefinition& definition : FeatureUnlockFlow::Definitions) {
    if (!FeatureUnlockFlow::IsFeaturePendingIntro(definition.FeatureKey)) continue;
    FeatureUnlockDefinition resolved;
    if (!FeatureUnlockFlow::TryGetDefinition(definition.FeatureKey, resolved)) continue;
    EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent,
                                        HomeAutoEventFactory::CreateFeatureUnlockIntroAutoEvent(resolved));
  }
}

void HomePanel::OnFocusActive() {
  if (PlantFlowTransitionGuard::IsTransitioning()) return;
  AudioManagerExpend::PlayBGM(BgmAudio::LobbyBgm, 1, LobbyFadeSeconds, true);
  RefreshQuestsOfNewSlice();
  // The introductions go first: a story or guide they start keeps the pop-ups waiting.
  TellIntroductionsFocused();
  RestoreSavedAutoEvents();
  RequestRunAutoEvents();
}

void HomePanel::RefreshQuestsOfNewSlice() {
  // While the start-up puts up the hub, the home state's entry draws them itself; a second draw before the first has
  // been placed would not see it, and draw again.
  if (!Singletons::Get<SharedAutoEventRunnerHolder>().HubReady || !QuestManager::HasInstance()) return;
  QuestManager::Instance()->RefreshCheckQuestsIfNewSlice();
}

bool HomePanel::IsFreeForQuestDraw() const {
  if (Application::Get().IsPaused() || PlantFlowTransitionGuard::IsTransitioning()) return false;
  if (_autoEventRunner && _autoEventRunner->IsRunning()) return false;
  return IsAnyHomePanelFocused() || (IsHomeBeneathTheRobot() && IsHomeUnheld());
}

Task<> HomePanel::WatchQuestDay(int version) {
  while (true) {
    co_await DelayUnscaled(QuestDayCheckSeconds);
    if (IsDestroyed() || version != _questDayWatchVersion) co_return;
    if (IsFreeForQuestDraw()) RefreshQuestsOfNewSlice();
  }
}

void HomePanel::OnApplicationPauseChanged(bool paused) {
  if (paused) return;
  // The clock moves with the frames, and none has run since the game came back: it still reads the moment it left.
  if (OfflineMgr::HasInstance()) OfflineMgr::Instance()->CatchUp();
  if (IsFreeForQuestDraw()) RefreshQuestsOfNewSlice();
}

void HomePanel::RestoreSavedAutoEvents() {
  // Pop-ups whose trigger was saved come back at every focus; the queue drops those already waiting.
  const auto send = [](std::shared_ptr<HomeAutoEventData> popUp) {
    EventManager::Instance()->SendEvent(GameEventCode::Home_EnqueueAutoEvent, std::move(popUp));
  };
  const bool queueIdle = !_autoEventRunner->IsRunning() && !_autoEventRunner->HasPendingEvents();
  if (queueIdle && ExpoEntryFlowService::HasPendingExpoEntryFlow()) {
    send(HomeAutoEventFactory::CreateRewardStoryAutoEvent());
  }
  if (ResearchInstituteMgr::Instance()->HasPendingSeedUnlock()) send(HomeAutoEventFactory::CreateSeedUnlockAutoEvent());
  TryRestorePendingFeatureUnlockIntro();
  if (ResearchInstituteMgr::Data().PendingExpoPrepareStory) {
    send(HomeAutoEventFactory::CreateExpoPrepareStoryAutoEvent());
  }
}

void HomePanel::OnEnqueueAutoEvent(const EventArg& event) {
  if (event.Count() < 1 || !event[0].IsNotNull()) return;
  const auto popUp = event[0].Get<std::shared_ptr<HomeAutoEventData>>();
  if (!popUp) return;
  _autoEventRunner->Enqueue(popUp);
  RequestRunAutoEvents();
}

void HomePanel::RequestRunAutoEvents() {
  RunAutoEventsLater(++_autoEventRunVersion);
}

Task<> HomePanel::RunAutoEventsLater(int version) {
  co_await Delay(AutoEventDelay);
  if (IsDestroyed() || version != _autoEventRunVersion || !IsAnyHomePanelFocused()) co_return;
  _autoEventRunner->TryRun();
}

bool HomePanel::IsAnyHomePanelFocused() {
  return IsHomeTheFocusedView() && IsHomeUnheld();
}

bool HomePanel::IsHomeUnheld() {
  // A guide step and a story hold the player's attention without taking the focus.
  if (GuideMgr::Instance()->CurGuideNode()) return false;
  return !UIManager::Instance()->IsOpenedView(UIPanel::StoryPanel) && !StoryManager::Instance()->IsPlaying();
}

bool HomePanel::CanRunHomeAutoEvents() {
  return IsAnyHomePanelFocused() && Singletons::Get<SharedAutoEventRunnerHolder>().HubReady &&
         !AFKManager::Instance()->IsRuntimeControlActive() && !CultivateRecord();
}

void HomePanel::SetHubReady(bool ready) {
  Singletons::Get<SharedAutoEventRunnerHolder>().HubReady = ready;
}

bool HomePanel::HasBlockingAutoEvents() const {
  if (PlantFlowTransitionGuard::IsTransitioning()) return true;
  if (!ShouldAutoEventsBlockAfk()) return false;
  return _autoEventRunner && (_autoEventRunner->IsRunning() || _autoEventRunner->HasPendingEvents());
}

bool HomePanel::ShouldAutoEventsBlockAfk() {
  return !AFKManager::Instance()->IsRuntimeControlActive();
}

bool HomePanel::TryOpenCultivateFlowForAfk() {
  if (HasBlockingAutoEvents()) return false;
  // The robot is back from its last run, as the player is when the home has the focus again: its next run counts
  // for the quest day or slice that has begun meanwhile.
  RefreshQuestsOfNewSlice();
  if (CultivateRecord()) {
    PlantFlowTransitionGuard::Begin();
    UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
  } else {
    OpenCultivateFlow();
  }
  return true;
}

Ref<Node> HomePanel::GetAfkOpenCultivateTarget() const {
  const Ref<Button> target = CultivateRecord() ? ArchiveBtn : SeedBtn;
  return target ? Ref<Node>(target->GetNode()) : nullptr;
}

void HomePanel::OpenAfkMainPanel() {
  UIManager::Instance()->OpenView(UIPanel::AFKMainPanel);
}

bool HomePanel::EnsureRunForRecord() {
  const auto& record = CultivateRecord();
  try {
    PlantV3RouteHelper::EnsureRunData(record.get());
    return true;
  } catch (const std::exception& failure) {
    Log::Error("{}", failure.what());
    UIManagerExtend::OpenPropTip("V3 配置加载失败，请检查 _active-config.json。");
    return false;
  }
}

bool HomePanel::TryHandleOverheatedCultivateFlow() {
  const Ref<HeatEngineManager> heat = HeatEngineManager::Instance();
  if (!heat->IsOverheated()) return false;
  if (!heat->CanAdReduceCooldown()) {
    UIManagerExtend::OpenTip(OverheatTipTitle, UsedUpTip, {});
    return true;
  }
  UIManagerExtend::OpenTip(
      OverheatTipTitle,
      fmt::format("当前热度引擎已过载，今日还剩 {0} 次广告重置机会。观看广告可重置冷却并继续培育，是否观看广告？",
                  heat->AdCooldownReduceRemain()),
      {this, [this] { PlayResetAd(); }}, Callback<>());
  return true;
}

void HomePanel::PlayResetAd() {
  // The reset counts for the day on which it was offered, even when the video ends after midnight.
  const DateTime askedAt = OfflineMgr::NowLocalTime();
  ADManager::Instance()->AsyncPlayAD(AD_Type::AwardVideo, AD_SceneCode::AdReduceCooldown,
                                     {this, [this, askedAt](bool watched) { OnResetAdEnded(askedAt, watched); }});
}

void HomePanel::OnResetAdEnded(DateTime askedAt, bool watched) {
  if (!watched) {
    UIManagerExtend::OpenPropTip("广告未完成，热度引擎仍处于过载状态");
    return;
  }
  const Ref<HeatEngineManager> heat = HeatEngineManager::Instance();
  if (!heat->TryAdReduceCooldown(askedAt)) {
    UIManagerExtend::OpenTip(OverheatTipTitle, UsedUpTip, {});
    return;
  }
  const int remain = heat->AdCooldownReduceRemain();
  UIManagerExtend::OpenPropTip(remain < 1 ? std::string("热度引擎已重置，今日广告重置次数已用完")
                                          : fmt::format("热度引擎已重置，今日还剩 {0} 次广告重置机会", remain));
  // Straight on, without a second tap.
  OpenCultivateFlow();
}

void HomePanel::OpenCultivateFlow() {
  if (TryHandleOverheatedCultivateFlow()) return;
  const auto& record = CultivateRecord();
  if (!record) {
    UIManager::Instance()->OpenView(UIPanel::ArchivePanel);
    return;
  }
  // A seed draw that was won and then left before Start saved the record without its run: this button is its Start.
  // The introductions learn of the new run before its screen opens, or the first one would wait at its seed.
  const bool isNewRun = !PlantV3RouteHelper::HasV3Run(record.get()) && !record->HasFinalStage();
  if (isNewRun) {
    if (!EnsureRunForRecord()) return;
    TellIntroductionsFocused();
  }
  if (PlantV3RouteHelper::ShouldOpenHost(record.get())) {
    PlantFlowTransitionGuard::Begin();
    if (isNewRun) {
      ArchivePanel::OpenNewRunScreen();
    } else {
      UIManager::Instance()->OpenView(UIPanel::PlantV3HostPanel);
    }
  } else if (record->HasFinalStage()) {
    UIManager::Instance()->OpenView(UIPanel::SubmintPlantPanel);
  }
}

}  // namespace sprout
