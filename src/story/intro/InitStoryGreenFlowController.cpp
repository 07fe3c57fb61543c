/*
 * Leads the green introduction from its first story through the protocol choice, the strategy
 * panel and the seed to the end of the run and its closing story. Hooks remember the open screens
 * and request an advance, and TryAdvanceGreenAsync acts on the stored step, the cultivate record
 * and those screens. The screens live in memory only, while the step is saved with the quests and
 * the game document, so a flow resumes from its step once the hooks have run again. Completion
 * passes control to the chapter 4 flow.
 */
#include "story/intro/InitStoryGreenFlowController.h"

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "cultivation/engine/progression/PlantV3ProtocolUnlockState.h"
#include "cultivation/engine/rules/PlantV3EnumUtility.h"
#include "game/startup/account/Account.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "story/guides/GuideMgr.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

using namespace InitStoryFlow;
namespace Keys = InitStoryFlowKeys;
using Step = InitStoryGreenStep;

InitStoryScreens& InitStoryGreenFlowController::Screens() {
  static InitStoryScreens screens;
  return screens;
}

InitStoryFlow::AdvanceLoop& InitStoryGreenFlowController::Loop() {
  static AdvanceLoop loop(&InitStoryGreenFlowController::TryAdvanceGreenAsync);
  return loop;
}

void InitStoryGreenFlowController::RequestAdvance() {
  // Tested at each request, so hooks can call this without knowing whether the flow is on.
  if (ShouldHandleGreenFlow()) Loop().Request();
}

void InitStoryGreenFlowController::OnHomePanelOpen(Ref<HomePanel> panel) {
  Screens()._homePanel = panel;
  RequestAdvance();
}

void InitStoryGreenFlowController::OnHomePanelClose(Ref<HomePanel> panel) {
  Screens().Forget(panel);
}

void InitStoryGreenFlowController::OnHomePanelFocus() {
  RequestAdvance();
}

void InitStoryGreenFlowController::OnArchivePanelOpen(Ref<ArchivePanel> panel) {
  Screens()._archivePanel = panel;
  RequestAdvance();
}

void InitStoryGreenFlowController::OnArchivePanelClose(Ref<ArchivePanel> panel) {
  Screens().Forget(panel);
}

void InitStoryGreenFlowController::OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel) {
  // AdvanceAtStep20Async gives up while the archive animates in, and this event brings it back.
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryGreenFlowController::OnArchiveStartCultivateReady(Ref<ArchivePanel> panel) {
  // With a run but no ready button AdvanceAtStep20Async starts no guide; this hook resumes it.
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryGreenFlowController::OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel) {
  if (!panel || Screens()._archivePanel != panel || !ShouldHandleGreenFlow()) return;
  // Once the step has moved on, further clicks change nothing.
  if (GetGreenStep() != int(Step::GreenIntroDone)) return;
  SetGreenStep(Step::SeedSelected);
  RequestAdvance();
}

void InitStoryGreenFlowController::OnMvpHomePanelOpen(Ref<MvpHomePanel> panel) {
  Screens()._mvpHomePanel = panel;
  // Called directly because the request may only queue a pass behind one that is waiting.
  RefreshStrategyRestriction();
  RequestAdvance();
}

void InitStoryGreenFlowController::OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel) {
  if (panel && Screens()._mvpHomePanel == panel) RequestAdvance();
}

void InitStoryGreenFlowController::OnMvpHomePanelClose(Ref<MvpHomePanel> panel) {
  // Only the remembered panel may clear the reference; the close of an older one is ignored.
  if (!panel || Screens()._mvpHomePanel != panel) return;
  panel->ResetInitStoryStrategyLimit();
  Screens()._mvpHomePanel = nullptr;
}

void InitStoryGreenFlowController::OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel) {
  Screens()._submitPlantPanel = panel;
  RequestAdvance();
}

void InitStoryGreenFlowController::OnSubmitPlantPanelClose(Ref<SW_AbstractModule> panel) {
  Screens().Forget(panel);
}

void InitStoryGreenFlowController::OnGreenFinalSubmitClicked() {
  if (!ShouldHandleGreenFlow()) return;
  const int step = GetGreenStep();
  // The click is accepted from two steps, the submit story of the staged path and a V3 run in
  // play. Both lead to ResultPending, whose story waits until the record is gone.
  if (step != int(Step::FinalSubmitStoryDone) && step != int(Step::V3RunPlaying)) return;
  SetGreenStep(Step::ResultPending);
  RequestAdvance();
}

void InitStoryGreenFlowController::OnGreenFinalCultivateAnimationClosed() {
  // The other way to Stage3Done is the HasFinalStage test in the advance; the step check lets only
  // the first of them act.
  if (!ShouldHandleGreenFlow() || GetGreenStep() != int(Step::Stage3StoryDone)) return;
  SetGreenStep(Step::Stage3Done);
  RequestAdvance();
}

bool InitStoryGreenFlowController::ShouldHandleGreenFlow() {
  if (!HasStoryTag(IntroStoryTag)) return false;
  // A flow already begun goes on even where the bypass below would keep a new one from starting.
  if (GetGreenStep() > 0) return true;
  if (PlantV3RouteHelper::ShouldBypassLegacyInitStory() || IsVarSet(Keys::GreenCompleted)) return false;
  const auto& account = *Account::Instance();
  const int rounds = ResearchInstituteMgr::Data().TotalPlayedRounds;
  // Starts only for an account with no round played and no plant history: 0 rounds and an empty
  // history pass, while 1 round or a single history entry does not.
  return rounds < 1 && account.AccountGameData->PlantHistoryDataDict.empty();
}

bool InitStoryGreenFlowController::ShouldForceGreenProtocolSelection() {
  return ShouldHandleGreenFlow() && IsStageProtocolPending(GetGreenStep());
}

bool InitStoryGreenFlowController::ShouldProtectGreenArchiveInput() {
  // True only at the step where AdvanceAtStep20Async guides the archive, so it ends once the click
  // or the record moves the step on.
  return ShouldHandleGreenFlow() && GetGreenStep() == int(Step::GreenIntroDone);
}

bool InitStoryGreenFlowController::ShouldForceGreenFinalSubmit() {
  const int step = GetGreenStep();
  return ShouldHandleGreenFlow() && (step == 80 || step == 90 || step == 100);
}

int InitStoryGreenFlowController::GetGreenStep() {
  const int stored = GetVar(Keys::GreenStep);
  if (stored > 0) return stored;
  // With no step stored, a known protocol still places the flow at its panel. A missing step with
  // a stored protocol of 2 gives ProtocolPanelPending, so the stories before it are not played
  // again.
  return HasSelectedProtocol() ? int(Step::ProtocolPanelPending) : int(Step::None);
}

void InitStoryGreenFlowController::SetGreenStep(int step) {
  SetVar(Keys::GreenStep, step);
  PersistGreenGameState();
}

void InitStoryGreenFlowController::PersistGreenGameState() {
  // Call this after the variables are set. The blue and red SetStep saves the quests alone; green
  // steps write the game document as well.
  SaveQuests();
  Account::Instance()->WriteBehind(SaveData::Game);
}

bool InitStoryGreenFlowController::HasSelectedProtocol() {
  ProtocolType unlocked = ProtocolType::Natural;
  // Only the answer matters here; the protocol found is discarded.
  return GetVar(Keys::SelectedProtocol) >= 1 || TryResolveSelectedProtocolFromUnlockState(unlocked);
}

// Unlocks name the choice only when exactly one protocol is open. Precision alone gives Precision
// and true. Precision with Extreme, or none at all, gives false, and `protocol` is put back to
// Natural because the loop may have overwritten it.
bool InitStoryGreenFlowController::TryResolveSelectedProtocolFromUnlockState(ProtocolType& protocol) {
  int count = 0;
  for (const ProtocolType candidate : {ProtocolType::Natural, ProtocolType::Precision, ProtocolType::Extreme}) {
    if (!PlantV3ProtocolUnlockState::IsUnlocked(candidate)) continue;
    ++count;
    protocol = candidate;
  }
  if (count == 1) return true;
  protocol = ProtocolType::Natural;
  return false;
}

bool InitStoryGreenFlowController::TryResolveSelectedProtocol(ProtocolType& protocol) {
  const int stored = GetVar(Keys::SelectedProtocol);
  // A stored choice comes before the unlocks. A value outside 1 to 3, such as the -1 of a missing
  // variable, is not cast but left to the unlock state.
  if (stored >= 1 && stored <= 3) {
    protocol = ProtocolType(stored);
    return true;
  }
  return TryResolveSelectedProtocolFromUnlockState(protocol);
}

int InitStoryGreenFlowController::GetSelectedProtocolQuestValue(ProtocolType protocol) {
  // Any other value becomes 1, so what is stored always passes the 1 to 3 test when read back.
  return protocol == ProtocolType::Precision || protocol == ProtocolType::Extreme ? int(protocol) : 1;
}

void InitStoryGreenFlowController::EnsureSelectedProtocolPersisted(ProtocolType protocol) {
  const int value = GetSelectedProtocolQuestValue(protocol);
  // The variable is written only when it differs, but the save below runs either way.
  if (GetVar(Keys::SelectedProtocol) != value) SetVar(Keys::SelectedProtocol, value);
  PersistGreenGameState();
}

void InitStoryGreenFlowController::RefreshStrategyRestriction() {
  InitStoryFlow::RefreshStrategyRestriction(Screens()._mvpHomePanel, ShouldHandleGreenFlow(),
                                            ShouldForceGreenProtocolSelection(),
                                            &MvpHomePanel::ApplyInitStoryGreenRestriction);
}

bool InitStoryGreenFlowController::StartGuide(Ref<GuideNode> node, std::string_view guideTable) {
  // Guides are not filtered by IsActiveGuideTable here, so each green table may play. The callback
  // is needed because passes end early while a guide runs.
  return TryPlayGuide(node, guideTable, [] { RequestAdvance(); });
}

bool InitStoryGreenFlowController::TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable,
                                                     Ref<GuideNode> protocolNode, std::string_view protocolTable) {
  // While the strategy screen is remembered the home guide is never tried, even if the protocol
  // guide cannot start yet.
  if (const Ref<MvpHomePanel> strategy = Screens()._mvpHomePanel) {
    return !strategy->IsEnterAnimating() && StartGuide(protocolNode, protocolTable);
  }
  return StartGuide(homeNode, homeTable);
}

Task<> InitStoryGreenFlowController::TryAdvanceGreenAsync() {
  // Stands before the busy test, so a story or guide on show does not delay the limit.
  RefreshStrategyRestriction();
  if (IsBusy()) co_return;
  // The cases below dereference CultivateRecord() on the strength of this flag. That holds because
  // nothing waits between here and their use of it; a co_await put in between would break it.
  const bool hasRun = bool(CultivateRecord());
  const bool hasHome = bool(Screens()._homePanel);
  ProtocolType protocol = ProtocolType::Natural;
  switch (Step(GetGreenStep())) {
    case Step::None:
      if (hasHome) co_await PlayStoryStepAsync(std::string(IntroStoryTag), int(Step::IntroDone));
      break;
    case Step::IntroDone:
      if (hasHome) co_await PlayGreenProtocolIntroAsync();
      break;
    case Step::GreenIntroDone:
      co_await AdvanceAtStep20Async();
      break;
    case Step::ProtocolPanelPending:
      // A choice already known opens its panel again, with or without the home. Otherwise the
      // protocol story has to play first, and that needs the home.
      if (TryResolveSelectedProtocol(protocol)) {
        co_await OpenStrategyPanelAndWaitAsync(protocol);
      } else if (hasHome) {
        co_await PlayGreenProtocolIntroAsync();
      }
      break;
    case Step::SeedSelected:
      // A run that HasV3Run does not recognise stays at this step, as does any run while the home
      // is not open.
      if (hasRun && hasHome && PlantV3RouteHelper::HasV3Run(CultivateRecord().get())) {
        SetGreenStep(Step::V3RunPlaying);
        RequestAdvance();
      }
      break;
    case Step::V3RunPlaying:
      // The missing record is taken as the end of the run, so the step moves on even when no
      // submit click was reported.
      if (!hasRun) {
        SetGreenStep(Step::ResultPending);
        RequestAdvance();
      }
      break;
    case Step::Stage1StoryDone:
      // Index 0 waits, 1 is enough here, and the stage 2 case needs 2 or more.
      if (hasRun && CultivateRecord()->CurrentStageIndex > 0) {
        SetGreenStep(Step::Stage1Done);
        RequestAdvance();
      }
      break;
    case Step::Stage2StoryDone:
      if (hasRun && CultivateRecord()->CurrentStageIndex > 1) {
        SetGreenStep(Step::Stage2Done);
        RequestAdvance();
      }
      break;
    case Step::Stage3StoryDone:
      if (hasRun && CultivateRecord()->HasFinalStage()) {
        SetGreenStep(Step::Stage3Done);
        RequestAdvance();
      }
      break;
    case Step::ResultPending:
      // After a submit click the run may still be there; the pass then ends, and a later hook
      // looks again.
      if (!hasRun) {
        co_await PlayStoryStepAsync(std::string(FirstRunCompleteStoryTag), int(Step::FirstRunCompleteStoryDone));
      }
      break;
    case Step::FirstRunCompleteStoryDone:
      // Kept apart from the story's own step, so an interruption between the two is made good by
      // the next pass.
      SetGreenCompleted();
      break;
    default:
      break;
  }
}

Task<> InitStoryGreenFlowController::AdvanceAtStep20Async() {
  const bool hasRun = bool(CultivateRecord());
  if (const Ref<ArchivePanel> archive = Screens()._archivePanel) {
    if (archive->IsEnterAnimating()) co_return;
    Ref<GuideNode> node;
    std::string_view table;
    if (!hasRun) {
      node = archive->GreenSeedSpinGuideNode();
      table = Keys::GuideGreenSeedSpin;
    } else if (archive->IsStartCultivateReady()) {
      node = archive->GreenSeedCultivateGuideNode();
      table = Keys::GuideGreenSeedCultivate;
    } else {
      co_return;
    }
    StartGuide(node, table);
    // The screen raised its blocker for this guide to take over. A guide seen once never shows again, and one whose
    // step is missing never starts; with nothing else to lift the blocker the player would be stuck for good.
    if (!GuideMgr::Instance()->CurGuideNode() && !archive->IsSpinFlowLocked()) {
      GuideMgr::Instance()->EndInputIntercept(Keys::InterceptGreenArchive);
    }
    co_return;
  }
  // No archive is open to report a click, but the run shows that a seed was taken, so the click
  // step is passed over.
  if (hasRun) {
    SetGreenStep(Step::SeedSelected);
    RequestAdvance();
    co_return;
  }
  // The entry guide plays again each time the player comes back to the home without having drawn a seed.
  std::erase(Account::Instance()->AccountSystemData->CompleteGuideTable, Keys::GuideGreenSeedEntry);
  if (const Ref<HomePanel> home = Screens()._homePanel)
    StartGuide(home->GreenSeedEntryGuideNode(), Keys::GuideGreenSeedEntry);
}

Task<bool> InitStoryGreenFlowController::PlayStoryOnlyAsync(std::string tag) {
  co_return co_await PlayStoryAsync(std::move(tag), /*forceGameSave=*/true);
}

Task<> InitStoryGreenFlowController::PlayStoryStepAsync(std::string tag, int nextStep) {
  if (!HasStoryTag(tag)) {
    // Called only for the error it logs. Returning without a request keeps the loop from repeating
    // at once on a story that is not there.
    co_await PlayStoryOnlyAsync(std::move(tag));
    co_return;
  }
  // Without completion the step stays, and the next pass offers the same story again.
  if (co_await PlayStoryOnlyAsync(std::move(tag))) SetGreenStep(nextStep);
  RequestAdvance();
}

Task<> InitStoryGreenFlowController::PlayGreenProtocolIntroAsync() {
  // A protocol already known skips the story, so an introduction broken off after the choice goes
  // straight on to the panel.
  if (!HasSelectedProtocol()) {
    if (!HasStoryTag(GreenIntroStoryTag)) {
      co_await PlayStoryOnlyAsync(std::string(GreenIntroStoryTag));
      co_return;
    }
    if (!co_await PlayStoryOnlyAsync(std::string(GreenIntroStoryTag))) {
      RequestAdvance();
      co_return;
    }
  }
  ProtocolType protocol = ProtocolType::Natural;
  // The story itself hands over no protocol; it is read from the quest variable or the unlocks. If
  // neither settles it, the step stays and no pass is requested.
  if (!TryResolveSelectedProtocol(protocol)) co_return;
  EnsureSelectedProtocolPersisted(protocol);
  // Stored before the panel opens: a game closed while it shows comes back to this step and opens
  // the panel again without the story.
  SetGreenStep(Step::ProtocolPanelPending);
  co_await OpenStrategyPanelAndWaitAsync(protocol);
}

Task<> InitStoryGreenFlowController::OpenStrategyPanelAndWaitAsync(ProtocolType protocol) {
  // Repeated here because the ProtocolPanelPending case comes in directly, without the intro.
  // Choice and unlock are both in place before the panel is shown.
  EnsureSelectedProtocolPersisted(protocol);
  PlantV3ProtocolUnlockState::Unlock(protocol, /*saveNow=*/true);
  PersistGreenGameState();
  const std::string colour(PlantV3EnumUtility::ToLegacyColor(protocol));
  // If no view opens there is nothing to wait for, and the flow goes on to the seed step all the
  // same.
  if (UIManager::Instance()->OpenView(UIPanel::StrategyPanel, SW_ViewData(colour))) {
    co_await WaitForPanelToCloseAsync(std::string(UIPanel::StrategyPanel));
  }
  SetGreenStep(Step::GreenIntroDone);
  RequestAdvance();
}

void InitStoryGreenFlowController::SetGreenCompleted() {
  // Green marks blue and red as completed too, so a flow that checks its completed flag before
  // starting stays closed. The save comes before the chapter 4 request, which therefore finds all
  // the flags set.
  SetVar(Keys::GreenStep, int(Step::Completed));
  SetVar(Keys::GreenCompleted, 1);
  SetVar(Keys::BlueCompleted, 1);
  SetVar(Keys::RedCompleted, 1);
  PersistGreenGameState();
  AnalysisEventMgr::Instance()->TrackGuideLineComplete("GREEN");
  InitStoryChapter4FlowController::RequestAdvance();
}

}  // namespace sprout
