/*
 * Moves a stored step number forward for two colours, each with its own static screens and loop.
 * Screen hooks remember the open panel and request an advance; TryAdvanceAsync then looks at the
 * step, the cultivate record and the remembered panels to choose what to play or store. A step is
 * stored before the next advance is requested, so that the following pass reads the new number. A
 * pass that cannot go on yet simply ends, and a later hook asks again.
 */
#include "story/intro/InitStoryColourFlowController.h"

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "home/achievements/AchievementMgr.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

using namespace InitStoryFlow;
namespace Keys = InitStoryFlowKeys;

template <class Controller, class Step>
InitStoryScreens& InitStoryColourFlowController<Controller, Step>::Screens() {
  static InitStoryScreens screens;
  return screens;
}

template <class Controller, class Step>
AdvanceLoop& InitStoryColourFlowController<Controller, Step>::Loop() {
  static AdvanceLoop loop(&InitStoryColourFlowController::TryAdvanceAsync);
  return loop;
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::RequestAdvance() {
  if (ShouldHandleFlow()) Loop().Request();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnHomePanelOpen(Ref<HomePanel> panel) {
  Screens()._homePanel = panel;
  RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnArchivePanelOpen(Ref<ArchivePanel> panel) {
  Screens()._archivePanel = panel;
  RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel) {
  // A pass does nothing with the archive while it animates in, so the end of the animation has to
  // ask again. A panel other than the remembered one is ignored.
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnArchiveStartCultivateReady(Ref<ArchivePanel> panel) {
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel) {
  if (!panel || Screens()._archivePanel != panel || !ShouldHandleFlow()) return;
  // The click counts only at the step that waits for it, so a second click cannot pull a later
  // step back to SeedSelected.
  if (GetStep() != int(Controller::ProtocolStoryDone)) return;
  SetStep(int(Step::SeedSelected));
  RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnMvpHomePanelOpen(Ref<MvpHomePanel> panel) {
  Screens()._mvpHomePanel = panel;
  // A pass may be suspended in a wait, and then the request below only marks another one as
  // pending. Setting the limit here puts it in place without waiting for that pass.
  RefreshStrategyRestriction();
  RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel) {
  if (panel && Screens()._mvpHomePanel == panel) RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnMvpHomePanelClose(Ref<MvpHomePanel> panel) {
  // A late close from an earlier panel must not drop the reference to a newer one.
  if (!panel || Screens()._mvpHomePanel != panel) return;
  panel->ResetInitStoryStrategyLimit();
  Screens()._mvpHomePanel = nullptr;
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel) {
  Screens()._submitPlantPanel = panel;
  RequestAdvance();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnFinalSubmitClicked() {
  if (ShouldHandleFlow() && GetStep() == int(Step::FinalSubmitStoryDone)) SetStep(int(Step::ResultPending));
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::OnFinalCultivateAnimationClosed() {
  // The HasFinalStage test in TryAdvanceAsync leads to the same step. Whichever comes first moves
  // it on, and the other then no longer finds Stage3StoryDone.
  if (!ShouldHandleFlow() || GetStep() != int(Step::Stage3StoryDone)) return;
  SetStep(int(Step::Stage3Done));
  RequestAdvance();
}

template <class Controller, class Step>
bool InitStoryColourFlowController<Controller, Step>::ShouldHandleFlow() {
  // These two tests come before the stored step, so they hold back a flow that has already begun
  // as well as a new one.
  if (!HasStoryTag(Controller::IntroStoryTag) || PlantV3RouteHelper::ShouldBypassLegacyInitStory()) return false;
  // Past step 0 the flags no longer matter; they only decide whether the flow may start. With no
  // step stored, green completed at 1 and the start key at 1, the answer is true until the
  // colour's own completed flag is 1.
  if (GetStep() > 0) return true;
  return !IsVarSet(Controller::CompletedKey) && IsVarSet(Keys::GreenCompleted) && IsVarSet(Controller::StartKey);
}

template <class Controller, class Step>
bool InitStoryColourFlowController<Controller, Step>::ShouldForceProtocolSelection() {
  return ShouldHandleFlow() && IsStageProtocolPending(GetStep());
}

template <class Controller, class Step>
bool InitStoryColourFlowController<Controller, Step>::ShouldForceFinalSubmit() {
  const int step = GetStep();
  return ShouldHandleFlow() && (step == 70 || step == 80 || step == 90);
}

template <class Controller, class Step>
int InitStoryColourFlowController<Controller, Step>::GetStep() {
  // A missing variable reads -1 and becomes 0 here, the number that ShouldHandleFlow takes as not
  // yet begun.
  return std::max(GetVar(Controller::StepKey), 0);
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::SetStep(int step) {
  // Saves on each call but requests nothing: callers ask for the advance themselves, after the
  // step is stored.
  SetVar(Controller::StepKey, step);
  SaveQuests();
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::RefreshStrategyRestriction() {
  InitStoryFlow::RefreshStrategyRestriction(Screens()._mvpHomePanel, ShouldHandleFlow(), ShouldForceProtocolSelection(),
                                            Controller::ApplyRestriction);
}

template <class Controller, class Step>
bool InitStoryColourFlowController<Controller, Step>::StartGuide(Ref<GuideNode> node, std::string_view guideTable) {
  // A table turned away here does not stall the flow, since the seed step is moved on by the click
  // or the record and not by the end of a guide.
  if (!Keys::IsActiveGuideTable(guideTable)) return false;
  // Passes end early while a guide runs, so its end has to ask for a fresh one.
  return TryPlayGuide(node, guideTable, [] { RequestAdvance(); });
}

template <class Controller, class Step>
bool InitStoryColourFlowController<Controller, Step>::TryPlayStageGuide(Ref<GuideNode> homeNode,
                                                                        std::string_view homeTable,
                                                                        Ref<GuideNode> protocolNode,
                                                                        std::string_view protocolTable) {
  // A remembered strategy screen comes before the home. While it animates in the answer is false,
  // and the home guide is not tried in its place.
  if (const Ref<MvpHomePanel> strategy = Screens()._mvpHomePanel) {
    return !strategy->IsEnterAnimating() && StartGuide(protocolNode, protocolTable);
  }
  return StartGuide(homeNode, homeTable);
}

template <class Controller, class Step>
Task<> InitStoryColourFlowController<Controller, Step>::TryAdvanceAsync() {
  // Comes before the busy test so that the limit is also brought up to date while a story or guide
  // shows.
  RefreshStrategyRestriction();
  if (IsBusy()) co_return;
  // This refers to the account's own pointer and is not a copy. The cases read it before their
  // co_await; after a wait it may show a different run.
  const auto& record = CultivateRecord();
  const bool hasHome = bool(Screens()._homePanel);
  const Step step = Step(GetStep());
  switch (step) {
    case Step::None:
      if (hasHome) co_await PlayStoryStepAsync(std::string(Controller::IntroStoryTag), int(Step::IntroDone));
      break;
    case Step::IntroDone:
      if (!hasHome) break;
      // The request made inside the story step only marks a pending pass, because this pass still
      // holds the loop. The strategy panel is therefore opened, and closed again, before the next
      // step is looked at.
      co_await PlayStoryStepAsync(std::string(Controller::ProtocolStoryTag), int(Controller::ProtocolStoryDone));
      co_await OpenStrategyPanelAndWaitAsync();
      break;
    case Controller::ProtocolStoryDone:
      // With the archive open, no run means the spin guide and a run with its start button ready
      // means the cultivate guide. A run whose button is not ready does nothing until
      // OnArchiveStartCultivateReady asks again.
      if (const Ref<ArchivePanel> archive = Screens()._archivePanel) {
        if (archive->IsEnterAnimating()) break;
        if (!record) {
          StartGuide(archive->GreenSeedSpinGuideNode(), Controller::SeedSpinGuide);
        } else if (archive->IsStartCultivateReady()) {
          StartGuide(archive->GreenSeedCultivateGuideNode(), Controller::SeedCultivateGuide);
        }
      } else if (record) {
        // A run exists and no archive is open to report the click, so the record alone moves the
        // step.
        SetStep(int(Step::SeedSelected));
        RequestAdvance();
      } else if (const Ref<HomePanel> home = Screens()._homePanel) {
        StartGuide(home->GreenSeedEntryGuideNode(), Controller::SeedEntryGuide);
      }
      break;
    case Step::Stage1StoryDone:
      // An index of 0 keeps the step here and 1 moves it to Stage1Done; the stage 2 case below
      // needs at least 2.
      if (record && record->CurrentStageIndex > 0) {
        SetStep(int(Step::Stage1Done));
        RequestAdvance();
      }
      break;
    case Step::Stage2StoryDone:
      if (record && record->CurrentStageIndex > 1) {
        SetStep(int(Step::Stage2Done));
        RequestAdvance();
      }
      break;
    case Step::Stage3StoryDone:
      if (record && record->HasFinalStage()) {
        SetStep(int(Step::Stage3Done));
        RequestAdvance();
      }
      break;
    case Step::ResultPending:
      // The closing steps start only once the run's record is gone.
      if (!record) co_await Controller::PlayClosingStepAsync(step);
      break;
    case Step::FinalStoryDone:
      // Completion has a step of its own, so a game left between the final story and this call
      // still completes on a later pass.
      SetCompleted();
      break;
    default:
      // The colour's own closing steps lie between the result and the final story.
      if (int(step) > int(Step::ResultPending) && int(step) < int(Step::FinalStoryDone)) {
        co_await Controller::PlayClosingStepAsync(step);
      }
      break;
  }
}

template <class Controller, class Step>
Task<> InitStoryColourFlowController<Controller, Step>::PlayStoryStepAsync(std::string tag, int nextStep) {
  // A missing story fails at once without waiting a frame. Requesting another pass for it would
  // keep the loop repeating without end, so the step stays and a later hook tries again.
  if (!HasStoryTag(tag)) {
    Log::Error("[InitStory] 未找到剧情标签：{}", tag);
    co_return;
  }
  // A story that did not complete leaves the step alone, and the request below then lets the next
  // pass try it again.
  if (co_await PlayStoryAsync(std::move(tag), /*forceGameSave=*/false)) SetStep(nextStep);
  RequestAdvance();
}

template <class Controller, class Step>
Task<> InitStoryColourFlowController<Controller, Step>::PlayOptionalStoryStepAsync(std::string tag, int nextStep) {
  // Here a missing story is passed over and the step still moves on, where PlayStoryStepAsync
  // would stay.
  if (HasStoryTag(tag)) {
    co_await PlayStoryStepAsync(std::move(tag), nextStep);
    co_return;
  }
  SetStep(nextStep);
  RequestAdvance();
}

template <class Controller, class Step>
Task<> InitStoryColourFlowController<Controller, Step>::OpenStrategyPanelAndWaitAsync() {
  const bool opened =
      bool(UIManager::Instance()->OpenView(UIPanel::StrategyPanel, SW_ViewData(std::string(Controller::Line))));
  // Counted whether or not the view opened; only the wait below depends on that.
  AchievementMgr::Instance()->Push(Controller::ProtocolAchievement, 1);
  if (opened) co_await WaitForPanelToCloseAsync(std::string(UIPanel::StrategyPanel));
}

template <class Controller, class Step>
void InitStoryColourFlowController<Controller, Step>::SetCompleted() {
  SetVar(Controller::StepKey, int(Step::Completed));
  SetVar(Controller::CompletedKey, 1);
  SetVar(Controller::NextStartKey, 1);
  // One save follows all three variables, and HandOn comes last so that what it wakes finds the
  // start key already set.
  SaveQuests();
  AnalysisEventMgr::Instance()->TrackGuideLineComplete(Controller::Line);
  Controller::HandOn();
}

// The member definitions are in this source file, so each controller and step pair must be
// instantiated here; a further pair without its own line would fail to link.
template class InitStoryColourFlowController<InitStoryBlueFlowController, InitStoryBlueStep>;
template class InitStoryColourFlowController<InitStoryRedFlowController, InitStoryRedStep>;

}  // namespace sprout
