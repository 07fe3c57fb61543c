#include "cultivation/screens/settlement/CultivateLoadingPanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void CultivateLoadingPanel::OnInitView() {
  NotBuilt();
}
void CultivateLoadingPanel::OnOpenView(const SW_ViewData&) {
  NotBuilt();
}
void CultivateLoadingPanel::OnCloseView() {
  NotBuilt();
}
void CultivateLoadingPanel::OnDestroyView() {
  NotBuilt();
}
Task<> CultivateLoadingPanel::PlayOpenSequenceAsync(int) {
  NotBuilt();
  co_return;
}
bool CultivateLoadingPanel::IsCurrent(int) const {
  NotBuilt();
  return false;
}
void CultivateLoadingPanel::ResetVisuals() {
  NotBuilt();
}
void CultivateLoadingPanel::StartLids(bool, float, bool) {
  NotBuilt();
}
void CultivateLoadingPanel::SetChartFromPreStrategy(const UserCultivateData*) {
  NotBuilt();
}
void CultivateLoadingPanel::AnimateChartToCurrent(const UserCultivateData*) {
  NotBuilt();
}
void CultivateLoadingPanel::KillTweens() {
  NotBuilt();
}

}  // namespace sprout
