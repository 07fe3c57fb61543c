#include "collection/income/OfflineTipPanel.h"

#include "collection/room/CollectionRoomOfflineIncomeService.h"
#include "engine/core/NotBuilt.h"

namespace sprout {

std::string OfflineTipPanel::BuildContent(const CollectionRoomOfflineIncomeResult&) {
  NotBuilt();
  return {};
}

void OfflineTipPanel::OnInitView() {
  NotBuilt();
}

void OfflineTipPanel::OnOpenView(const SW_ViewData&) {
  NotBuilt();
}

void OfflineTipPanel::OnClick_Get() {
  NotBuilt();
}

Task<> OfflineTipPanel::ClaimAsync() {
  NotBuilt();
  co_return;
}

}  // namespace sprout
