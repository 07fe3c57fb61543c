#pragma once

#include "cultivation/screens/archive/ArchivePanel.h"
#include "cultivation/screens/strategy/MvpHomePanel.h"
#include "home/hub/HomePanel.h"
#include "plants/model/UserCultivateData.h"
#include "story/intro/InitStoryFlowShared.h"

namespace sprout {

// What a colour flow remembers of the screens that have told it they are open. Memory only: after a restart the hooks
// of the screens fill it again.
struct InitStoryScreens {
  Ref<HomePanel> _homePanel;
  Ref<ArchivePanel> _archivePanel;
  Ref<MvpHomePanel> _mvpHomePanel;
  Ref<SW_AbstractModule> _submitPlantPanel;

  void Forget(const Ref<HomePanel>& panel) {
    if (_homePanel == panel) _homePanel = nullptr;
  }
  void Forget(const Ref<ArchivePanel>& panel) {
    if (_archivePanel == panel) _archivePanel = nullptr;
  }
  void Forget(const Ref<SW_AbstractModule>& panel) {
    if (_submitPlantPanel == panel) _submitPlantPanel = nullptr;
  }
};

namespace InitStoryFlow {

// The run under way, or null.
const std::shared_ptr<UserCultivateData>& CultivateRecord();
// The strategy choice offers only the colour's strategy while `restrict` holds, and all three otherwise.
void RefreshStrategyRestriction(const Ref<MvpHomePanel>& panel, bool active, bool restrict,
                                void (MvpHomePanel::*apply)());

}  // namespace InitStoryFlow

}  // namespace sprout
