#pragma once

#include "story/dialogue/StorySystemAdapter.h"
#include "story/dialogue/views/NormalView.h"
#include "ui/view/SW_AbstractModule.h"

namespace sprout {

// The dialogue panel's work: hands each line to the player of its type.
class CommonStoryPanel : public SW_AbstractModule {
 protected:
  void OnInitView() override;
  void OnOpenView(const SW_ViewData& msgData) override;
  void OnCloseView() override;

 private:
  Ref<NormalView> _normalView;
  Ref<NormalView> _systemView;
  Ref<NormalView> _storyView;
  StorySystemInjector _injector;
  Ref<NormalView> _curPlayer;

  FIELDS_DERIVED(CommonStoryPanel, SW_AbstractModule, (_normalView, Required), (_systemView, Required),
                 (_storyView, Required), _injector)
};

// The panel registered as "StoryPanel"; the work is CommonStoryPanel's.
class StoryPanel : public SW_AbstractModule {
  FIELDS_DERIVED(StoryPanel, SW_AbstractModule)
};

}  // namespace sprout
