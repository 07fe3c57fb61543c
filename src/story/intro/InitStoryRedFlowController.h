#pragma once

#include "story/intro/InitStoryColourFlow.h"

namespace sprout {

enum class InitStoryRedStep {
  None = 0,
  IntroDone = 10,
  RedIntroDone = 20,
  SeedSelected = 25,
  Stage1StoryDone = 30,
  Stage1Done = 40,
  Stage2StoryDone = 50,
  Stage2Done = 60,
  Stage3StoryDone = 70,
  Stage3Done = 80,
  FinalSubmitStoryDone = 90,
  ResultPending = 100,
  CostStoryDone = 110,
  OtherShopDone = 120,
  FinalStoryDone = 130,
  Completed = 140,
};

// Introduces the Extreme protocol, in the shape of the blue flow: two stories and its card, then the stages that the
// story data lead it through, and three closing stories that may be left out. Its step is saved with the quests.
class InitStoryRedFlowController {
 public:
  static constexpr std::string_view IntroStoryTag = "C3_Init";
  static constexpr std::string_view RedIntroStoryTag = "C3_GetRed";
  static constexpr std::string_view CostStoryTag = "C3_Cost";
  static constexpr std::string_view OtherShopStoryTag = "C3_OtherShop";
  static constexpr std::string_view EndStoryTag = "C3_End";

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
  static void OnRedFinalSubmitClicked();
  static void OnEvaluationResultClosed() { RequestAdvance(); }
  static void OnRedFinalCultivateAnimationClosed();

  static bool ShouldHandleRedFlow();
  static bool IsFlowActive() { return ShouldHandleRedFlow(); }
  static bool IsStageProtocolPending(int step) { return step == 30 || step == 50 || step == 70; }
  static bool ShouldForceRedProtocolSelection();
  static bool ShouldProtectRedArchiveInput() { return false; }
  static bool ShouldProtectRedProtocolInput() { return false; }
  static bool ShouldForceRedFinalSubmit();
  static bool ShouldProtectRedFinalSubmitInput() { return false; }

  static int GetRedStep();
  static void SetRedStep(int step);
  static void SetRedStep(InitStoryRedStep step) { SetRedStep(int(step)); }

  static void RequestAdvance();
  static bool TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable, Ref<GuideNode> protocolNode,
                                std::string_view protocolTable);

 private:
  static Task<> TryAdvanceRedAsync();
  static Task<> PlayStoryStepAsync(std::string tag, int nextStep);
  static Task<> PlayOptionalStoryStepAsync(std::string tag, int nextStep);
  static Task<> OpenStrategyPanelAndWaitAsync();
  static void SetRedCompleted();
  static bool StartGuide(Ref<GuideNode> node, std::string_view guideTable);
  static void RefreshStrategyRestriction();
  static InitStoryScreens& Screens();
  static InitStoryFlow::AdvanceLoop& Loop();
};

}  // namespace sprout
