#pragma once

#include <string>

#include "story/intro/InitStoryColourFlow.h"

namespace sprout {

// The flow that the blue and red introductions share: two stories and the protocol's card, the seed, the stages that
// the story data lead it through, the evaluation, and then the colour's own closing stories. `Controller` names what
// differs as private members that this class may read:
//
//   ProtocolStoryTag, ProtocolStoryDone            the second story, and the step it leads to
//   StepKey, CompletedKey, StartKey, NextStartKey  its quest variables, and the one that starts the other colour
//   SeedEntryGuide, SeedSpinGuide, SeedCultivateGuide
//   Line                                           its name for the strategy panel and the analytics
//   ProtocolAchievement, ApplyRestriction          what its card counts, and how the strategy choice is limited
//   Task<> PlayClosingStepAsync(Step)              the step once the result is in, and those up to FinalStoryDone
//   void HandOn()                                  what it wakes once it has completed
//
// `Step` is the colour's enum, whose shared steps have the same names and numbers in both.
template <class Controller, class Step>
class InitStoryColourFlowController {
 public:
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
  static void OnEvaluationResultClosed() { RequestAdvance(); }

  static bool IsFlowActive() { return ShouldHandleFlow(); }
  static bool IsStageProtocolPending(int step) { return step == 30 || step == 50 || step == 70; }

  static void RequestAdvance();
  static bool TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable, Ref<GuideNode> protocolNode,
                                std::string_view protocolTable);

 protected:
  // The controllers give these their colour's names.
  static bool ShouldHandleFlow();
  static bool ShouldForceProtocolSelection();
  static bool ShouldForceFinalSubmit();
  // Waits for the evaluation to close, or the home to come back, before it goes on.
  static void OnFinalSubmitClicked();
  static void OnFinalCultivateAnimationClosed();
  static int GetStep();
  static void SetStep(int step);

  static Task<> PlayStoryStepAsync(std::string tag, int nextStep);
  static Task<> PlayOptionalStoryStepAsync(std::string tag, int nextStep);

 private:
  static Task<> TryAdvanceAsync();
  static Task<> OpenStrategyPanelAndWaitAsync();
  static void SetCompleted();
  static bool StartGuide(Ref<GuideNode> node, std::string_view guideTable);
  static void RefreshStrategyRestriction();
  static InitStoryScreens& Screens();
  static InitStoryFlow::AdvanceLoop& Loop();
};

}  // namespace sprout
