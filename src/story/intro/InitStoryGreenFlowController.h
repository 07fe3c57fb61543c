/*
 * Leads the green flow from panel events: the On... hooks are there for panels opening, closing,
 * gaining focus or finishing an animation, and the Should... queries tell callers what to force or
 * protect meanwhile. Every method is static, so there is no controller object to create, and
 * progress is an integer step read through GetGreenStep and written through SetGreenStep.
 * RequestAdvance is the public way to move on, while the coroutines that play stories and open the
 * strategy panel stay private.
 */
#pragma once

#include "cultivation/engine/records/PlantV3Enums.h"
#include "story/intro/InitStoryColourFlow.h"

namespace sprout {

// The numbers, not the names, are what SetGreenStep passes on and the quest variable holds, so
// renumbering a step would change the meaning of progress already saved. They rise from None to
// Completed with gaps between them, and 25 and 35 sit between the tens.
enum class InitStoryGreenStep {
  None = 0,
  IntroDone = 10,
  GreenIntroDone = 20,
  ProtocolPanelPending = 25,
  SeedSelected = 30,
  V3RunPlaying = 35,
  Stage1StoryDone = 40,
  Stage1Done = 50,
  Stage2StoryDone = 60,
  Stage2Done = 70,
  Stage3StoryDone = 80,
  Stage3Done = 90,
  FinalSubmitStoryDone = 100,
  ResultPending = 110,
  FirstRunCompleteStoryDone = 120,
  Completed = 150,
};

// The first run of a new player: the two opening stories on the home, the choice of a first protocol and its card,
// guided steps to the seed draw, the run, and the closing story. Its step is a quest variable, written to disk at once.
class InitStoryGreenFlowController {
 public:
  static constexpr std::string_view IntroStoryTag = "C1_Q01_Intro";
  static constexpr std::string_view GreenIntroStoryTag = "C1_Q02_GreenIntro";
  static constexpr std::string_view FirstRunCompleteStoryTag = "C1_Q03_FirstRunComplete";

  static void OnHomePanelOpen(Ref<HomePanel> panel);
  static void OnHomePanelClose(Ref<HomePanel> panel);
  static void OnHomePanelFocus();
  static void OnArchivePanelOpen(Ref<ArchivePanel> panel);
  static void OnArchivePanelClose(Ref<ArchivePanel> panel);
  static void OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel);
  static void OnArchiveStartCultivateReady(Ref<ArchivePanel> panel);
  static void OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel);
  static void OnMvpHomePanelOpen(Ref<MvpHomePanel> panel);
  static void OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel);
  static void OnMvpHomePanelClose(Ref<MvpHomePanel> panel);
  static void OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel);
  static void OnSubmitPlantPanelClose(Ref<SW_AbstractModule> panel);
  static void OnGreenFinalSubmitClicked();
  // Closing the result writes no step here; it only asks the flow to advance.
  static void OnEvaluationResultClosed() { RequestAdvance(); }
  static void OnGreenFinalCultivateAnimationClosed();

  static bool ShouldHandleGreenFlow();
  static bool IsFlowActive() { return ShouldHandleGreenFlow(); }
  // True at the three steps where a stage's story is done but the stage itself is not: 40
  // (Stage1StoryDone) gives true, 50 (Stage1Done) gives false. The literals repeat values of
  // InitStoryGreenStep, so both must change together.
  static bool IsStageProtocolPending(int step) { return step == 40 || step == 60 || step == 80; }
  static bool ShouldForceGreenProtocolSelection();
  static bool ShouldProtectGreenArchiveInput();
  // Input is protected under exactly the condition that forces the choice, so the two cannot drift
  // apart.
  static bool ShouldProtectGreenProtocolInput() { return ShouldForceGreenProtocolSelection(); }
  static bool ShouldForceGreenFinalSubmit();
  static bool ShouldProtectGreenFinalSubmitInput() { return ShouldForceGreenFinalSubmit(); }

  static int GetGreenStep();
  static void SetGreenStep(int step);
  static void SetGreenStep(InitStoryGreenStep step) { SetGreenStep(int(step)); }
  static bool HasSelectedProtocol();
  static bool TryResolveSelectedProtocolFromUnlockState(ProtocolType& protocol);
  static bool TryResolveSelectedProtocol(ProtocolType& protocol);
  static int GetSelectedProtocolQuestValue(ProtocolType protocol);
  static void EnsureSelectedProtocolPersisted(ProtocolType protocol);
  static void PersistGreenGameState();

  static void RequestAdvance();
  // Starts the home guide, or the protocol one when a strategy choice is open and has arrived.
  static bool TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable, Ref<GuideNode> protocolNode,
                                std::string_view protocolTable);

 private:
  static Task<> TryAdvanceGreenAsync();
  static Task<> AdvanceAtStep20Async();
  static Task<bool> PlayStoryOnlyAsync(std::string tag);
  static Task<> PlayStoryStepAsync(std::string tag, int nextStep);
  static Task<> PlayGreenProtocolIntroAsync();
  static Task<> OpenStrategyPanelAndWaitAsync(ProtocolType protocol);
  static void SetGreenCompleted();
  static bool StartGuide(Ref<GuideNode> node, std::string_view guideTable);
  static void RefreshStrategyRestriction();
  static InitStoryScreens& Screens();
  static InitStoryFlow::AdvanceLoop& Loop();
};

}  // namespace sprout
