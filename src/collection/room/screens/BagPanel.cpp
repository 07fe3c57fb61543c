#include "collection/room/screens/BagPanel.h"

#include "engine/core/NotBuilt.h"

namespace sprout {

void BagPanel::OnInitView() {}

void BagPanel::OnOpenView(const SW_ViewData& /*msgData*/) {
  NotBuilt();
}

void BagPanel::OnCloseView() {}

void BagPanel::OnFocusActive() {}

}  // namespace sprout
