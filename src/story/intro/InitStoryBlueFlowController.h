#pragma once

#include "story/intro/InitStoryColourFlow.h"

namespace sprout {

enum class InitStoryBlueStep {
  None = 0,
  IntroDone = 10,
  BlueIntroDone = 20,
  SeedSelected = 25,
  Stage1StoryDone = 30,
  Stage1Done = 40,
  Stage2StoryDone = 50,
  Stage2Done = 60,
  Stage3StoryDone = 70,
  Stage3Done = 80,
  FinalSubmitStoryDone = 90,
  ResultPending = 100,
  BlueTipDone = 110,
  RedHintDone = 120,
  FinalStoryDone = 130,
  Completed = 140,
};

// Introduces the Precision protocol once the first run is behind the player: two stories and its card, then the
// stages that the story data lead it through, and the closing stories. Its step is saved with the quests.
class InitStoryBlueFlowController {
 public:
  static constexpr std::string_view IntroStoryTag = "C2_Q01_Intro";
  static constexpr std::string_view BlueIntroStoryTag = "C2_Q02_BlueIntro";
  static constexpr std::string_view RedHintStoryTag = "C2_Red";
  static constexpr std::string_view FinalStoryTag = "C2_Q07_Final";

  static void OnHomePanelOpen(Ref<HomePanel> panel);
  static void OnHomePanelClose(Ref<HomePanel> panel) { Screens().Forget(panel); }
  static void OnHomePanelFocus() { RequestAdvance(); }
  static void OnArchivePanelOpen(Ref<ArchivePanel> panel);
  static void OnArchivePanelClose(Ref<ArchivePanel> panel) { Screens().Forget(panel); }
  static void OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel);
  static void OnArchiveStartCultivateReady(Ref<ArchivePanel> panel);
  static void OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel);
  static void OnMvpHomePanelOpen(Ref<MvpHomePanel> panel);
  static void OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel);
  static void OnMvpHomePanelClose(Ref<MvpHomePanel> panel);
  static void OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel);
  static void OnSubmitPlantPanelClose(Ref<SW_AbstractModule> panel) { Screens().Forget(panel); }
  // Waits for the evaluation to close, or the home to come back, before it goes on.
  static void OnBlueFinalSubmitClicked();
  static void OnEvaluationResultClosed() { RequestAdvance(); }
  static void OnBlueFinalCultivateAnimationClosed();

  static bool ShouldHandleBlueFlow();
  static bool IsFlowActive() { return ShouldHandleBlueFlow(); }
  static bool IsStageProtocolPending(int step) { return step == 30 || step == 50 || step == 70; }
  static bool ShouldForceBlueProtocolSelection();
  static bool ShouldProtectBlueArchiveInput() { return false; }
  static bool ShouldProtectBlueProtocolInput() { return false; }
  static bool ShouldForceBlueFinalSubmit();
  static bool ShouldProtectBlueFinalSubmitInput() { return false; }

  static int GetBlueStep();
  static void SetBlueStep(int step);
  static void SetBlueStep(InitStoryBlueStep step) { SetBlueStep(int(step)); }

  static void RequestAdvance();
  static bool TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable, Ref<GuideNode> protocolNode,
                                std::string_view protocolTable);

 private:
  static Task<> TryAdvanceBlueAsync();
  static Task<> PlayStoryStepAsync(std::string tag, int nextStep);
  static Task<> PlayOptionalStoryStepAsync(std::string tag, int nextStep);
  static Task<> OpenStrategyPanelAndWaitAsync();
  static void SetBlueCompleted();
  static bool StartGuide(Ref<GuideNode> node, std::string_view guideTable);
  static void RefreshStrategyRestriction();
  static InitStoryScreens& Screens();
  static InitStoryFlow::AdvanceLoop& Loop();
};

}  // namespace sprout
