/*
 * Fills a progress bar over LOADING_DURATION and then hands over to the next screen. Opening stops
 * any old routine and starts a new one, the routine adds up frame time, and NextPanel picks the
 * target from the expo countdown and the account's waiting run.
 */
#include "institute/assessment/AssessmentLoadingPanel.h"

#include <algorithm>

#include "cultivation/engine/host/PlantFlowTransitionGuard.h"
#include "engine/core/Time.h"
#include "engine/flow/Waits.h"
#include "game/startup/account/Account.h"
#include "game/startup/account/AccountGameData.h"
#include "institute/research/ResearchInstituteData.h"
#include "institute/research/ResearchInstituteMgr.h"
#include "ui/view/UIManager.h"
#include "ui/view/UIPanel.h"

namespace sprout {

void AssessmentLoadingPanel::OnInitView() {
  progressBar->Init();
}

void AssessmentLoadingPanel::OnOpenView(const SW_ViewData&) {
  StopAllRoutines();
  StartRoutine(LoadingRoutine());
}

void AssessmentLoadingPanel::OnCloseView() {
  // A close before the bar is full opens nothing.
  StopAllRoutines();
}

std::string_view AssessmentLoadingPanel::NextPanel() {
  // The expo is entered only when no run waits to be judged: that run is assessed first.
  const bool expoDue = ResearchInstituteMgr::IsExpoUnlocked() && ResearchInstituteMgr::Data().DaysToExpo <= 0 &&
                       !Account::Instance()->AccountGameData->CultivateData;
  return expoDue ? UIPanel::CompetitionPanel : UIPanel::EvaluationResultPanel;
}

Routine AssessmentLoadingPanel::LoadingRoutine() {
  PlantFlowTransitionGuard::Clear();
  float elapsed = 0;
  while (elapsed < LOADING_DURATION) {
    elapsed += Time::Delta();
    // The last frame can overshoot: 0.44 s plus a frame of 0.03 s, over 0.45 s, is about 1.04 and
    // is clamped to 1.
    progressBar->SetProgress(std::clamp(elapsed / LOADING_DURATION, 0.0f, 1.0f));
    if (progressText) progressText->SetText("飞船即将抵达评定中心");
    co_await NextFrame();
  }
  progressBar->SetProgress(1);
  // Read when the bar is full, and before CloseView. No co_await may stand between the close and
  // the open: OnCloseView stops this routine, which then might not be resumed.
  const std::string_view next = NextPanel();
  CloseView();
  UIManager::Instance()->OpenView(next, SW_ViewData());
}

}  // namespace sprout
