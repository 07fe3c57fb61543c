#include "story/intro/InitStoryBlueFlowController.h"

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "home/achievements/AchievementMgr.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "story/intro/InitStoryRedFlowController.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

using namespace InitStoryFlow;
namespace Keys = InitStoryFlowKeys;
using Step = InitStoryBlueStep;

InitStoryScreens& InitStoryBlueFlowController::Screens() {
  static InitStoryScreens screens;
  return screens;
}

InitStoryFlow::AdvanceLoop& InitStoryBlueFlowController::Loop() {
  static AdvanceLoop loop(&InitStoryBlueFlowController::TryAdvanceBlueAsync);
  return loop;
}

void InitStoryBlueFlowController::RequestAdvance() {
  if (ShouldHandleBlueFlow()) Loop().Request();
}

void InitStoryBlueFlowController::OnHomePanelOpen(Ref<HomePanel> panel) {
  Screens()._homePanel = panel;
  RequestAdvance();
}

void InitStoryBlueFlowController::OnArchivePanelOpen(Ref<ArchivePanel> panel) {
  Screens()._archivePanel = panel;
  RequestAdvance();
}

void InitStoryBlueFlowController::OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel) {
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryBlueFlowController::OnArchiveStartCultivateReady(Ref<ArchivePanel> panel) {
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryBlueFlowController::OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel) {
  if (!panel || Screens()._archivePanel != panel || !ShouldHandleBlueFlow()) return;
  if (GetBlueStep() != int(Step::BlueIntroDone)) return;
  SetBlueStep(Step::SeedSelected);
  RequestAdvance();
}

void InitStoryBlueFlowController::OnMvpHomePanelOpen(Ref<MvpHomePanel> panel) {
  Screens()._mvpHomePanel = panel;
  RefreshStrategyRestriction();
  RequestAdvance();
}

void InitStoryBlueFlowController::OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel) {
  if (panel && Screens()._mvpHomePanel == panel) RequestAdvance();
}

void InitStoryBlueFlowController::OnMvpHomePanelClose(Ref<MvpHomePanel> panel) {
  if (!panel || Screens()._mvpHomePanel != panel) return;
  panel->ResetInitStoryStrategyLimit();
  Screens()._mvpHomePanel = nullptr;
}

void InitStoryBlueFlowController::OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel) {
  Screens()._submitPlantPanel = panel;
  RequestAdvance();
}

void InitStoryBlueFlowController::OnBlueFinalSubmitClicked() {
  if (ShouldHandleBlueFlow() && GetBlueStep() == int(Step::FinalSubmitStoryDone)) SetBlueStep(Step::ResultPending);
}

void InitStoryBlueFlowController::OnBlueFinalCultivateAnimationClosed() {
  if (!ShouldHandleBlueFlow() || GetBlueStep() != int(Step::Stage3StoryDone)) return;
  SetBlueStep(Step::Stage3Done);
  RequestAdvance();
}

bool InitStoryBlueFlowController::ShouldHandleBlueFlow() {
  if (!HasStoryTag(IntroStoryTag) || PlantV3RouteHelper::ShouldBypassLegacyInitStory()) return false;
  if (GetBlueStep() > 0) return true;
  return !IsVarSet(Keys::BlueCompleted) && IsVarSet(Keys::GreenCompleted) && IsVarSet(Keys::InitBlue);
}

bool InitStoryBlueFlowController::ShouldForceBlueProtocolSelection() {
  return ShouldHandleBlueFlow() && IsStageProtocolPending(GetBlueStep());
}

bool InitStoryBlueFlowController::ShouldForceBlueFinalSubmit() {
  const int step = GetBlueStep();
  return ShouldHandleBlueFlow() && (step == 70 || step == 80 || step == 90);
}

int InitStoryBlueFlowController::GetBlueStep() {
  return std::max(GetVar(Keys::BlueStep), 0);
}

void InitStoryBlueFlowController::SetBlueStep(int step) {
  SetVar(Keys::BlueStep, step);
  SaveQuests();
}

void InitStoryBlueFlowController::RefreshStrategyRestriction() {
  InitStoryFlow::RefreshStrategyRestriction(Screens()._mvpHomePanel, ShouldHandleBlueFlow(),
                                            ShouldForceBlueProtocolSelection(),
                                            &MvpHomePanel::ApplyInitStoryBlueRestriction);
}

bool InitStoryBlueFlowController::StartGuide(Ref<GuideNode> node, std::string_view guideTable) {
  if (!Keys::IsActiveGuideTable(guideTable)) return false;
  return TryPlayGuide(node, guideTable, [] { RequestAdvance(); });
}

bool InitStoryBlueFlowController::TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable,
                                                    Ref<GuideNode> protocolNode, std::string_view protocolTable) {
  if (const Ref<MvpHomePanel> strategy = Screens()._mvpHomePanel) {
    return !strategy->IsEnterAnimating() && StartGuide(protocolNode, protocolTable);
  }
  return StartGuide(homeNode, homeTable);
}

Task<> InitStoryBlueFlowController::TryAdvanceBlueAsync() {
  RefreshStrategyRestriction();
  if (IsBusy()) co_return;
  const auto& record = CultivateRecord();
  const bool hasHome = bool(Screens()._homePanel);
  switch (Step(GetBlueStep())) {
    case Step::None:
      if (hasHome) co_await PlayStoryStepAsync(std::string(IntroStoryTag), int(Step::IntroDone));
      break;
    case Step::IntroDone:
      if (!hasHome) break;
      co_await PlayStoryStepAsync(std::string(BlueIntroStoryTag), int(Step::BlueIntroDone));
      co_await OpenStrategyPanelAndWaitAsync();
      break;
    case Step::BlueIntroDone:
      if (const Ref<ArchivePanel> archive = Screens()._archivePanel) {
        if (archive->IsEnterAnimating()) break;
        if (!record) {
          StartGuide(archive->GreenSeedSpinGuideNode(), Keys::GuideBlueSeedSpin);
        } else if (archive->IsStartCultivateReady()) {
          StartGuide(archive->GreenSeedCultivateGuideNode(), Keys::GuideBlueSeedCultivate);
        }
      } else if (record) {
        SetBlueStep(Step::SeedSelected);
        RequestAdvance();
      } else if (const Ref<HomePanel> home = Screens()._homePanel) {
        StartGuide(home->GreenSeedEntryGuideNode(), Keys::GuideBlueSeedEntry);
      }
      break;
    case Step::Stage1StoryDone:
      if (record && record->CurrentStageIndex > 0) {
        SetBlueStep(Step::Stage1Done);
        RequestAdvance();
      }
      break;
    case Step::Stage2StoryDone:
      if (record && record->CurrentStageIndex > 1) {
        SetBlueStep(Step::Stage2Done);
        RequestAdvance();
      }
      break;
    case Step::Stage3StoryDone:
      if (record && record->HasFinalStage()) {
        SetBlueStep(Step::Stage3Done);
        RequestAdvance();
      }
      break;
    case Step::ResultPending:
      if (!record) {
        SetBlueStep(Step::BlueTipDone);
        RequestAdvance();
      }
      break;
    case Step::BlueTipDone:
      co_await PlayOptionalStoryStepAsync(std::string(RedHintStoryTag), int(Step::RedHintDone));
      break;
    case Step::RedHintDone:
      co_await PlayStoryStepAsync(std::string(FinalStoryTag), int(Step::FinalStoryDone));
      break;
    case Step::FinalStoryDone:
      SetBlueCompleted();
      break;
    default:
      break;
  }
}

Task<> InitStoryBlueFlowController::PlayStoryStepAsync(std::string tag, int nextStep) {
  if (!HasStoryTag(tag)) {
    Log::Error("[InitStory] 未找到剧情标签：{}", tag);
    co_return;
  }
  if (co_await PlayStoryAsync(std::move(tag), /*forceGameSave=*/false)) SetBlueStep(nextStep);
  RequestAdvance();
}

Task<> InitStoryBlueFlowController::PlayOptionalStoryStepAsync(std::string tag, int nextStep) {
  if (HasStoryTag(tag)) {
    co_await PlayStoryStepAsync(std::move(tag), nextStep);
    co_return;
  }
  SetBlueStep(nextStep);
  RequestAdvance();
}

Task<> InitStoryBlueFlowController::OpenStrategyPanelAndWaitAsync() {
  const bool opened = bool(UIManager::Instance()->OpenView(UIPanel::StrategyPanel, SW_ViewData(std::string("BLUE"))));
  AchievementMgr::Instance()->Push(AchievementCode::ObtainPrecisionProtocol, 1);
  if (opened) co_await WaitForPanelToCloseAsync(std::string(UIPanel::StrategyPanel));
}

void InitStoryBlueFlowController::SetBlueCompleted() {
  SetVar(Keys::BlueStep, int(Step::Completed));
  SetVar(Keys::BlueCompleted, 1);
  SetVar(Keys::InitRed, 1);
  SaveQuests();
  AnalysisEventMgr::Instance()->TrackGuideLineComplete("BLUE");
  InitStoryRedFlowController::OnHomePanelFocus();
  InitStoryChapter4FlowController::RequestAdvance();
}

}  // namespace sprout
