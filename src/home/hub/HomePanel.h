#pragma once

#include <memory>

#include "engine/system/DateTime.h"
#include "engine/ui/graphics/Image.h"
#include "home/popups/HomeAutoEventFactory.h"
#include "home/popups/HomeAutoEventRunner.h"
#include "plants/appearance/PlantAnimController.h"
#include "plants/appearance/PlantHighlightUI.h"
#include "story/guides/GuideNode.h"
#include "ui/tween/BasilAnim.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The home screen: the plant of the current run, the ways into cultivation, and the anchor of the pop-up queue,
// which plays only while the home really has the player's attention.
class HomePanel : public SW_AbstractModule {
 public:
  static constexpr std::string_view OverheatTipTitle = "引擎过载";
  static constexpr float AutoEventDelay = 0.15f;
  // How often the open home asks whether a quest day or a time slice has begun.
  static constexpr float QuestDayCheckSeconds = 1.0f;

  static const std::shared_ptr<HomeAutoEventRunner>& SharedAutoEventRunner() { return _sharedAutoEventRunner; }

  void RequestRunAutoEvents();
  void InvalidateAutoEventRunRequest() { ++_autoEventRunVersion; }
  static bool IsAnyHomePanelFocused();
  bool IsHomePanelFocused() const { return IsAnyHomePanelFocused(); }
  static bool CanRunHomeAutoEvents();
  // While the start-up puts up the hub, no pop-up runs: the bottom bar opens the home again as it comes, which would
  // take the focus from a screen that a pop-up opened before it, and its hub would cover that screen.
  static void SetHubReady(bool ready);
  void OpenCultivateFlow();

  // For the idle robot.
  bool CanAfkHandleCurrentContext() const { return true; }
  bool HasBlockingAutoEvents() const;
  static bool ShouldAutoEventsBlockAfk();
  bool TryOpenCultivateFlowForAfk();
  Ref<Node> GetAfkOpenCultivateTarget() const;

  void OpenAfkMainPanel();
  // The first guide of a new player, on the seed button.
  Ref<GuideNode> GreenSeedEntryGuideNode() const { return GreenSeedEntryGuideNodeRef; }
  // The way back to a run's console, one step for each of the first runs.
  Ref<GuideNode> GreenConsoleGuideNode() const { return GreenConsoleGuideNodeRef; }
  Ref<GuideNode> BlueConsoleGuideNode() const { return BlueConsoleGuideNodeRef; }
  Ref<GuideNode> RedConsoleGuideNode() const { return RedConsoleGuideNodeRef; }
  // After a restart, the introductions that were queued and not yet watched.
  static void TryRestorePendingFeatureUnlockIntro();
  // The factory's pop-ups, for binding to controls.
  static std::shared_ptr<HomeAutoEventData> CreateLotteryAutoEvent() {
    return HomeAutoEventFactory::CreateLotteryAutoEvent();
  }
  static std::shared_ptr<HomeAutoEventData> CreateExpoStoryAutoEvent() {
    return HomeAutoEventFactory::CreateRewardStoryAutoEvent();
  }
  static std::shared_ptr<HomeAutoEventData> CreateRankUpgradeAutoEvent() {
    return HomeAutoEventFactory::CreateRankUpgradeAutoEvent();
  }
  static std::shared_ptr<HomeAutoEventData> CreateResearchLevelAutoEvent() {
    return HomeAutoEventFactory::CreateResearchLevelAutoEvent();
  }
  static std::shared_ptr<HomeAutoEventData> CreateNewsAutoEvent() {
    return HomeAutoEventFactory::CreateNewsAutoEvent();
  }
  static Task<> OpenViewAndWaitClose(std::string_view panel, SW_ViewData viewData = {}) {
    return HomeAutoEventFactory::OpenViewAndWaitClose(panel, std::move(viewData));
  }

 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& data) override;
  void OnCloseView() override;
  void OnFocusActive() override;
  void OnFocusInactive() override { ++_autoEventRunVersion; }
  void OnDestroyView() override;

 private:
  void OnSeedBtnClick() { OpenCultivateFlow(); }
  void OnArchiveBtnClick() { OpenCultivateFlow(); }
  // News reach the player through the pop-up queue.
  void OnNewsBtnClick() {}
  void OnEnqueueAutoEvent(const EventArg& event);
  void OnAfkSessionEnded(const EventArg&) { RequestRunAutoEvents(); }
  void RefreshNes(const EventArg&) {}
  void OnRenderRequested();
  void TellIntroductionsClosed();
  static void TellIntroductionsFocused();
  // A quest day or a time slice that began while the game stayed open brings its quests once the player is back here,
  // or at once while the player stays here.
  static void RefreshQuestsOfNewSlice();
  // Whether the home has the player to itself: the game is in front, so is the home (or the robot's overlay over it),
  // and no story, guide or pop-up holds it.
  bool IsFreeForQuestDraw() const;
  // No guide step or story holds the player's attention.
  static bool IsHomeUnheld();
  // While the home is open, asks each second whether new quests are due.
  Task<> WatchQuestDay(int version);
  void OnApplicationPauseChanged(bool paused);
  Task<> RunAutoEventsLater(int version);
  void RestoreSavedAutoEvents();
  // A record won at the seed draw but left before its run was made gets the run here.
  bool EnsureRunForRecord();
  // Whether the overheated engine stopped the way into cultivation.
  bool TryHandleOverheatedCultivateFlow();
  void PlayResetAd();
  void OnResetAdEnded(DateTime askedAt, bool watched);
  void OnCeilingDecoration(const EventArg& arg);
  void ApplyCeilingColor(Color color);

  Ref<Button> NewsBtn;
  Ref<Button> SeedBtn;
  Ref<Button> ArchiveBtn;
  Ref<Node> PlantRoot;
  Ref<Image> NesImage;
  Ref<BasilAnimBase> RootAnim;
  Ref<sprout::PlantHighlightUI> PlantHighlightUI;
  Ref<sprout::PlantAnimController> PlantAnimController;
  Ref<GuideNode> GreenSeedEntryGuideNodeRef;
  Ref<GuideNode> GreenConsoleGuideNodeRef;
  Ref<GuideNode> BlueConsoleGuideNodeRef;
  Ref<GuideNode> RedConsoleGuideNodeRef;
  // Takes the colour of the ceiling decoration in use.
  Ref<Image> Ceiling;

  struct SharedAutoEventRunnerHolder {
    std::shared_ptr<HomeAutoEventRunner> Runner;
    bool HubReady = true;
  };
  static inline std::shared_ptr<HomeAutoEventRunner> _sharedAutoEventRunner;
  std::shared_ptr<HomeAutoEventRunner> _autoEventRunner;
  int _autoEventRunVersion = 0;
  int _questDayWatchVersion = 0;

  FIELDS_DERIVED(HomePanel, SW_AbstractModule, NewsBtn, (SeedBtn, Required), (ArchiveBtn, Required),
                 (PlantRoot, Required), NesImage, RootAnim, PlantHighlightUI, PlantAnimController,
                 GreenSeedEntryGuideNodeRef, GreenConsoleGuideNodeRef, BlueConsoleGuideNodeRef, RedConsoleGuideNodeRef,
                 Ceiling)
};

// Switched on only while its screen is open and focused.
class HomeTapExpPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override { SetEnabled(false); }
  void OnOpenView(const SW_ViewData&) override { SetEnabled(true); }
  void OnFocusActive() override { SetEnabled(true); }
  void OnCloseView() override { SetEnabled(false); }
  void OnFocusInactive() override { SetEnabled(false); }

  FIELDS_DERIVED(HomeTapExpPanel, SW_AbstractModule)
};

}  // namespace sprout
