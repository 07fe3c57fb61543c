#include "story/intro/InitStoryRedFlowController.h"

#include "cultivation/engine/host/PlantV3RouteHelper.h"
#include "home/achievements/AchievementMgr.h"
#include "platform/analytics/AnalysisEventMgr.h"
#include "story/intro/InitStoryBlueFlowController.h"
#include "story/intro/InitStoryChapter4FlowController.h"
#include "story/intro/InitStoryFlowKeys.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

using namespace InitStoryFlow;
namespace Keys = InitStoryFlowKeys;
using Step = InitStoryRedStep;

InitStoryScreens& InitStoryRedFlowController::Screens() {
  static InitStoryScreens screens;
  return screens;
}

InitStoryFlow::AdvanceLoop& InitStoryRedFlowController::Loop() {
  static AdvanceLoop loop(&InitStoryRedFlowController::TryAdvanceRedAsync);
  return loop;
}

void InitStoryRedFlowController::RequestAdvance() {
  if (ShouldHandleRedFlow()) Loop().Request();
}

void InitStoryRedFlowController::OnHomePanelOpen(Ref<HomePanel> panel) {
  Screens()._homePanel = panel;
  RequestAdvance();
}

void InitStoryRedFlowController::OnArchivePanelOpen(Ref<ArchivePanel> panel) {
  Screens()._archivePanel = panel;
  RequestAdvance();
}

void InitStoryRedFlowController::OnArchivePanelEnterAnimationFinished(Ref<ArchivePanel> panel) {
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryRedFlowController::OnArchiveStartCultivateReady(Ref<ArchivePanel> panel) {
  if (panel && Screens()._archivePanel == panel) RequestAdvance();
}

void InitStoryRedFlowController::OnArchiveStartCultivateClicked(Ref<ArchivePanel> panel) {
  if (!panel || Screens()._archivePanel != panel || !ShouldHandleRedFlow()) return;
  if (GetRedStep() != int(Step::RedIntroDone)) return;
  SetRedStep(Step::SeedSelected);
  RequestAdvance();
}

void InitStoryRedFlowController::OnMvpHomePanelOpen(Ref<MvpHomePanel> panel) {
  Screens()._mvpHomePanel = panel;
  RefreshStrategyRestriction();
  RequestAdvance();
}

void InitStoryRedFlowController::OnMvpHomePanelEnterAnimationFinished(Ref<MvpHomePanel> panel) {
  if (panel && Screens()._mvpHomePanel == panel) RequestAdvance();
}

void InitStoryRedFlowController::OnMvpHomePanelClose(Ref<MvpHomePanel> panel) {
  if (!panel || Screens()._mvpHomePanel != panel) return;
  panel->ResetInitStoryStrategyLimit();
  Screens()._mvpHomePanel = nullptr;
}

void InitStoryRedFlowController::OnSubmitPlantPanelOpen(Ref<SW_AbstractModule> panel) {
  Screens()._submitPlantPanel = panel;
  RequestAdvance();
}

void InitStoryRedFlowController::OnRedFinalSubmitClicked() {
  if (ShouldHandleRedFlow() && GetRedStep() == int(Step::FinalSubmitStoryDone)) SetRedStep(Step::ResultPending);
}

void InitStoryRedFlowController::OnRedFinalCultivateAnimationClosed() {
  if (!ShouldHandleRedFlow() || GetRedStep() != int(Step::Stage3StoryDone)) return;
  SetRedStep(Step::Stage3Done);
  RequestAdvance();
}

bool InitStoryRedFlowController::ShouldHandleRedFlow() {
  if (!HasStoryTag(IntroStoryTag) || PlantV3RouteHelper::ShouldBypassLegacyInitStory()) return false;
  if (GetRedStep() > 0) return true;
  return !IsVarSet(Keys::RedCompleted) && IsVarSet(Keys::GreenCompleted) && IsVarSet(Keys::InitRed);
}

bool InitStoryRedFlowController::ShouldForceRedProtocolSelection() {
  return ShouldHandleRedFlow() && IsStageProtocolPending(GetRedStep());
}

bool InitStoryRedFlowController::ShouldForceRedFinalSubmit() {
  const int step = GetRedStep();
  return ShouldHandleRedFlow() && (step == 70 || step == 80 || step == 90);
}

int InitStoryRedFlowController::GetRedStep() {
  return std::max(GetVar(Keys::RedStep), 0);
}

void InitStoryRedFlowController::SetRedStep(int step) {
  SetVar(Keys::RedStep, step);
  SaveQuests();
}

void InitStoryRedFlowController::RefreshStrategyRestriction() {
  InitStoryFlow::RefreshStrategyRestriction(Screens()._mvpHomePanel, ShouldHandleRedFlow(),
                                            ShouldForceRedProtocolSelection(),
                                            &MvpHomePanel::ApplyInitStoryRedRestriction);
}

bool InitStoryRedFlowController::StartGuide(Ref<GuideNode> node, std::string_view guideTable) {
  if (!Keys::IsActiveGuideTable(guideTable)) return false;
  return TryPlayGuide(node, guideTable, [] { RequestAdvance(); });
}

bool InitStoryRedFlowController::TryPlayStageGuide(Ref<GuideNode> homeNode, std::string_view homeTable,
                                                   Ref<GuideNode> protocolNode, std::string_view protocolTable) {
  if (const Ref<MvpHomePanel> strategy = Screens()._mvpHomePanel) {
    return !strategy->IsEnterAnimating() && StartGuide(protocolNode, protocolTable);
  }
  return StartGuide(homeNode, homeTable);
}

Task<> InitStoryRedFlowController::TryAdvanceRedAsync() {
  RefreshStrategyRestriction();
  if (IsBusy()) co_return;
  const auto& record = CultivateRecord();
  const bool hasHome = bool(Screens()._homePanel);
  switch (Step(GetRedStep())) {
    case Step::None:
      if (hasHome) co_await PlayStoryStepAsync(std::string(IntroStoryTag), int(Step::IntroDone));
      break;
    case Step::IntroDone:
      if (!hasHome) break;
      co_await PlayStoryStepAsync(std::string(RedIntroStoryTag), int(Step::RedIntroDone));
      co_await OpenStrategyPanelAndWaitAsync();
      break;
    case Step::RedIntroDone:
      if (const Ref<ArchivePanel> archive = Screens()._archivePanel) {
        if (archive->IsEnterAnimating()) break;
        if (!record) {
          StartGuide(archive->GreenSeedSpinGuideNode(), Keys::GuideRedSeedSpin);
        } else if (archive->IsStartCultivateReady()) {
          StartGuide(archive->GreenSeedCultivateGuideNode(), Keys::GuideRedSeedCultivate);
        }
      } else if (record) {
        SetRedStep(Step::SeedSelected);
        RequestAdvance();
      } else if (const Ref<HomePanel> home = Screens()._homePanel) {
        StartGuide(home->GreenSeedEntryGuideNode(), Keys::GuideRedSeedEntry);
      }
      break;
    case Step::Stage1StoryDone:
      if (record && record->CurrentStageIndex > 0) {
        SetRedStep(Step::Stage1Done);
        RequestAdvance();
      }
      break;
    case Step::Stage2StoryDone:
      if (record && record->CurrentStageIndex > 1) {
        SetRedStep(Step::Stage2Done);
        RequestAdvance();
      }
      break;
    case Step::Stage3StoryDone:
      if (record && record->HasFinalStage()) {
        SetRedStep(Step::Stage3Done);
        RequestAdvance();
      }
      break;
    case Step::ResultPending:
      if (!record) co_await PlayOptionalStoryStepAsync(std::string(CostStoryTag), int(Step::CostStoryDone));
      break;
    case Step::CostStoryDone:
      co_await PlayOptionalStoryStepAsync(std::string(OtherShopStoryTag), int(Step::OtherShopDone));
      break;
    case Step::OtherShopDone:
      co_await PlayOptionalStoryStepAsync(std::string(EndStoryTag), int(Step::FinalStoryDone));
      break;
    case Step::FinalStoryDone:
      SetRedCompleted();
      break;
    default:
      break;
  }
}

Task<> InitStoryRedFlowController::PlayStoryStepAsync(std::string tag, int nextStep) {
  if (!HasStoryTag(tag)) {
    Log::Error("[InitStory] 未找到剧情标签：{}", tag);
    co_return;
  }
  if (co_await PlayStoryAsync(std::move(tag), /*forceGameSave=*/false)) SetRedStep(nextStep);
  RequestAdvance();
}

Task<> InitStoryRedFlowController::PlayOptionalStoryStepAsync(std::string tag, int nextStep) {
  if (HasStoryTag(tag)) {
    co_await PlayStoryStepAsync(std::move(tag), nextStep);
    co_return;
  }
  SetRedStep(nextStep);
  RequestAdvance();
}

Task<> InitStoryRedFlowController::OpenStrategyPanelAndWaitAsync() {
  const bool opened = bool(UIManager::Instance()->OpenView(UIPanel::StrategyPanel, SW_ViewData(std::string("RED"))));
  AchievementMgr::Instance()->Push(AchievementCode::ObtainLimitProtocol, 1);
  if (opened) co_await WaitForPanelToCloseAsync(std::string(UIPanel::StrategyPanel));
}

void InitStoryRedFlowController::SetRedCompleted() {
  SetVar(Keys::RedStep, int(Step::Completed));
  SetVar(Keys::RedCompleted, 1);
  SetVar(Keys::InitBlue, 1);
  SaveQuests();
  AnalysisEventMgr::Instance()->TrackGuideLineComplete("RED");
  InitStoryBlueFlowController::OnHomePanelFocus();
  InitStoryChapter4FlowController::OnHomePanelFocus();
}

}  // namespace sprout
